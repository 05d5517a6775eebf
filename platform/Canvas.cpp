// TCanvas: pen, brush, font and current point mapped onto QPainter.
#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygon>

namespace {
// The desktop's dashed pen: 18 pixels drawn, 6 left out.
const QList<qreal> DashPattern = {18, 6};
constexpr int MaxPolygonPoints = 64;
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
    p->setFont(FFont.QtFont());
    const QFontMetrics fm(FFont.QtFont(), FDevice);
    if (FBrushStyle == TBrushStyle::bsSolid)
        p->fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), ToQColor(FBrushColor));
    p->setPen(ToQColor(FFont.Color()));
    p->drawText(x, y + fm.ascent(), text);
}

TRect TCanvas::ClipRect() const
{
    if (!FDevice)
        return {};
    const double dpr = FDevice->devicePixelRatioF();
    return {0, 0, int(FDevice->width() / dpr + 0.5), int(FDevice->height() / dpr + 0.5)};
}
