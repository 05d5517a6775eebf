// A seeded random walk through the real program: the launcher, the graph windows, the
// colour dialog, the image copy window and its save dialog, driven as a user drives
// them, with the chart's invariants checked after every action.
//
// How it drives the windows: the program's windows are modal and each runs its own
// event loop (QDialog::exec), and the chart's redraw loop pumps messages from inside a
// handler. So the walk is a chain of posted steps: each step first posts the next one,
// then acts on whatever window is on top (QApplication::activeModalWidget(), or the
// launcher when none is). When an action opens a modal window or starts the redraw
// loop, the next steps run inside that loop, exactly where a user's next input would be
// handled. Mouse input enters at the top window through Qt's platform entry (see
// TUserInput), so Qt's dispatch, implicit grab, enter/leave and modality all take part;
// buttons are clicked with the mouse, or with click() (what Space does) while the left
// button is held on the chart. The program's start and end are the real ones: the
// launcher runs in QApplication::exec(), which returns when the launcher closes, and
// then the application object destroys every window.
//
// G3D_RANDOM_SEED and G3D_RANDOM_ACTIONS set the seed and the number of actions;
// G3D_RANDOM_RSS=N prints the program's resident memory every N actions, for a long run.
#include "tests/walk/UserInput.h"
#include "tests/walk/Watchdog.h"

#include "app/Application.h"
#include "app/ColorDialog.h"
#include "app/ChartMenu.h"
#include "app/MainUnit.h"
#include "app/PropertyMenu.h"
#include "app/RadioGroup.h"
#include "app/Swatch.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "graph3d/Graph3D.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>

#include <unistd.h>
#include <string>

namespace {

constexpr uint64_t DefaultSeed = 20240611;
constexpr int DefaultActions = 20000;
// Steps nested in one another's modal or redraw loops beyond this depth unwind first.
constexpr int MaxDepth = 10;
// Openings of the graph window in one run of the program before it is ended (the
// windows of each opening live until the end).
constexpr int OpeningsPerRun = 6;
constexpr int RecentActions = 40;
constexpr std::chrono::seconds HangLimit{120};

// SplitMix64: the same sequence on every platform and library, unlike std's distributions.
class TRandom {
public:
    explicit TRandom(uint64_t seed) : FState(seed) {}
    uint64_t Next()
    {
        uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int n) { return n <= 0 ? 0 : int(Next() % uint64_t(n)); }
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
    bool Chance(int percent) { return Below(100) < percent; }
    // An index into entries drawn with their Weight.
    template <class Entry, size_t N>
    int Pick(const Entry (&entries)[N])
    {
        int total = 0;
        for (const Entry& e : entries)
            total += e.Weight;
        int r = Below(total);
        for (size_t i = 0; i < N; ++i) {
            if (r < entries[i].Weight)
                return int(i);
            r -= entries[i].Weight;
        }
        return 0;
    }

private:
    uint64_t FState;
};

// The variable as a number (decimal, or 0x hexadecimal), or fallback when unset or not one.
uint64_t EnvNumber(const char* name, uint64_t fallback)
{
    bool ok = false;
    const qulonglong n = qEnvironmentVariable(name).toULongLong(&ok, 0);
    return ok ? n : fallback;
}

class TWalk {
public:
    TWalk(uint64_t seed, int actions) : FSeed(seed), FTotal(actions), FRandom(seed) {}

    // Runs the program again and again until the actions are spent or a fault is found.
    void Run()
    {
        FClock.start();
        while (!FFailed && FActions < FTotal)
            RunProgram();
    }

    bool Failed() const { return FFailed; }
    const std::string& Failure() const { return FFailure; }
    std::string Summary() const
    {
        char line[512];
        std::snprintf(line, sizeof line,
                      "%d actions in %.1f s: %d runs of the program, %d graph windows, %d full redraws, "
                      "%d loop turns; actions on the colour dialog %d, the copy window %d, the save "
                      "dialog %d, a message box %d; steps nested %d deep",
                      FActions, FClock.elapsed() / 1000.0, FRuns, FOpeningsTotal, FRedraws, FLoopTurns,
                      FOnColorDialog, FOnCopyWindow, FOnSaveDialog, FOnMessageBox, FMaxDepth);
        std::string summary = line;
        summary += "\non the graph window:";
        for (const auto& [name, count] : FGraphActions)
            summary += " " + name + " " + std::to_string(count) + ";";
        return summary;
    }

private:
    // --- One run of the program ----------------------------------------------------

    void RunProgram()
    {
        TApplication app;
        Application = &app;
        app.CreateForm(&Formprinc);
        Formprinc->show();
        FContext = std::make_unique<QObject>();
        FEnded = false;
        FOpenings = 0;
        FDepth = 0;
        FForm = nullptr;
        Schedule();
        QApplication::exec();
        FContext.reset(); // drops the step still posted
        if (!FEnded)
            Fail("the program's loop ended while the launcher was open");
        for (int i = 0; i < app.FormCount(); ++i) {
            if (auto* f = qobject_cast<TForm1*>(app.Form(i))) {
                if (f->isVisible())
                    Fail("a graph window is still shown after the program ended");
                if (f->Graph() && f->Graph()->Scrolling())
                    Fail("a redraw loop runs after the program ended");
            }
        }
        if (app.FormCount() != 1 + 2 * FOpenings)
            Fail("the application owns " + std::to_string(app.FormCount()) + " windows after " +
                 std::to_string(FOpenings) + " openings");
        app.DestroyForms();
        Application = nullptr;
        FInput.Forget();
        ++FRuns;
    }

    void Schedule()
    {
        if (FContext && !FEnded)
            QTimer::singleShot(0, FContext.get(), [this] { Step(); });
    }

    // One action on the window on top, then the invariants.
    void Step()
    {
        if (FEnded) // the launcher closed; the program's loop is about to return
            return;
        // The next step first: this action may block in a modal loop or in the chart's
        // redraw loop, and the walk goes on inside it.
        Schedule();
        ++FDepth;
        QWidget* top = QApplication::activeModalWidget();
        const bool unwind = FFailed || FActions >= FTotal;
        if (unwind || FDepth > MaxDepth) {
            Unwind(top, unwind);
        } else {
            FUnwindSteps = 0;
            ++FActions;
            Act(top);
            if (FRssEvery > 0 && FActions / FRssEvery > FRssPrinted) {
                FRssPrinted = FActions / FRssEvery;
                PrintMemory();
            }
        }
        Check();
        --FDepth;
    }

    void Act(QWidget* top)
    {
        FMaxDepth = std::max(FMaxDepth, FDepth);
        if (auto* f = qobject_cast<TForm1*>(top))
            ActOnGraphWindow(f);
        else if (auto* d = qobject_cast<TColorDialog*>(top)) {
            ++FOnColorDialog;
            ActOnColorDialog(d);
        } else if (auto* c = qobject_cast<TfrmCopy*>(top)) {
            ++FOnCopyWindow;
            ActOnCopyWindow(c);
        } else if (auto* s = qobject_cast<QFileDialog*>(top)) {
            ++FOnSaveDialog;
            ActOnSaveDialog(s);
        } else if (auto* m = qobject_cast<QMessageBox*>(top)) {
            ++FOnMessageBox;
            Record("message box: " + m->text().toStdString());
            m->accept();
        } else if (top) {
            Fail(std::string("an unexpected modal window: ") + top->metaObject()->className());
            top->close();
        } else {
            ActOnLauncher();
        }
    }

    // Closes what is open, one window per step, and with endProgram the launcher last.
    void Unwind(QWidget* top, bool endProgram)
    {
        if (++FUnwindSteps > 5000) {
            // Nothing more can be learnt; leave every loop so that the test ends.
            if (!FFailed)
                Fail("the windows could not be closed");
            FEnded = true;
            QCoreApplication::exit(1);
            return;
        }
        Record("unwind");
        if (FInput.Held()) {
            FInput.Release(top ? top : Formprinc, QPoint(1, 1));
            return;
        }
        if (auto* f = qobject_cast<TForm1*>(top)) {
            if (f->Graph()->Scrolling())
                f->Stop1Click();
            else
                CloseWindow(f);
        } else if (auto* d = qobject_cast<QDialog*>(top)) {
            d->reject();
        } else if (top) {
            top->close();
        } else if (endProgram && FDepth == 1 && Formprinc) {
            // Only from the program's own loop: nothing is nested any more.
            EndProgram();
        }
    }

    // --- The launcher ------------------------------------------------------------------

    void ActOnLauncher()
    {
        if (!Formprinc || !Formprinc->isVisible()) {
            Fail("no window is open, the launcher included");
            return;
        }
        if (FDepth == 1 && FOpenings > 0 && (FOpenings >= OpeningsPerRun || FRandom.Chance(10))) {
            EndProgram();
            return;
        }
        if (FRandom.Chance(4)) {
            Record("type into the launcher's text");
            FInput.Click(Formprinc->Memo1);
            TUserInput::Key(Formprinc->Memo1, Qt::Key_X, QStringLiteral("x"));
            return;
        }
        Record("GRAPH3D");
        ++FOpenings;
        ++FOpeningsTotal;
        FInput.Click(Formprinc->Button1); // returns when the graph window has closed
    }

    void EndProgram()
    {
        Record("close the launcher");
        FEnded = true;
        Formprinc->windowHandle()->close();
        if (Formprinc->isVisible())
            Fail("the launcher did not close");
    }

    // --- The graph window ----------------------------------------------------------------

    void Adopt(TForm1* f)
    {
        if (FForm == f)
            return;
        FForm = f;
        FPos = f->Graph()->geometry().center();
        FPressOnChart = false;
        FNoneDuringDrag = false;
        // An animation as a handler of the loop would make it: turn a little, stop now and
        // then, and sometimes start a drag right inside the loop.
        f->Graph()->SetAfterDraw([this](TGraph3D*) { ++FRedraws; });
        f->Graph()->SetOnScroll([this, f](TGraph3D* g) {
            ++FLoopTurns;
            const int r = FRandom.Below(100);
            if (r < 8) {
                Record("OnScroll stops the loop");
                g->StopScrolling();
            } else if (r < 20) {
                g->SetTheta(g->Theta() + 3);
            } else if (r < 22 && !FInput.Held() && QApplication::activeModalWidget() == f &&
                       g->Width() > 2 && g->Height() > 2) {
                Record("OnScroll starts a drag");
                const QPoint p = ChartPoint(f);
                PressAt(f, p);
                MoveTo(f, p + QPoint(FRandom.Between(-20, 20), FRandom.Between(-20, 20)));
            }
        });
    }

    // One thing the walk does on the graph window, drawn with its weight.
    struct TGraphAction {
        int Weight;
        const char* Name;
        void (TWalk::*Act)(TForm1* f);
    };

    void ActOnGraphWindow(TForm1* f)
    {
        static constexpr TGraphAction Actions[] = {
            {6, "press", &TWalk::PressSomewhere},
            {22, "move within the chart", &TWalk::MoveWithinChart},
            {4, "move out of the chart", &TWalk::MoveOut},
            {7, "release", &TWalk::ReleaseHere},
            {4, "mouse mode", &TWalk::ChooseMode},
            {3, "a view button", &TWalk::ChooseView},
            {1, "Centre", &TWalk::PressCentre},
            {1, "Axes", &TWalk::PressAxes},
            {1, "live redraw", &TWalk::PressLiveRedraw},
            {2, "resize", &TWalk::Resize},
            {2, "swatch", &TWalk::ChooseSwatch},
            {1, "Copie image", &TWalk::PressCopy},
            {2, "wheel", &TWalk::TurnWheel},
            {2, "keys", &TWalk::PressKey},
            {2, "loop: start or stop", &TWalk::StartOrStopLoop},
            {2, "the chart's menu", &TWalk::PickFromChartMenu},
            {1, "close the window", &TWalk::MaybeCloseGraphWindow},
        };
        Adopt(f);
        const TGraphAction& a = Actions[FRandom.Pick(Actions)];
        ++FGraphActions[a.Name];
        (this->*a.Act)(f);
    }

    // An entry of the chart's menu, filled as at an opening: a property ("Propriété", whose
    // data set is read on another thread the first time) or a picture option, "Lissage"
    // among them.
    void PickFromChartMenu(TForm1* f)
    {
        f->ChartMenu()->Popup(QPoint(0, 0));
        QMenu* menu = f->ChartMenu()->Menu();
        menu->close();
        if (FRandom.Chance(50)) {
            auto* properties = f->Graph()->findChild<TPropertyMenu*>();
            const TProperty p = Properties[size_t(FRandom.Below(PropertyCount))].Id;
            Record(std::string("property ") + std::string(PropertyInfo(p).Name));
            // Picked as a user can: from its entry once the data set is read, meanwhile
            // the request that starts the reading.
            if (properties->Entry(p)->isEnabled() && !properties->Reading())
                properties->Entry(p)->trigger();
            else
                properties->Show(p);
            return;
        }
        static const char* const Entries[] = {"Antialias", "Antialias", "SymbolsFront", "ValueScale", "Fit",
                                              "ColorByValue", "SymbolsLarger", "SymbolsSmaller", "SymbolsPlain"};
        const char* name = Entries[FRandom.Below(int(std::size(Entries)))];
        Record(std::string("menu ") + name);
        if (QAction* entry = menu->findChild<QAction*>(QLatin1String(name)))
            entry->trigger();
        else
            Fail(std::string("no entry ") + name + " in the chart's menu");
    }

    void PressSomewhere(TForm1* f)
    {
        // Mostly on the chart; now and then on the strip, where it may hit a control.
        TGraph3D* g = f->Graph();
        const bool onChart = FRandom.Chance(90) && g->Width() > 0 && g->Height() > 0;
        const QPoint p = onChart ? (FRandom.Chance(50) ? ClampToChart(f, FPos) : ChartPoint(f))
                                 : QPoint(FRandom.Below(f->width()), FRandom.Below(73));
        const bool dbl = FRandom.Chance(5);
        Record(std::string(dbl ? "double " : "") + "press at " + Text(p));
        if (FInput.Held())
            ReleaseAt(f);
        PressAt(f, p, dbl ? 50 : 1000);
        if (dbl) {
            ReleaseAt(f);
            PressAt(f, p, 50);
        }
    }

    void MoveWithinChart(TForm1* f)
    {
        TGraph3D* g = f->Graph();
        QPoint p = FRandom.Chance(85) ? FPos + QPoint(FRandom.Between(-40, 40), FRandom.Between(-40, 40))
                                      : ChartPoint(f);
        if (g->Width() > 0 && g->Height() > 0)
            p = ClampToChart(f, p);
        Record("move to " + Text(p));
        MoveTo(f, p);
    }

    void MoveOut(TForm1* f)
    {
        const QPoint p = OutsidePoint(f);
        Record("move out to " + Text(p));
        MoveTo(f, p);
    }

    void ReleaseHere(TForm1* f)
    {
        Record("release at " + Text(FPos));
        ReleaseAt(f);
    }

    void ChooseMode(TForm1* f)
    {
        const int item = FRandom.Below(4);
        Record("mode " + std::to_string(item) + (FInput.Held() ? " during a drag" : ""));
        Press(f, f->rgMouse->Button(item));
    }

    void ChooseView(TForm1* f)
    {
        QPushButton* views[] = {f->Button1, f->Button2, f->Button3, f->Button4};
        QPushButton* b = views[FRandom.Below(4)];
        Record("view " + b->text().toStdString());
        Press(f, b);
    }

    void PressCentre(TForm1* f)
    {
        Record("Centre");
        Press(f, f->cmdCentre);
    }

    void PressAxes(TForm1* f)
    {
        Record("Axes");
        Press(f, f->cbAxes);
    }

    void PressLiveRedraw(TForm1* f)
    {
        Record("live redraw");
        Press(f, f->CheckBox1);
    }

    void ChooseSwatch(TForm1* f)
    {
        if (FInput.Held()) // a swatch takes no focus, so no key presses it
            return;
        TSwatch* swatches[] = {f->Panel3,        f->CouleurAxe, f->CouleurHaut, f->Couleurdevant,
                               f->CouleurDroite, f->Couleurbas, f->CouleurNA};
        TSwatch* s = swatches[FRandom.Below(7)];
        Record("swatch " + s->text().toStdString());
        ClickOn(f, s); // returns when the colour dialog has closed
    }

    void PressCopy(TForm1* f)
    {
        Record("Copie image");
        Press(f, f->Button5); // returns when the copy window has closed
    }

    void TurnWheel(TForm1* f)
    {
        static constexpr int Deltas[] = {120, -120, 240, -360, 60, -30, 15};
        const int delta = Deltas[FRandom.Below(int(std::size(Deltas)))];
        Record("wheel " + std::to_string(delta));
        FInput.Wheel(f, FPos, delta);
    }

    void PressKey(TForm1* f)
    {
        static constexpr struct {
            int key;
            const char* text;
        } Keys[] = {
            {Qt::Key_Left, ""}, {Qt::Key_Right, ""}, {Qt::Key_Up, ""},   {Qt::Key_Down, ""},
            {Qt::Key_Home, ""}, {Qt::Key_Plus, "+"}, {Qt::Key_Minus, "-"}, {Qt::Key_A, "a"},
        };
        const auto& k = Keys[FRandom.Below(int(std::size(Keys)))];
        Record(std::string("key ") + std::to_string(k.key));
        TUserInput::Key(f->Graph(), k.key, QString::fromLatin1(k.text));
    }

    void StartOrStopLoop(TForm1* f)
    {
        TGraph3D* g = f->Graph();
        if (g->Scrolling()) {
            Record("stop the loop");
            f->Stop1Click();
        } else if (g->Width() > 0 && g->Height() > 0) {
            // The loop runs while the cursor is over the chart.
            MoveTo(f, ClampToChart(f, FPos));
            Record("start the loop");
            f->Stop1Click(); // returns when the loop ends or pauses
        }
    }

    void MaybeCloseGraphWindow(TForm1* f)
    {
        // Rarer still than its weight: each opening keeps its windows until the end, so
        // most draws of it become a move.
        if (!FRandom.Chance(20)) {
            MoveWithinChart(f);
            return;
        }
        Record("close the graph window");
        CloseWindow(f);
    }

    // A press of a strip control: with the mouse, or while the left button is held on the
    // chart, with the key that presses a focused control.
    void Press(TForm1* f, QAbstractButton* b)
    {
        if (FInput.Held())
            b->click();
        else
            ClickOn(f, b);
    }

    void ClickOn(TForm1* f, QWidget* w)
    {
        FPos = w->mapTo(f, w->rect().center());
        FPressOnChart = false;
        FInput.Click(w);
    }

    void PressAt(TForm1* f, QPoint p, int gapMs = 1000)
    {
        MoveTo(f, p);
        FPressOnChart = f->Graph()->geometry().contains(p);
        ++FPresses;
        FInput.Press(f, p, gapMs);
    }

    void MoveTo(TForm1* f, QPoint p)
    {
        FPos = p;
        FInput.Move(f, p);
    }

    void ReleaseAt(TForm1* f)
    {
        const bool onChart = FPressOnChart && FInput.Held();
        FPressOnChart = false;
        QPointer<TForm1> guard(f);
        const int presses = FPresses;
        FInput.Release(f, FPos);
        // A release that resumes the redraw loop returns when the loop ends or pauses,
        // and the walk may have started another drag inside it.
        if (!guard || presses != FPresses)
            return;
        // A release that reaches the chart ends its drag, unless "none" was chosen
        // during the drag: a release in mode none is ignored.
        TGraph3D* g = f->Graph();
        if (onChart && g->Dragging() && !FNoneDuringDrag)
            Fail("a drag is still in progress after its release (mode " +
                 std::to_string(int(g->MouseControl())) + ")");
    }

    void Resize(TForm1* f)
    {
        int w = 0, h = 0;
        const int kind = FRandom.Below(100);
        if (kind < 80) {
            w = FRandom.Between(250, 1000);
            h = FRandom.Between(150, 800);
        } else if (kind < 90) {
            w = FRandom.Between(1, 90);
            h = FRandom.Between(1, 110);
        } else if (kind < 94) {
            w = 1;
            h = 1;
        } else if (kind < 98) {
            w = FRandom.Between(1200, 2400);
            h = FRandom.Between(900, 1800);
        } else {
            w = 4000;
            h = 3000;
        }
        Record("resize to " + std::to_string(w) + " x " + std::to_string(h));
        f->resize(w, h);
    }

    void CloseWindow(QWidget* w)
    {
        if (FRandom.Chance(80))
            w->windowHandle()->close(); // the title bar's close button
        else
            w->close();
    }

    QPoint ChartPoint(TForm1* f)
    {
        const QRect r = f->Graph()->geometry();
        return r.topLeft() + QPoint(FRandom.Below(r.width()), FRandom.Below(r.height()));
    }

    static QPoint ClampToChart(TForm1* f, QPoint p)
    {
        const QRect r = f->Graph()->geometry();
        return {std::clamp(p.x(), r.left(), std::max(r.left(), r.right())),
                std::clamp(p.y(), r.top(), std::max(r.top(), r.bottom()))};
    }

    QPoint OutsidePoint(TForm1* f)
    {
        switch (FRandom.Below(4)) {
        case 0: return {FRandom.Below(std::max(1, f->width())), FRandom.Below(73)}; // the strip
        case 1: return {-FRandom.Between(1, 200), FRandom.Below(std::max(1, f->height()))};
        case 2: return {f->width() + FRandom.Below(200), FRandom.Below(std::max(1, f->height()))};
        default: return {FRandom.Below(std::max(1, f->width())), f->height() + FRandom.Below(200)};
        }
    }

    // --- The dialogs ------------------------------------------------------------------------

    void ActOnColorDialog(TColorDialog* d)
    {
        ReleaseAnyButton(d);
        const int r = FRandom.Below(10);
        if (r < 6) {
            const QColor c(FRandom.Below(256), FRandom.Below(256), FRandom.Below(256));
            Record("colour dialog: choose " + c.name().toStdString());
            d->setCurrentColor(c);
            d->accept();
        } else if (r < 9) {
            Record("colour dialog: cancel");
            d->reject();
        } else {
            Record("colour dialog: close");
            CloseWindow(d);
        }
    }

    void ActOnCopyWindow(TfrmCopy* c)
    {
        ReleaseAnyButton(c);
        const int r = FRandom.Below(10);
        if (r < 7) {
            Record("close the copy window");
            CloseWindow(c);
        } else if (r < 9) {
            Record("SAVE AS BITMAP");
            FInput.Click(c->Button1); // returns when the save dialog has closed
        } else {
            Record("resize the copy window");
            c->resize(FRandom.Between(1, 1200), FRandom.Between(1, 900));
        }
    }

    void ActOnSaveDialog(QFileDialog* d)
    {
        ReleaseAnyButton(d);
        if (!FDir.isValid()) {
            Fail("no temporary folder for the saved pictures");
            d->reject();
            return;
        }
        const int r = FRandom.Below(10);
        QString name;
        if (r < 4) {
            Record("save dialog: cancel");
            d->reject();
            return;
        }
        if (r < 8)
            name = FDir.filePath(QStringLiteral("chart%1").arg(FRandom.Below(3)));
        else if (r < 9)
            name = FDir.filePath(QStringLiteral("chart.bmp"));
        else
            name = FDir.filePath(QStringLiteral("missing/chart")); // cannot be written
        Record("save dialog: " + name.toStdString());
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit) {
            Fail("the save dialog has no file name box");
            d->reject();
            return;
        }
        edit->setText(name);
        static_cast<QDialog*>(d)->accept(); // as its Save button does; a failed save shows a message box
    }

    void ReleaseAnyButton(QWidget* top)
    {
        // A press that opened this window (a swatch, a key while dragging) has its release
        // land here.
        if (FInput.Held())
            FInput.Release(top, QPoint(1, 1));
    }

    // --- Invariants ---------------------------------------------------------------------

    void Check()
    {
        if (!Application)
            return;
        for (int i = 0; i < Application->FormCount(); ++i) {
            auto* f = qobject_cast<TForm1*>(Application->Form(i));
            if (!f)
                continue;
            const TGraph3D* g = f->Graph();
            if (!g) {
                Fail("a graph window lost its chart");
                continue;
            }
            if (g->Theta() < 0 || g->Theta() > 360 || g->Phi() < 0 || g->Phi() > 360)
                Fail("angles out of range: Theta " + std::to_string(g->Theta()) + ", Phi " +
                     std::to_string(g->Phi()));
            if (!(g->ZoomX() >= 0.1f && g->ZoomX() <= 3.0f && g->ZoomY() >= 0.1f && g->ZoomY() <= 3.0f))
                Fail("zoom out of range: " + std::to_string(g->ZoomX()) + ", " + std::to_string(g->ZoomY()));
            const size_t faces = g->Faces().size();
            if (g->SceneBuilt() ? faces != size_t(TGraph3D::FaceCapacity) : faces != 0)
                Fail("the scene holds " + std::to_string(faces) + " faces");
            if (!f->isVisible() && g->Scrolling())
                Fail("the redraw loop runs after its window closed");
        }
        if (FForm) {
            const TGraph3D* g = FForm->Graph();
            if (!g->Dragging())
                FNoneDuringDrag = false;
            else if (g->MouseControl() == mcNone)
                FNoneDuringDrag = true;
        }
    }

    // --- Reporting ------------------------------------------------------------------------

    void Record(std::string what)
    {
        std::string entry = "#";
        entry += std::to_string(FActions);
        entry += ' ';
        entry += what;
        FWatchdog.Beat("seed " + std::to_string(FSeed) + ", " + entry);
        FRecent.push_back(std::move(entry));
        if (FRecent.size() > RecentActions)
            FRecent.pop_front();
    }

    void Fail(const std::string& what)
    {
        if (FFailed)
            return;
        FFailed = true;
        FFailure = "action #" + std::to_string(FActions) + ": " + what + "\nrepeat with G3D_RANDOM_SEED=" +
                   std::to_string(FSeed) + " G3D_RANDOM_ACTIONS=" + std::to_string(FTotal) +
                   "\nlast actions:\n";
        for (const std::string& a : FRecent)
            FFailure += "  " + a + "\n";
        std::fprintf(stderr, "random walk failed: %s\n", FFailure.c_str());
    }

    static std::string Text(QPoint p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); }

    // The resident memory now, from /proc/self/statm (its second field, in pages).
    void PrintMemory() const
    {
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly))
            return;
        const QList<QByteArray> fields = statm.readAll().split(' ');
        if (fields.size() < 2)
            return;
        const double mb = fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
        std::printf("random walk: rss %d actions %.1f s %.1f MB\n", FActions, FClock.elapsed() / 1000.0, mb);
        std::fflush(stdout);
    }

    const uint64_t FSeed;
    const int FTotal;
    const int FRssEvery = int(EnvNumber("G3D_RANDOM_RSS", 0));
    int FRssPrinted = 0;
    TRandom FRandom;
    TUserInput FInput;
    TWatchdog FWatchdog{HangLimit};
    QTemporaryDir FDir;
    QElapsedTimer FClock;
    std::unique_ptr<QObject> FContext; // owns the posted step of the current run
    std::deque<std::string> FRecent;

    int FActions = 0;
    int FDepth = 0;
    int FUnwindSteps = 0;
    int FOpenings = 0;
    int FOpeningsTotal = 0;
    int FRuns = 0;
    int FLoopTurns = 0;
    int FRedraws = 0;
    int FPresses = 0;
    int FMaxDepth = 0;
    std::map<std::string, int> FGraphActions; // drawn on the graph window, by name
    int FOnColorDialog = 0;
    int FOnCopyWindow = 0;
    int FOnSaveDialog = 0;
    int FOnMessageBox = 0;
    bool FEnded = false;
    bool FFailed = false;
    std::string FFailure;

    // The graph window on top and the pointer over it, in its coordinates.
    QPointer<TForm1> FForm;
    QPoint FPos;
    bool FPressOnChart = false;
    bool FNoneDuringDrag = false;
};

} // namespace

TEST(random_walk, ThroughTheRealWindows)
{
    const uint64_t seed = EnvNumber("G3D_RANDOM_SEED", DefaultSeed);
    const int actions = int(EnvNumber("G3D_RANDOM_ACTIONS", DefaultActions));
    std::printf("random walk: seed %" PRIu64 ", %d actions (G3D_RANDOM_SEED, G3D_RANDOM_ACTIONS)\n",
                seed, actions);
    std::fflush(stdout);
    TWalk walk(seed, actions);
    walk.Run();
    std::printf("random walk: %s\n", walk.Summary().c_str());
    EXPECT_FALSE(walk.Failed()) << "seed " << seed << ", " << walk.Failure();
}
