// The QPainter backend: the canvas's operations on any other paint device.
#include "platform/PainterBackend.h"

#include "platform/RasterCore.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>

#include <climits>

namespace {
// The desktop's dashed pen, as the raster core walks it: 18 pixels drawn, 6 left out.
const QList<qreal> DashPattern = {18, 6};
// Strings kept per font; the chart writes about 110.
constexpr qsizetype MaxLayouts = 1024;
} // namespace

TPainterBackend::TPainterBackend() : FLayouts(MaxLayouts) {}

TPainterBackend::~TPainterBackend() { End(); }

QPainter* TPainterBackend::Begin(QPaintDevice* device, bool antialiased, bool* opened)
{
    if (opened)
        *opened = false;
    if (FPainter)
        return FPainter.get();
    if (!device || device->width() <= 0 || device->height() <= 0)
        return nullptr;
    FPainter = std::make_unique<QPainter>();
    if (!FPainter->begin(device)) {
        FPainter.reset();
        return nullptr;
    }
    FVector = device->devType() != QInternal::Image && device->devType() != QInternal::Pixmap;
    FAntialiased = antialiased && !FVector;
    FPainter->setRenderHint(QPainter::Antialiasing, FAntialiased);
    if (opened)
        *opened = true;
    return FPainter.get();
}

void TPainterBackend::End()
{
    if (FPainter) {
        FPainter->end();
        FPainter.reset();
    }
}

void TPainterBackend::ApplyPen(const TPainterPen& pen)
{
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
    if (!FPainter)
        return;
    ApplyPen(pen);
    if (fill)
        FPainter->setBrush(ToQColor(fillColor));
    else
        FPainter->setBrush(Qt::NoBrush);
    const int n = count < RasterCore::MaxPolygonPoints ? count : RasterCore::MaxPolygonPoints;
    if (FAntialiased) {
        QPointF qpts[RasterCore::MaxPolygonPoints];
        for (int i = 0; i < n; ++i)
            qpts[i] = QPointF(points[i].X + 0.5, points[i].Y + 0.5);
        FPainter->drawPolygon(qpts, n, Qt::OddEvenFill);
        return;
    }
    QPoint qpts[RasterCore::MaxPolygonPoints];
    for (int i = 0; i < n; ++i)
        qpts[i] = QPoint(points[i].X, points[i].Y);
    FPainter->drawPolygon(qpts, n, Qt::OddEvenFill);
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

QFont TPainterBackend::TextFont(const QFont& font) const
{
    if (!FAntialiased)
        return font;
    QFont smooth = font;
    smooth.setStyleStrategy(QFont::PreferAntialias);
    return smooth;
}

const QStaticText& TPainterBackend::Layout(const QString& text, const QFont& font)
{
    // Anti-aliased text has layouts of its own.
    const QString key = font.key() + (FAntialiased ? QStringLiteral("/smooth") : QString());
    if (key != FLayoutFont) {
        FLayouts.clear();
        FLayoutFont = key;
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

void TPainterBackend::Text(int x, int y, const QString& text, const QFont& font, TColor color, bool box,
                           TColor boxColor, int advance, int height)
{
    if (!FPainter)
        return;
    if (box)
        FPainter->fillRect(QRect(x, y, advance, height), ToQColor(boxColor));
    const QFont written = TextFont(font);
    FPainter->setFont(written);
    FPainter->setPen(ToQColor(color));
    FPainter->drawStaticText(x, y, Layout(text, written));
}

void TPainterBackend::TextHalo(int x, int y, const QString& text, const QFont& font, TColor color, int radius)
{
    if (!FPainter)
        return;
    const QFont written = TextFont(font);
    QPainterPath path;
    path.addText(x, y + QFontMetrics(written).ascent(), written, text);
    QPen pen(ToQColor(color), 2 * radius);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    FPainter->strokePath(path, pen);
}
