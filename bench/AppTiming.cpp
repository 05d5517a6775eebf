// Timing harness of the windows (run by hand, under xvfb-run for a real X display):
// start-up to the launcher's first painted frame, a click on "GRAPH3D" to the chart's
// first full frame, peak RSS with the graph window open, and the RSS growth over 100
// "Copie image" round trips (copy, show, close).
#include "app/Application.h"
#include "app/MainUnit.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "graph3d/Graph3D.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int CopyWarmUp = 10;
constexpr int CopyRounds = 100;

// A field of /proc/self/status in kB (VmRSS, VmHWM).
long StatusKb(const char* field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    return -1;
}

// Milliseconds since the process started, from /proc (clock-tick resolution).
double SinceProcessStartMs()
{
    std::ifstream stat("/proc/self/stat");
    std::string s((std::istreambuf_iterator<char>(stat)), {});
    const auto close = s.rfind(')');
    std::istringstream rest(s.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22; ++i)
        rest >> field;
    unsigned long long startTicks = 0;
    rest >> startTicks;
    std::ifstream up("/proc/uptime");
    double uptime = 0;
    up >> uptime;
    return (uptime - double(startTicks) / double(sysconf(_SC_CLK_TCK))) * 1000.0;
}

// Calls done once after the first paint event of a widget has been handled.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* w, std::function<void()> done) : FDone(std::move(done))
    {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && FDone) {
            auto done = std::move(FDone);
            FDone = nullptr;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, std::move(done));
        }
        return false;
    }

private:
    std::function<void()> FDone;
};

// Closes a window at once whenever it is shown (the copy window's round trips).
class CloseOnShow : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            QTimer::singleShot(0, static_cast<QWidget*>(watched), &QWidget::close);
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();
    const double preMain = SinceProcessStartMs();
    QApplication qtApp(argc, argv);
    // QApplication sets every locale category from the environment; the figures printed
    // below keep their decimal point for the scripts that read them.
    std::setlocale(LC_NUMERIC, "C");
    TApplication application;
    Application = &application;

    double launcherMs = 0;
    double clickToFrameMs = 0;
    long hwmOpenKb = 0;
    long rssBeforeCopiesKb = 0;
    long rssAfterCopiesKb = 0;
    QElapsedTimer clickClock;
    CloseOnShow closer;

    application.CreateForm(&Formprinc);
    FirstPaint launcherPainted(Formprinc, [&] {
        launcherMs = double(clock.nsecsElapsed()) / 1e6;
        // Open the graph window as the button does; its first full frame stops the clock.
        QTimer::singleShot(0, [&] {
            clickClock.start();
            QTimer::singleShot(0, [&] {
                TGraph3D* graph = Form1->Graph();
                // The callback stays set (clearing it would destroy it while it runs); only
                // the first frame counts.
                graph->SetAfterDraw([&](TGraph3D*) {
                    if (clickToFrameMs > 0)
                        return;
                    clickToFrameMs = double(clickClock.nsecsElapsed()) / 1e6;
                    QTimer::singleShot(0, [&] {
                        hwmOpenKb = StatusKb("VmHWM");
                        frmCopy->installEventFilter(&closer);
                        for (int i = 0; i < CopyWarmUp; ++i)
                            Form1->Button5->click();
                        rssBeforeCopiesKb = StatusKb("VmRSS");
                        for (int i = 0; i < CopyRounds; ++i)
                            Form1->Button5->click();
                        rssAfterCopiesKb = StatusKb("VmRSS");
                        Form1->close();
                        Formprinc->close();
                    });
                });
            });
            Formprinc->Button1->click();
        });
    });
    Formprinc->show();
    QApplication::exec();
    application.DestroyForms();

    std::printf("platform                           %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("process start to main()            %.1f ms (clock ticks)\n", preMain);
    std::printf("main() to launcher's first paint   %.1f ms (target < 300)\n", launcherMs);
    std::printf("GRAPH3D click to chart's 1st frame %.1f ms (target < 150)\n", clickToFrameMs);
    std::printf("peak RSS, graph window open        %.1f MB (target < 80)\n", hwmOpenKb / 1024.0);
    std::printf("RSS growth over %d copy rounds    %.2f MB (target < 2)\n", CopyRounds,
                (rssAfterCopiesKb - rssBeforeCopiesKb) / 1024.0);
    return 0;
}
