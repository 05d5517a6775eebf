#pragma once
// Mouse and wheel events sent straight to a widget, in its own coordinates, for tests
// of a single control. (Tests that drive whole windows enter where the window system
// does instead: tests/walk/UserInput.h.)

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

inline void SendMouse(QWidget* w, QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held)
{
    const QPointF local(x, y);
    QMouseEvent e(type, local, w->mapToGlobal(local), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
// The left button pressed at (x, y).
inline void Press(QWidget* w, int x, int y)
{
    SendMouse(w, QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton);
}
// A move to (x, y), with the left button held or not.
inline void Move(QWidget* w, int x, int y, bool held = true)
{
    SendMouse(w, QEvent::MouseMove, x, y, Qt::NoButton, held ? Qt::LeftButton : Qt::NoButton);
}
// The left button released at (x, y).
inline void Release(QWidget* w, int x, int y)
{
    SendMouse(w, QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton);
}
// The wheel turned by delta eighths of a degree (120 is one notch) at (x, y).
inline void Wheel(QWidget* w, int delta, int x = 100, int y = 100)
{
    const QPointF local(x, y);
    QWheelEvent e(local, w->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
}
