// The program's whole lifetime, as main() runs it: start-up, three openings of the graph
// window from "GRAPH3D", a copy of the picture each time, closing every window, the end
// of the launcher's loop and the destruction of every window. Under LeakSanitizer (the
// sanitizer build) the process must end without a leak.
#include "tests/walk/UserInput.h"
#include "tests/walk/Watchdog.h"

#include "app/Application.h"
#include "app/MainUnit.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "graph3d/Graph3D.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A user's script: each step waits (bounded) until its window is on top, then acts. The
// steps run from timers, inside whichever modal loop is running at the time.
class TScript {
public:
    struct TStep {
        std::string what;
        std::function<bool()> ready;
        std::function<void()> act;
    };

    explicit TScript(std::vector<TStep> steps) : FSteps(std::move(steps)) {}

    void Start() { Next(); }
    bool Done() const { return FIndex == FSteps.size(); }
    const std::string& Failure() const { return FFailure; }

private:
    static constexpr int WaitMs = 10000;

    void Next()
    {
        FWait.start();
        QTimer::singleShot(5, &FContext, [this] { Poll(); });
    }

    void Poll()
    {
        if (Done() || !FFailure.empty())
            return;
        TStep& s = FSteps[FIndex];
        if (!s.ready()) {
            if (FWait.elapsed() > WaitMs) {
                FFailure = "gave up waiting for: " + s.what;
                // Leave every loop, so that the test ends and reports it.
                QCoreApplication::exit(1);
                return;
            }
            QTimer::singleShot(5, &FContext, [this] { Poll(); });
            return;
        }
        FDog.Beat(s.what);
        ++FIndex;
        Next(); // first: the action may block in the modal loop it opens
        s.act();
    }

    std::vector<TStep> FSteps;
    size_t FIndex = 0;
    std::string FFailure;
    QElapsedTimer FWait;
    QObject FContext;
    TWatchdog FDog{std::chrono::seconds(120)};
};

template <class T>
bool OnTop()
{
    return qobject_cast<T*>(QApplication::activeModalWidget()) != nullptr;
}

} // namespace

TEST(lifetime, ThreeOpeningsWithACopyEachAndTheEnd)
{
    constexpr int Openings = 3;
    TUserInput input;
    std::vector<QPointer<QWidget>> windows;

    std::vector<TScript::TStep> steps;
    for (int i = 0; i < Openings; ++i) {
        steps.push_back({"the launcher alone", [] { return !QApplication::activeModalWidget(); },
                         [&] { input.Click(Formprinc->Button1); }});
        steps.push_back({"the graph window painted",
                         [] { return OnTop<TForm1>() && !Form1->Graph()->PaintPending(); },
                         [&] {
                             windows.push_back(Form1);
                             windows.push_back(frmCopy);
                             input.Click(Form1->Button5);
                         }});
        steps.push_back({"the copy window", [] { return OnTop<TfrmCopy>(); },
                         [] { frmCopy->windowHandle()->close(); }});
        steps.push_back({"the graph window again", [] { return OnTop<TForm1>(); },
                         [] { Form1->windowHandle()->close(); }});
    }
    steps.push_back({"the launcher alone at the end", [] { return !QApplication::activeModalWidget(); },
                     [] { Formprinc->windowHandle()->close(); }});
    TScript script(std::move(steps));

    // The start-up and the end of main().
    {
        TApplication application;
        Application = &application;
        application.CreateForm(&Formprinc);
        Formprinc->show();
        script.Start();
        const int result = QApplication::exec();
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(script.Done()) << script.Failure();
        EXPECT_EQ(application.FormCount(), 1 + 2 * Openings);
        for (const QPointer<QWidget>& w : windows) {
            ASSERT_TRUE(w); // hidden, not destroyed, until the end
            EXPECT_FALSE(w->isVisible());
        }
        application.DestroyForms();
        Application = nullptr;
    }
    for (const QPointer<QWidget>& w : windows)
        EXPECT_FALSE(w);
    EXPECT_EQ(Formprinc, nullptr);
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(frmCopy, nullptr);
}
