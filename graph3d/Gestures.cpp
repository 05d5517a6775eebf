// Beyond dragging: the element under a resting pointer, wheel zoom and the keyboard.
// None of these changes what a drag or a redraw does; they only call the same steps.
#include "graph3d/Graph3D.h"

#include "graph3d/ElementInfo.h"

#include <QGuiApplication>
#include <QPolygon>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int WheelNotch = 120;   // eighths of a degree in one notch
constexpr double NotchZoom = 1.1; // zoom factor of one notch
constexpr int KeyStepDegrees = 5;

// Qt's even-odd test at the pixel's own point, the rule by which the canvas fills a
// face: over the painted chart it names the face whose colour the pixel has.
bool Holds(const TPoint (&p)[4], int x, int y)
{
    // Most faces lie wholly to one side of the point: no polygon is made for them.
    const auto [left, right] = std::minmax({p[0].X, p[1].X, p[2].X, p[3].X});
    const auto [top, bottom] = std::minmax({p[0].Y, p[1].Y, p[2].Y, p[3].Y});
    if (x < left || x > right || y < top || y > bottom)
        return false;
    const QPolygon outline({QPoint(p[0].X, p[0].Y), QPoint(p[1].X, p[1].Y), QPoint(p[2].X, p[2].Y),
                            QPoint(p[3].X, p[3].Y)});
    return outline.containsPoint(QPoint(x, y), Qt::OddEvenFill);
}
} // namespace

const TTrapezeInfo* TGraph3D::FaceAt(int x, int y) const
{
    // Painted farthest first: the nearest face is the last one that holds the point.
    for (auto it = FPainted.rbegin(); it != FPainted.rend(); ++it)
        if (Holds((*it)->ScreenPoints, x, y))
            return *it;
    return nullptr;
}

QString TGraph3D::TooltipAt(int x, int y) const
{
    const TTrapezeInfo* face = FaceAt(x, y);
    return face ? ElementTooltip(face->Element, ElementValues()) : QString();
}

void TGraph3D::HoverMoved(int x, int y)
{
    if (FDragging || QGuiApplication::mouseButtons() != Qt::NoButton) {
        HoverStop();
        return;
    }
    if (!FHoverTimer) {
        FHoverTimer = new QTimer(this);
        FHoverTimer->setSingleShot(true);
        FHoverTimer->setInterval(HoverDelayMs);
        connect(FHoverTimer, &QTimer::timeout, this, [this] { ShowHoverTip(); });
    }
    if (QToolTip::isVisible() && TooltipAt(x, y) != TooltipAt(FHoverPos.x(), FHoverPos.y()))
        QToolTip::hideText();
    FHoverPos = QPoint(x, y);
    FHoverTimer->start();
}

void TGraph3D::HoverStop()
{
    if (FHoverTimer)
        FHoverTimer->stop();
    QToolTip::hideText();
}

void TGraph3D::ShowHoverTip()
{
    // The pointer leaving the control stops the timer, so it is still over the chart.
    if (FDragging)
        return;
    const QString text = TooltipAt(FHoverPos.x(), FHoverPos.y());
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(mapToGlobal(FHoverPos), text, this);
}

void TGraph3D::ZoomByNotches(int notches)
{
    if (notches == 0)
        return;
    for (int i = 0; i < std::abs(notches); ++i) {
        const double f = notches > 0 ? NotchZoom : 1 / NotchZoom;
        SetZoomX(static_cast<float>(ZoomX() * f));
        SetZoomY(static_cast<float>(ZoomY() * f));
    }
    ViewChanged(TViewFit::RescaleAndCentre, TViewEnding::RedrawNow);
}

bool TGraph3D::MouseWheel(int angleDelta)
{
    if (FDragging)
        return true;
    // High-resolution wheels and touchpads send small steps: they add up to notches.
    FWheelRemainder += angleDelta;
    const int notches = FWheelRemainder / WheelNotch;
    FWheelRemainder -= notches * WheelNotch;
    ZoomByNotches(notches);
    return true;
}

bool TGraph3D::KeyDown(int key, const QString& text)
{
    if (FDragging)
        return false;
    auto rotate = [this](int dTheta, int dPhi) {
        const int t = Theta();
        const int p = Phi();
        SetTheta(t + dTheta);
        SetPhi(p + dPhi);
        ViewChanged(TViewFit::Centre, TViewEnding::RedrawNow);
    };
    switch (key) {
    case Qt::Key_Right: rotate(-KeyStepDegrees, 0); return true;
    case Qt::Key_Left: rotate(KeyStepDegrees, 0); return true;
    case Qt::Key_Down: rotate(0, KeyStepDegrees); return true;
    case Qt::Key_Up: rotate(0, -KeyStepDegrees); return true;
    case Qt::Key_Home:
        ViewChanged(TViewFit::Centre, TViewEnding::RedrawNow);
        return true;
    default: break;
    }
    if (key == Qt::Key_Plus || text == QStringLiteral("+")) {
        ZoomByNotches(1);
        return true;
    }
    if (key == Qt::Key_Minus || text == QStringLiteral("-")) {
        ZoomByNotches(-1);
        return true;
    }
    return false;
}
