// The anti-aliased raster core: smooth lines, polygons and text masks written into
// 32-bit pixels.
#include "platform/SmoothRaster.h"

#include "platform/Coverage.h"
#include "platform/GlyphRuns.h"
#include "platform/ScanWalk.h"

#include <QImage>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace {
using ScanWalk::TClip;
using ScanWalk::TEdge;
using ScanWalk::TLineAxes;
using ScanWalk::TMinorSteps;
using ScanWalk::TStepRange;

using Coverage::TCut;
using Coverage::TPointF;
using Coverage::TwiceArea;

// How far a mitred corner may reach from its point, in line widths (QPen's default);
// a sharper corner is cut there.
constexpr double MiterLimit = 2.0;

// A shape on the target, drawn into the rows of a band.
struct TTargetShape : Coverage::TShape {
    explicit TTargetShape(const TRasterTarget& t) : Coverage::TShape(t.Width, t.Height) {}
    void Draw(const TRasterTarget& t, TBand band, uint32_t fillColor, uint32_t penColor) const
    {
        Coverage::TShape::Draw(t.Bits, t.Stride, band.Top, band.Bottom, fillColor, penColor);
    }
};

// The device position of a logical point: the centre of its pixel.
TPointF Centre(TPoint p, int ratio) { return {(double(p.X) + 0.5) * ratio, (double(p.Y) + 0.5) * ratio}; }

// The one-device-pixel line of ratio 1 from the centre of (x0, y0) to the centre of (x1,
// y1), within `clip`: at each step of the walk, the end pixel included, the two pixels
// the exact line passes between share the step, each by its closeness to the line;
// the two end pixels are half covered. plot(x, y, alpha) for each pixel.
template <typename Plot>
void WalkHairline(int64_t x0, int64_t y0, int64_t x1, int64_t y1, bool dashed, const TClip& clip, Plot plot)
{
    if (clip.Empty())
        return;
    const TLineAxes line = ScanWalk::Axes(x0, y0, x1, y1);
    if (line.Steps == 0)
        return;
    const TStepRange visible = ScanWalk::VisibleSteps(line, clip, line.Steps);
    if (visible.Empty())
        return;
    const int64_t minorLo = line.XMajor ? clip.Top : clip.Left;
    const int64_t minorHi = line.XMajor ? clip.Bottom : clip.Right;
    // Only the steps whose pixels can reach the clip on the minor axis: a step's two
    // pixels lie within one pixel of MinorStart + MinorDir q.
    const int64_t qLo = line.MinorDir > 0 ? minorLo - 1 - line.MinorStart : line.MinorStart - minorHi - 1;
    const int64_t qHi = line.MinorDir > 0 ? minorHi - line.MinorStart : line.MinorStart - minorLo + 1;
    const int64_t minorEnd = line.MinorStart + line.MinorDir * line.MinorDelta;
    const bool within = std::min(line.MinorStart, minorEnd) >= minorLo && std::max(line.MinorStart, minorEnd) < minorHi;
    const TStepRange steps =
        within ? visible : ScanWalk::StepsWithQuotient(visible, line.MinorDelta, line.Steps, 0, qLo, qHi);
    if (steps.Empty())
        return;
    const auto put = [&](int64_t major, int64_t minor, uint32_t alpha) {
        if (alpha == 0 || minor < minorLo || minor > minorHi)
            return;
        if (line.XMajor)
            plot(major, minor, alpha);
        else
            plot(minor, major, alpha);
    };
    // The exact minor coordinate of step i is MinorStart + MinorDir (q + r / Steps), with
    // q and r the quotient and remainder of i MinorDelta / Steps. A remainder r is
    // turned into r / Steps of 255, rounded, by one multiplication: r < Steps < 2^33, so
    // r * toAlpha stays below 2^41 and its rounding error below 1/2^8 of a level.
    TMinorSteps minor(line.MinorDelta, line.Steps, 0, steps.First);
    const uint64_t toAlpha = ((uint64_t(255) << 32) + uint64_t(line.Steps) - 1) / uint64_t(line.Steps);
    for (int64_t i = steps.First; i <= steps.Last; ++i) {
        const int64_t q = minor.Offset(), r = minor.Remainder();
        minor.Next();
        // Walked the other way along its major axis, a line's dashes start one step
        // late, as QPainter's one-pixel lines do: its first pixel falls in a gap.
        const int64_t dash = line.MajorDir > 0 ? i : i - 1;
        if (dashed && (dash < 0 || ScanWalk::InDashGap(dash)))
            continue;
        // The pixel at or before the exact line on the minor axis, and how far (of
        // Steps) the line is from it towards the next one.
        int64_t lo = line.MinorStart + line.MinorDir * q, along = r;
        if (line.MinorDir < 0 && r != 0) {
            lo -= 1;
            along = line.Steps - r;
        }
        uint32_t next = uint32_t((uint64_t(along) * toAlpha + (uint64_t(1) << 31)) >> 32);
        uint32_t here = 255 - next;
        if (i == 0 || i == line.Steps) {
            here /= 2;
            next /= 2;
        }
        const int64_t major = line.MajorStart + i * line.MajorDir;
        put(major, lo, here);
        put(major, lo + 1, next);
    }
}

// A ratio-1 line between the centres of two pixels, blended into the target.
void Hairline(const TRasterTarget& t, TPoint from, TPoint to, bool dashed, const TClip& clip, uint32_t color)
{
    const int64_t x0 = from.X, y0 = from.Y, x1 = to.X, y1 = to.Y;
    const bool inside = !dashed && std::min(x0, x1) >= clip.Left && std::max(x0, x1) + 1 <= clip.Right &&
                        std::min(y0, y1) >= clip.Top && std::max(y0, y1) + 1 <= clip.Bottom;
    if (!inside) {
        WalkHairline(x0, y0, x1, y1, dashed, clip, [&](int64_t x, int64_t y, uint32_t alpha) {
            Coverage::FillPixel(t.Bits + y * t.Stride, int(x), color, alpha);
        });
        return;
    }
    // Wholly inside the clip, with a pixel to spare beyond each end on the minor axis,
    // solid: the same walk without a check per pixel.
    const TLineAxes line = ScanWalk::Axes(x0, y0, x1, y1);
    if (line.Steps == 0)
        return;
    const int64_t majorUnit = line.XMajor ? 1 : t.Stride, minorUnit = line.XMajor ? t.Stride : 1;
    uint32_t* const bits = t.Bits;
    if (line.MinorDelta == 0) {
        // Level or upright (every upright edge of a bar): the pixels of the line whole,
        // its two ends half covered.
        const int64_t step = line.MajorDir * majorUnit;
        uint32_t* p = bits + line.MajorStart * majorUnit + line.MinorStart * minorUnit;
        *p = Coverage::Blend(*p, color, 127);
        p += step;
        for (int64_t i = 1; i < line.Steps; ++i, p += step)
            *p = color;
        *p = Coverage::Blend(*p, color, 127);
        return;
    }
    const uint64_t toAlpha = ((uint64_t(255) << 32) + uint64_t(line.Steps) - 1) / uint64_t(line.Steps);
    TMinorSteps minor(line.MinorDelta, line.Steps, 0, 0);
    for (int64_t i = 0; i <= line.Steps; ++i) {
        const int64_t q = minor.Offset(), r = minor.Remainder();
        minor.Next();
        int64_t lo = line.MinorStart + line.MinorDir * q, along = r;
        if (line.MinorDir < 0 && r != 0) {
            lo -= 1;
            along = line.Steps - r;
        }
        uint32_t next = uint32_t((uint64_t(along) * toAlpha + (uint64_t(1) << 31)) >> 32);
        uint32_t here = 255 - next;
        if (i == 0 || i == line.Steps) {
            here /= 2;
            next /= 2;
        }
        uint32_t* p = bits + (line.MajorStart + i * line.MajorDir) * majorUnit + lo * minorUnit;
        // The pixel a few steps on, asked for now: on a large surface it is far from the
        // cache, and its blend would wait for it.
        if (i + 8 <= line.Steps)
            __builtin_prefetch(p + 8 * line.MajorDir * majorUnit, 1);
        *p = here >= 255 ? color : Coverage::Blend(*p, color, here);
        if (next > 0)
            p[minorUnit] = Coverage::Blend(p[minorUnit], color, next);
    }
}

// The range s0..s1 of a line a + s u (0 <= s <= length) inside the box; s0 > s1 when it
// misses it (Liang and Barsky's clipping).
std::pair<double, double> InsideBox(TPointF a, TPointF u, double length, double left, double top, double right,
                                    double bottom)
{
    double s0 = 0, s1 = length;
    const auto side = [&](double p, double q) { // p s <= q
        if (p == 0)
            return q >= 0;
        const double s = q / p;
        if (p < 0)
            s0 = std::max(s0, s);
        else
            s1 = std::min(s1, s);
        return true;
    };
    if (!side(-u.X, a.X - left) || !side(u.X, right - a.X) || !side(-u.Y, a.Y - top) || !side(u.Y, bottom - a.Y))
        return {1, 0};
    return {s0, s1};
}

// A line `width` device pixels wide (2 or more) from a to b with flat ends: its
// rectangle, or the rectangles of its dashes, measured along it in widths.
void WideLine(const TRasterTarget& t, TBand band, TPointF a, TPointF b, double width, bool dashed,
              const TRect& clip, uint32_t color)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double length = std::hypot(dx, dy);
    if (!(length > 0))
        return;
    const TPointF u{dx / length, dy / length};
    const TPointF n{-u.Y * width / 2, u.X * width / 2};
    // Only the part that can reach the clip is drawn: a line to a point far away costs
    // no more than one across the surface, and its dashes are counted from its start.
    const double r = double(t.Ratio), reach = width + 1;
    const auto [s0, s1] = InsideBox(a, u, length, clip.Left * r - reach, clip.Top * r - reach,
                                    clip.Right * r + reach, clip.Bottom * r + reach);
    if (s0 > s1)
        return;
    const auto piece = [&](double from, double to) {
        const TPointF p{a.X + u.X * from, a.Y + u.Y * from};
        const TPointF q{a.X + u.X * to, a.Y + u.Y * to};
        const TPointF corners[4] = {
            {p.X + n.X, p.Y + n.Y}, {q.X + n.X, q.Y + n.Y}, {q.X - n.X, q.Y - n.Y}, {p.X - n.X, p.Y - n.Y}};
        TTargetShape shape(t);
        shape.Add(corners, 4, Coverage::TShape::Pen);
        shape.Draw(t, band, 0, color);
    };
    if (!dashed) {
        piece(s0, s1);
        return;
    }
    const double period = ScanWalk::DashPeriod * width, on = ScanWalk::DashOn * width;
    for (double start = std::floor(s0 / period) * period; start < s1; start += period) {
        const double from = std::max(start, s0), to = std::min(start + on, s1);
        if (from < to)
            piece(from, to);
    }
}

// The outline of the convex (or flat) polygon p[0..n-1], no two points in a row the
// same, `width` device pixels wide (2 or more) across its edges, as the pen of the
// shape: the polygon grown by half the width, its corners mitred and cut at MiterLimit
// widths from their point, less the polygon shrunk by half the width.
void WideOutline(const TPointF* p, int n, double width, TTargetShape& shape)
{
    if (n < 2)
        return;
    const double half = width / 2, limit = MiterLimit * width;
    // Outward from the polygon, whichever way it turns; a flat one has its edges back
    // and forth, and so a band around them.
    const double turn = TwiceArea(p, n) < 0 ? -1 : 1;
    TPointF normal[RasterCore::MaxPolygonPoints], dir[RasterCore::MaxPolygonPoints];
    double left = p[0].X, right = p[0].X, top = p[0].Y, bottom = p[0].Y;
    for (int i = 0; i < n; ++i) {
        const TPointF& a = p[i];
        const TPointF& b = p[i + 1 < n ? i + 1 : 0];
        const double length = std::hypot(b.X - a.X, b.Y - a.Y);
        dir[i] = {(b.X - a.X) / length, (b.Y - a.Y) / length};
        normal[i] = {turn * dir[i].Y, -turn * dir[i].X};
        left = std::min(left, a.X);
        right = std::max(right, a.X);
        top = std::min(top, a.Y);
        bottom = std::max(bottom, a.Y);
    }
    const double margin = limit + half + 1;
    const TPointF box[4] = {
        {left - margin, top - margin}, {right + margin, top - margin}, {right + margin, bottom + margin},
        {left - margin, bottom + margin}};
    TCut outer(box, 4);
    for (int i = 0; i < n; ++i)
        outer.Keep(normal[i].X, normal[i].Y, normal[i].X * p[i].X + normal[i].Y * p[i].Y + half);
    for (int i = 0; i < n; ++i) {
        // The corner at p[i], between the edge that ends there and the one that starts.
        const TPointF& in = normal[i > 0 ? i - 1 : n - 1];
        const TPointF& out = normal[i];
        // Its mitre reaches half / cos(angle / 2) from the point.
        const double cosHalf = std::sqrt(std::max(0.0, (1 + in.X * out.X + in.Y * out.Y) / 2));
        if (cosHalf * limit >= half)
            continue;
        TPointF u{in.X + out.X, in.Y + out.Y};
        const double length = std::hypot(u.X, u.Y);
        if (length < 1e-9)
            u = dir[i > 0 ? i - 1 : n - 1]; // the line turns back: the corner points along it
        else
            u = {u.X / length, u.Y / length};
        outer.Keep(u.X, u.Y, u.X * p[i].X + u.Y * p[i].Y + limit);
    }
    shape.Add(outer.Points(), outer.Count(), Coverage::TShape::Pen);
    if (n >= 3) {
        TCut inner(p, n);
        for (int i = 0; i < n; ++i)
            inner.Keep(normal[i].X, normal[i].Y, normal[i].X * p[i].X + normal[i].Y * p[i].Y - half);
        shape.Add(inner.Points(), inner.Count(), Coverage::TShape::Pen);
    }
}

// The device positions of the points (at most MaxPolygonPoints), no two in a row the
// same, the last not the first again; returns their number.
int Centres(const TRasterTarget& t, const TPoint* points, int count, TPointF* p)
{
    int n = 0;
    for (int i = 0; i < std::min(count, RasterCore::MaxPolygonPoints); ++i) {
        const TPointF q = Centre(points[i], t.Ratio);
        if (n == 0 || !(q == p[n - 1]))
            p[n++] = q;
    }
    while (n > 1 && p[n - 1] == p[0])
        --n;
    return n;
}

// The rows of the band within the image, and the whole width, in device pixels.
TClip DeviceClip(const TRasterTarget& t, TBand band)
{
    return {0, std::max(band.Top, 0), int64_t(t.Width) - 1, int64_t(std::min(band.Bottom, t.Height)) - 1};
}
} // namespace

namespace SmoothRaster {

int Ratio(const QPaintDevice* device)
{
    if (!device || device->devType() != QInternal::Image)
        return 0;
    const QImage* image = static_cast<const QImage*>(device);
    if (image->isNull())
        return 0;
    switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied: break;
    default: return 0;
    }
    const qreal ratio = image->devicePixelRatio();
    for (int r = 1; r <= MaxRatio; ++r)
        if (ratio == r)
            return r;
    return 0;
}

bool Draws(const TPoint* points, int count)
{
    if (count < 3 || count > RasterCore::MaxPolygonPoints)
        return false;
    int64_t dx[RasterCore::MaxPolygonPoints], dy[RasterCore::MaxPolygonPoints];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const TPoint& a = points[i];
        const TPoint& b = points[i + 1 < count ? i + 1 : 0];
        if (a == b)
            continue;
        dx[n] = int64_t(b.X) - a.X;
        dy[n] = int64_t(b.Y) - a.Y;
        ++n;
    }
    // Convex: every corner turns the same way (or not at all), and the edges go round
    // once, so that their direction turns back across each axis at most twice.
    int sign = 0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        const __int128 cross = __int128(dx[i]) * dy[j] - __int128(dy[i]) * dx[j];
        const int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
        if (s != 0 && sign != 0 && s != sign)
            return false;
        if (s != 0)
            sign = s;
    }
    const auto turnsBack = [n](const int64_t* d) {
        int changes = 0, first = 0, last = 0;
        for (int i = 0; i < n; ++i) {
            const int s = d[i] > 0 ? 1 : d[i] < 0 ? -1 : 0;
            if (s == 0)
                continue;
            if (first == 0)
                first = s;
            else if (s != last)
                ++changes;
            last = s;
        }
        return changes + (first != 0 && last != first ? 1 : 0);
    };
    return turnsBack(dx) <= 2 && turnsBack(dy) <= 2;
}

void Line(const TRasterTarget& t, TBand band, TPoint from, TPoint to, bool dashed, const TRect& clip, uint32_t color)
{
    if (t.Ratio == 1) {
        TClip c{clip.Left, clip.Top, int64_t(clip.Right) - 1, int64_t(clip.Bottom) - 1};
        const TClip device = DeviceClip(t, band);
        c = {std::max(c.Left, device.Left), std::max(c.Top, device.Top), std::min(c.Right, device.Right),
             std::min(c.Bottom, device.Bottom)};
        Hairline(t, from, to, dashed, c, color);
        return;
    }
    WideLine(t, band, Centre(from, t.Ratio), Centre(to, t.Ratio), t.Ratio, dashed, clip, color);
}

void Fill(const TRasterTarget& t, TBand band, const TPoint* points, int count, uint32_t color)
{
    TPointF p[RasterCore::MaxPolygonPoints];
    const int n = Centres(t, points, count, p);
    if (n < 3)
        return;
    TTargetShape shape(t);
    shape.Add(p, n, Coverage::TShape::Fill);
    shape.Draw(t, band, color, 0);
}

void Polygon(const TRasterTarget& t, TBand band, const TPoint* points, int count, bool fill, uint32_t fillColor,
             uint32_t penColor)
{
    if (count < 1 || count > RasterCore::MaxPolygonPoints)
        return;
    if (t.Ratio == 1) {
        if (fill)
            Fill(t, band, points, count, fillColor);
        // Each edge a line of its own, as QPainter strokes a one-pixel outline: a corner
        // is the half-covered end of two lines.
        const TClip clip = DeviceClip(t, band);
        for (int i = 0; i < count; ++i)
            Hairline(t, points[i], points[i + 1 < count ? i + 1 : 0], false, clip, penColor);
        return;
    }
    // The fill and the outline over it in one sweep of the rows.
    TPointF p[RasterCore::MaxPolygonPoints];
    const int n = Centres(t, points, count, p);
    TTargetShape shape(t);
    if (fill && n >= 3)
        shape.Add(p, n, Coverage::TShape::Fill);
    WideOutline(p, n, t.Ratio, shape);
    shape.Draw(t, band, fillColor, penColor);
}

void Glyphs(const TRasterTarget& t, TBand band, int x, int y, const TGlyphMask& mask, uint32_t color)
{
    ForEachGlyphRun(t, band, x, y, mask, [color](uint32_t* row, int64_t x0, int64_t x1, const uint8_t* alpha) {
        for (int64_t px = x0; px < x1; ++px)
            Coverage::FillPixel(row, int(px), color, alpha[px - x0]);
    });
}
} // namespace SmoothRaster
