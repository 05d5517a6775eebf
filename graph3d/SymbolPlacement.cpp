// The symbols in front: a map of the face seen at every pixel, then a place for each
// symbol over its own element, nearest first.
#include "graph3d/SymbolPlacement.h"

#include "graph3d/OutlineRule.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <tuple>

namespace {
// Pixels kept clear between two symbols, so that they never read as one.
constexpr int Gap = 1;
// The candidate middles tried for one symbol at most: a large bar is sampled more sparsely.
constexpr int MaxCandidates = 2048;
// Rows beyond which a face's pixels are not counted one by one.
constexpr int64_t MaxCountedRows = 1 << 15;

TRect Moved(const TRect& r, int dx, int dy) { return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy}; }
TRect Grown(const TRect& r, int by) { return {r.Left - by, r.Top - by, r.Right + by, r.Bottom + by}; }
bool Meet(const TRect& a, const TRect& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}
TPoint Middle(const TRect& r) { return {r.Left + (r.Right - r.Left) / 2, r.Top + (r.Bottom - r.Top) / 2}; }

double Area(const TPoint (&p)[4])
{
    double twice = 0;
    for (int i = 0; i < 4; ++i)
        twice += double(p[i].X) * p[(i + 1) % 4].Y - double(p[(i + 1) % 4].X) * p[i].Y;
    return std::abs(twice) / 2;
}

// What the picture shows: at every pixel the painted face seen there.
class TSeenMap {
public:
    TSeenMap(const std::vector<const TTrapezeInfo*>& painted, int width, int height)
        : FPainted(painted), FW(width), FH(height), FOwner(size_t(width) * height, 0), FSeen(painted.size())
    {
        // Later faces are nearer: they cover the earlier ones. Each face's pixels are
        // counted over all its rows, inside the picture or not (a face of more rows than
        // any picture has is counted by its area).
        for (size_t i = 0; i < painted.size(); ++i) {
            const TPoint(&p)[4] = painted[i]->ScreenPoints;
            const auto [top, bottom] = std::minmax({p[0].Y, p[1].Y, p[2].Y, p[3].Y});
            const auto id = uint16_t(i + 1);
            const bool counted = int64_t(bottom) - top <= MaxCountedRows;
            int64_t pixels = 0;
            OutlineRule::ForEachSpan(p, counted ? top : std::max(top, 0), counted ? bottom : std::min(bottom, FH),
                                     [&](int y, int64_t x0, int64_t x1) {
                                         pixels += x1 - x0;
                                         const int from = int(std::max<int64_t>(x0, 0));
                                         const int to = int(std::min<int64_t>(x1, FW));
                                         if (y >= 0 && y < FH && from < to)
                                             std::fill(FOwner.begin() + ptrdiff_t(y) * FW + from,
                                                       FOwner.begin() + ptrdiff_t(y) * FW + to, id);
                                     });
            FSeen[i].Whole = counted ? double(pixels) : Area(p);
        }
        for (int y = 0; y < FH; ++y)
            for (int x = 0; x < FW; ++x)
                if (const uint16_t id = FOwner[size_t(y) * FW + x]) {
                    TSeen& s = FSeen[id - 1];
                    ++s.Pixels;
                    s.Box = {std::min(s.Box.Left, x), std::min(s.Box.Top, y), std::max(s.Box.Right, x + 1),
                             std::max(s.Box.Bottom, y + 1)};
                }
    }

    int Width() const { return FW; }
    int Height() const { return FH; }
    // The painted face seen at a pixel of the picture, or null for the background.
    const TTrapezeInfo* At(int x, int y) const
    {
        const uint16_t id = FOwner[size_t(y) * FW + x];
        return id ? FPainted[id - 1] : nullptr;
    }
    // How many pixels of painted face i are seen, and their box; how many it has.
    int SeenPixels(size_t i) const { return FSeen[i].Pixels; }
    double WholePixels(size_t i) const { return FSeen[i].Whole; }
    TRect SeenBox(size_t i) const { return FSeen[i].Box; }

private:
    struct TSeen {
        int Pixels = 0;
        double Whole = 0;
        TRect Box = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    };
    const std::vector<const TTrapezeInfo*>& FPainted;
    int FW, FH;
    std::vector<uint16_t> FOwner; // painted index + 1; 0 for the background
    std::vector<TSeen> FSeen;
};

// Counts of the pixels of other elements' faces in a region of the picture, read for any
// rectangle in it at once (a summed-area table).
class TForeignCounts {
public:
    TForeignCounts(const TSeenMap& map, int element, const TRect& region)
        : FRegion(region), FW(region.Right - region.Left + 1),
          FSums(size_t(FW) * (region.Bottom - region.Top + 1), 0)
    {
        for (int y = region.Top; y < region.Bottom; ++y) {
            int row = 0;
            for (int x = region.Left; x < region.Right; ++x) {
                const TTrapezeInfo* f = map.At(x, y);
                row += f && f->Element != element;
                Sum(x + 1, y + 1) = Sum(x + 1, y) + row;
            }
        }
    }
    // Within the region only.
    int In(const TRect& r) const
    {
        return Sum(r.Right, r.Bottom) - Sum(r.Left, r.Bottom) - Sum(r.Right, r.Top) + Sum(r.Left, r.Top);
    }
    const TRect& Region() const { return FRegion; }

private:
    int& Sum(int x, int y) { return FSums[size_t(y - FRegion.Top) * FW + (x - FRegion.Left)]; }
    int Sum(int x, int y) const { return FSums[size_t(y - FRegion.Top) * FW + (x - FRegion.Left)]; }
    TRect FRegion;
    int FW;
    std::vector<int> FSums;
};

class TPlacer {
public:
    TPlacer(const TSeenMap& map) : FMap(map) {}

    // The corner of a free place of `footprint` whose middle is seen on a face that
    // `allowed` accepts, nearest to `wanted` (the middle where it stands by choice), or none.
    template <class FAllowed>
    std::optional<TPoint> Search(int element, const TSymbolShape& shape, const TRect& within, FAllowed allowed) const
    {
        const TRect& fp = shape.Footprint;
        const TRect box = Moved(fp, shape.Corner.X, shape.Corner.Y);
        const TPoint wanted = Middle(box);
        // The corner that puts the footprint's middle at c.
        const auto cornerFor = [&](TPoint c) {
            const TPoint m = Middle(fp);
            return TPoint{c.X - m.X, c.Y - m.Y};
        };
        const int64_t area = int64_t(within.Right - within.Left) * (within.Bottom - within.Top);
        if (area <= 0)
            return std::nullopt;
        const int step = std::max(1, int(std::ceil(std::sqrt(double(area) / MaxCandidates))));
        std::vector<std::tuple<int64_t, int, int>> candidates; // distance², y, x
        for (int y = within.Top; y < within.Bottom; y += step)
            for (int x = within.Left; x < within.Right; x += step)
                if (const TTrapezeInfo* f = FMap.At(x, y); f && allowed(*f)) {
                    const int64_t dx = x - wanted.X, dy = y - wanted.Y;
                    candidates.emplace_back(dx * dx + dy * dy, y, x);
                }
        if (candidates.empty())
            return std::nullopt;
        std::sort(candidates.begin(), candidates.end());
        // Every footprint tried lies in this region, with its gap.
        const int reach = (fp.Right - fp.Left) + (fp.Bottom - fp.Top) + 1;
        const TRect region = {std::max(within.Left - reach, 0), std::max(within.Top - reach, 0),
                              std::min(within.Right + reach, FMap.Width()),
                              std::min(within.Bottom + reach, FMap.Height())};
        const TForeignCounts foreign(FMap, element, region);
        std::vector<TRect> near;
        for (const TRect& p : FTaken)
            if (Meet(p, region))
                near.push_back(p);
        for (const auto& [d, y, x] : candidates) {
            const TPoint corner = cornerFor({x, y});
            const TRect r = Moved(fp, corner.X, corner.Y);
            if (!Inside(r))
                continue;
            if (foreign.In(r) != 0)
                continue;
            if (std::any_of(near.begin(), near.end(), [&](const TRect& p) { return Meet(p, Grown(r, Gap)); }))
                continue;
            return corner;
        }
        return std::nullopt;
    }

    // Whether the footprint at `corner` is free: inside the picture, its middle on a face
    // that `allowed` accepts, no other element's face within it, no symbol within its gap.
    template <class FAllowed>
    bool Free(int element, const TSymbolShape& shape, FAllowed allowed) const
    {
        const TRect r = Moved(shape.Footprint, shape.Corner.X, shape.Corner.Y);
        if (!Inside(r))
            return false;
        const TPoint m = Middle(r);
        const TTrapezeInfo* under = FMap.At(m.X, m.Y);
        if (!under || !allowed(*under))
            return false;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                if (const TTrapezeInfo* f = FMap.At(x, y); f && f->Element != element)
                    return false;
        return std::none_of(FTaken.begin(), FTaken.end(), [&](const TRect& p) { return Meet(p, Grown(r, Gap)); });
    }

    TSymbolPlace Take(const TSymbolShape& shape, TPoint corner, int size)
    {
        const TRect r = Moved(shape.Footprint, corner.X, corner.Y);
        FTaken.push_back(r);
        const TPoint m = Middle(r);
        return {corner, size, FMap.At(m.X, m.Y)};
    }

private:
    bool Inside(const TRect& r) const
    {
        return r.Left >= 0 && r.Top >= 0 && r.Right <= FMap.Width() && r.Bottom <= FMap.Height() &&
               r.Left < r.Right && r.Top < r.Bottom;
    }
    TRect Clipped(const TRect& r) const
    {
        return {std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, FMap.Width()),
                std::min(r.Bottom, FMap.Height())};
    }

    const TSeenMap& FMap;
    std::vector<TRect> FTaken;
};

TRect Union(const TRect& a, const TRect& b)
{
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}
} // namespace

std::vector<std::optional<TSymbolPlace>> PlaceSymbols(const std::vector<const TTrapezeInfo*>& painted, int width,
                                                      int height, const std::vector<TSymbolRequest>& requests,
                                                      const TSymbolShapeOf& shapeOf)
{
    std::vector<std::optional<TSymbolPlace>> places(requests.size());
    if (width <= 0 || height <= 0 || painted.empty() || painted.size() >= UINT16_MAX)
        return places;
    const TSeenMap map(painted, width, height);

    // Each element's painted top and the box of everything of it that is seen.
    int elements = 0;
    for (const TTrapezeInfo* f : painted)
        elements = std::max(elements, f->Element + 1);
    for (const TSymbolRequest& r : requests)
        elements = std::max(elements, r.Element + 1);
    std::vector<int> top(size_t(elements), -1);
    std::vector<TRect> seenBox(size_t(elements), TRect{INT_MAX, INT_MAX, INT_MIN, INT_MIN});
    for (size_t i = 0; i < painted.size(); ++i) {
        const TTrapezeInfo& f = *painted[i];
        if (f.Element < 0)
            continue;
        if (f.Kind == TFaceKind::Haut)
            top[size_t(f.Element)] = int(i);
        if (map.SeenPixels(i) > 0)
            seenBox[size_t(f.Element)] = Union(seenBox[size_t(f.Element)], map.SeenBox(i));
    }

    // Served in three rounds, each nearest first: the tops that mostly show, the other
    // tops that show, the bars whose top is hidden.
    const auto round = [&](const TSymbolRequest& r) {
        const int t = r.Element >= 0 ? top[size_t(r.Element)] : -1;
        if (t < 0 || map.SeenPixels(size_t(t)) == 0)
            return 2;
        return 2.0 * map.SeenPixels(size_t(t)) > map.WholePixels(size_t(t)) ? 0 : 1;
    };
    std::vector<size_t> order(requests.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return round(requests[a]) < round(requests[b]); });

    TPlacer placer(map);
    for (const size_t i : order) {
        const TSymbolRequest& req = requests[i];
        if (req.Element < 0 || req.Element >= elements)
            continue;
        const int e = req.Element;
        const int t = top[size_t(e)];
        const TTrapezeInfo* ownTop = t >= 0 ? painted[size_t(t)] : nullptr;
        const auto onTop = [&](const TTrapezeInfo& f) { return &f == ownTop; };
        const auto onBar = [&](const TTrapezeInfo& f) { return f.Element == e; };
        // Its top first, at each size, then the rest of its bar.
        const auto tryOn = [&](const TRect& within, auto allowed, int sizes) -> bool {
            for (int size = 0; size < sizes; ++size) {
                const TSymbolShape shape = shapeOf(i, size);
                std::optional<TPoint> corner;
                if (placer.Free(e, shape, allowed))
                    corner = shape.Corner;
                else
                    corner = placer.Search(e, shape, within, allowed);
                if (corner) {
                    places[i] = placer.Take(shape, *corner, size);
                    return true;
                }
            }
            return false;
        };
        const int topSizes = round(req) == 0 ? std::max(req.Sizes, req.SizesOnMostlyShownTop) : req.Sizes;
        if (ownTop && map.SeenPixels(size_t(t)) > 0 && tryOn(map.SeenBox(size_t(t)), onTop, topSizes))
            continue;
        if (seenBox[size_t(e)].Left < seenBox[size_t(e)].Right)
            tryOn(seenBox[size_t(e)], onBar, req.Sizes);
    }
    return places;
}
