// Fitting a window's frame into its screen at each showing.
#include "app/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// One axis: the extent [pos, pos + size) inside [lo, lo + room).
void FitAxis(int* pos, int* size, int lo, int room)
{
    *size = std::min(*size, room);
    *pos = std::clamp(*pos, lo, lo + room - *size);
}

bool HasFrame(const QWindow* w) { return w && !w->frameMargins().isNull(); }

// The screen's available area in logical pixels. At a scale factor that is not a whole
// number (1.5) Qt rounds the area and the frame's margins to whole logical pixels, either
// way: a logical pixel less on each side keeps every device pixel of a fitted frame on
// the screen.
QRect UsableArea(const QScreen& screen)
{
    const QRect area = screen.availableGeometry();
    const qreal ratio = screen.devicePixelRatio();
    return ratio == std::floor(ratio) ? area : area.adjusted(1, 1, -1, -1);
}

// Places its window at each showing; a child of the window, so it lives as long.
class TScreenKeeper : public QObject {
public:
    explicit TScreenKeeper(QWidget* window) : QObject(window), FWindow(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == FWindow && event->type() == QEvent::Show && !event->spontaneous()) {
            // The window handle exists from the first show on.
            if (QWindow* handle = FWindow->windowHandle(); handle && handle != FHandle) {
                FHandle = handle;
                handle->installEventFilter(this);
            }
            // A window that no one placed (Qt's own dialogs on X11) is left at the origin
            // for the window manager, which centres it on its opener: moving it now would
            // override that with a place of ours, so only its size is fitted here and its
            // place once it is on the screen. A placed one moves now only when its frame
            // is already known: before, X11 would take the place for its client's and
            // put the frame a title bar higher.
            Fit(FWindow->testAttribute(Qt::WA_Moved) && HasFrame(FHandle));
            FWaitingForFrame = true;
        } else if (watched == FHandle && FWaitingForFrame && event->type() == QEvent::Expose &&
                   FHandle->isExposed()) {
            // On the screen: the window manager has framed it, and its frame is its own.
            FWaitingForFrame = false;
            Fit(true);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Fit(bool place)
    {
        const QScreen* screen = FWindow->screen();
        if (!screen || (FWindow->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            return;
        const QMargins m = FrameMargins(FWindow);
        // A window's position is that of its frame, whether the frame is known yet or not.
        const QRect frame(FWindow->pos(), FWindow->size().grownBy(m));
        const QRect fitted = FitFrame(frame, UsableArea(*screen));
        if (fitted == frame)
            return;
        const QSize client = fitted.marginsRemoved(m).size();
        if (client != FWindow->size())
            FWindow->resize(client);
        if (place && fitted.topLeft() != FWindow->pos())
            FWindow->move(fitted.topLeft());
    }

    QWidget* FWindow;
    QWindow* FHandle = nullptr;
    bool FWaitingForFrame = false;
};

} // namespace

QRect FitFrame(const QRect& frame, const QRect& available)
{
    int x = frame.x(), y = frame.y(), w = frame.width(), h = frame.height();
    FitAxis(&x, &w, available.x(), available.width());
    FitAxis(&y, &h, available.y(), available.height());
    return {x, y, w, h};
}

QRect BesideFrame(const QRect& opener, const QSize& size, const QRect& available, bool alignBottom)
{
    QRect frame(QPoint(opener.right() + 1, opener.top()), size);
    if (alignBottom)
        frame.moveBottom(opener.bottom());
    if (frame.right() > available.right()) {
        frame.moveRight(opener.left() - 1);
        if (frame.left() < available.left())
            frame.moveRight(available.right());
    }
    return FitFrame(frame, available);
}

void KeepOnScreen(QWidget* window) { new TScreenKeeper(window); }

QMargins FrameMargins(const QWidget* window)
{
    const QWindow* own = window->windowHandle();
    if (HasFrame(own))
        return own->frameMargins();
    // Not framed yet: the window manager frames the program's windows alike.
    for (const QWindow* w : QGuiApplication::topLevelWindows())
        if (w != own && w->isVisible() && HasFrame(w))
            return w->frameMargins();
    return {};
}
