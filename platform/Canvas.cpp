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
constexpr int DashOn = 18;
constexpr int DashPeriod = 24;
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
        if (dashed && (i % DashPeriod) >= DashOn) {
            flush();
            continue;
        }
        const __int128 num = __int128(2) * i * adm + n;
        const int64_t minor = n0 + sm * int64_t(num / (__int128(2) * n));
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
        const QColor color = ToQColor(FPenColor);
        const TRect area = ClipRect();
        const QRect clip(area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top);
        WalkLine(from.X, from.Y, x, y, FPenStyle == TPenStyle::psDash, clip,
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
