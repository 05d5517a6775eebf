// System calls over Qt and the C++ clock.
#include "platform/System.h"

#include <QCoreApplication>
#include <QCursor>
#include <QThread>
#include <QWidget>

#include <chrono>

int64_t QueryPerformanceCounter()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int64_t QueryPerformanceFrequency() { return 1'000'000'000; }

TPoint GetCursorPos()
{
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

TPoint ScreenToClient(const QWidget* w, TPoint screen)
{
    const QPoint p = w->mapFromGlobal(QPoint(screen.X, screen.Y));
    return {p.x(), p.y()};
}

void ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Sleep(unsigned ms)
{
    if (ms == 0)
        QThread::yieldCurrentThread();
    else
        QThread::msleep(ms);
}
