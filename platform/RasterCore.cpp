// The raster core: lines, polygons, rectangles and text masks written into 32-bit pixels.
#include "platform/RasterCore.h"

#include "platform/GlyphRuns.h"
#include "platform/ScanWalk.h"

#include <QColor>
#include <QImage>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
using ScanWalk::TClip;
using ScanWalk::TEdge;
using ScanWalk::TLineAxes;
using ScanWalk::TMinorSteps;
using ScanWalk::TStepRange;

// How a walk places the minor coordinate of each step: the exact line rounded to the
// nearest pixel (the desktop's lines), or the pixel the exact line passes through on its
// way (QPainter's one-device-pixel outlines: the exact coordinate rounded down).
enum class TMinor { Nearest, Through };

// The minor coordinate of step i, as an offset from the start along MinorDir:
// floor((i*Step + Bias) / Den). With Step = 2 MinorDelta, Bias = Steps and Den = 2 Steps
// that is the exact line rounded to the nearest pixel; with Step = MinorDelta and Den =
// Steps, the exact line rounded down: Bias = 0 where the minor coordinate grows, and
// Steps - 1 where it shrinks (there the offset is rounded up).
struct TMinorRule {
    int64_t Step, Den, Bias;
};

TMinorRule MinorRule(const TLineAxes& line, TMinor mode)
{
    const bool nearest = mode == TMinor::Nearest;
    return {nearest ? 2 * line.MinorDelta : line.MinorDelta, nearest ? 2 * line.Steps : line.Steps,
            nearest ? line.Steps : (line.MinorDir < 0 ? line.Steps - 1 : 0)};
}

TMinorSteps MinorSteps(const TLineAxes& line, TMinor mode, int64_t first)
{
    const TMinorRule rule = MinorRule(line, mode);
    return TMinorSteps(rule.Step, rule.Den, rule.Bias, first);
}

// Joins the pixels of a walk that follow each other on one row (or column) into strips,
// and hands each strip to `run` as (x, y, width, height).
template <typename Run>
class TStrips {
public:
    TStrips(const TLineAxes& line, Run& run) : FXMajor(line.XMajor), FDir(line.MajorDir), FRun(run) {}
    void Add(int64_t major, int64_t minor)
    {
        if (FLength > 0 && minor == FMinor && major == FStart + FLength * FDir) {
            ++FLength;
            return;
        }
        End();
        FStart = major;
        FMinor = minor;
        FLength = 1;
    }
    // Closes the current strip: the next pixel starts a new one.
    void End()
    {
        if (FLength == 0)
            return;
        const int64_t first = FDir > 0 ? FStart : FStart - FLength + 1;
        if (FXMajor)
            FRun(first, FMinor, FLength, int64_t(1));
        else
            FRun(FMinor, first, int64_t(1), FLength);
        FLength = 0;
    }

private:
    bool FXMajor;
    int64_t FDir;
    Run& FRun;
    int64_t FStart = 0, FMinor = 0, FLength = 0;
};

// The pixels of a one-pixel line from (x0, y0) towards (x1, y1) within `clip`, the end
// pixel left out, as the desktop draws them: one pixel per step along the major axis,
// the minor coordinate placed by `mode`. The pixels are handed to `run` as strips; the
// walk writes none itself.
template <typename Run>
void WalkLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1, bool dashed, const TClip& clip, Run run,
              TMinor mode = TMinor::Nearest)
{
    if (clip.Empty())
        return;
    const TLineAxes line = ScanWalk::Axes(x0, y0, x1, y1);
    if (line.Steps == 0)
        return;
    TStepRange steps = ScanWalk::VisibleSteps(line, clip, line.Steps - 1);
    if (steps.Empty())
        return;
    const int64_t minorLo = line.XMajor ? clip.Top : clip.Left;
    const int64_t minorHi = line.XMajor ? clip.Bottom : clip.Right;
    if (line.MinorDelta == 0 && !dashed) {
        // A horizontal or vertical line, such as every upright edge of a bar: one strip.
        if (line.MinorStart < minorLo || line.MinorStart > minorHi)
            return;
        const int64_t first = line.MajorDir > 0 ? line.MajorStart + steps.First : line.MajorStart - steps.Last;
        const int64_t length = steps.Last - steps.First + 1;
        if (line.XMajor)
            run(first, line.MinorStart, length, int64_t(1));
        else
            run(line.MinorStart, first, int64_t(1), length);
        return;
    }
    // Only the steps whose minor coordinate lies within the clip: a long shallow line
    // drawn into a band of a few rows costs no more than those rows. A line whose ends
    // both lie within it needs no such search.
    const int64_t minorEnd = line.MinorStart + line.MinorDir * line.MinorDelta;
    if (std::min(line.MinorStart, minorEnd) < minorLo || std::max(line.MinorStart, minorEnd) > minorHi) {
        const TMinorRule rule = MinorRule(line, mode);
        const int64_t lo = line.MinorDir > 0 ? minorLo - line.MinorStart : line.MinorStart - minorHi;
        const int64_t hi = line.MinorDir > 0 ? minorHi - line.MinorStart : line.MinorStart - minorLo;
        steps = ScanWalk::StepsWithQuotient(steps, rule.Step, rule.Den, rule.Bias, lo, hi);
        if (steps.Empty())
            return;
    }
    TMinorSteps minorSteps = MinorSteps(line, mode, steps.First);
    TStrips<Run> strips(line, run);
    for (int64_t i = steps.First; i <= steps.Last; ++i) {
        const int64_t minor = line.MinorStart + line.MinorDir * minorSteps.Offset();
        minorSteps.Next();
        if ((dashed && ScanWalk::InDashGap(i)) || minor < minorLo || minor > minorHi) {
            strips.End();
            continue;
        }
        strips.Add(line.MajorStart + i * line.MajorDir, minor);
    }
    strips.End();
}

// Fills device pixels x..x+w-1 x y..y+h-1, already within the image and the band.
void FillBlock(const TRasterTarget& t, int64_t x, int64_t y, int64_t w, int64_t h, uint32_t c)
{
    for (int64_t row = y; row < y + h; ++row)
        std::fill_n(t.Bits + row * t.Stride + x, w, c);
}

// Fills the device rectangle [x0, x1) x [y0, y1) clipped to the image and the band.
void FillClipped(const TRasterTarget& t, TBand band, int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t c)
{
    x0 = std::max<int64_t>(x0, 0);
    x1 = std::min<int64_t>(x1, t.Width);
    y0 = std::max<int64_t>(y0, std::max(band.Top, 0));
    y1 = std::min<int64_t>(y1, std::min(band.Bottom, t.Height));
    if (x0 < x1 && y0 < y1)
        FillBlock(t, x0, y0, x1 - x0, y1 - y0, c);
}

// The rows of the band within the image, in device pixels, inclusive.
TClip DeviceClip(const TRasterTarget& t, TBand band)
{
    return {0, std::max(band.Top, 0), int64_t(t.Width) - 1, int64_t(std::min(band.Bottom, t.Height)) - 1};
}

// A solid one-pixel line in device pixels from (x0, y0) towards (x1, y1), the end pixel
// left out, within `clip`: WalkLine's pixels. A slanted line whose ends both lie within
// the clip, such as most edges of a face, has every pixel there; it is written pixel by
// pixel with the minor step taken without a branch (where the line steps aside follows
// no pattern a branch could learn). Any other line goes through WalkLine's strips.
void SolidLine(const TRasterTarget& t, int64_t x0, int64_t y0, int64_t x1, int64_t y1, const TClip& clip,
               TMinor mode, uint32_t color)
{
    const auto inside = [&clip](int64_t x, int64_t y) {
        return x >= clip.Left && x <= clip.Right && y >= clip.Top && y <= clip.Bottom;
    };
    const TLineAxes line = ScanWalk::Axes(x0, y0, x1, y1);
    if (line.MinorDelta == 0 || !inside(x0, y0) || !inside(x1, y1)) {
        WalkLine(x0, y0, x1, y1, false, clip,
                 [&](int64_t x, int64_t y, int64_t w, int64_t h) { FillBlock(t, x, y, w, h, color); }, mode);
        return;
    }
    // Step i is at MinorStart + MinorDir * floor((i*Step + Bias) / Den) (TMinorSteps from
    // step 0), with Step <= Den: the remainder crosses Den at most once a step.
    const TMinorRule rule = MinorRule(line, mode);
    const int64_t majorStep = line.XMajor ? line.MajorDir : line.MajorDir * t.Stride;
    const int64_t minorStep = line.XMajor ? line.MinorDir * t.Stride : line.MinorDir;
    uint32_t* p = t.Bits + y0 * t.Stride + x0;
    int64_t remainder = rule.Bias;
    for (int64_t i = 0; i < line.Steps; ++i) {
        *p = color;
        remainder += rule.Step;
        const int64_t carry = -int64_t(remainder >= rule.Den);
        remainder -= rule.Den & carry;
        p += majorStep + (minorStep & carry);
    }
}

// Where the edge crosses row y: at the row itself, or at its centre y + 0.5.
inline double Crossing(const TEdge& e, int64_t y, bool centres)
{
    return ScanWalk::EdgeX(e, double(y) + (centres ? 0.5 : 0.0));
}

// ceil(v) for a v already clamped to a small range: exact, without a library call, and
// without a branch (whether a crossing lies on a whole pixel is no pattern a branch
// could learn: it cost a misprediction on most rows of a fill).
inline int CeilSmall(double v)
{
    const int t = int(v);
    return t + int(double(t) < v);
}

// The pixels From..To of a row (none when To < From) whose sample point lies within the
// crossings a <= b: a pixel x is inside when a <= x + shift < b. The one clamping rule of
// both span fillers: each crossing is clamped to just beyond the row before its
// conversion, so that one far outside the image never converts out of the int range;
// clamping first changes no result.
struct TSpan {
    int From, To;
};

inline TSpan SpanPixels(double a, double b, double shift, int width)
{
    const double w = double(width);
    const double lo = std::clamp(a - shift, -1.0, w + 1);
    const double hi = std::clamp(b - shift, -1.0, w + 1);
    return {std::max(CeilSmall(lo), 0), std::min(CeilSmall(hi) - 1, width - 1)};
}

// Writes a colour over the pixels of a span.
struct TOpaque {
    uint32_t Color;
    void operator()(uint32_t* row, TSpan span) const
    {
        if (span.From <= span.To)
            std::fill(row + span.From, row + span.To + 1, Color);
    }
};

// Lays a colour over the pixels of a span at an opacity of Alpha/255: each channel
// becomes (under x (255 - Alpha) + colour x Alpha) / 255, rounded to nearest.
struct TBlended {
    uint32_t Color;
    uint32_t Alpha;
    uint32_t Mix(uint32_t under) const
    {
        // Red and blue are taken together, each in its 16 bits (a channel's sum stays
        // below 2^16), green alone: the same sums as channel by channel, in fewer steps.
        const uint32_t keep = 255 - Alpha;
        const uint32_t vrb = (under & 0xFF00FFu) * keep + ((Color & 0xFF00FFu) * Alpha + 0x800080u);
        const uint32_t vg = (under & 0xFF00u) * keep + ((Color & 0xFF00u) * Alpha + 0x8000u);
        return 0xFF000000u | (((vrb + ((vrb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu) |
               (((vg + ((vg >> 8) & 0xFF00u)) >> 8) & 0xFF00u);
    }
    void operator()(uint32_t* row, TSpan span) const
    {
        if (span.From > span.To)
            return;
        // What lies under a translucent fill is mostly runs of one colour (the
        // background, a face): a run's pixels all take the colour its first one takes,
        // so the mix is computed once a run and the run is written four pixels at a time.
        uint32_t under = row[span.From];
        uint32_t out = Mix(under);
        int x = span.From;
#ifdef __SSE2__
        for (; x + 3 <= span.To; x += 4) {
            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            const __m128i same = _mm_cmpeq_epi32(four, _mm_set1_epi32(int(under)));
            if (_mm_movemask_epi8(same) == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_set1_epi32(int(out)));
                continue;
            }
            for (int i = x; i < x + 4; ++i) {
                if (row[i] != under) {
                    under = row[i];
                    out = Mix(under);
                }
                row[i] = out;
            }
        }
#endif
        for (; x <= span.To; ++x) {
            if (row[x] != under) {
                under = row[x];
                out = Mix(under);
            }
            row[x] = out;
        }
    }
};

// Fills the pixels of one row between each pair of its k crossings.
template <typename Fill>
inline void FillSpans(uint32_t* row, double* xs, int k, int width, double shift, const Fill& fill)
{
    std::sort(xs, xs + k);
    for (int j = 0; j + 1 < k; j += 2)
        fill(row, SpanPixels(xs[j], xs[j + 1], shift, width));
}

// Fills the rows of the band that lie inside the polygon, even-odd rule. `scale` maps
// the points to device pixels. With `centres` off, pixel (x, y) is sampled at the point
// (x, y) itself, as the line walk does (it rounds the exact line to the nearest pixel):
// it is inside when x0 <= x < x1 for a pair of crossings x0 < x1 of row y, so the fill
// meets the outline drawn over the boundary with neither a gap nor a pixel beyond it.
// With `centres` on it is sampled at its centre (x + 0.5, y + 0.5), as QPainter fills.
//
// The rows are taken in spans between the edges' ends, where the same edges cross every
// row; each crossing is computed afresh from its edge's top, so a row's pixels do not
// depend on where a span or band starts.
template <typename Fill>
void FillPolygon(const TRasterTarget& t, TBand band, const TPoint* pts, int n, int scale, bool centres,
                 const Fill& fill)
{
    TEdge edges[RasterCore::MaxPolygonPoints];
    int64_t ends[2 * RasterCore::MaxPolygonPoints];
    int count = 0, nEnds = 0;
    for (int i = 0; i < n; ++i) {
        const TPoint& a = pts[i];
        const TPoint& b = pts[i + 1 < n ? i + 1 : 0];
        const int64_t ay = int64_t(a.Y) * scale, by = int64_t(b.Y) * scale;
        if (ay == by)
            continue;
        edges[count++] = ScanWalk::MakeEdge(double(int64_t(a.X) * scale), double(ay), double(int64_t(b.X) * scale),
                                            double(by));
        ends[nEnds++] = std::min(ay, by);
        ends[nEnds++] = std::max(ay, by);
    }
    if (count < 2)
        return;
    std::sort(ends, ends + nEnds);
    nEnds = int(std::unique(ends, ends + nEnds) - ends);
    // At the centres a pixel x is inside when x + 0.5 lies within a pair of crossings.
    const double shift = centres ? 0.5 : 0.0;
    const int64_t rowFirst = std::max(band.Top, 0);
    const int64_t rowEnd = std::min(band.Bottom, t.Height);
    double xs[RasterCore::MaxPolygonPoints];
    const TEdge* active[RasterCore::MaxPolygonPoints];
    for (int s = 0; s + 1 < nEnds; ++s) {
        const int64_t y0 = std::max(ends[s], rowFirst);
        const int64_t y1 = std::min(ends[s + 1], rowEnd);
        if (y0 >= y1)
            continue;
        int k = 0;
        for (int i = 0; i < count; ++i)
            if (edges[i].Top <= ends[s] && ends[s + 1] <= edges[i].Bottom)
                active[k++] = &edges[i];
        if (k < 2)
            continue;
        if (k == 2) {
            // The common case, every face of the chart: one span per row, between two
            // edges, with no sort.
            const TEdge& a = *active[0];
            const TEdge& b = *active[1];
            for (int64_t y = y0; y < y1; ++y) {
                const double xa = Crossing(a, y, centres);
                const double xb = Crossing(b, y, centres);
                fill(t.Bits + y * t.Stride, SpanPixels(std::min(xa, xb), std::max(xa, xb), shift, t.Width));
            }
            continue;
        }
        for (int64_t y = y0; y < y1; ++y) {
            for (int i = 0; i < k; ++i)
                xs[i] = Crossing(*active[i], y, centres);
            FillSpans(t.Bits + y * t.Stride, xs, k, t.Width, shift, fill);
        }
    }
}
} // namespace

namespace RasterCore {

int Ratio(const QPaintDevice* device)
{
    if (!device || device->devType() != QInternal::Image)
        return 0;
    const QImage* image = static_cast<const QImage*>(device);
    if (image->isNull())
        return 0;
    switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: break;
    default: return 0;
    }
    const qreal ratio = image->devicePixelRatio();
    return ratio == 1.0 ? 1 : ratio == 2.0 ? 2 : 0;
}

TRasterTarget Attach(QPaintDevice* device, int ratio)
{
    TRasterTarget t;
    t.Ratio = ratio;
    if (t.Ratio <= 0 || !device || device->devType() != QInternal::Image)
        return {};
    QImage* image = static_cast<QImage*>(device);
    t.Bits = reinterpret_cast<uint32_t*>(image->bits());
    t.Stride = image->bytesPerLine() / 4;
    t.Width = image->width();
    t.Height = image->height();
    return t;
}

uint32_t Pixel(TColor c)
{
    if (IsSchemeColor(c))
        return ToQColor(c).rgb() | 0xFF000000u;
    return 0xFF000000u | (uint32_t(RedOf(c)) << 16) | (uint32_t(GreenOf(c)) << 8) | uint32_t(BlueOf(c));
}

void FillRect(const TRasterTarget& t, TBand band, const TRect& r, uint32_t color)
{
    const int s = t.Ratio;
    FillClipped(t, band, int64_t(r.Left) * s, int64_t(r.Top) * s, int64_t(r.Right) * s, int64_t(r.Bottom) * s, color);
}

void Line(const TRasterTarget& t, TBand band, TPoint from, TPoint to, bool dashed, const TRect& clip, uint32_t color)
{
    const int s = t.Ratio;
    // The walk runs in logical pixels; the band's rows, in logical pixels, are those
    // that reach into it.
    TClip c{clip.Left, clip.Top, int64_t(clip.Right) - 1, int64_t(clip.Bottom) - 1};
    c.Top = std::max<int64_t>(c.Top, std::max(band.Top, 0) / s);
    c.Bottom = std::min<int64_t>(c.Bottom, (int64_t(std::min(band.Bottom, t.Height)) + s - 1) / s - 1);
    WalkLine(from.X, from.Y, to.X, to.Y, dashed, c, [&](int64_t x, int64_t y, int64_t w, int64_t h) {
        FillClipped(t, band, x * s, y * s, (x + w) * s, (y + h) * s, color);
    });
}

void LineRuns(TPoint from, TPoint to, bool dashed, const TRect& clip,
              const std::function<void(int x, int y, int w, int h)>& run)
{
    const TClip c{clip.Left, clip.Top, int64_t(clip.Right) - 1, int64_t(clip.Bottom) - 1};
    WalkLine(from.X, from.Y, to.X, to.Y, dashed, c,
             [&](int64_t x, int64_t y, int64_t w, int64_t h) { run(int(x), int(y), int(w), int(h)); });
}

void Fill(const TRasterTarget& t, TBand band, const TPoint* points, int count, uint32_t color)
{
    FillPolygon(t, band, points, count, t.Ratio, t.Ratio != 1, TOpaque{color});
}

void Polygon(const TRasterTarget& t, TBand band, const TPoint* points, int count, bool fill, uint32_t fillColor,
             uint32_t penColor)
{
    const int s = t.Ratio;
    if (fill)
        FillPolygon(t, band, points, count, s, s != 1, TOpaque{fillColor});
    // The outline is the closed chain of lines, each leaving out its end point, which is
    // the start of the next: every corner is drawn once. At ratio 2 it is one device
    // pixel wide, between the doubled vertices.
    const TClip clip = DeviceClip(t, band);
    for (int i = 0; i < count; ++i) {
        const TPoint& a = points[i];
        const TPoint& b = points[i + 1 < count ? i + 1 : 0];
        SolidLine(t, int64_t(a.X) * s, int64_t(a.Y) * s, int64_t(b.X) * s, int64_t(b.Y) * s, clip,
                  s == 1 ? TMinor::Nearest : TMinor::Through, penColor);
    }
}

void BlendPolygon(const TRasterTarget& t, TBand band, const TPoint* points, int count, uint32_t color, int alpha)
{
    const int s = t.Ratio;
    FillPolygon(t, band, points, count, s, s != 1, TBlended{color, uint32_t(std::clamp(alpha, 0, 255))});
}

void Glyphs(const TRasterTarget& t, TBand band, int x, int y, const TGlyphMask& mask, uint32_t color)
{
    ForEachGlyphRun(t, band, x, y, mask,
                    [color](uint32_t* row, int64_t x0, int64_t x1, const uint8_t*) { std::fill(row + x0, row + x1, color); });
}
} // namespace RasterCore
