// Exact area coverage of a device row: the cells the edges cross, and their order.
#include "platform/Coverage.h"

namespace Coverage {

void TRow::AddSegment(double xa, double xb, double dy)
{
    if (dy == 0)
        return;
    const double lo = std::min(xa, xb), hi = std::max(xa, xb);
    const int64_t first = int64_t(std::floor(lo));
    // A piece that ends on a pixel's left edge does not reach into that pixel.
    const int64_t last = std::max(first, int64_t(std::ceil(hi)) - 1);
    if (first == last) {
        const double base = double(first);
        FCells.push_back({first, dy, dy * ((xa - base) + (xb - base))});
        return;
    }
    // Across several pixels the piece goes down in each in proportion to its width there;
    // the pieces are taken from the left whichever way the edge runs, so that an edge
    // walked the other way (the shared edge of two faces) leaves exactly the opposite.
    const double perX = dy / (hi - lo);
    for (int64_t c = first; c <= last; ++c) {
        const double base = double(c);
        const double l = std::max(lo, base), r = std::min(hi, base + 1);
        const double part = (r - l) * perX;
        FCells.push_back({c, part, part * ((l - base) + (r - base))});
    }
}

void TRow::Sort()
{
    // The cells come edge by edge, each edge's in order: a few runs, nearly sorted.
    if (FCells.size() <= 16) {
        for (size_t i = 1; i < FCells.size(); ++i) {
            const TCell c = FCells[i];
            size_t j = i;
            for (; j > 0 && FCells[j - 1].X > c.X; --j)
                FCells[j] = FCells[j - 1];
            FCells[j] = c;
        }
        return;
    }
    std::stable_sort(FCells.begin(), FCells.end(), [](const TCell& a, const TCell& b) { return a.X < b.X; });
}

} // namespace Coverage
