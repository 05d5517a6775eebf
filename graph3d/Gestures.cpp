// Beyond dragging: the element under a resting pointer, wheel zoom, the keyboard and
// the current element it walks. None of these changes what a drag or a redraw does;
// they only call the same steps.
#include "graph3d/Graph3D.h"

#include "elements/Elements.h"
#include "graph3d/ChartAccessible.h"
#include "picture/ElementInfo.h"
#include "picture/OutlineRule.h"
#include "platform/Rounding.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int WheelNotch = 120;   // eighths of a degree in one notch
constexpr double NotchZoom = 1.1; // zoom factor of one notch
constexpr int KeyStepDegrees = 5;

// The outline rule at the pixel's own point, the rule by which the canvas fills a face:
// over the painted chart it names the face whose colour the pixel has.
bool Holds(const TPoint (&p)[4], int x, int y)
{
    // Most faces lie wholly to one side of the point.
    const auto [left, right] = std::minmax({p[0].X, p[1].X, p[2].X, p[3].X});
    const auto [top, bottom] = std::minmax({p[0].Y, p[1].Y, p[2].Y, p[3].Y});
    if (x < left || x > right || y < top || y > bottom)
        return false;
    return OutlineRule::Holds(p, x, y);
}
} // namespace

const TTrapezeInfo* TGraph3D::FaceAt(int x, int y) const
{
    // Painted farthest first: the nearest face is the last one that holds the point.
    const std::vector<const TTrapezeInfo*>& painted = FPicture.PaintedFaces();
    for (auto it = painted.rbegin(); it != painted.rend(); ++it)
        if (Holds((*it)->ScreenPoints, x, y))
            return *it;
    return nullptr;
}

QString TGraph3D::TooltipAt(int x, int y) const
{
    const TTrapezeInfo* face = FaceAt(x, y);
    return face ? ElementTooltip(face->Element, FPicture, ColourValues()) : QString();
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
    // The pointer leaving the control stops the timer, so it is still over the chart; but a
    // menu opened over it (the chart's context menu) takes the pointer without a leave, and
    // a tip would then stand over the menu.
    if (FDragging || QApplication::activePopupWidget())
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

QRect TGraph3D::ElementBounds(int element) const
{
    QRect box;
    for (const TTrapezeInfo* face : FPicture.PaintedFaces()) {
        if (face->Element != element)
            continue;
        for (const TPoint& p : face->ScreenPoints)
            box |= QRect(p.X, p.Y, 1, 1);
    }
    return box;
}

int TGraph3D::ElementNeighbour(int element, int dColumn, int dRow)
{
    if (element < 0 || element >= ElementCount)
        return element;
    // The nearest element that lies that way in the same row (or column) of the grid.
    int best = element;
    double bestGap = 0;
    for (int e = 0; e < ElementCount; ++e) {
        const double across = (ElementColumns[e] - ElementColumns[element]) * dColumn +
                              (ElementRows[e] - ElementRows[element]) * dRow;
        const bool inLine = dColumn != 0 ? ElementRows[e] == ElementRows[element]
                                         : ElementColumns[e] == ElementColumns[element];
        if (inLine && across > 0 && (best == element || across < bestGap)) {
            best = e;
            bestGap = across;
        }
    }
    return best;
}

void TGraph3D::SetCurrentElement(int element)
{
    if (element < 0 || element >= ElementCount)
        element = -1;
    if (element == FCurrentElement)
        return;
    FCurrentElement = element;
    Redraw(Canvas(), true);
    // Named as the pointer names it, beside the element's bar.
    const QRect bar = ElementBounds(element);
    if (element < 0 || bar.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(mapToGlobal(bar.center()), ElementTooltip(element, FPicture, ColourValues()), this);
    AnnounceCurrentElement(this);
    if (FOnCurrentElement) {
        const TNotifyEvent cb = FOnCurrentElement;
        cb(this);
    }
}

bool TGraph3D::KeyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (FDragging)
        return false;
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    if (PanOrStretchKey(key, modifiers))
        return true;
    auto step = [this](int dColumn, int dRow) {
        SetCurrentElement(FCurrentElement < 0 ? 0 : ElementNeighbour(FCurrentElement, dColumn, dRow));
    };
    switch (key) {
    case Qt::Key_PageDown:
        SetCurrentElement(FCurrentElement < 0 ? 0 : std::min(FCurrentElement + 1, ElementCount - 1));
        return true;
    case Qt::Key_PageUp:
        SetCurrentElement(FCurrentElement < 0 ? ElementCount - 1 : std::max(FCurrentElement - 1, 0));
        return true;
    case Qt::Key_Escape:
        if (FCurrentElement < 0)
            return false;
        SetCurrentElement(-1);
        return true;
    // Return and Enter do nothing here; passed on, the window would press its default button.
    case Qt::Key_Return:
    case Qt::Key_Enter: return true;
    case Qt::Key_F10:
        if (modifiers.testFlag(Qt::ShiftModifier)) {
            // The keyboard's other way to the context menu, beside the Menu key (which Qt
            // turns into a menu request at the chart's place for the keyboard): there too.
            const QPoint at = inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at), modifiers);
            QCoreApplication::sendEvent(this, &menu);
            return true;
        }
        return false;
    default: break;
    }
    if (ctrl) {
        switch (key) {
        case Qt::Key_Right: step(1, 0); return true;
        case Qt::Key_Left: step(-1, 0); return true;
        case Qt::Key_Down: step(0, 1); return true;
        case Qt::Key_Up: step(0, -1); return true;
        // With Ctrl, + and - size the symbols; alone they zoom.
        case Qt::Key_Plus: StepSymbolSize(1); return true;
        case Qt::Key_Minus: StepSymbolSize(-1); return true;
        default: break;
        }
    }
    return TurnOrZoomKey(key, text);
}

bool TGraph3D::PanOrStretchKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (!modifiers.testFlag(Qt::ShiftModifier))
        return false;
    int dx = 0, dy = 0;
    switch (key) {
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Down: dy = 1; break;
    case Qt::Key_Up: dy = -1; break;
    default: return false;
    }
    if (!modifiers.testFlag(Qt::ControlModifier)) {
        // The picture moves the way the arrow points, as it follows a pan drag.
        SetPanOffset({SaturatingAdd(PanOffset().X, int64_t(dx) * KeyPanPixels),
                      SaturatingAdd(PanOffset().Y, int64_t(dy) * KeyPanPixels)});
        ViewChanged(TViewFit::KeepPan, TViewEnding::RedrawNow);
        return true;
    }
    // As a zoom drag: to the right widens, down flattens.
    if (dx != 0)
        SetZoomX(static_cast<float>(dx > 0 ? ZoomX() * KeyStretch : ZoomX() / KeyStretch));
    else
        SetZoomY(static_cast<float>(dy < 0 ? ZoomY() * KeyStretch : ZoomY() / KeyStretch));
    ViewChanged(TViewFit::RescaleAndCentre, TViewEnding::RedrawNow);
    return true;
}

QVariant TGraph3D::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The keyboard's place in the chart: the current element's bar, or the whole chart.
    if (query == Qt::ImCursorRectangle) {
        const QRect bar = ElementBounds(FCurrentElement);
        return bar.isEmpty() ? rect() : bar;
    }
    return TCustomControl::inputMethodQuery(query);
}

void TGraph3D::focusInEvent(QFocusEvent* event)
{
    TCustomControl::focusInEvent(event);
    AnnounceFocusIn(this);
}

bool TGraph3D::TurnOrZoomKey(int key, const QString& text)
{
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
