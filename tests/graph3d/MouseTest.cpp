// Dragging (rotate, pan, zoom) with its preview, and the continuous redraw loop.
#include "tests/graph3d/ChartFixture.h"

#include <QCursor>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
// A shown chart with a mouse mode and an AfterDraw counter.
class Drag : public ::testing::Test {
protected:
    void SetUp() override
    {
        g = MakeChart(700, 450);
        g->SetHost(&host);
        g->SetAfterDraw([this](TGraph3D*) { ++afterDraw; });
        g->Canvas()->SetRecording(true);
    }
    void Mode(TMouseControl m) { g->SetMouseControl(m); }
    std::unique_ptr<TGraph3D> g;
    TestHost host;
    int afterDraw = 0;
};
} // namespace

TEST_F(Drag, NoneModeIgnoresEverything)
{
    Press(g.get(), 100, 100);
    Move(g.get(), 200, 150);
    Release(g.get(), 200, 150);
    EXPECT_FALSE(g->Dragging());
    EXPECT_TRUE(g->Canvas()->Ops().empty());
    EXPECT_EQ(afterDraw, 0);
    EXPECT_EQ(g->Theta(), 240);
}

TEST_F(Drag, PressAndReleaseWithoutAMoveRedrawsOnce)
{
    Mode(mcRotate);
    Press(g.get(), 100, 100);
    EXPECT_TRUE(g->Dragging());
    EXPECT_FALSE(g->PreviewDrawn());
    EXPECT_TRUE(g->Canvas()->Ops().empty());
    Release(g.get(), 100, 100);
    EXPECT_FALSE(g->Dragging());
    EXPECT_EQ(afterDraw, 1);
    EXPECT_EQ(g->Theta(), 240);
    EXPECT_EQ(g->Phi(), 300);
}

TEST_F(Drag, FirstMoveClearsLaterMovesRedrawOnlyThePreview)
{
    Mode(mcRotate);
    Press(g.get(), 100, 100);
    Move(g.get(), 110, 100);
    auto& ops = g->Canvas()->Ops();
    EXPECT_EQ(CountOps(ops, TCanvasOp::FillRect), 1); // the whole control cleared
    EXPECT_EQ(CountOps(ops, TCanvasOp::LineTo), 5);   // the preview in the new view
    EXPECT_EQ(CountOps(ops, TCanvasOp::Polygon), 0);
    g->Canvas()->ClearOps();
    Move(g.get(), 120, 105);
    EXPECT_EQ(CountOps(ops, TCanvasOp::FillRect), 0);
    ASSERT_EQ(CountOps(ops, TCanvasOp::LineTo), 10); // erased, then drawn again
    int line = 0;
    for (const TCanvasOp& op : ops) {
        if (op.Kind == TCanvasOp::LineTo) {
            EXPECT_EQ(op.PenColor, line < 5 ? g->Color() : g->AxesColor());
            ++line;
        }
    }
    EXPECT_EQ(afterDraw, 0);
    Release(g.get(), 120, 105);
    EXPECT_EQ(afterDraw, 1);
    EXPECT_TRUE(g->PreviewDrawn()); // kept until the next press
}

TEST_F(Drag, RotationRoundsEachMoveToWholeDegrees)
{
    Mode(mcRotate);
    Press(g.get(), 100, 100);
    for (int x = 101; x <= 150; ++x)
        Move(g.get(), x, 100); // 1 pixel = 0.26 degree: rounds away every time
    EXPECT_EQ(g->Theta(), 240);
    Move(g.get(), 152, 100); // 2 pixels = 0.51 degree
    EXPECT_EQ(g->Theta(), 239);
    Move(g.get(), 152 + 350, 100); // half the width: 90 degrees
    EXPECT_EQ(g->Theta(), 149);
    Move(g.get(), 502, 100 + 225); // half the height, downward: Phi + 90, wrapped
    EXPECT_EQ(g->Phi(), 30);
    // 700/180 is 3.888 pixels per degree: 7 pixels is 1.8 degrees, and 35 pixels to the
    // left is exactly 9 degrees.
    Move(g.get(), 467, 325);
    EXPECT_EQ(g->Theta(), 158);
    EXPECT_EQ(g->Project(g->Picture().Centre()), (TPoint{350, 225}));
    EXPECT_EQ(g->LastMouse(), (TPoint{467, 325}));
}

TEST_F(Drag, PanFollowsTheMousePixelForPixel)
{
    Mode(mcMove);
    g->Picture().CentreView();
    const TPoint before = g->Project(g->Picture().Centre());
    Press(g.get(), 100, 100);
    Move(g.get(), 130, 90);
    Move(g.get(), 137, 95);
    EXPECT_EQ(g->Project(g->Picture().Centre()), (TPoint{before.X + 37, before.Y - 5}));
    EXPECT_EQ(g->PanOffset(), (TPoint{37, -5}));
    Release(g.get(), 137, 95);
    // A following rotate drag brings the centre back to the middle.
    Mode(mcRotate);
    Press(g.get(), 100, 100);
    Move(g.get(), 110, 100);
    EXPECT_EQ(g->Project(g->Picture().Centre()), (TPoint{350, 225}));
}

TEST_F(Drag, ZoomFollowsTheMoveAndClamps)
{
    Mode(mcZoom);
    Press(g.get(), 100, 100);
    Move(g.get(), 170, 145); // +0.1 in X, -0.1 in Y
    EXPECT_FLOAT_EQ(g->ZoomX(), float(70.0 / 700 + 0.85f));
    EXPECT_FLOAT_EQ(g->ZoomY(), float(0.65f - 45.0 / 450));
    Release(g.get(), 170, 145);
    g->SetZoomX(2.95f);
    g->SetZoomY(0.15f);
    Press(g.get(), 100, 100);
    Move(g.get(), 170, 145);
    EXPECT_EQ(g->ZoomX(), 3.0f);
    EXPECT_EQ(g->ZoomY(), 0.1f);
    EXPECT_EQ(g->Picture().Camera().ScaleX(), float(700 * 3.0 * 0.01));
    EXPECT_EQ(g->Project(g->Picture().Centre()), (TPoint{350, 225}));
}

TEST_F(Drag, LeavingTheControlEndsTheDragWithARedraw)
{
    Mode(mcRotate);
    Press(g.get(), 600, 100);
    Move(g.get(), 650, 100);
    const int theta = g->Theta();
    Move(g.get(), 720, 100); // outside: the mouse has left the control
    EXPECT_FALSE(g->Dragging());
    EXPECT_EQ(afterDraw, 1);
    EXPECT_EQ(g->Theta(), theta);
    Move(g.get(), 740, 100);
    Release(g.get(), 740, 100); // arrives from outside: already ended
    EXPECT_EQ(afterDraw, 1);
}

TEST_F(Drag, SwitchingToNoneDuringADragKeepsTheDrag)
{
    Mode(mcRotate);
    Press(g.get(), 100, 100);
    Move(g.get(), 110, 100);
    Mode(mcNone);
    Release(g.get(), 110, 100);
    EXPECT_TRUE(g->Dragging());
    EXPECT_EQ(afterDraw, 0);
    Mode(mcRotate);
    Move(g.get(), 130, 100); // continues the drag from its last point
    EXPECT_EQ(g->Theta(), 240 - 3 - 5); // 10 px (2.57 degrees), then 20 px (5.14)
    Release(g.get(), 130, 100);
    EXPECT_FALSE(g->Dragging());
}

TEST_F(Drag, LiveRedrawRedrawsAtEveryMove)
{
    host.Live = true;
    Mode(mcRotate);
    Press(g.get(), 100, 100);
    Move(g.get(), 110, 100);
    Move(g.get(), 120, 100);
    EXPECT_EQ(afterDraw, 2);
    Release(g.get(), 120, 100);
    EXPECT_EQ(afterDraw, 3);
}

namespace {
// A shown chart with the cursor placed over it.
class Loop : public ::testing::Test {
protected:
    void SetUp() override
    {
        g = MakeChart(300, 200);
        g->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(g.get()));
        CursorAt(10, 10);
    }
    void CursorAt(int x, int y) { QCursor::setPos(g->mapToGlobal(QPoint(x, y))); }
    std::unique_ptr<TGraph3D> g;
};
} // namespace

TEST_F(Loop, CursorOutsideStopsAtOnce)
{
    CursorAt(-20, 10);
    int stops = 0;
    g->SetOnStopScrolling([&](TGraph3D*) { ++stops; });
    g->Canvas()->SetRecording(true);
    g->StartScrolling();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(g->Scrolling());
    EXPECT_EQ(g->ScrollIndex(), 0);
    EXPECT_TRUE(g->Canvas()->Ops().empty());
}

TEST_F(Loop, InsideIsInclusiveAtBothEnds)
{
    struct Case {
        int x, y;
        bool inside;
    } cases[] = {{0, 0, true}, {300, 200, true}, {301, 100, false}, {100, 201, false}, {-1, 0, false}};
    for (const Case& c : cases) {
        CursorAt(c.x, c.y);
        EXPECT_EQ(g->IsMouseInside(), c.inside) << c.x << "," << c.y;
    }
}

TEST_F(Loop, CountsTurnsAcrossRuns)
{
    int scrolls = 0;
    g->SetOnScroll([&](TGraph3D* sender) {
        if (++scrolls % 3 == 0)
            sender->StopScrolling();
    });
    g->Canvas()->SetRecording(true);
    g->StartScrolling();
    EXPECT_EQ(g->ScrollIndex(), 3);
    EXPECT_FALSE(g->Scrolling());
    // Incremental turns: faces and the frame, no clearing and no overlay.
    EXPECT_EQ(CountOps(g->Canvas()->Ops(), TCanvasOp::FillRect), 0);
    EXPECT_EQ(CountOps(g->Canvas()->Ops(), TCanvasOp::Polygon), 3 * 309);
    g->StartScrolling();
    EXPECT_EQ(g->ScrollIndex(), 6);
    // A full redraw per turn when not incremental, without AfterDraw.
    int afterDraw = 0;
    g->SetAfterDraw([&](TGraph3D*) { ++afterDraw; });
    g->SetIncrementalScroll(false);
    g->Canvas()->ClearOps();
    g->StartScrolling();
    EXPECT_EQ(g->ScrollIndex(), 9);
    EXPECT_EQ(CountOps(g->Canvas()->Ops(), TCanvasOp::FillRect), 3);
    EXPECT_EQ(afterDraw, 0);
}

TEST_F(Loop, ADragPausesItAndTheReleaseResumesIt)
{
    g->SetMouseControl(mcRotate);
    int scrolls = 0;
    g->SetOnScroll([&](TGraph3D* sender) {
        ++scrolls;
        if (scrolls == 2) {
            Press(sender, 50, 50);
            Move(sender, 60, 50); // a drag move pauses the loop after this turn
        }
        if (scrolls == 5)
            sender->StopScrolling();
    });
    g->StartScrolling();
    EXPECT_EQ(scrolls, 2);
    EXPECT_TRUE(g->Scrolling()); // paused, not stopped
    EXPECT_TRUE(g->ScrollBreak());
    Release(g.get(), 60, 50); // resumes inside the release
    EXPECT_EQ(scrolls, 5);
    EXPECT_FALSE(g->Scrolling());
    EXPECT_EQ(g->ScrollIndex(), 5);
}

TEST_F(Loop, DestroyedFromInsideItsOwnMessageStep)
{
    int stops = 0;
    g->SetOnStopScrolling([&](TGraph3D*) { ++stops; });
    // A timer fires inside the loop's message step and destroys the control there.
    QTimer::singleShot(0, [this] { g.reset(); });
    TGraph3D* raw = g.get();
    raw->StartScrolling();
    EXPECT_EQ(g, nullptr);
    EXPECT_EQ(stops, 1);
}

// Where the platform has no global cursor position (Wayland), the loop asks what the
// control's own events said: over it from an enter to a leave, at the last position.
TEST_F(Loop, TheControlsOwnEventsTellWhereThePointerIs)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(g.get(), &leave);
    EXPECT_FALSE(g->PointerOver());
    const QPointF at(30, 40);
    QEnterEvent enter(at, at, g->mapToGlobal(at));
    QCoreApplication::sendEvent(g.get(), &enter);
    EXPECT_TRUE(g->PointerOver());
    EXPECT_EQ(g->PointerPos(), (TPoint{30, 40}));
    Move(g.get(), 120, 90, false);
    EXPECT_EQ(g->PointerPos(), (TPoint{120, 90}));
    // A drag that goes out: Qt sends the moves from outside and holds the leave back.
    Press(g.get(), 120, 90);
    Move(g.get(), 350, 90);
    EXPECT_FALSE(g->PointerOver());
    Move(g.get(), 200, 90);
    EXPECT_TRUE(g->PointerOver());
    Release(g.get(), 200, 90);
    QCoreApplication::sendEvent(g.get(), &leave);
    EXPECT_FALSE(g->PointerOver());
    EXPECT_EQ(g->PointerPos(), (TPoint{200, 90}));
}
