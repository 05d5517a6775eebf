#pragma once
// The walks the plain and the anti-aliased raster cores share (RasterCore, SmoothRaster):
// the line walk, one pixel per step along the major axis with the minor coordinate
// carried as a quotient and a remainder, and the edges of a polygon, whose x at any
// height is computed afresh from the edge's top. Each walk hands what it finds to the
// code that writes the pixels; neither writes any itself. Used only inside platform/.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace ScanWalk {

// The desktop's dashed pen: 18 pixels drawn, 6 left out, counted in steps of the walk.
constexpr int DashOn = 18;
constexpr int DashPeriod = 24;

// Whether step i falls in a gap of the dashed pen.
inline bool InDashGap(int64_t i) { return i % DashPeriod >= DashOn; }

// A clip rectangle with inclusive bounds, in the pixels a walk steps through.
struct TClip {
    int64_t Left, Top, Right, Bottom; // Right and Bottom included
    bool Empty() const { return Left > Right || Top > Bottom; }
};

// A line from (x0, y0) towards (x1, y1) in the terms of its walk: one pixel per step
// along the major axis (the longer one, x on a tie), Steps steps; the minor coordinate
// moves by MinorDelta over the whole line.
struct TLineAxes {
    bool XMajor;
    int64_t Steps;
    int64_t MajorStart, MinorStart;
    int64_t MajorDir, MinorDir; // +1 or -1
    int64_t MinorDelta;         // >= 0
};

inline TLineAxes Axes(int64_t x0, int64_t y0, int64_t x1, int64_t y1)
{
    const int64_t dx = x1 - x0;
    const int64_t dy = y1 - y0;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int64_t dMajor = xMajor ? dx : dy;
    const int64_t dMinor = xMajor ? dy : dx;
    return {xMajor,
            std::abs(dMajor),
            xMajor ? x0 : y0,
            xMajor ? y0 : x0,
            dMajor < 0 ? -1 : 1,
            dMinor < 0 ? -1 : 1,
            std::abs(dMinor)};
}

// The steps First..Last of a walk whose major coordinate lies within the clip; First >
// Last when none does. `last` is the last step the walk may take. Only these are
// walked, so a line to a point far outside the surface costs no more than one across it.
struct TStepRange {
    int64_t First, Last;
    bool Empty() const { return First > Last; }
};

inline TStepRange VisibleSteps(const TLineAxes& line, const TClip& clip, int64_t last)
{
    const int64_t lo = line.XMajor ? clip.Left : clip.Top;
    const int64_t hi = line.XMajor ? clip.Right : clip.Bottom;
    const int64_t first = line.MajorDir > 0 ? lo - line.MajorStart : line.MajorStart - hi;
    const int64_t end = line.MajorDir > 0 ? hi - line.MajorStart : line.MajorStart - lo;
    return {std::max<int64_t>(first, 0), std::min(end, last)};
}

// The steps within `steps` whose quotient floor((i*Step + Bias) / Den), which grows with
// i (0 < Step <= Den, 0 <= Bias < Den), lies within lo..hi: the steps of a walk whose
// minor coordinate lies within a clip, found without walking the others.
inline TStepRange StepsWithQuotient(TStepRange steps, int64_t step, int64_t den, int64_t bias, int64_t lo, int64_t hi)
{
    if (steps.Empty() || step <= 0)
        return steps;
    // q >= lo  <=>  i*Step >= lo*Den - Bias;  q <= hi  <=>  i*Step < (hi + 1)*Den - Bias.
    // In 64 bits where the products fit (a line on or near the surface), else in 128.
    constexpr int64_t Small = int64_t(1) << 30;
    if (lo > -Small && hi < Small && den < Small) {
        const auto ceilDiv = [](int64_t n, int64_t d) { return n >= 0 ? (n + d - 1) / d : -((-n) / d); };
        const int64_t first = ceilDiv(lo * den - bias, step);
        const int64_t last = ceilDiv((hi + 1) * den - bias, step) - 1;
        steps.First = std::max(steps.First, std::min(first, steps.Last + 1));
        steps.Last = std::min(steps.Last, std::max(last, steps.First - 1));
        return steps;
    }
    const __int128 a = __int128(lo) * den - bias;
    const __int128 b = (__int128(hi) + 1) * den - bias;
    const auto ceilDiv = [](__int128 n, __int128 d) { return n >= 0 ? (n + d - 1) / d : -((-n) / d); };
    const __int128 first = ceilDiv(a, step);
    const __int128 last = ceilDiv(b, step) - 1;
    if (first > steps.First)
        steps.First = first > __int128(steps.Last) ? steps.Last + 1 : int64_t(first);
    if (last < steps.Last)
        steps.Last = last < __int128(steps.First) ? steps.First - 1 : int64_t(last);
    return steps;
}

// floor((i*Step + Bias) / Den) for the steps i of a walk from `first` on, with Step <=
// Den, so that the quotient grows by 0 or 1 per step: one division at the first step,
// then the remainder carried along (Bresenham's walk, with the same rounding).
class TMinorSteps {
public:
    TMinorSteps(int64_t step, int64_t den, int64_t bias, int64_t first) : FStep(step), FDen(den)
    {
        // A line that starts on the surface needs no division at all, and one near it
        // only a 64-bit one; the 128-bit one is for walks that start far outside.
        if (first == 0) {
            FQuotient = 0; // bias < Den in every use
            FRemainder = bias;
        } else if (first < (int64_t(1) << 31) && FStep < (int64_t(1) << 31)) {
            const int64_t num = first * FStep + bias;
            FQuotient = num / FDen;
            FRemainder = num % FDen;
        } else {
            const __int128 num = __int128(first) * FStep + bias;
            FQuotient = int64_t(num / FDen);
            FRemainder = int64_t(num % FDen);
        }
    }
    int64_t Offset() const { return FQuotient; }
    // The remainder of the division, 0 <= Remainder < Den.
    int64_t Remainder() const { return FRemainder; }
    void Next()
    {
        FRemainder += FStep;
        if (FRemainder >= FDen) {
            FRemainder -= FDen;
            ++FQuotient;
        }
    }

private:
    int64_t FStep, FDen, FQuotient, FRemainder;
};

// An edge of a polygon that is not horizontal, in device pixels: it covers the heights
// Top <= y <= Bottom, from X0 at Top, moving by Slope per unit of height; Winding is +1
// when the polygon runs down along it and -1 when it runs up.
struct TEdge {
    double Top, Bottom;
    double X0, Slope;
    int Winding;
};

// The edge from (ax, ay) to (bx, by), which must not be horizontal.
inline TEdge MakeEdge(double ax, double ay, double bx, double by)
{
    const bool down = ay < by;
    const double topX = down ? ax : bx, topY = down ? ay : by;
    const double bottomX = down ? bx : ax, bottomY = down ? by : ay;
    return {topY, bottomY, topX, (bottomX - topX) / (bottomY - topY), down ? 1 : -1};
}

// Where the edge crosses the height y: the same expression for every height, so that
// no row depends on the rows drawn before it, nor on where a band starts.
inline double EdgeX(const TEdge& e, double y) { return e.X0 + (y - e.Top) * e.Slope; }

} // namespace ScanWalk
