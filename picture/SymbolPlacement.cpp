// The symbols in front: a map of the face seen at every pixel, then a place for each
// symbol over its own element, nearest first.
#include "picture/SymbolPlacement.h"

#include "picture/OutlineRule.h"
#include "platform/Rounding.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <tuple>

namespace {
// Pixels kept clear between two symbols, so that they never read as one.
constexpr int Gap = 1;
// The candidate middles tried for one symbol at most: a large bar is sampled more sparsely.
constexpr int MaxCandidates = 2048;
// The places a search tries pixel by pixel before it reads sums of the picture.
constexpr int DirectTries = 8;
// Rows beyond which a face's pixels are not counted one by one but by its area.
constexpr int64_t MaxCountedRows = 1 << 15;

constexpr TRect NoBox = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};

// A place far outside the picture saturates rather than overflows.
TRect Moved(const TRect& r, TPoint by)
{
    return {SaturatingAdd(r.Left, by.X), SaturatingAdd(r.Top, by.Y), SaturatingAdd(r.Right, by.X),
            SaturatingAdd(r.Bottom, by.Y)};
}
TRect Grown(const TRect& r, int by) { return {r.Left - by, r.Top - by, r.Right + by, r.Bottom + by}; }
TRect Union(const TRect& a, const TRect& b)
{
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}
bool Empty(const TRect& r) { return r.Left >= r.Right || r.Top >= r.Bottom; }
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

// What the picture shows: at every pixel the painted face seen there. The map covers
// the part of the picture that the faces reach; beyond it lies the background.
class TSeenMap {
public:
    TSeenMap(const std::vector<const TTrapezeInfo*>& painted, int width, int height)
        : FPainted(painted), FW(width), FH(height), FFaces(painted.size()), FElementOf(painted.size() + 1, -1)
    {
        FBox = NoBox;
        for (size_t i = 0; i < painted.size(); ++i) {
            FElementOf[i + 1] = painted[i]->Element;
            for (const TPoint& c : painted[i]->ScreenPoints)
                FBox = Union(FBox, {c.X, c.Y, c.X < INT_MAX ? c.X + 1 : c.X, c.Y < INT_MAX ? c.Y + 1 : c.Y});
        }
        FBox = {std::max(FBox.Left, 0), std::max(FBox.Top, 0), std::min(FBox.Right, width), std::min(FBox.Bottom, height)};
        if (Empty(FBox))
            FBox = {};
        FOwner.assign(size_t(FBox.Right - FBox.Left) * size_t(FBox.Bottom - FBox.Top), 0);
        // Later faces are nearer: they cover the earlier ones. Each face's pixels are
        // counted over all its rows, inside the picture or not.
        for (size_t i = 0; i < painted.size(); ++i) {
            const TPoint(&p)[4] = painted[i]->ScreenPoints;
            const auto [top, bottom] = std::minmax({p[0].Y, p[1].Y, p[2].Y, p[3].Y});
            const auto id = uint16_t(i + 1);
            const bool counted = int64_t(bottom) - top <= MaxCountedRows;
            int64_t pixels = 0;
            OutlineRule::ForEachSpan(p, counted ? top : std::max(top, FBox.Top),
                                     counted ? bottom : std::min(bottom, FBox.Bottom),
                                     [&](int y, int64_t x0, int64_t x1) {
                                         pixels += x1 - x0;
                                         const int from = int(std::max<int64_t>(x0, FBox.Left));
                                         const int to = int(std::min<int64_t>(x1, FBox.Right));
                                         if (y >= FBox.Top && y < FBox.Bottom && from < to)
                                             std::fill(FOwner.begin() + ptrdiff_t(Index(from, y)),
                                                       FOwner.begin() + ptrdiff_t(Index(from, y)) + (to - from), id);
                                     });
            FFaces[i].Whole = counted ? double(pixels) : Area(p);
        }
    }

    int Width() const { return FW; }
    int Height() const { return FH; }
    // The painted face seen at a pixel of the picture, or null for the background.
    const TTrapezeInfo* At(int x, int y) const
    {
        if (x < FBox.Left || y < FBox.Top || x >= FBox.Right || y >= FBox.Bottom)
            return nullptr;
        const uint16_t id = FOwner[Index(x, y)];
        return id ? FPainted[id - 1] : nullptr;
    }
    // Whether a rectangle of the picture holds no pixel of a face of another element than
    // `element`.
    bool OnlyOf(int element, const TRect& r) const
    {
        // A place that fails mostly fails at an edge: its corners are looked at first.
        if (Empty(r))
            return true;
        for (const TPoint& c : {TPoint{r.Left, r.Top}, TPoint{r.Right - 1, r.Top}, TPoint{r.Left, r.Bottom - 1},
                                TPoint{r.Right - 1, r.Bottom - 1}})
            if (const TTrapezeInfo* f = At(c.X, c.Y); f && f->Element != element)
                return false;
        const int left = std::max(r.Left, FBox.Left), right = std::min(r.Right, FBox.Right);
        for (int y = std::max(r.Top, FBox.Top); y < std::min(r.Bottom, FBox.Bottom); ++y) {
            const uint16_t* row = FOwner.data() + Index(left, y);
            for (int k = 0; k < right - left; ++k)
                if (const uint16_t id = row[k]; id && FElementOf[id] != element)
                    return false;
        }
        return true;
    }
    // What the map covers, within the picture: outside it lies the background.
    const TRect& Box() const { return FBox; }
    // Whether the pixel, inside Box(), shows a face of another element than `element`.
    bool OfAnother(int element, int x, int y) const
    {
        const uint16_t id = FOwner[Index(x, y)];
        return id && FElementOf[id] != element;
    }
    // How many pixels painted face i has, how many of them are seen and their box (found
    // the first time they are asked for, by walking the face's own rows).
    double WholePixels(size_t i) const { return FFaces[i].Whole; }
    int SeenPixels(size_t i) const { return Seen(i).Pixels; }
    TRect SeenBox(size_t i) const { return Seen(i).Box; }

private:
    // Where pixel (x, y) of the picture, inside the map's box, is kept.
    size_t Index(int x, int y) const
    {
        return size_t(y - FBox.Top) * size_t(FBox.Right - FBox.Left) + size_t(x - FBox.Left);
    }

    struct TFace {
        double Whole = 0;
        bool Counted = false;
        int Pixels = 0;
        TRect Box = NoBox;
    };
    const TFace& Seen(size_t i) const
    {
        TFace& f = FFaces[i];
        if (f.Counted)
            return f;
        f.Counted = true;
        const TPoint(&p)[4] = FPainted[i]->ScreenPoints;
        const auto [top, bottom] = std::minmax({p[0].Y, p[1].Y, p[2].Y, p[3].Y});
        const auto id = uint16_t(i + 1);
        OutlineRule::ForEachSpan(p, std::max(top, FBox.Top), std::min(bottom, FBox.Bottom), [&](int y, int64_t x0, int64_t x1) {
            const int from = int(std::max<int64_t>(x0, FBox.Left)), to = int(std::min<int64_t>(x1, FBox.Right));
            if (from >= to)
                return;
            const uint16_t* row = FOwner.data() + Index(from, y); // row[k]: pixel from + k
            int first = 0, last = to - from - 1;
            while (first <= last && row[first] != id)
                ++first;
            while (last >= first && row[last] != id)
                --last;
            if (first > last)
                return;
            int pixels = 0;
            for (int k = first; k <= last; ++k)
                pixels += row[k] == id;
            first += from;
            last += from;
            f.Pixels += pixels;
            f.Box = Union(f.Box, {first, y, last + 1, y + 1});
        });
        return f;
    }

    const std::vector<const TTrapezeInfo*>& FPainted;
    int FW, FH;
    TRect FBox;                   // what the map covers, within the picture
    std::vector<uint16_t> FOwner; // painted index + 1; 0 for the background
    mutable std::vector<TFace> FFaces;
    std::vector<int> FElementOf; // by painted index + 1; -1 for the background
};

// The blocked pixels of a region, summed from the region's top-left corner: whether a
// rectangle holds any takes four reads, where walking it takes one a pixel. Made for a
// search that tries many places; pixels beyond the region count as free.
class TBlockedSums {
public:
    // blocked(x, y) for each pixel of the region.
    template <class FBlocked>
    TBlockedSums(const TRect& region, FBlocked blocked) : FRegion(Empty(region) ? TRect{} : region)
    {
        FW = FRegion.Right - FRegion.Left + 1;
        const int rows = FRegion.Bottom - FRegion.Top;
        FSums.assign(size_t(FW) * size_t(rows + 1), 0);
        for (int j = 0; j < rows; ++j) {
            int32_t row = 0;
            const int32_t* above = FSums.data() + size_t(j) * size_t(FW);
            int32_t* here = FSums.data() + size_t(j + 1) * size_t(FW);
            for (int i = 0; i < FW - 1; ++i) {
                row += blocked(FRegion.Left + i, FRegion.Top + j) ? 1 : 0;
                here[i + 1] = above[i + 1] + row;
            }
        }
    }
    const TRect& Region() const { return FRegion; }
    bool Covers(const TRect& r) const
    {
        return Empty(r) ||
               (FRegion.Left <= r.Left && FRegion.Top <= r.Top && r.Right <= FRegion.Right && r.Bottom <= FRegion.Bottom);
    }
    // Whether the rectangle holds a blocked pixel of the region.
    bool Any(const TRect& r) const
    {
        const int l = std::max(r.Left, FRegion.Left) - FRegion.Left, t = std::max(r.Top, FRegion.Top) - FRegion.Top;
        const int rr = std::min(r.Right, FRegion.Right) - FRegion.Left;
        const int b = std::min(r.Bottom, FRegion.Bottom) - FRegion.Top;
        if (l >= rr || t >= b)
            return false;
        const auto at = [&](int i, int j) { return FSums[size_t(j) * size_t(FW) + size_t(i)]; };
        return at(rr, b) - at(rr, t) - at(l, b) + at(l, t) > 0;
    }

private:
    TRect FRegion;
    int FW = 1; // the region's width plus one
    std::vector<int32_t> FSums;
};

// For the searches of one symbol: the pixels of other elements' faces, and those of the
// symbols placed so far (which do not change until it is placed), each over the part of
// the picture its searches have reached.
struct TSearchSums {
    std::optional<TBlockedSums> Others, Symbols;
};

// Calls take(x, y) for the pixels of `within`, on a grid of `step` pixels, whose face
// `allowed` accepts, nearest to `from` first, until take returns true; true then. The
// grid is walked in square rings around its point nearest to `from`, and a candidate is
// taken only once no later ring can hold a nearer one, so that the work stops with the
// first place found.
template <class FAllowed, class FTake>
bool NearestFirst(const TSeenMap& map, const TRect& within, TPoint from, int step, FAllowed allowed, FTake take,
                  int& candidates)
{
    candidates = 0;
    if (Empty(within))
        return false;
    const int columns = (within.Right - within.Left + step - 1) / step;
    const int rows = (within.Bottom - within.Top + step - 1) / step;
    const int i0 = int(std::clamp<int64_t>((int64_t(from.X) - within.Left + step / 2) / step, 0, columns - 1));
    const int j0 = int(std::clamp<int64_t>((int64_t(from.Y) - within.Top + step / 2) / step, 0, rows - 1));
    const double offset =
        std::hypot(double(within.Left + i0 * step) - from.X, double(within.Top + j0 * step) - from.Y);
    const int lastRing = std::max({i0, columns - 1 - i0, j0, rows - 1 - j0});
    using TCandidate = std::tuple<double, int, int>; // distance², y, x: the least on top
    std::vector<TCandidate> heap;
    const auto visit = [&](int i, int j) {
        if (i < 0 || j < 0 || i >= columns || j >= rows)
            return;
        const int x = within.Left + i * step, y = within.Top + j * step;
        if (const TTrapezeInfo* f = map.At(x, y); f && allowed(*f)) {
            const double dx = double(x) - from.X, dy = double(y) - from.Y;
            heap.emplace_back(dx * dx + dy * dy, y, x);
            ++candidates;
            std::push_heap(heap.begin(), heap.end(), std::greater<>());
        }
    };
    for (int ring = 0; ring <= lastRing + 1; ++ring) {
        // Every point of this ring and beyond lies at least this far from `from`.
        const double bound = std::max(0.0, double(ring) * step - offset);
        while (!heap.empty() && (ring > lastRing || std::get<0>(heap.front()) <= bound * bound)) {
            std::pop_heap(heap.begin(), heap.end(), std::greater<>());
            const auto [d, y, x] = heap.back();
            heap.pop_back();
            if (take(x, y))
                return true;
        }
        if (ring > lastRing)
            break;
        if (ring == 0) {
            visit(i0, j0);
            continue;
        }
        for (int k = -ring; k <= ring; ++k) {
            visit(i0 + k, j0 - ring);
            visit(i0 + k, j0 + ring);
        }
        for (int k = -ring + 1; k <= ring - 1; ++k) {
            visit(i0 - ring, j0 + k);
            visit(i0 + ring, j0 + k);
        }
    }
    return false;
}

// The symbols placed so far and the rule of a free place.
class TPlacer {
public:
    // What is drawn over the symbols later counts as taken from the start.
    TPlacer(const TSeenMap& map, const std::vector<TRect>& drawnOver) : FMap(map)
    {
        for (const TRect& r : drawnOver)
            if (!Empty(r))
                FTaken.push_back(r);
    }

    bool Inside(const TRect& r) const
    {
        return r.Left >= 0 && r.Top >= 0 && r.Right <= FMap.Width() && r.Bottom <= FMap.Height() && !Empty(r);
    }
    bool MeetsASymbol(const TRect& r, const std::vector<TRect>& taken) const
    {
        const TRect apart = Grown(r, Gap);
        return std::any_of(taken.begin(), taken.end(), [&](const TRect& p) { return Meet(p, apart); });
    }

    // Whether the symbol's place by choice is free: inside the picture, its middle on a
    // face that `allowed` accepts, no other element's face under it, no symbol within its gap.
    template <class FAllowed>
    bool Free(int element, const TSymbolShape& shape, FAllowed allowed) const
    {
        const TRect r = Moved(shape.Footprint, shape.Corner);
        if (!Inside(r))
            return false;
        const TPoint m = Middle(r);
        const TTrapezeInfo* under = FMap.At(m.X, m.Y);
        return under && allowed(*under) && FMap.OnlyOf(element, r) && !MeetsASymbol(r, FTaken);
    }

    // The corner of the free place of the shape whose middle lies on a face of `within`
    // that `allowed` accepts, nearest to `from`, or none; `candidates` tells how many
    // middles there were to try.
    template <class FAllowed>
    std::optional<TPoint> Search(int element, const TSymbolShape& shape, const TRect& within, TPoint from,
                                 FAllowed allowed, int& candidates, TSearchSums& sums) const
    {
        const TRect& fp = shape.Footprint;
        const TRect reach = Grown(within, (fp.Right - fp.Left) + (fp.Bottom - fp.Top) + Gap);
        std::vector<TRect> near;
        for (const TRect& p : FTaken)
            if (Meet(p, reach))
                near.push_back(p);
        const int64_t area = int64_t(within.Right - within.Left) * (within.Bottom - within.Top);
        const int step = std::max(1, int(std::ceil(std::sqrt(double(area) / MaxCandidates))));
        const TPoint m = Middle(fp);
        const auto placed = [&](int x, int y) {
            return Moved(fp, {x - m.X, y - m.Y}); // x, y in the picture, m within a symbol
        };
        std::optional<TPoint> found;
        // Most places are found at the first tries, pixel by pixel.
        int tries = 0;
        const bool done = NearestFirst(FMap, within, from, step, allowed, [&](int x, int y) {
            if (++tries > DirectTries)
                return true;
            const TRect r = placed(x, y);
            if (!Inside(r) || MeetsASymbol(r, near) || !FMap.OnlyOf(element, r))
                return false;
            found = TPoint{x - m.X, y - m.Y};
            return true;
        }, candidates);
        if (!done || found)
            return found;
        // A search that goes on (a value that fits nowhere on its top) reads sums over
        // the rectangles its places may take; where none of its middles has a free place,
        // it ends there, having counted them, as the walk below would.
        const TRect& box = FMap.Box();
        const TRect reachable = {within.Left - m.X + fp.Left, within.Top - m.Y + fp.Top, within.Right - m.X + fp.Right,
                                 within.Bottom - m.Y + fp.Bottom};
        const TRect onMap = {std::max(box.Left, reachable.Left), std::max(box.Top, reachable.Top),
                             std::min(box.Right, reachable.Right), std::min(box.Bottom, reachable.Bottom)};
        const TRect inPicture = Grown({std::max(0, reachable.Left), std::max(0, reachable.Top),
                                       std::min(FMap.Width(), reachable.Right), std::min(FMap.Height(), reachable.Bottom)},
                                      Gap);
        const auto grownTo = [](const std::optional<TBlockedSums>& had, const TRect& r) {
            return had && !Empty(had->Region()) ? Union(had->Region(), r) : r;
        };
        if (!sums.Others || !sums.Others->Covers(onMap))
            sums.Others.emplace(grownTo(sums.Others, onMap),
                                [&](int x, int y) { return FMap.OfAnother(element, x, y); });
        if (!Empty(inPicture) && (!sums.Symbols || !sums.Symbols->Covers(inPicture))) {
            const TRect region = grownTo(sums.Symbols, inPicture);
            std::vector<uint8_t> covered(size_t(region.Right - region.Left) * size_t(region.Bottom - region.Top), 0);
            for (const TRect& p : FTaken)
                for (int y = std::max(p.Top, region.Top); y < std::min(p.Bottom, region.Bottom); ++y)
                    for (int x = std::max(p.Left, region.Left); x < std::min(p.Right, region.Right); ++x)
                        covered[size_t(y - region.Top) * size_t(region.Right - region.Left) + size_t(x - region.Left)] = 1;
            sums.Symbols.emplace(region, [&](int x, int y) {
                return covered[size_t(y - region.Top) * size_t(region.Right - region.Left) + size_t(x - region.Left)] != 0;
            });
        }
        // A middle whose place lies inside the picture (no corner far out here: the middles
        // lie on the map), with no symbol within its gap and no other element under it.
        const int dx0 = fp.Left - m.X, dy0 = fp.Top - m.Y, dx1 = fp.Right - m.X, dy1 = fp.Bottom - m.Y;
        const bool some = !Empty(fp);
        const auto free = [&](int x, int y) {
            if (!some || x + dx0 < 0 || y + dy0 < 0 || x + dx1 > FMap.Width() || y + dy1 > FMap.Height())
                return false;
            const TRect r = {x + dx0, y + dy0, x + dx1, y + dy1};
            return !sums.Others->Any(r) && !sums.Symbols->Any(Grown(r, Gap));
        };
        const int columns = (within.Right - within.Left + step - 1) / step;
        const int rows = (within.Bottom - within.Top + step - 1) / step;
        int allowedMiddles = 0;
        bool any = false;
        for (int j = 0; j < rows && !any; ++j)
            for (int i = 0; i < columns && !any; ++i) {
                const int x = within.Left + i * step, y = within.Top + j * step;
                if (const TTrapezeInfo* f = FMap.At(x, y); f && allowed(*f)) {
                    ++allowedMiddles;
                    any = free(x, y);
                }
            }
        if (!any) {
            candidates = allowedMiddles;
            return std::nullopt;
        }
        NearestFirst(FMap, within, from, step, allowed, [&](int x, int y) {
            if (!free(x, y))
                return false;
            found = TPoint{x - m.X, y - m.Y};
            return true;
        }, candidates);
        return found;
    }

    TSymbolPlace Take(const TSymbolShape& shape, TPoint corner, int size)
    {
        const TRect r = Moved(shape.Footprint, corner);
        FTaken.push_back(r);
        const TPoint m = Middle(r);
        return {corner, size, FMap.At(m.X, m.Y)};
    }

private:
    const TSeenMap& FMap;
    std::vector<TRect> FTaken;
};
} // namespace

std::vector<std::optional<TSymbolPlace>> PlaceSymbols(const std::vector<const TTrapezeInfo*>& painted, int width,
                                                      int height, const std::vector<TSymbolRequest>& requests,
                                                      const TSymbolShapeOf& shapeOf, const std::vector<TRect>& drawnOver)
{
    std::vector<std::optional<TSymbolPlace>> places(requests.size());
    if (width <= 0 || height <= 0 || painted.empty() || painted.size() >= UINT16_MAX)
        return places;
    const TSeenMap map(painted, width, height);

    // Each element's painted faces, its top among them.
    int elements = 0;
    for (const TTrapezeInfo* f : painted)
        elements = std::max(elements, f->Element + 1);
    std::vector<int> top(size_t(elements), -1);
    std::vector<std::vector<size_t>> faces(static_cast<size_t>(elements));
    for (size_t i = 0; i < painted.size(); ++i) {
        const TTrapezeInfo& f = *painted[i];
        if (f.Element < 0)
            continue;
        faces[size_t(f.Element)].push_back(i);
        if (f.Kind == TFaceKind::Haut)
            top[size_t(f.Element)] = int(i);
    }
    const auto painting = [&](const TSymbolRequest& r) { return r.Element >= 0 && r.Element < elements; };

    // Served in three rounds, each nearest first: the tops that mostly show, the other
    // tops that show, the bars whose top is hidden.
    std::vector<int> round(requests.size(), 2);
    for (size_t i = 0; i < requests.size(); ++i) {
        const int t = painting(requests[i]) ? top[size_t(requests[i].Element)] : -1;
        if (t >= 0 && map.SeenPixels(size_t(t)) > 0)
            round[i] = 2.0 * map.SeenPixels(size_t(t)) > map.WholePixels(size_t(t)) ? 0 : 1;
    }
    std::vector<size_t> order(requests.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return round[a] < round[b]; });

    TPlacer placer(map, drawnOver);
    for (const size_t i : order) {
        const TSymbolRequest& req = requests[i];
        if (!painting(req))
            continue;
        const int e = req.Element;
        // What shows of the whole bar, found only when its top does not take the symbol.
        const auto seenOfBar = [&] {
            TRect seen = NoBox;
            for (const size_t f : faces[size_t(e)])
                if (map.SeenPixels(f) > 0)
                    seen = Union(seen, map.SeenBox(f));
            return seen;
        };
        const TTrapezeInfo* ownTop = top[size_t(e)] >= 0 ? painted[size_t(top[size_t(e)])] : nullptr;
        const auto onTop = [&](const TTrapezeInfo& f) { return &f == ownTop; };
        const auto onWalls = [&](const TTrapezeInfo& f) { return f.Element == e && &f != ownTop; };
        const auto onBar = [&](const TTrapezeInfo& f) { return f.Element == e; };
        // Where it stands by choice, at its own size.
        const TSymbolShape own = shapeOf(i, 0);
        // Sums for its long searches, made as they need them.
        TSearchSums sums;
        const TPoint from = Middle(Moved(own.Footprint, own.Corner));
        // Its top first, at each size, then the rest of its bar.
        // (Where there is no middle to try at one size, there is none at the next.)
        const auto tryOn = [&](bool onItsTop, int sizes) {
            for (int size = 0, candidates = 1; size < sizes && !places[i] && candidates > 0; ++size) {
                const TSymbolShape shape = size == 0 ? own : shapeOf(i, size);
                std::optional<TPoint> corner;
                if (onItsTop ? placer.Free(e, shape, onTop) : placer.Free(e, shape, onBar))
                    corner = shape.Corner;
                else if (onItsTop)
                    corner = placer.Search(e, shape, map.SeenBox(size_t(top[size_t(e)])), from, onTop, candidates,
                                           sums);
                else if (const TRect seen = seenOfBar(); !Empty(seen))
                    corner = placer.Search(e, shape, seen, from, onWalls, candidates, sums);
                else
                    candidates = 0;
                if (corner)
                    places[i] = placer.Take(shape, *corner, size);
            }
        };
        if (round[i] < 2)
            tryOn(true, round[i] == 0 ? std::max(req.Sizes, req.SizesOnMostlyShownTop) : req.Sizes);
        if (!places[i] && !Empty(seenOfBar()))
            tryOn(false, req.Sizes);
    }
    return places;
}
