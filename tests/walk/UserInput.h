#pragma once
// TUserInput: a user at the mouse and keyboard, for tests that drive the real windows.
//
// Buttons and moves enter Qt where the window system's events enter it, at a top-level
// window (qt_handleMouseEvent, delivered at once), so that Qt's own dispatch runs: the
// widget under the pointer, the implicit grab while a button is held, enter and leave
// between widgets, and modality (a window behind a modal one gets nothing). The cursor
// position follows every event, for code that reads it (the chart's redraw loop).
//
// Setting the cursor on the offscreen platform also makes that platform send a move and
// an enter/leave of its own, later, to the first window in its list that contains the
// point, whatever lies on top. Those echoes would be a second, stale pointer, so the
// helper filters them out; its own events are the only pointer.

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <cstdint>

class TUserInput : public QObject {
public:
    TUserInput() { QCoreApplication::instance()->installEventFilter(this); }
    ~TUserInput() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }
    TUserInput(const TUserInput&) = delete;
    TUserInput& operator=(const TUserInput&) = delete;

    // The pointer at local (a point of target, which may lie outside it), with the
    // buttons as they are.
    void Move(QWidget* target, QPoint local) { Send(target, local, QEvent::MouseMove, Qt::NoButton); }
    // The left button pressed or released where the pointer is now. A press within
    // doubleClickMs of the previous one at the same place is a double click.
    void Press(QWidget* target, QPoint local, int gapMs = 1000)
    {
        FTimestamp += gapMs > 0 ? uint64_t(gapMs) : 1;
        Send(target, local, QEvent::MouseButtonPress, Qt::LeftButton);
    }
    void Release(QWidget* target, QPoint local)
    {
        Send(target, local, QEvent::MouseButtonRelease, Qt::LeftButton);
    }
    // Move, press and release at the middle of target (or at local).
    void Click(QWidget* target) { Click(target, target->rect().center()); }
    void Click(QWidget* target, QPoint local)
    {
        Move(target, local);
        Press(target, local);
        Release(target, local);
    }
    // Wheel turned by delta eighths of a degree over local of target.
    void Wheel(QWidget* target, QPoint local, int delta)
    {
        QWindow* w = WindowOf(target);
        if (!w)
            return;
        const QPoint at = target->mapTo(target->window(), local);
        QWheelEvent e(at, w->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta), ButtonsHeld(),
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &e);
    }
    // A key pressed and released on target.
    static void Key(QWidget* target, int key, const QString& text = QString())
    {
        QPointer<QWidget> guard(target);
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &down);
        if (!guard)
            return;
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &up);
    }

    bool Held() const { return FHeld; }
    // Forgets a held button (its window went away, so its release never comes).
    void Forget() { FHeld = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWindowType())
            return false;
        switch (event->type()) {
        case QEvent::MouseMove:
            return static_cast<QMouseEvent*>(event)->source() == Qt::MouseEventSynthesizedByQt;
        case QEvent::Enter:
        case QEvent::Leave:
            return true;
        default:
            return false;
        }
    }

private:
    Qt::MouseButtons ButtonsHeld() const { return FHeld ? Qt::LeftButton : Qt::NoButton; }

    static QWindow* WindowOf(QWidget* target)
    {
        return target && target->window() ? target->window()->windowHandle() : nullptr;
    }

    void Send(QWidget* target, QPoint local, QEvent::Type type, Qt::MouseButton button)
    {
        QWindow* w = WindowOf(target);
        if (!w)
            return;
        const QPoint at = target->mapTo(target->window(), local);
        const QPointF global = w->mapToGlobal(QPointF(at));
        if (type == QEvent::MouseMove) {
            FTimestamp += 10;
            // The cursor is where the event says before any handler can ask; the echo of
            // setPos carries the same buttons, as a move changes none.
            QCursor::setPos(global.toPoint());
        } else {
            // A button changes where the pointer already is.
            if (QCursor::pos() != global.toPoint())
                Send(target, local, QEvent::MouseMove, Qt::NoButton);
            FHeld = type == QEvent::MouseButtonPress;
        }
        qt_handleMouseEvent(w, QPointF(at), global, ButtonsHeld(), button, type, Qt::NoModifier,
                            int(FTimestamp & 0x7fffffff));
    }

    bool FHeld = false;
    uint64_t FTimestamp = 1000;
};
