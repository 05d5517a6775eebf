// System calls over Qt and the C++ clock.
#include "platform/System.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#include <chrono>

// Serves the chart's timing, cursor, message and sleep calls from steady_clock and Qt. Counter and
// frequency go together: counts are nanoseconds, so elapsed seconds are a difference divided by
// the frequency.
int64_t QueryPerformanceCounter()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Must match the counter's nanoseconds: a difference of 2'500'000 counts is 2.5 ms.
int64_t QueryPerformanceFrequency() { return 1'000'000'000; }

bool GetCursorPos(TPoint* pos)
{
    // *pos is left unwritten here, so a caller must test the result first.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    const QPoint p = QCursor::pos();
    *pos = {p.x(), p.y()};
    return true;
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
