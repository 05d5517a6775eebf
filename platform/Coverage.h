#pragma once
// Exact area coverage of convex polygons, row by row, and the blending of a colour by
// coverage. Used only inside platform/ (SmoothRaster).
//
// A convex polygon crosses each device row between its left side and its right side,
// each a chain of edges from its top to its bottom. Within a row, a side leaves in every
// pixel to its left the row's height it covers there, and in the pixels it crosses the
// area to its left, exactly: a few pixels per side. The polygon's coverage of a pixel is
// what its right side leaves there less what its left side leaves, so a row is its left
// side's pixels, one run at the row's height, and its right side's pixels. Shapes given
// together add up: an outline is its outer polygon less its inner one. Every pixel's
// coverage is computed from its row and the polygons alone.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Coverage {

// The colour `src` laid over `dst` with `alpha` of 255 (0..255), channel by channel in
// the 8-bit values themselves, with rounding, as Qt's raster engine blends.
[[gnu::always_inline]] inline uint32_t Blend(uint32_t dst, uint32_t src, uint32_t alpha)
{
    const uint32_t inv = 255 - alpha;
    uint32_t rb = (src & 0xFF00FFu) * alpha + (dst & 0xFF00FFu) * inv;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
    uint32_t ag = ((src >> 8) & 0xFF00FFu) * alpha + ((dst >> 8) & 0xFF00FFu) * inv;
    ag = (ag + ((ag >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
    return ag | rb;
}

inline void FillPixel(uint32_t* row, int x, uint32_t color, uint32_t alpha)
{
    row[x] = alpha >= 255 ? color : Blend(row[x], color, alpha);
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

// A coverage as an alpha of 255: the area, whichever way the shape turns, at most one
// pixel, rounded.
[[gnu::always_inline]] inline uint32_t Alpha(double coverage)
{
    return uint32_t(std::min(std::abs(coverage), 1.0) * 255.0 + 0.5);
}

struct TPointF {
    double X, Y;
    friend bool operator==(const TPointF&, const TPointF&) = default;
};

// A convex polygon being cut, side by side, to the half planes it is kept in
// (Sutherland and Hodgman's clipping), in two buffers of up to MaxPoints points.
class TCut {
public:
    static constexpr int MaxPoints = 160;
    TCut(const TPointF* points, int n);
    // Keeps the part where a x + b y <= c.
    void Keep(double a, double b, double c);
    const TPointF* Points() const { return FBuffers[FCurrent]; }
    int Count() const { return FCount; }

private:
    TPointF FBuffers[2][MaxPoints];
    int FCurrent = 0;
    int FCount;
};

// Twice the signed area of a polygon (positive when it turns clockwise on the screen).
double TwiceArea(const TPointF* p, int n);

// A piece of a polygon's side within a row, from x = Lo to Hi, covering Height of the
// row; PerX is Height / (Hi - Lo), or 0 when it is upright.
struct TPiece {
    double Lo, Hi, Height, PerX;
};

// A polygon's coverage in two layers, each of convex polygons in device pixels, filled
// by their exact coverage: the fill, and over it the pen, which may have a second
// polygon inside its first taken away (an outline's inner polygon). A pixel is blended
// by its fill coverage in the fill colour, then by its pen coverage in the pen colour,
// computed in one sweep. Each polygon is cut to the surface first: its coverage inside
// does not change, and no coordinate far outside reaches the arithmetic.
class TShape {
public:
    enum TLayer { Fill, Pen };
    TShape(int width, int height) : FWidth(width), FHeight(height) {}
    // Adds the convex polygon p[0..n-1] to the layer: the fill, or the pen's outer
    // polygon, or the second time the pen's inner polygon, which is taken away.
    void Add(const TPointF* p, int n, TLayer layer);
    // Blends the shape into the device rows top..bottom-1 of the pixels `bits`
    // (`stride` pixels a row).
    void Draw(uint32_t* bits, int64_t stride, int top, int bottom, uint32_t fillColor, uint32_t penColor) const;

private:
    struct TEdge {
        double Top, Bottom, X0, Slope; // downwards
        double PerX;                   // the height it covers per pixel across: 1 / |Slope|
    };
    // One side of a polygon: its edges from top to bottom in FEdges, its layer, and +1
    // where the coverage lies to its left (a right side, which leaves its coverage) or
    // -1 (a left side, which takes it away), the other way for a polygon taken away.
    struct TSide {
        int First = 0, Count = 0;
        int Sign = 1;
        int Layer = 0;
    };
    static constexpr int MaxSides = 6;
    static constexpr int MaxEdges = 3 * TCut::MaxPoints;
    struct TZone;
    struct TSpan;
    // The spans of a row kept for the rows below, fewer: a span the pen covers whole
    // gives the pen's colour whatever its fill, one the fill alone covers whole the
    // fill's, and neighbours that give the same colour are one span (an upright wall's
    // outer pen, the half of the fill's side under it and its inner pen make one run).
    static void Settle(std::vector<TSpan>& spans);
    TSide MakeSide(const TPointF* p, int n, int from, int to, int step, int sign, int layer);
    // Each side's pieces within row y, as zones from left to right (their number is
    // returned), and the height down to which the rows below are crossed alike (the
    // row's bottom unless every side crosses it upright). `cursor` holds each side's
    // first edge that may reach the row, moved on here.
    int Pieces(int64_t y, int* cursor, TZone* zones, TPiece* pieces, double& sameUntil) const;
    // Side s's piece within the row top..bottom: 0 when it has none, 1 with the piece,
    // 2 when it has more than one. `cursor` is its first edge that may reach the row.
    int OnePiece(int s, int& cursor, double top, double bottom, TPiece& piece) const;
    // An outlined polygon's row where each side crosses it with one piece and the inner
    // polygon's sides (or, without it, the outer one's) leave the middle apart: drawn,
    // true; false when it is not such a row.
    bool OutlinedRow(int64_t y, int* cursor, uint32_t* row, uint32_t fillColor, uint32_t penColor) const;
    // One polygon in one layer, in `color`, rows first..end-1.
    void DrawOne(uint32_t* bits, int64_t stride, int64_t first, int64_t end, uint32_t color) const;
    // The row's coverage from left to right, handed to the sink as pixels and runs.
    template <typename Sink>
    void Sweep(const TZone* zones, int nZones, const TPiece* pieces, Sink& sink) const;

    TEdge FEdges[MaxEdges];
    int FEdgeCount = 0;
    TSide FSides[MaxSides];
    int FSideCount = 0;
    int FPenPolygons = 0;
    int FFillSides = -1, FOuterSides = -1, FInnerSides = -1; // each polygon's left side, then its right

    double FTop = INFINITY, FBottom = -INFINITY;
    double FWidth, FHeight;
};

} // namespace Coverage
