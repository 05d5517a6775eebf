// TCanvas: pen, brush, font and current point mapped onto QPainter.
#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QHash>
#include <QPolygon>
#include <QStaticText>

#include <algorithm>
#include <cmath>

namespace {
// The desktop's dashed pen: 18 pixels drawn, 6 left out.
constexpr int DashOn = 18;
constexpr int DashPeriod = 24;
const QList<qreal> DashPattern = {DashOn, DashPeriod - DashOn};
constexpr int MaxPolygonPoints = 64;

// The pixels of a one-pixel line from (x0, y0) towards (x1, y1), the end pixel left
// out, as the desktop draws them: one pixel per step along the longer axis, the other
// coordinate rounded. Only the steps that can fall inside `clip` are walked, so a line
// to a point far outside the surface costs no more than one across it. Consecutive
// pixels on one row (or column) are handed to `run` as a single strip.
template <typename Run>
void WalkLine(int x0, int y0, int x1, int y1, bool dashed, const QRect& clip, Run run)
{
    const int64_t dx = int64_t(x1) - x0;
    const int64_t dy = int64_t(y1) - y0;
    const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const int64_t dM = xMajor ? dx : dy;
    const int64_t dm = xMajor ? dy : dx;
    const int64_t n = dM < 0 ? -dM : dM;
    if (n == 0)
        return;
    const int64_t sM = dM < 0 ? -1 : 1;
    const int64_t sm = dm < 0 ? -1 : 1;
    const int64_t adm = dm < 0 ? -dm : dm;
    const int64_t m0 = xMajor ? x0 : y0;
    const int64_t n0 = xMajor ? y0 : x0;
    const int64_t lo = xMajor ? clip.left() : clip.top();
    const int64_t hi = xMajor ? clip.right() : clip.bottom();
    // Steps i in 0..n-1 whose major coordinate m0 + i*sM lies within lo..hi.
    int64_t iFirst = sM > 0 ? lo - m0 : m0 - hi;
    int64_t iLast = sM > 0 ? hi - m0 : m0 - lo;
    if (iFirst < 0)
        iFirst = 0;
    if (iLast > n - 1)
        iLast = n - 1;
    const int64_t minorLo = xMajor ? clip.top() : clip.left();
    const int64_t minorHi = xMajor ? clip.bottom() : clip.right();
    if (iFirst > iLast)
        return;
    // minor(i) = n0 + sm * floor((2*i*adm + n) / (2n)), the exact line rounded. Since
    // adm <= n, the quotient grows by 0 or 1 per step: one division at the first visible
    // step, then a remainder carried along (Bresenham's walk, with the same rounding).
    const __int128 twoN = __int128(2) * n;
    const __int128 num0 = __int128(2) * iFirst * adm + n;
    int64_t q = int64_t(num0 / twoN);
    int64_t rem = int64_t(num0 % twoN);
    const int64_t twoAdm = 2 * adm;
    const int64_t twoN64 = int64_t(twoN);
    int64_t runStart = 0, runMinor = 0, runLen = 0;
    auto flush = [&] {
        if (runLen == 0)
            return;
        const int64_t a = sM > 0 ? runStart : runStart - runLen + 1;
        if (xMajor)
            run(int(a), int(runMinor), int(runLen), 1);
        else
            run(int(runMinor), int(a), 1, int(runLen));
        runLen = 0;
    };
    for (int64_t i = iFirst; i <= iLast; ++i) {
        const int64_t minor = n0 + sm * q;
        rem += twoAdm;
        if (rem >= twoN64) {
            rem -= twoN64;
            ++q;
        }
        if (dashed && (i % DashPeriod) >= DashOn) {
            flush();
            continue;
        }
        if (minor < minorLo || minor > minorHi) {
            flush();
            continue;
        }
        const int64_t major = m0 + i * sM;
        if (runLen > 0 && minor == runMinor && major == runStart + runLen * sM) {
            ++runLen;
            continue;
        }
        flush();
        runStart = major;
        runMinor = minor;
        runLen = 1;
    }
    flush();
}

// The pixels of a plain 32-bit image that the canvas writes itself. One-pixel lines and
// solid polygons are most of what the chart draws (over 400 polygons a frame), and
// QPainter's general rasterizer and stroker cost tens of thousands of instructions per
// small polygon; writing the pixels directly is an order of magnitude cheaper and puts
// them exactly where the line walk and the fill rule below say. Any other device (an
// SVG, an image with a device pixel ratio, another format) goes through QPainter.
struct TRaster {
    uint32_t* Bits = nullptr;
    qsizetype Stride = 0; // in pixels
    int Width = 0;
    int Height = 0;

    void Run(int x, int y, int w, int h, uint32_t c) const
    {
        for (int row = y; row < y + h; ++row)
            std::fill_n(Bits + row * Stride + x, w, c);
    }
};

// Direct access to the device, valid while the painter is open on it (a QImage being
// painted on is never shared: copies taken meanwhile are deep, so bits() does not move).
bool DirectRaster(QPaintDevice* device, TRaster* r)
{
    if (!device || device->devType() != QInternal::Image)
        return false;
    QImage* image = static_cast<QImage*>(device);
    if (image->devicePixelRatio() != 1.0)
        return false;
    switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        break;
    default:
        return false;
    }
    r->Bits = reinterpret_cast<uint32_t*>(image->bits());
    r->Stride = image->bytesPerLine() / 4;
    r->Width = image->width();
    r->Height = image->height();
    return r->Bits != nullptr;
}

uint32_t OpaquePixel(TColor c) { return ToQColor(c).rgb() | 0xFF000000u; }

// Fills the pixels inside the polygon (even-odd rule), row by row within the raster.
// Pixel (x, y) is sampled at the point (x, y) itself, as the line walk does (it rounds
// the exact line to the nearest pixel), and is inside when x0 <= x < x1 for a pair of
// crossings x0 < x1 of row y. So the fill meets the outline that the pen draws over the
// boundary with neither a gap nor a pixel beyond it.
void FillPolygon(const TRaster& r, const TPoint* pts, int n, uint32_t color)
{
    // Each edge that is not horizontal covers the rows Top <= y < Bottom, and crosses
    // row y at X0 + (y - Top) * Slope.
    struct Edge {
        int64_t Top, Bottom;
        double X0, Slope;
    };
    Edge edges[MaxPolygonPoints];
    int count = 0;
    int64_t minY = pts[0].Y, maxY = pts[0].Y;
    for (int i = 0; i < n; ++i) {
        const TPoint& a = pts[i];
        const TPoint& b = pts[i + 1 < n ? i + 1 : 0];
        minY = std::min<int64_t>(minY, a.Y);
        maxY = std::max<int64_t>(maxY, a.Y);
        if (a.Y == b.Y)
            continue;
        const TPoint& top = a.Y < b.Y ? a : b;
        const TPoint& bottom = a.Y < b.Y ? b : a;
        edges[count++] = {top.Y, bottom.Y, double(top.X),
                          (double(bottom.X) - top.X) / (double(bottom.Y) - top.Y)};
    }
    const int yFirst = int(std::max<int64_t>(minY, 0));
    const int yLast = int(std::min<int64_t>(maxY, int64_t(r.Height) - 1));
    double xs[MaxPolygonPoints];
    for (int y = yFirst; y <= yLast; ++y) {
        int k = 0;
        for (int i = 0; i < count; ++i) {
            const Edge& e = edges[i];
            if (e.Top <= y && y < e.Bottom)
                xs[k++] = e.X0 + double(y - e.Top) * e.Slope;
        }
        if (k == 2) {
            if (xs[1] < xs[0])
                std::swap(xs[0], xs[1]);
        } else {
            std::sort(xs, xs + k);
        }
        uint32_t* row = r.Bits + y * r.Stride;
        for (int j = 0; j + 1 < k; j += 2) {
            // Clamped to the row before the conversion, so that a crossing far outside
            // the image never converts out of the int range.
            const double from = std::clamp(std::ceil(xs[j]), 0.0, double(r.Width));
            const double to = std::clamp(std::ceil(xs[j + 1]) - 1, -1.0, double(r.Width) - 1);
            const int x0 = int(from);
            const int x1 = int(to);
            if (x0 <= x1)
                std::fill(row + x0, row + x1 + 1, color);
        }
    }
}
} // namespace

namespace {
// The chart writes the same few strings at every frame (103 symbols, three labels, the
// overlay); laying each out once per font spares the text shaping that would otherwise
// cost more than painting all the faces. Fonts are sized in pixels, so a layout serves
// every device. Only the user-interface thread draws.
struct TTextCache {
    struct TEntry {
        QStaticText Text;
        int Advance = 0;
    };
    static constexpr qsizetype MaxEntries = 1024;
    QFont Font;
    int Height = 0;
    QHash<QString, TEntry> Entries;

    const TEntry& Get(const QString& text)
    {
        auto it = Entries.find(text);
        if (it != Entries.end())
            return *it;
        if (Entries.size() >= MaxEntries)
            Entries.clear();
        TEntry e;
        e.Text = QStaticText(text);
        e.Text.setTextFormat(Qt::PlainText);
        e.Text.setPerformanceHint(QStaticText::AggressiveCaching);
        e.Text.prepare(QTransform(), Font);
        e.Advance = QFontMetrics(Font).horizontalAdvance(text);
        return *Entries.insert(text, e);
    }
};

// The caches of the last few fonts used, most recent first. They hold Qt font data, so
// they are kept until the process ends rather than destroyed after the application
// object has released the font engines.
TTextCache& TextCacheFor(const QFont& font)
{
    static auto& caches = *new std::vector<std::unique_ptr<TTextCache>>();
    constexpr size_t MaxFonts = 4;
    for (size_t i = 0; i < caches.size(); ++i) {
        if (caches[i]->Font == font) {
            if (i > 0)
                std::rotate(caches.begin(), caches.begin() + i, caches.begin() + i + 1);
            return *caches.front();
        }
    }
    if (caches.size() >= MaxFonts)
        caches.pop_back();
    auto cache = std::make_unique<TTextCache>();
    cache->Font = font;
    cache->Height = QFontMetrics(font).height();
    caches.insert(caches.begin(), std::move(cache));
    return *caches.front();
}
} // namespace

TCanvas::TCanvas(QPaintDevice* device) : FDevice(device) {}

TCanvas::~TCanvas() { EndPaint(); }

void TCanvas::SetDevice(QPaintDevice* device)
{
    EndPaint();
    FDevice = device;
}

void TCanvas::EndPaint()
{
    if (FPainter) {
        FPainter->end();
        FPainter.reset();
    }
}

bool TCanvas::Painting() const { return FPainter != nullptr; }

QPainter* TCanvas::Painter()
{
    if (FPainter)
        return FPainter.get();
    if (!FDevice || FDevice->width() <= 0 || FDevice->height() <= 0)
        return nullptr;
    FPainter = std::make_unique<QPainter>();
    if (!FPainter->begin(FDevice)) {
        FPainter.reset();
        return nullptr;
    }
    FPainter->setRenderHint(QPainter::Antialiasing, false);
    if (FOnBeginDrawing)
        FOnBeginDrawing();
    return FPainter.get();
}

void TCanvas::ApplyPen(QPainter* p)
{
    QPen pen(ToQColor(FPenColor));
    pen.setWidth(FPenWidth);
    pen.setCosmetic(FPenWidth == 1);
    // Flat caps and mitred joins: a line covers its start pixel but not its end pixel.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (FPenStyle == TPenStyle::psDash)
        pen.setDashPattern(DashPattern);
    p->setPen(pen);
}

void TCanvas::SetBrushColor(TColor c)
{
    FBrushColor = c;
    FBrushStyle = TBrushStyle::bsSolid;
}

void TCanvas::Record(TCanvasOp::TKind kind, std::vector<TPoint> pts, const QString& text)
{
    TCanvasOp op;
    op.Kind = kind;
    op.Points = std::move(pts);
    op.Text = text;
    op.PenColor = FPenColor;
    op.PenStyle = FPenStyle;
    op.PenWidth = FPenWidth;
    op.BrushColor = FBrushColor;
    op.BrushStyle = FBrushStyle;
    op.FontColor = FFont.Color();
    FOps.push_back(std::move(op));
}

void TCanvas::MoveTo(int x, int y)
{
    FPenPos = {x, y};
    if (FRecording)
        Record(TCanvasOp::MoveTo, {FPenPos});
}

void TCanvas::LineTo(int x, int y)
{
    const TPoint from = FPenPos;
    FPenPos = {x, y};
    if (FRecording)
        Record(TCanvasOp::LineTo, {FPenPos});
    QPainter* p = Painter();
    if (!p || from == FPenPos)
        return;
    if (FPenWidth == 1) {
        const TRect area = ClipRect();
        const QRect clip(area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top);
        const bool dashed = FPenStyle == TPenStyle::psDash;
        TRaster raster;
        if (DirectRaster(FDevice, &raster)) {
            const uint32_t c = OpaquePixel(FPenColor);
            WalkLine(from.X, from.Y, x, y, dashed, clip,
                     [&](int rx, int ry, int rw, int rh) { raster.Run(rx, ry, rw, rh, c); });
            return;
        }
        const QColor color = ToQColor(FPenColor);
        WalkLine(from.X, from.Y, x, y, dashed, clip,
                 [&](int rx, int ry, int rw, int rh) { p->fillRect(rx, ry, rw, rh, color); });
        return;
    }
    ApplyPen(p);
    p->drawLine(from.X, from.Y, x, y);
}

void TCanvas::Polygon(const TPoint* points, int count)
{
    if (count <= 0)
        return;
    if (FRecording)
        Record(TCanvasOp::Polygon, std::vector<TPoint>(points, points + count));
    QPainter* p = Painter();
    if (!p)
        return;
    TRaster raster;
    if (count >= 3 && count <= MaxPolygonPoints && FPenWidth == 1 &&
        FPenStyle == TPenStyle::psSolid && DirectRaster(FDevice, &raster)) {
        if (FBrushStyle == TBrushStyle::bsSolid)
            FillPolygon(raster, points, count, OpaquePixel(FBrushColor));
        // The outline is the closed chain of lines, each leaving out its end point,
        // which is the start of the next: every corner is drawn once.
        const uint32_t pen = OpaquePixel(FPenColor);
        const QRect clip(0, 0, raster.Width, raster.Height);
        for (int i = 0; i < count; ++i) {
            const TPoint& a = points[i];
            const TPoint& b = points[i + 1 < count ? i + 1 : 0];
            WalkLine(a.X, a.Y, b.X, b.Y, false, clip,
                     [&](int rx, int ry, int rw, int rh) { raster.Run(rx, ry, rw, rh, pen); });
        }
        return;
    }
    ApplyPen(p);
    if (FBrushStyle == TBrushStyle::bsSolid)
        p->setBrush(ToQColor(FBrushColor));
    else
        p->setBrush(Qt::NoBrush);
    QPoint qpts[MaxPolygonPoints];
    const int n = count < MaxPolygonPoints ? count : MaxPolygonPoints;
    for (int i = 0; i < n; ++i)
        qpts[i] = QPoint(points[i].X, points[i].Y);
    p->drawPolygon(qpts, n, Qt::OddEvenFill);
}

void TCanvas::FillRect(const TRect& r)
{
    if (FRecording)
        Record(TCanvasOp::FillRect, {{r.Left, r.Top}, {r.Right, r.Bottom}});
    if (FBrushStyle != TBrushStyle::bsSolid || r.Right <= r.Left || r.Bottom <= r.Top)
        return;
    QPainter* p = Painter();
    if (!p)
        return;
    const qint64 w = qint64(r.Right) - r.Left;
    const qint64 h = qint64(r.Bottom) - r.Top;
    p->fillRect(QRect(r.Left, r.Top, int(qMin<qint64>(w, INT_MAX)), int(qMin<qint64>(h, INT_MAX))),
                ToQColor(FBrushColor));
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    if (FRecording)
        Record(TCanvasOp::TextOut, {{x, y}}, text);
    if (text.isEmpty())
        return;
    QPainter* p = Painter();
    if (!p)
        return;
    TTextCache& cache = TextCacheFor(FFont.QtFont());
    const TTextCache::TEntry& entry = cache.Get(text);
    const int height = cache.Height;
    // Text that starts beyond the surface cannot show; a start far outside it would
    // also overflow the coordinates below.
    const TRect area = ClipRect();
    if (x >= area.Right || y >= area.Bottom || int64_t(y) + height < area.Top ||
        int64_t(x) + entry.Advance < area.Left)
        return;
    if (FBrushStyle == TBrushStyle::bsSolid)
        p->fillRect(QRect(x, y, entry.Advance, height), ToQColor(FBrushColor));
    p->setFont(FFont.QtFont());
    p->setPen(ToQColor(FFont.Color()));
    p->drawStaticText(x, y, entry.Text);
}

TRect TCanvas::ClipRect() const
{
    if (!FDevice)
        return {};
    const double dpr = FDevice->devicePixelRatioF();
    return {0, 0, int(FDevice->width() / dpr + 0.5), int(FDevice->height() / dpr + 0.5)};
}
