// The QPainter backend: the canvas's operations on any other paint device.
#include "platform/PainterBackend.h"

#include "platform/RasterCore.h"
#include "platform/Rounding.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// The desktop's dashed pen, as the raster core walks it: 18 pixels drawn, 6 left out.
const QList<qreal> DashPattern = {18, 6};
// Strings kept per font; the chart writes about 110.
constexpr qsizetype MaxLayouts = 1024;
// The text pictures kept, in device pixels (4 bytes each): the chart's 103 symbols and
// its labels take well under a tenth of it at any size.
constexpr qsizetype MaxPicturePixels = 4 << 20;
// A polygon of three or four points is convex when all its turns go the same way;
// QPainter fills a convex polygon faster, and the same by either fill rule.
bool Convex(const QPointF* p, int n)
{
    if (n == 3)
        return true;
    if (n != 4)
        return false;
    int sign = 0;
    for (int i = 0; i < n; ++i) {
        const QPointF a = p[(i + 1) % n] - p[i];
        const QPointF b = p[(i + 2) % n] - p[(i + 1) % n];
        const qreal cross = a.x() * b.y() - a.y() * b.x();
        const int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
        if (s && sign && s != sign)
            return false;
        if (s)
            sign = s;
    }
    return true;
}
} // namespace

TPainterBackend::TPainterBackend() : FLayouts(MaxLayouts), FPictures(MaxPicturePixels) {}

TPainterBackend::~TPainterBackend() { End(); }

bool TPainterBackend::Begin(QPaintDevice* device, bool antialiased, bool* opened)
{
    if (opened)
        *opened = false;
    if (FPainter)
        return true;
    if (!device || device->width() <= 0 || device->height() <= 0)
        return false;
    if (!Open(device, antialiased))
        return false;
    if (opened)
        *opened = true;
    return true;
}

bool TPainterBackend::Open(QPaintDevice* device, bool antialiased)
{
    FPainter = std::make_unique<QPainter>();
    if (!FPainter->begin(device)) {
        FPainter.reset();
        return false;
    }
    FDevice = device;
    FVector = device->devType() != QInternal::Image && device->devType() != QInternal::Pixmap;
    FAntialiased = antialiased && !FVector;
    FPainter->setRenderHint(QPainter::Antialiasing, FAntialiased);
    FPenSet = FBrushSet = false;
    return true;
}

void TPainterBackend::End()
{
    if (FPainter) {
        FPainter->end();
        FPainter.reset();
    }
    FDevice = nullptr;
}

void TPainterBackend::ApplyPen(const TPainterPen& pen)
{
    // A vector device is handed every pen, as its documents have always been written.
    if (!FVector && FPenSet && pen.Color == FPen.Color && pen.Dashed == FPen.Dashed && pen.Width == FPen.Width)
        return;
    QPen p(ToQColor(pen.Color));
    p.setWidth(pen.Width);
    // Anti-aliased, the width is in logical pixels, so that it grows with the pixel ratio.
    p.setCosmetic(pen.Width == 1 && !FAntialiased);
    // Flat caps and mitred joins: a line covers its start pixel but not its end pixel.
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    if (pen.Dashed)
        p.setDashPattern(DashPattern);
    FPainter->setPen(p);
    FPen = pen;
    FPenSet = true;
}

void TPainterBackend::ApplyBrush(bool fill, TColor color)
{
    if (!FVector && FBrushSet && fill == FBrushFill && (!fill || color == FBrushColor))
        return;
    if (fill)
        FPainter->setBrush(ToQColor(color));
    else
        FPainter->setBrush(Qt::NoBrush);
    FBrushFill = fill;
    FBrushColor = color;
    FBrushSet = true;
}

void TPainterBackend::Line(TPoint from, TPoint to, const TPainterPen& pen, const TRect& clip)
{
    if (!FPainter)
        return;
    if (FAntialiased || (FVector && pen.Width == 1)) {
        // One stroke. The pixel of a point is the square right of and below it: the line
        // runs through the centres of the pixels the raster core's walk covers.
        ApplyPen(pen);
        FPainter->drawLine(QPointF(from.X + 0.5, from.Y + 0.5), QPointF(to.X + 0.5, to.Y + 0.5));
        return;
    }
    if (pen.Width == 1) {
        const QColor color = ToQColor(pen.Color);
        RasterCore::LineRuns(from, to, pen.Dashed, clip,
                             [&](int x, int y, int w, int h) { FPainter->fillRect(x, y, w, h, color); });
        return;
    }
    ApplyPen(pen);
    FPainter->drawLine(from.X, from.Y, to.X, to.Y);
}

void TPainterBackend::Polygon(const TPoint* points, int count, const TPainterPen& pen, bool fill, TColor fillColor)
{
    const int n = count < RasterCore::MaxPolygonPoints ? count : RasterCore::MaxPolygonPoints;
    if (n <= 0)
        return;
    if (!FPainter)
        return;
    ApplyPen(pen);
    ApplyBrush(fill, fillColor);
    DrawPolygon(points, n);
}

// Smoothed, the points at their pixels' centres; plain, the even-odd fill.
void TPainterBackend::DrawPolygon(const TPoint* points, int n)
{
    if (FAntialiased) {
        QPointF qpts[RasterCore::MaxPolygonPoints];
        for (int i = 0; i < n; ++i)
            qpts[i] = QPointF(points[i].X + 0.5, points[i].Y + 0.5);
        SmoothPolygon(qpts, n);
        return;
    }
    QPoint qpts[RasterCore::MaxPolygonPoints];
    for (int i = 0; i < n; ++i)
        qpts[i] = QPoint(points[i].X, points[i].Y);
    FPainter->drawPolygon(qpts, n, Qt::OddEvenFill);
}

void TPainterBackend::BlendPolygon(const TPoint* points, int count, TColor color, int alpha)
{
    const int n = count < RasterCore::MaxPolygonPoints ? count : RasterCore::MaxPolygonPoints;
    if (n < 3)
        return;
    if (!FPainter)
        return;
    SetTranslucentBrush(color, alpha);
    DrawPolygon(points, n);
}

void TPainterBackend::SetTranslucentBrush(TColor color, int alpha)
{
    QColor c = ToQColor(color);
    c.setAlpha(std::clamp(alpha, 0, 255));
    FPainter->setPen(Qt::NoPen);
    FPainter->setBrush(c);
    // What the painter holds is no longer what the next operation compares with.
    FPenSet = false;
    FBrushSet = false;
}

void TPainterBackend::SmoothPolygon(const QPointF* points, int count)
{
    if (Convex(points, count))
        FPainter->drawConvexPolygon(points, count);
    else
        FPainter->drawPolygon(points, count, Qt::OddEvenFill);
}

void TPainterBackend::FillRect(const TRect& r, TColor color)
{
    if (!FPainter)
        return;
    const qint64 w = qint64(r.Right) - r.Left;
    const qint64 h = qint64(r.Bottom) - r.Top;
    FPainter->fillRect(QRect(r.Left, r.Top, int(qMin<qint64>(w, INT_MAX)), int(qMin<qint64>(h, INT_MAX))),
                       ToQColor(color));
}

const QStaticText& TPainterBackend::Layout(const QString& text, const QFont& font)
{
    if (!(font == FLayoutFont)) {
        FLayouts.clear();
        FLayoutFont = font;
    }
    if (const QStaticText* layout = FLayouts.object(text))
        return *layout;
    auto* layout = new QStaticText(text);
    layout->setTextFormat(Qt::PlainText);
    layout->setPerformanceHint(QStaticText::AggressiveCaching);
    layout->prepare(QTransform(), font);
    FLayouts.insert(text, layout); // a cost of 1 within the bound: kept
    return *layout;
}

TPainterBackend::TTextPicture TPainterBackend::TextPicture(int x, int y, const QString& text, const QFont& font,
                                                           TColor color, int radius, const QPaintDevice* device)
{
    if (!(font == FPictureFont)) {
        FPictureFont = font;
        FPictureFontKey = font.key();
    }
    const qreal ratio = device->devicePixelRatioF();
    const int dpiX = device->logicalDpiX(), dpiY = device->logicalDpiY();
    QFont smooth = font;
    smooth.setStyleStrategy(QFont::PreferAntialias);
    const QFontMetrics metrics(smooth, device);
    // Room around the text's box for the glyphs that reach beyond it and for the halo.
    const int pad = metrics.height() / 2 + radius + 1;
    const QString key = FPictureFontKey + QLatin1Char('\n') + QString::number(ratio, 'g', 17) + QLatin1Char(' ') +
                        QString::number(dpiX) + QLatin1Char(' ') + QString::number(dpiY) + QLatin1Char(' ') +
                        QString::number(color) + QLatin1Char(' ') + QString::number(radius) + QLatin1Char('\n') +
                        text;
    const TPoint corner{SaturatingAdd(x, -pad), SaturatingAdd(y, -pad)};
    if (const QImage* kept = FPictures.object(key))
        return {*kept, corner};
    const int w = metrics.horizontalAdvance(text) + 2 * pad;
    const int h = metrics.height() + 2 * pad;
    QImage image(int(std::ceil(w * ratio)), int(std::ceil(h * ratio)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(ratio);
    // The device's resolution, by which a font given in points is sized.
    image.setDotsPerMeterX(qRound(dpiX / 0.0254));
    image.setDotsPerMeterY(qRound(dpiY / 0.0254));
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (radius > 0) {
        // The glyphs at every offset within the radius, as the raster core draws a halo.
        // Not the stroke of the text's outline: Qt lays a path's glyphs out from what its
        // font engine holds, otherwise before they were first drawn than after, and the
        // first picture of a process would be unlike the next.
        p.setFont(smooth);
        p.setPen(ToQColor(color));
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if ((dx || dy) && dx * dx + dy * dy <= radius * radius + radius)
                    p.drawText(QPointF(pad + dx, pad + metrics.ascent() + dy), text);
    } else {
        p.setFont(smooth);
        p.setPen(ToQColor(color));
        p.drawText(QPointF(pad, pad + metrics.ascent()), text);
    }
    p.end();
    FPictures.insert(key, new QImage(image), qsizetype(image.width()) * image.height());
    return {image, corner};
}

void TPainterBackend::Picture(const TTextPicture& picture)
{
    if (!picture.Image.isNull())
        FPainter->drawImage(QPoint(picture.Corner.X, picture.Corner.Y), picture.Image);
}

void TPainterBackend::Text(int x, int y, const QString& text, const QFont& font, TColor color, bool box,
                           TColor boxColor, int advance, int height)
{
    if (!FPainter)
        return;
    if (box)
        FillRect({x, y, SaturatingAdd(x, advance), SaturatingAdd(y, height)}, boxColor);
    if (FAntialiased) {
        Picture(TextPicture(x, y, text, font, color, 0, FDevice));
        return;
    }
    FPainter->setFont(font);
    FPainter->setPen(ToQColor(color));
    FPenSet = false; // the pen is the text's now
    FPainter->drawStaticText(x, y, Layout(text, font));
}

void TPainterBackend::TextHalo(int x, int y, const QString& text, const QFont& font, TColor color, int radius)
{
    if (!FPainter)
        return;
    if (FAntialiased) {
        Picture(TextPicture(x, y, text, font, color, radius, FDevice));
        return;
    }
    QPainterPath path;
    path.addText(x, SaturatingAdd(y, QFontMetrics(font).ascent()), font, text);
    QPen pen(ToQColor(color), 2 * radius);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    FPainter->strokePath(path, pen);
}
