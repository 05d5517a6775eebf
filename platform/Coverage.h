#pragma once
// Exact area coverage of one device row, and the blending of a colour by coverage.
//
// The shapes of the anti-aliased core are polygons in device pixels. Each of their
// edges, cut to one row, leaves in every pixel it crosses how far it goes down in that
// pixel (its cover) and where it runs in it (its area term); a pixel's coverage is the
// cover of every edge to its left plus its own part, so one sweep from left to right
// gives every pixel of the row, and between two crossed pixels the coverage is that of
// the pixel before: a run drawn in one stroke. This is the area each pixel's square has
// inside the polygon, exactly, for any edge; shapes given together add up (an outline is
// its outer polygon less its inner one). Used only inside platform/.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Coverage {

// The colour `src` laid over `dst` with `alpha` of 255 (0..255), channel by channel in
// the 8-bit values themselves, with rounding, as Qt's raster engine blends.
inline uint32_t Blend(uint32_t dst, uint32_t src, uint32_t alpha)
{
    const uint32_t inv = 255 - alpha;
    uint32_t rb = (src & 0xFF00FFu) * alpha + (dst & 0xFF00FFu) * inv;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
    uint32_t ag = ((src >> 8) & 0xFF00FFu) * alpha + ((dst >> 8) & 0xFF00FFu) * inv;
    ag = (ag + ((ag >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
    return ag | rb;
}

// Pixels x0..x1-1 of a row covered by `color` with `alpha`: written where fully covered,
// blended otherwise.
inline void FillRun(uint32_t* row, int x0, int x1, uint32_t color, uint32_t alpha)
{
    if (alpha >= 255) {
        std::fill(row + x0, row + x1, color);
        return;
    }
    for (int x = x0; x < x1; ++x)
        row[x] = Blend(row[x], color, alpha);
}

inline void FillPixel(uint32_t* row, int x, uint32_t color, uint32_t alpha)
{
    row[x] = alpha >= 255 ? color : Blend(row[x], color, alpha);
}

// A coverage as an alpha of 255: the area, whichever way the shape turns, at most one
// pixel, rounded.
inline uint32_t Alpha(double coverage)
{
    return uint32_t(std::min(std::abs(coverage), 1.0) * 255.0 + 0.5);
}

// The crossings of one device row, and the sweep that turns them into coverage.
class TRow {
public:
    void Clear() { FCells.clear(); }
    // A piece of an edge within the row, from x = xa to x = xb (0 <= x), going down by
    // dy (-1..1; negative where the edge goes up).
    void AddSegment(double xa, double xb, double dy);
    // Hands the row's coverage to `blit`, left to right, within 0..width-1: blit(x0,
    // x1, alpha) for the pixels x0..x1-1, each alpha above 0.
    template <typename Blit>
    void Sweep(int width, Blit&& blit);

private:
    struct TCell {
        int64_t X;
        double Cover; // how far the edges go down in this pixel
        double Area;  // the cover of each piece times twice its mean x within the pixel
    };
    void Sort();
    std::vector<TCell> FCells;
};

template <typename Blit>
void TRow::Sweep(int width, Blit&& blit)
{
    if (FCells.empty())
        return;
    Sort();
    double acc = 0; // the cover of every pixel to the left
    const size_t n = FCells.size();
    size_t i = 0;
    while (i < n) {
        const int64_t x = FCells[i].X;
        if (x >= width)
            break;
        double cover = 0, area = 0;
        for (; i < n && FCells[i].X == x; ++i) {
            cover += FCells[i].Cover;
            area += FCells[i].Area;
        }
        const uint32_t a = Alpha(acc + cover - area * 0.5);
        if (a > 0)
            blit(int(x), int(x) + 1, a);
        acc += cover;
        const int64_t next = i < n ? std::min<int64_t>(FCells[i].X, width) : width;
        if (next > x + 1) {
            const uint32_t run = Alpha(acc);
            if (run > 0)
                blit(int(x) + 1, int(next), run);
        }
    }
}

} // namespace Coverage
