// The QPainter backend: the canvas's operations on any other paint device.
#include "platform/PainterBackend.h"

#include "platform/RasterBands.h"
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
// Anti-aliased, one band for about this many device pixels, and a few bands for each
// thread, so that the threads share the rows where the chart is dense. Measured with
// the chart at 700 x 450 on 4 cores: 16 bands draw a frame in 40% of the time 4 do.
constexpr int64_t PixelsPerBand = 20000;
constexpr int BandsPerThread = 2;
// The set-up of one anti-aliased operation, in rows of its drawing.
constexpr double OperationSetUp = 40;

// The number of bands anti-aliased drawing on this device is split into: 1 (drawn at
// once) unless it is a 32-bit image large enough.
int BandsFor(const QPaintDevice* device)
{
    if (!device || device->devType() != QInternal::Image)
        return 1;
    const QImage* image = static_cast<const QImage*>(device);
    switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: break;
    default: return 1;
    }
    const int threads = RasterBandThreads();
    if (threads < 2)
        return 1;
    const int64_t pixels = int64_t(image->width()) * image->height();
    return int(std::clamp<int64_t>(pixels / PixelsPerBand, 1,
                                   std::min<int64_t>(int64_t(threads) * BandsPerThread, image->height())));
}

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
    if (FPainter || FKeeping)
        return true;
    if (!device || device->width() <= 0 || device->height() <= 0)
        return false;
    if (antialiased && BandsFor(device) > 1) {
        FKeeping = true;
        FDevice = device;
        FAntialiased = true;
        FVector = false;
    } else if (!Open(device, antialiased, 0)) {
        return false;
    }
    if (opened)
        *opened = true;
    return true;
}

bool TPainterBackend::Open(QPaintDevice* device, bool antialiased, qreal dy)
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
    if (dy != 0)
        FPainter->translate(0, dy);
    FPenSet = FBrushSet = false;
    return true;
}

void TPainterBackend::End()
{
    if (FKeeping)
        DrawKept();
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
    if (FKeeping) {
        TKept op;
        op.Kind = TKept::Line;
        op.Pen = pen;
        op.A = from;
        op.B = to;
        op.Box = {std::min(from.X, to.X), std::min(from.Y, to.Y), SaturatingAdd(std::max(from.X, to.X), 1),
                  SaturatingAdd(std::max(from.Y, to.Y), 1)};
        FKept.push_back(std::move(op));
        return;
    }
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
    if (FKeeping) {
        TKept op;
        op.Kind = TKept::Polygon;
        op.Pen = pen;
        op.Fill = fill;
        op.Color = fillColor;
        op.First = uint32_t(FKeptPoints.size());
        op.Count = uint32_t(n);
        op.Box = {points[0].X, points[0].Y, points[0].X, points[0].Y};
        for (int i = 0; i < n; ++i) {
            FKeptPoints.emplace_back(points[i].X + 0.5, points[i].Y + 0.5);
            op.Box.Left = std::min(op.Box.Left, points[i].X);
            op.Box.Top = std::min(op.Box.Top, points[i].Y);
            op.Box.Right = std::max(op.Box.Right, points[i].X);
            op.Box.Bottom = std::max(op.Box.Bottom, points[i].Y);
        }
        op.Box.Right = SaturatingAdd(op.Box.Right, 1);
        op.Box.Bottom = SaturatingAdd(op.Box.Bottom, 1);
        FKept.push_back(std::move(op));
        return;
    }
    if (!FPainter)
        return;
    ApplyPen(pen);
    ApplyBrush(fill, fillColor);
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

void TPainterBackend::SmoothPolygon(const QPointF* points, int count)
{
    if (Convex(points, count))
        FPainter->drawConvexPolygon(points, count);
    else
        FPainter->drawPolygon(points, count, Qt::OddEvenFill);
}

void TPainterBackend::FillRect(const TRect& r, TColor color)
{
    if (FKeeping) {
        TKept op;
        op.Kind = TKept::FillRect;
        op.Box = r;
        op.Color = color;
        FKept.push_back(std::move(op));
        return;
    }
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

void TPainterBackend::Picture(TTextPicture picture)
{
    if (picture.Image.isNull())
        return;
    if (FKeeping) {
        TKept op;
        op.Kind = TKept::Text;
        op.A = picture.Corner;
        const QSizeF size = picture.Image.deviceIndependentSize();
        op.Box = {op.A.X, op.A.Y, SaturatingAdd(op.A.X, int64_t(std::ceil(size.width()))),
                  SaturatingAdd(op.A.Y, int64_t(std::ceil(size.height())))};
        op.Image = std::move(picture.Image);
        FKept.push_back(std::move(op));
        return;
    }
    FPainter->drawImage(QPoint(picture.Corner.X, picture.Corner.Y), picture.Image);
}

void TPainterBackend::Text(int x, int y, const QString& text, const QFont& font, TColor color, bool box,
                           TColor boxColor, int advance, int height)
{
    if (!FPainter && !FKeeping)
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
    if (!FPainter && !FKeeping)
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

void TPainterBackend::DrawKept()
{
    FKeeping = false;
    QImage* image = static_cast<QImage*>(FDevice);
    if (!FKept.empty() && image && !image->isNull()) {
        const int bands = BandsFor(image);
        const int height = image->height();
        // Bands of whole logical rows at an integral ratio, so that each band's painter
        // is shifted by whole logical pixels.
        const qreal ratio = image->devicePixelRatio();
        const int unit = ratio >= 1 && ratio == std::floor(ratio) ? int(ratio) : 1;
        const int units = (height + unit - 1) / unit;
        // The bands share the work, not the rows: the chart is dense in the middle rows
        // and empty above and below. Each operation weighs on the rows it covers, its
        // set-up spread over them.
        std::vector<double> weight(size_t(units) + 1, 0.0);
        for (const TKept& op : FKept) {
            const int64_t a = std::clamp<int64_t>(int64_t(std::floor(op.Box.Top * ratio / unit)), 0, units);
            const int64_t b = std::clamp<int64_t>(int64_t(std::ceil(op.Box.Bottom * ratio / unit)), a + 1, units);
            if (a >= units)
                continue;
            const double perRow = 1.0 + OperationSetUp / double(b - a);
            weight[size_t(a)] += perRow;
            weight[size_t(b)] -= perRow;
        }
        std::vector<double> total(size_t(units) + 1, 0.0);
        double run = 0;
        for (int i = 0; i < units; ++i) {
            run += weight[size_t(i)];
            total[size_t(i) + 1] = total[size_t(i)] + run + 1.0; // every row costs a little
        }
        std::vector<int> cuts(size_t(bands) + 1, 0);
        for (int i = 1; i < bands; ++i) {
            const double share = total.back() * i / bands;
            cuts[size_t(i)] = int(std::lower_bound(total.begin(), total.end(), share) - total.begin());
        }
        cuts[size_t(bands)] = units;
        uchar* bits = image->bits(); // detached here, once, before the bands share its pixels
        RunRasterJobs(bands, [&](int i) {
            const int top = std::min(cuts[size_t(i)] * unit, height);
            const int bottom = std::min(cuts[size_t(i) + 1] * unit, height);
            DrawBand(*image, bits, top, bottom);
        });
    }
    FKept.clear();
    FKeptPoints.clear();
}

void TPainterBackend::DrawBand(const QImage& image, uchar* bits, int top, int bottom) const
{
    if (bottom <= top)
        return;
    // A painter on the band's rows alone, shifted by whole pixels: a painter clipped to
    // them on the whole image costs as much per operation as one painter for all.
    QImage rows(bits + qsizetype(top) * image.bytesPerLine(), image.width(), bottom - top, image.bytesPerLine(),
                image.format());
    const qreal ratio = image.devicePixelRatio();
    rows.setDevicePixelRatio(ratio);
    TPainterBackend band;
    if (!band.Open(&rows, true, -top / ratio))
        return;
    // The logical rows the band covers, with a pixel more on each side for the edges
    // that blend into it.
    const int64_t first = int64_t(std::floor(top / ratio)) - 1;
    const int64_t last = int64_t(std::ceil(bottom / ratio)) + 1;
    for (const TKept& op : FKept) {
        const int64_t reach = op.Kind == TKept::Line || op.Kind == TKept::Polygon ? op.Pen.Width : 0;
        if (op.Box.Bottom + reach <= first || op.Box.Top - reach >= last)
            continue;
        switch (op.Kind) {
        case TKept::Line: band.Line(op.A, op.B, op.Pen, {}); break;
        case TKept::Polygon:
            band.ApplyPen(op.Pen);
            band.ApplyBrush(op.Fill, op.Color);
            band.SmoothPolygon(FKeptPoints.data() + op.First, int(op.Count));
            break;
        case TKept::FillRect: band.FillRect(op.Box, op.Color); break;
        case TKept::Text: band.FPainter->drawImage(QPoint(op.A.X, op.A.Y), op.Image); break;
        }
    }
    band.End();
}
