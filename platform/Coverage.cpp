// Exact area coverage of convex polygons, row by row.
#include "platform/Coverage.h"

#include <type_traits>

namespace Coverage {

TCut::TCut(const TPointF* points, int n) : FCount(std::min(n, MaxPoints))
{
    std::copy(points, points + FCount, FBuffers[0]);
}

void TCut::Keep(double a, double b, double c)
{
    if (FCount == 0)
        return;
    const TPointF* in = FBuffers[FCurrent];
    TPointF* out = FBuffers[1 - FCurrent];
    int m = 0;
    for (int i = 0; i < FCount; ++i) {
        const TPointF& p = in[i];
        const TPointF& q = in[i + 1 < FCount ? i + 1 : 0];
        const double dp = a * p.X + b * p.Y - c;
        const double dq = a * q.X + b * q.Y - c;
        if (dp <= 0 && m < MaxPoints)
            out[m++] = p;
        if (((dp < 0 && dq > 0) || (dp > 0 && dq < 0)) && m < MaxPoints) {
            const double s = dp / (dp - dq);
            out[m++] = {p.X + (q.X - p.X) * s, p.Y + (q.Y - p.Y) * s};
        }
    }
    FCount = m;
    FCurrent = 1 - FCurrent;
}

double TwiceArea(const TPointF* p, int n)
{
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const TPointF& a = p[i];
        const TPointF& b = p[i + 1 < n ? i + 1 : 0];
        sum += a.X * b.Y - b.X * a.Y;
    }
    return sum;
}

void TShape::Add(const TPointF* p, int n, TLayer layer)
{
    if (n < 3 || FSideCount + 2 > MaxSides)
        return;
    const int sign = layer == Pen && FPenPolygons++ > 0 ? -1 : 1;
    TCut cut(p, n);
    cut.Keep(-1, 0, 0);
    cut.Keep(1, 0, FWidth);
    cut.Keep(0, -1, 0);
    cut.Keep(0, 1, FHeight);
    const TPointF* q = cut.Points();
    const int m = cut.Count();
    const double area = m >= 3 ? TwiceArea(q, m) : 0;
    if (area == 0)
        return;
    // Its top and bottom points; the points from the top to the bottom in their order
    // are its right side when it turns clockwise, the others its left side.
    int top = 0, bottom = 0;
    for (int i = 1; i < m; ++i) {
        if (q[i].Y < q[top].Y)
            top = i;
        if (q[i].Y > q[bottom].Y)
            bottom = i;
    }
    const bool clockwise = area > 0;
    (layer == Fill ? FFillSides : sign > 0 ? FOuterSides : FInnerSides) = FSideCount;
    FSides[FSideCount++] = MakeSide(q, m, top, bottom, clockwise ? -1 : 1, -sign, layer);
    FSides[FSideCount++] = MakeSide(q, m, top, bottom, clockwise ? 1 : -1, sign, layer);
    FTop = std::min(FTop, q[top].Y);
    FBottom = std::max(FBottom, q[bottom].Y);
}

TShape::TSide TShape::MakeSide(const TPointF* p, int n, int from, int to, int step, int sign, int layer)
{
    TSide side;
    side.First = FEdgeCount;
    side.Sign = sign;
    side.Layer = layer;
    for (int i = from; i != to && FEdgeCount < MaxEdges;) {
        const int j = (i + step + n) % n;
        const TPointF& a = p[i];
        const TPointF& b = p[j];
        // Downwards; a level edge crosses no row.
        if (b.Y > a.Y) {
            const double slope = (b.X - a.X) / (b.Y - a.Y);
            FEdges[FEdgeCount++] = {a.Y, b.Y, a.X, slope, slope == 0 ? 0.0 : 1 / std::abs(slope)};
        }
        i = j;
    }
    side.Count = FEdgeCount - side.First;
    return side;
}

namespace {
// How many rows ahead the pixels a row blends are asked for (see DrawOne).
constexpr int64_t PrefetchRows = 6;

// The row's height a piece leaves in pixel c to its left: all of it where the piece
// runs right of the pixel, none where it runs left of it, and in between the area of
// the pixel left of it. One expression for every pixel, so that the two faces of a
// shared edge leave exactly complementary coverage, and no branch on the pixel.
[[gnu::always_inline]] inline double LeftOf(const TPiece& p, double c)
{
    const double a = std::clamp(p.Lo - c, 0.0, 1.0);
    if (p.PerX == 0)
        return p.Height * a;
    const double b = std::clamp(p.Hi - c, 0.0, 1.0);
    return p.PerX * ((b * b - a * a) * 0.5 + std::max(0.0, p.Hi - std::max(p.Lo, c + 1)));
}

// What a piece leaves in pixel c, its zone being the pixels from..to-1, without the
// arithmetic where the pixel is clear of it: all its height left of its zone, nothing
// right of it. A pixel strictly inside its zone is crossed from its left to its right:
// there LeftOf comes to PerX (1/2 + Hi - (c + 1)), the same operations on the same
// values, in a few steps.
[[gnu::always_inline]] inline double LeftOfInZone(const TPiece& p, int64_t from, int64_t to, int64_t c)
{
    if (c < from)
        return p.Height;
    if (c >= to)
        return 0.0;
    if (c > from && c + 1 < to)
        return p.PerX * (0.5 + (p.Hi - (double(c) + 1)));
    return LeftOf(p, double(c));
}

// ceil(v) for 0 <= v.
inline int64_t CeilOf(double v)
{
    const int64_t t = int64_t(v);
    return double(t) < v ? t + 1 : t;
}

// A pixel blended by its fill coverage in the fill colour, then by its pen coverage in
// the pen colour (a blend by 0 keeps the pixel, by 255 gives the colour).
inline uint32_t Layers(uint32_t dst, uint32_t fill, uint32_t fillAlpha, uint32_t pen, uint32_t penAlpha)
{
    if (penAlpha >= 255)
        return pen;
    const uint32_t under = fillAlpha == 0 ? dst : fillAlpha >= 255 ? fill : Blend(dst, fill, fillAlpha);
    return penAlpha == 0 ? under : Blend(under, pen, penAlpha);
}
} // namespace

// Pixels X0..X1-1 of a row with their coverage in each layer.
struct TShape::TSpan {
    int X0, X1;
    uint32_t Fill, Pen;
};

struct TShape::TZone {
    int64_t From, To; // the pixels where what the side leaves changes
    double Height;    // the row's height the side covers
    int Sign, Layer;
    int First, Count;         // its pieces
};

namespace {
// Where a row's coverage goes: blended into its pixels at once, or kept as spans for
// the rows below that are crossed alike.
template <typename TSpanT>
struct TBlend {
    uint32_t* Row;
    uint32_t FillColor, PenColor;
    void Pixel(int64_t x, uint32_t fill, uint32_t pen)
    {
        Row[x] = Layers(Row[x], FillColor, fill, PenColor, pen);
    }
    void Run(int64_t x0, int64_t x1, uint32_t fill, uint32_t pen)
    {
        if (pen >= 255 || (pen == 0 && fill >= 255)) {
            std::fill(Row + x0, Row + x1, pen >= 255 ? PenColor : FillColor);
            return;
        }
        for (int64_t x = x0; x < x1; ++x)
            Row[x] = Layers(Row[x], FillColor, fill, PenColor, pen);
    }
};
template <typename TSpanT>
struct TKeep {
    std::vector<TSpanT>& Spans;
    void Pixel(int64_t x, uint32_t fill, uint32_t pen) { Spans.push_back({int(x), int(x) + 1, fill, pen}); }
    void Run(int64_t x0, int64_t x1, uint32_t fill, uint32_t pen)
    {
        Spans.push_back({int(x0), int(x1), fill, pen});
    }
};
} // namespace

void TShape::Settle(std::vector<TSpan>& spans)
{
    size_t n = 0;
    for (TSpan s : spans) {
        if (s.Pen >= 255)
            s.Fill = 0;
        if (s.Fill == 0 && s.Pen == 0)
            continue;
        if (n > 0) {
            TSpan& last = spans[n - 1];
            if (last.X1 == s.X0 && last.Fill == s.Fill && last.Pen == s.Pen && (s.Pen >= 255 || s.Fill >= 255)) {
                last.X1 = s.X1;
                continue;
            }
        }
        spans[n++] = s;
    }
    spans.resize(n);
}

int TShape::Pieces(int64_t y, int* cursor, TZone* zones, TPiece* pieces, double& sameUntil) const
{
    const double top = double(y), bottom = top + 1;
    int nZones = 0, nPieces = 0;
    bool upright = true;
    sameUntil = INFINITY;
    for (int s = 0; s < FSideCount; ++s) {
        const TSide& side = FSides[s];
        const TEdge* edges = FEdges + side.First;
        int i = cursor[s];
        while (i < side.Count && edges[i].Bottom <= top)
            ++i;
        cursor[s] = i;
        TZone z{0, 0, 0, side.Sign, side.Layer, nPieces, 0};
        double lo = INFINITY, hi = -INFINITY;
        for (; i < side.Count && edges[i].Top < bottom; ++i) {
            const TEdge& e = edges[i];
            const double ya = std::max(e.Top, top), yb = std::min(e.Bottom, bottom);
            const double xa = std::clamp(e.X0 + (ya - e.Top) * e.Slope, 0.0, FWidth);
            const double xb = std::clamp(e.X0 + (yb - e.Top) * e.Slope, 0.0, FWidth);
            const double l = std::min(xa, xb), h = std::max(xa, xb);
            pieces[nPieces++] = {l, h, yb - ya, h > l ? e.PerX : 0.0};
            ++z.Count;
            z.Height += yb - ya;
            lo = std::min(lo, l);
            hi = std::max(hi, h);
            upright = upright && h == l && ya == top && yb == bottom;
            sameUntil = std::min(sameUntil, e.Bottom);
        }
        if (z.Count == 0) {
            if (i < side.Count)
                sameUntil = std::min(sameUntil, edges[i].Top); // it starts lower down
            continue;
        }
        z.From = int64_t(lo);
        z.To = CeilOf(hi);
        // From left to right: a few sides, already nearly in order.
        int k = nZones++;
        for (; k > 0 && zones[k - 1].From > z.From; --k)
            zones[k] = zones[k - 1];
        zones[k] = z;
    }
    if (!upright)
        sameUntil = bottom;
    return nZones;
}

namespace {
// What a side leaves in pixel c to its left: the sum over its pieces in the row.
template <typename TZoneT>
inline double SideLeftOf(const TZoneT& z, const TPiece* pieces, double c)
{
    double left = LeftOf(pieces[z.First], c);
    for (int m = 1; m < z.Count; ++m)
        left += LeftOf(pieces[z.First + m], c);
    return left;
}
} // namespace

template <typename Sink>
void TShape::Sweep(const TZone* zones, int nZones, const TPiece* pieces, Sink& sink) const
{
    const int64_t width = int64_t(FWidth);
    // Left of every zone each side leaves its whole height; past a zone, nothing.
    double base[2] = {0, 0};
    for (int i = 0; i < nZones; ++i)
        base[zones[i].Layer] += zones[i].Sign * zones[i].Height;
    int64_t x = 0;
    for (int i = 0; i < nZones;) {
        // Zones that share pixels are taken together.
        int j = i;
        int64_t to = zones[i].To;
        while (j + 1 < nZones && zones[j + 1].From < to)
            to = std::max(to, zones[++j].To);
        double after[2] = {base[0], base[1]};
        for (int k = i; k <= j; ++k)
            after[zones[k].Layer] -= zones[k].Sign * zones[k].Height;
        const int64_t from = zones[i].From;
        if (from > x) {
            const uint32_t fill = Alpha(base[Fill]), pen = Alpha(base[Pen]);
            if (fill || pen)
                sink.Run(x, std::min(from, width), fill, pen);
        }
        const int64_t end = std::min(to, width);
        if (i == j && zones[i].Count == 1) {
            // One side crossing these pixels with one piece, the usual case: the other
            // layer's coverage stays as it is.
            const TZone& z = zones[i];
            const TPiece& p = pieces[z.First];
            const double sign = z.Sign;
            if (z.Layer == Fill) {
                const uint32_t pen = Alpha(after[Pen]);
                for (int64_t c = from; c < end; ++c)
                    if (const uint32_t fill = Alpha(after[Fill] + sign * LeftOf(p, double(c))); fill | pen)
                        sink.Pixel(c, fill, pen);
            } else {
                const uint32_t fill = Alpha(after[Fill]);
                for (int64_t c = from; c < end; ++c)
                    if (const uint32_t pen = Alpha(after[Pen] + sign * LeftOf(p, double(c))); fill | pen)
                        sink.Pixel(c, fill, pen);
            }
        } else {
            for (int64_t c = from; c < end; ++c) {
                const double cd = double(c);
                // The pen first: where it covers the whole pixel the fill does not show.
                double penCover = after[Pen];
                for (int k = i; k <= j; ++k)
                    if (zones[k].Layer == Pen)
                        penCover += zones[k].Sign * SideLeftOf(zones[k], pieces, cd);
                const uint32_t pen = Alpha(penCover);
                uint32_t fill = 0;
                if (pen < 255) {
                    double fillCover = after[Fill];
                    for (int k = i; k <= j; ++k)
                        if (zones[k].Layer == Fill)
                            fillCover += zones[k].Sign * SideLeftOf(zones[k], pieces, cd);
                    fill = Alpha(fillCover);
                }
                if (fill | pen)
                    sink.Pixel(c, fill, pen);
            }
        }
        base[0] = after[0];
        base[1] = after[1];
        x = std::max(x, to);
        i = j + 1;
    }
    if (x < width) {
        const uint32_t fill = Alpha(base[Fill]), pen = Alpha(base[Pen]);
        if (fill || pen)
            sink.Run(x, width, fill, pen);
    }
}

void TShape::DrawOne(uint32_t* bits, int64_t stride, int64_t first, int64_t end, uint32_t color) const
{
    // A single polygon: its left side and its right side, from left to right.
    const TSide& left = FSides[0];
    const TSide& right = FSides[1];
    const TEdge* leftEdges = FEdges + left.First;
    const TEdge* rightEdges = FEdges + right.First;
    int l = 0, r = 0; // each side's first edge that may reach the row
    int cursor[MaxSides] = {};
    TZone zones[MaxSides];
    TPiece pieces[MaxEdges];
    const int64_t width = int64_t(FWidth);
    for (int64_t y = first; y < end; ++y) {
        const double top = double(y), bottom = top + 1;
        while (l < left.Count && leftEdges[l].Bottom <= top)
            ++l;
        while (r < right.Count && rightEdges[r].Bottom <= top)
            ++r;
        uint32_t* row = bits + y * stride;
        // The usual row: one edge on each side crossing it from its top to its bottom,
        // or both from the polygon's top or down to its bottom. It is what the general
        // sweep below makes of it, in fewer steps.
        const bool oneEach = l < left.Count && r < right.Count && leftEdges[l].Top < bottom &&
                             rightEdges[r].Top < bottom &&
                             (l + 1 == left.Count || leftEdges[l + 1].Top >= bottom) &&
                             (r + 1 == right.Count || rightEdges[r + 1].Top >= bottom);
        if (oneEach) {
            const TEdge& le = leftEdges[l];
            const TEdge& re = rightEdges[r];
            const double lya = std::max(le.Top, top), lyb = std::min(le.Bottom, bottom);
            const double rya = std::max(re.Top, top), ryb = std::min(re.Bottom, bottom);
            const double h = lyb - lya;
            if (le.Slope == 0 && re.Slope == 0 && lya == top && lyb == bottom && rya == top && ryb == bottom) {
                // Both sides upright (the walls of a bar): one pixel each at most, the
                // same down to the next corner.
                const double lx = std::clamp(le.X0, 0.0, FWidth), rx = std::clamp(re.X0, 0.0, FWidth);
                const int64_t lc = int64_t(lx), rc = int64_t(rx);
                if (lc < rc) {
                    const TPiece lp{lx, lx, 1.0, 0.0}, rp{rx, rx, 1.0, 0.0};
                    const uint32_t la = Alpha(1.0 + -1.0 * LeftOf(lp, double(lc)));
                    const uint32_t ra = Alpha(0.0 + 1.0 * LeftOf(rp, double(rc)));
                    const int64_t rows = std::min<int64_t>(end, int64_t(std::min(le.Bottom, re.Bottom))) - y;
                    const int64_t fillTo = std::min(rc, width);
                    for (int64_t k = 0; k < rows; ++k, row += stride) {
                        if (k + PrefetchRows < rows) {
                            __builtin_prefetch(row + PrefetchRows * stride + lc, 1);
                            __builtin_prefetch(row + PrefetchRows * stride + std::min(rc, width - 1), 1);
                        }
                        if (la > 0 && lc < width)
                            FillPixel(row, int(lc), color, la);
                        if (fillTo > lc + 1)
                            std::fill(row + lc + 1, row + fillTo, color);
                        if (ra > 0 && rc < width)
                            FillPixel(row, int(rc), color, ra);
                    }
                    y += std::max<int64_t>(rows, 1) - 1;
                    continue;
                }
            }
            if (lya == rya && lyb == ryb) {
                const double la = std::clamp(le.X0 + (lya - le.Top) * le.Slope, 0.0, FWidth);
                const double lb = std::clamp(le.X0 + (lyb - le.Top) * le.Slope, 0.0, FWidth);
                const double ra = std::clamp(re.X0 + (rya - re.Top) * re.Slope, 0.0, FWidth);
                const double rb = std::clamp(re.X0 + (ryb - re.Top) * re.Slope, 0.0, FWidth);
                const TPiece lp{std::min(la, lb), std::max(la, lb), h, la != lb ? le.PerX : 0.0};
                const TPiece rp{std::min(ra, rb), std::max(ra, rb), h, ra != rb ? re.PerX : 0.0};
                const int64_t lFrom = int64_t(lp.Lo), lTo = CeilOf(lp.Hi);
                const int64_t rFrom = int64_t(rp.Lo), rTo = CeilOf(rp.Hi);
                if (lTo <= rFrom) {
                    // The pixels blended a few rows down, asked for now: on a large
                    // surface they are far from the cache, and the row's blends would
                    // wait for them.
                    if (y + PrefetchRows < end) {
                        __builtin_prefetch(row + PrefetchRows * stride + lFrom, 1);
                        __builtin_prefetch(row + PrefetchRows * stride + std::min(rFrom, width - 1), 1);
                    }
                    for (int64_t c = lFrom; c < std::min(lTo, width); ++c)
                        if (const uint32_t a = Alpha(h + -1.0 * LeftOf(lp, double(c))))
                            FillPixel(row, int(c), color, a);
                    if (rFrom > lTo)
                        FillRun(row, int(lTo), int(std::min(rFrom, width)), color, Alpha(h));
                    for (int64_t c = rFrom; c < std::min(rTo, width); ++c)
                        if (const uint32_t a = Alpha(0.0 + 1.0 * LeftOf(rp, double(c))))
                            FillPixel(row, int(c), color, a);
                } else {
                    // The sides share pixels (near the top or the bottom corner).
                    const int64_t to = std::min(std::max(lTo, rTo), width);
                    for (int64_t c = lFrom; c < to; ++c)
                        if (const uint32_t a = Alpha(0.0 + -1.0 * LeftOf(lp, double(c)) + 1.0 * LeftOf(rp, double(c))))
                            FillPixel(row, int(c), color, a);
                }
                continue;
            }
        }
        double sameUntil;
        cursor[0] = l;
        cursor[1] = r;
        const int nZones = Pieces(y, cursor, zones, pieces, sameUntil);
        // The sweep gives the coverage in the polygon's layer.
        TBlend<TSpan> blend{row, color, color};
        Sweep(zones, nZones, pieces, blend);
    }
}

inline int TShape::OnePiece(int s, int& cursor, double top, double bottom, TPiece& piece) const
{
    const TSide& side = FSides[s];
    const TEdge* edges = FEdges + side.First;
    while (cursor < side.Count && edges[cursor].Bottom <= top)
        ++cursor;
    if (cursor >= side.Count || edges[cursor].Top >= bottom)
        return 0;
    if (cursor + 1 < side.Count && edges[cursor + 1].Top < bottom)
        return 2;
    const TEdge& e = edges[cursor];
    const double ya = std::max(e.Top, top), yb = std::min(e.Bottom, bottom);
    const double xa = std::clamp(e.X0 + (ya - e.Top) * e.Slope, 0.0, FWidth);
    const double xb = std::clamp(e.X0 + (yb - e.Top) * e.Slope, 0.0, FWidth);
    const double l = std::min(xa, xb), h = std::max(xa, xb);
    piece = {l, h, yb - ya, h > l ? e.PerX : 0.0};
    return 1;
}

bool TShape::OutlinedRow(int64_t y, int* cursor, uint32_t* row, uint32_t fillColor, uint32_t penColor) const
{
    const double top = double(y), bottom = top + 1;
    TPiece ol, orr, il, ir, pl, pr;
    if (OnePiece(FOuterSides, cursor[FOuterSides], top, bottom, ol) != 1 ||
        OnePiece(FOuterSides + 1, cursor[FOuterSides + 1], top, bottom, orr) != 1 || orr.Height != ol.Height)
        return false;
    int inner = 0, fill = 0;
    if (FInnerSides >= 0) {
        inner = OnePiece(FInnerSides, cursor[FInnerSides], top, bottom, il);
        if (inner != OnePiece(FInnerSides + 1, cursor[FInnerSides + 1], top, bottom, ir) || inner == 2 ||
            (inner && ir.Height != il.Height))
            return false;
    }
    if (FFillSides >= 0) {
        fill = OnePiece(FFillSides, cursor[FFillSides], top, bottom, pl);
        if (fill != OnePiece(FFillSides + 1, cursor[FFillSides + 1], top, bottom, pr) || fill == 2 ||
            (fill && pr.Height != pl.Height))
            return false;
    }
    const auto upright = [&](const TPiece& p) { return p.Lo == p.Hi && p.Height == 1.0; };
    if (upright(ol) && upright(orr) && (!inner || (upright(il) && upright(ir))) && (!fill || (upright(pl) && upright(pr))))
        return false; // the general sweep keeps its spans for the rows below
    const double hO = ol.Height, hI = inner ? il.Height : 0, hP = fill ? pl.Height : 0;
    // From the outer polygon's left side to the inner one's, the middle, then the inner
    // right side to the outer one's: what the general sweep makes of the row when the
    // middle has pixels of its own.
    const int64_t leftFrom = int64_t(ol.Lo);
    const int64_t leftTo = inner ? CeilOf(il.Hi) : CeilOf(ol.Hi);
    const int64_t rightFrom = inner ? int64_t(ir.Lo) : int64_t(orr.Lo);
    const int64_t rightTo = CeilOf(orr.Hi);
    if (leftTo > rightFrom)
        return false;
    const double middlePen = inner ? hO - hI : hO;
    const uint32_t midPen = Alpha(middlePen), midFill = fill ? Alpha(hP) : 0;
    if (!inner && midPen < 255 && fill)
        return false; // the fill's sides would show in the middle
    const int64_t width = int64_t(FWidth);
    const int64_t olF = int64_t(ol.Lo), olT = CeilOf(ol.Hi);
    const int64_t orF = int64_t(orr.Lo), orT = CeilOf(orr.Hi);
    const int64_t ilF = inner ? int64_t(il.Lo) : 0, ilT = inner ? CeilOf(il.Hi) : 0;
    const int64_t irF = inner ? int64_t(ir.Lo) : 0, irT = inner ? CeilOf(ir.Hi) : 0;
    const int64_t plF = fill ? int64_t(pl.Lo) : 0, plT = fill ? CeilOf(pl.Hi) : 0;
    const int64_t prF = fill ? int64_t(pr.Lo) : 0, prT = fill ? CeilOf(pr.Hi) : 0;
    if (fill && !inner && (plT > rightFrom || prF < leftTo))
        return false; // a thin polygon: its fill's sides cross into the other half
    const auto run = [&](int64_t x0, int64_t x1, uint32_t pa, uint32_t fa) {
        x1 = std::min(x1, width);
        if (x0 >= x1)
            return;
        if (pa >= 255 || (pa == 0 && fa >= 255))
            std::fill(row + x0, row + x1, pa >= 255 ? penColor : fillColor);
        else if (pa | fa)
            for (int64_t x = x0; x < x1; ++x)
                row[x] = Layers(row[x], fillColor, fa, penColor, pa);
    };
    // The pixels of the pen's sides: each blended by its fill coverage, then by its pen
    // coverage. A blend by 0 keeps the pixel and one by 255 gives the colour, exactly,
    // so every pixel takes both blends, with no branch on its coverage; the loop is
    // made for each kind of row (an inner polygon or not, a fill or not, which half).
    // Zone says which of the pen's two sides the pixels cross: Both, or only the outer
    // one (the inner side then leaves all its height on this side of them, and its term
    // comes to 0), or only the inner one (the outer side's term is then its height).
    enum TZoneOf { Both, OuterOnly, InnerOnly };
    const auto pixels = [&](int64_t from, int64_t to, auto withInner, auto withFill, auto leftHalf, auto zone) {
        constexpr bool Inner = decltype(withInner)::value, HasFill = decltype(withFill)::value;
        constexpr bool LeftHalf = decltype(leftHalf)::value;
        constexpr TZoneOf Zone = decltype(zone)::value;
        for (int64_t c = from; c < std::min(to, width); ++c) {
            double pen;
            if constexpr (Inner && Zone == OuterOnly) {
                pen = LeftHalf ? hO - LeftOfInZone(ol, olF, olT, c) : LeftOfInZone(orr, orF, orT, c);
            } else if constexpr (Inner && Zone == InnerOnly) {
                pen = LeftHalf ? hO - (hI - LeftOfInZone(il, ilF, ilT, c)) : orr.Height - LeftOfInZone(ir, irF, irT, c);
            } else if constexpr (LeftHalf) {
                pen = hO - LeftOfInZone(ol, olF, olT, c);
                if constexpr (Inner)
                    pen = pen - (hI - LeftOfInZone(il, ilF, ilT, c));
            } else {
                pen = LeftOfInZone(orr, orF, orT, c);
                if constexpr (Inner)
                    pen = pen - LeftOfInZone(ir, irF, irT, c);
            }
            uint32_t under = row[c];
            if constexpr (HasFill) {
                const uint32_t fa = LeftHalf ? Alpha(hP + -1.0 * LeftOfInZone(pl, plF, plT, c))
                                             : Alpha(0.0 + 1.0 * LeftOfInZone(pr, prF, prT, c));
                under = Blend(under, fillColor, fa);
            }
            row[c] = Blend(under, penColor, Alpha(pen));
        }
    };
    using Yes = std::true_type;
    using No = std::false_type;
    const auto halfPixels = [&](int64_t from, int64_t to, auto leftHalf, auto zone) {
        using Z = std::integral_constant<TZoneOf, Both>;
        if (inner && fill)
            pixels(from, to, Yes{}, Yes{}, leftHalf, zone);
        else if (inner)
            pixels(from, to, Yes{}, No{}, leftHalf, zone);
        else if (fill)
            pixels(from, to, No{}, Yes{}, leftHalf, Z{});
        else
            pixels(from, to, No{}, No{}, leftHalf, Z{});
    };
    using AnyZone = std::integral_constant<TZoneOf, Both>;
    using OuterZone = std::integral_constant<TZoneOf, OuterOnly>;
    using InnerZone = std::integral_constant<TZoneOf, InnerOnly>;
    // The left half: the outer side's pixels, the band between it and the inner side in
    // the pen alone, the inner side's pixels; the same from the right.
    const uint32_t bandPen = Alpha(hO);
    if (inner && olT <= ilF && bandPen >= 255) {
        halfPixels(olF, olT, Yes{}, OuterZone{});
        run(olT, ilF, 255, 0);
        halfPixels(ilF, ilT, Yes{}, InnerZone{});
    } else {
        halfPixels(leftFrom, leftTo, Yes{}, AnyZone{});
    }
    run(leftTo, rightFrom, midPen, midFill);
    if (inner && irT <= orF && bandPen >= 255) {
        halfPixels(irF, irT, No{}, InnerZone{});
        run(irT, orF, 255, 0);
        halfPixels(orF, orT, No{}, OuterZone{});
    } else {
        halfPixels(rightFrom, rightTo, No{}, AnyZone{});
    }
    return true;
}

void TShape::Draw(uint32_t* bits, int64_t stride, int top, int bottom, uint32_t fillColor, uint32_t penColor) const
{
    if (FSideCount < 2)
        return;
    const int64_t first = std::max<int64_t>(std::max(top, 0), int64_t(std::floor(FTop)));
    const int64_t end = std::min<int64_t>(std::min<double>(bottom, FHeight), CeilOf(FBottom));
    if (FSideCount == 2 && FSides[0].Layer == Fill) {
        DrawOne(bits, stride, first, end, fillColor);
        return;
    }
    if (FSideCount == 2) {
        DrawOne(bits, stride, first, end, penColor);
        return;
    }
    thread_local std::vector<TSpan> spans;
    TZone zones[MaxSides];
    TPiece pieces[MaxEdges];
    int cursor[MaxSides] = {}; // each side's first edge that may reach the row
    double kept = -INFINITY;   // the rows above it are crossed as the spans kept
    const bool outlined = FOuterSides >= 0;
    for (int64_t y = first; y < end; ++y) {
        uint32_t* row = bits + y * stride;
        TBlend<TSpan> blend{row, fillColor, penColor};
        if (double(y) + 1 > kept && outlined && OutlinedRow(y, cursor, row, fillColor, penColor)) {
            kept = -INFINITY;
            continue;
        }
        if (double(y) + 1 <= kept) {
            for (const TSpan& s : spans) {
                if (s.X1 - s.X0 == 1)
                    blend.Pixel(s.X0, s.Fill, s.Pen);
                else
                    blend.Run(s.X0, s.X1, s.Fill, s.Pen);
            }
            continue;
        }
        double sameUntil;
        const int nZones = Pieces(y, cursor, zones, pieces, sameUntil);
        if (sameUntil >= double(y) + 2) {
            // Upright sides cross the rows down to their next corner alike: this row's
            // spans serve them all (the walls of a bar, most of their height).
            spans.clear();
            TKeep<TSpan> keep{spans};
            Sweep(zones, nZones, pieces, keep);
            Settle(spans);
            for (const TSpan& s : spans) {
                if (s.X1 - s.X0 == 1)
                    blend.Pixel(s.X0, s.Fill, s.Pen);
                else
                    blend.Run(s.X0, s.X1, s.Fill, s.Pen);
            }
            kept = sameUntil;
        } else {
            Sweep(zones, nZones, pieces, blend);
            kept = -INFINITY;
        }
    }
}

} // namespace Coverage
