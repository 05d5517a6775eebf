// The control's properties, paint and size handling, and its destruction.
#include "tests/graph3d/ChartFixture.h"

#include <QTest>

#include <gtest/gtest.h>

// Checks what each property write of the control triggers, and when. A canvas in recording mode
// keeps the drawing operations and an AfterDraw counter counts full redraws, so a test can tell no
// drawing, a partial draw and a full redraw apart. Recording starts after MakeChart, which keeps
// operations of the set-up out of the counts. The tests that show the chart pump the event loop
// until the requested repaint has run, and the last one destroys the chart from inside its own
// scrolling loop.
TEST(Control, WritingTheCurrentValueDrawsAndChangesNothing)
{
    auto g = MakeChart();
    int afterDraw = 0;
    g->SetAfterDraw([&](TGraph3D*) { ++afterDraw; });
    g->Canvas()->SetRecording(true);
    g->SetShowFrame(true);
    g->SetDataColor(clBlack);
    g->SetAxesColor(clBlue);
    g->SetLabelX(QStringLiteral("Colonne"));
    g->SetLabelY(QStringLiteral("Ligne"));
    g->SetLabelZ(QStringLiteral("Valeur"));
    g->SetCaption(QString());
    // Trimming leaves an empty text, which equals the stored caption, so this write is no change
    // either.
    g->SetCaption(QStringLiteral("  \t\n"));
    g->SetDrawHiddenLines(true);
    g->SetUseColors(true);
    g->SetDrawAxes(false);
    g->SetMouseControl(mcNone);
    g->SetTheta(240);
    g->SetPhi(300);
    g->SetZoomX(g->ZoomX());
    // This is the font object the control already holds. An equal copy in another object would
    // redraw, as FontWritesComparedByObject shows.
    g->SetFont(g->Font());
    EXPECT_TRUE(g->Canvas()->Ops().empty());
    EXPECT_EQ(afterDraw, 0);
    EXPECT_FALSE(g->Picture().Camera().AnglesChanged() || g->Picture().Camera().ZoomChanged() || g->Picture().Camera().PanChanged());
}

// Each write is classed by what it does before returning: nothing, a partial draw without
// background fill or AfterDraw, or a full redraw with both. 309 polygons are half of the 618 faces
// in the scene.
TEST(Control, PropertyWritesWithTheirImmediateEffect)
{
    struct Case {
        const char* name;
        std::function<void(TGraph3D&)> write;
        bool fullRedraw;   // background filled and AfterDraw fired
        long polygons;     // faces painted at once
        long lines;        // lines drawn at once
    } cases[] = {
        {"ShowFrame off", [](TGraph3D& g) { g.SetShowFrame(false); }, false, 0, 4},
        {"DataColor", [](TGraph3D& g) { g.SetDataColor(clRed); }, false, 0, 0},
        {"AxesColor", [](TGraph3D& g) { g.SetAxesColor(clRed); }, false, 0, 0},
        {"LabelX", [](TGraph3D& g) { g.SetLabelX(QStringLiteral("x")); }, false, 0, 0},
        {"DrawHiddenLines off", [](TGraph3D& g) { g.SetDrawHiddenLines(false); }, true, 309, 8},
        {"UseColors off", [](TGraph3D& g) { g.SetUseColors(false); }, false, 309, 0},
        {"DrawAxes on", [](TGraph3D& g) { g.SetDrawAxes(true); }, true, 309, 13},
        {"MouseControl", [](TGraph3D& g) { g.SetMouseControl(mcRotate); }, false, 0, 0},
    };
    for (const Case& c : cases) {
        // A new chart for each case, so that every write starts from the defaults and no earlier
        // case changes its counts.
        auto g = MakeChart();
        int afterDraw = 0;
        g->SetAfterDraw([&](TGraph3D*) { ++afterDraw; });
        g->Canvas()->SetRecording(true);
        c.write(*g);
        const auto& ops = g->Canvas()->Ops();
        EXPECT_EQ(CountOps(ops, TCanvasOp::FillRect) > 0, c.fullRedraw) << c.name;
        EXPECT_EQ(afterDraw, c.fullRedraw ? 1 : 0) << c.name;
        EXPECT_EQ(CountOps(ops, TCanvasOp::Polygon), c.polygons) << c.name;
        EXPECT_EQ(CountOps(ops, TCanvasOp::LineTo), c.lines) << c.name;
    }
    // Turning hidden lines back on repaints only the faces.
    auto g = MakeChart();
    // Done before recording starts, because this write makes a full redraw whose 309 polygons
    // would be added to those counted below.
    g->SetDrawHiddenLines(false);
    g->Canvas()->SetRecording(true);
    g->SetDrawHiddenLines(true);
    EXPECT_EQ(CountOps(g->Canvas()->Ops(), TCanvasOp::Polygon), 309);
    EXPECT_EQ(CountOps(g->Canvas()->Ops(), TCanvasOp::FillRect), 0);
}

// Trimming takes control characters and spaces off both ends and keeps inner spaces. The no-break
// space, U+00A0, is not trimmed, so "Été" keeps its own.
TEST(Control, CaptionIsTrimmedAndDrawnOverThePicture)
{
    struct Case {
        QString written, stored;
    } cases[] = {{QStringLiteral("  Titre \t"), QStringLiteral("Titre")},
                 {QStringLiteral("\x01\x1f T i t \x20"), QStringLiteral("T i t")},
                 {QStringLiteral(" \n\r "), QString()},
                 {QStringLiteral("Été\u00a0"), QStringLiteral("Été\u00a0")}};
    for (const Case& c : cases) {
        auto g = MakeChart();
        g->SetCaption(c.written);
        EXPECT_EQ(g->Caption(), c.stored) << c.written.toStdString();
    }
    auto g = MakeChart();
    g->Canvas()->SetRecording(true);
    g->SetCaption(QStringLiteral(" Un "));
    g->SetCaption(QStringLiteral("Un\t")); // the same text: nothing
    g->SetCaption(QStringLiteral("Deux"));
    const auto& ops = g->Canvas()->Ops();
    // Three writes give two operations: "Un" is drawn, "Un\t" trims to the same text, and "Deux"
    // is drawn on top.
    ASSERT_EQ(ops.size(), 2u); // two texts, no erasing in between
    EXPECT_EQ(ops[0].Text, "Un");
    EXPECT_EQ(ops[1].Text, "Deux");
    g->Canvas()->ClearOps();
    g->SetCaption(QString()); // clearing draws nothing
    EXPECT_TRUE(g->Canvas()->Ops().empty());
    EXPECT_EQ(g->Caption(), "");

    const QString longCaption(100000, QChar('x'));
    g->SetCaption(longCaption);
    EXPECT_EQ(g->Caption().size(), 100000);
}

TEST(Control, FontWritesComparedByObject)
{
    auto g = MakeChart();
    int afterDraw = 0;
    g->SetAfterDraw([&](TGraph3D*) { ++afterDraw; });
    TFont same;
    same.Assign(*g->Font());
    // The contents equal the current font's, yet the object is another one, so the write counts as
    // a change and redraws.
    g->SetFont(&same);
    EXPECT_EQ(afterDraw, 1);
    TFont bold;
    bold.SetBold(true);
    bold.SetHeight(15);
    g->SetFont(&bold);
    EXPECT_EQ(afterDraw, 2);
    EXPECT_TRUE(g->Font()->Bold());
    EXPECT_EQ(g->Font()->Height(), 15);
    g->SetFont(g->Font());
    EXPECT_EQ(afterDraw, 2);
}

// Before the scene exists a new size only marks the zoom as changed. Once it is built, the same
// call computes the scale and centres the view at once.
TEST(Control, SizeChangeBeforeAndAfterTheBuild)
{
    auto fresh = std::make_unique<TGraph3D>();
    const float scale = fresh->Picture().Camera().ScaleX();
    fresh->SetSize(300, 200);
    EXPECT_TRUE(fresh->Picture().Camera().ZoomChanged());
    EXPECT_EQ(fresh->Picture().Camera().ScaleX(), scale); // waits for the build
    EXPECT_EQ(fresh->PanOffset(), (TPoint{0, -10}));

    auto g = MakeChart();
    g->SetPanOffset({40, 30});
    g->SetSize(500, 300);
    EXPECT_TRUE(g->Picture().Camera().ZoomChanged());
    EXPECT_EQ(g->PanOffset(), (TPoint{0, 0}));
    // The width times the zoom times 0.01, computed in double and rounded to float last. The
    // comparison is exact, so another order of rounding could fail it. With a zoom of 0.85 this is
    // 500 * 0.85 * 0.01 = 4.25.
    EXPECT_EQ(g->Picture().Camera().ScaleX(), float(500 * double(g->ZoomX()) * 0.01));
    EXPECT_EQ(g->Project(g->Picture().Centre()), (TPoint{250, 150}));
}

TEST(Control, PaintBuildsTheSceneAndFiresAfterDraw)
{
    // MakeChart would build the scene itself. Here only the heights are prepared, so a built scene
    // proves that the paint did it.
    NormalizeHeights();
    TGraph3D g;
    int afterDraw = 0;
    g.SetAfterDraw([&](TGraph3D*) { ++afterDraw; });
    g.SetSize(400, 300);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    QTRY_VERIFY(afterDraw >= 1);
    EXPECT_TRUE(g.SceneBuilt());
    EXPECT_EQ(g.Faces().size(), 618u);
    EXPECT_FALSE(g.PaintPending());
    // The painted surface shows the top colour.
    EXPECT_GT(CountPixels(g.Surface(), QColor(247, 162, 34)), 500);

    // A repaint request runs the full redraw again; drawing at once does not.
    const int before = afterDraw;
    g.SetCaption(QStringLiteral("x"));
    // Runs the event loop long enough for a repaint to show up in the counter, had the caption
    // requested one.
    QTest::qWait(20);
    EXPECT_EQ(afterDraw, before);
    g.Invalidate();
    QTRY_COMPARE(afterDraw, before + 1);
}

TEST(Control, PresetViewAndCentringWaitForTheRepaint)
{
    // The window's view buttons and "Centre": the camera changes and the view is centred
    // at once, but nothing is drawn until the repaint they request.
    auto g = MakeChart(400, 300);
    int afterDraw = 0;
    g->SetAfterDraw([&](TGraph3D*) { ++afterDraw; });
    g->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g.get()));
    // The first paint must be over, or it would be counted as the repaint that a view change
    // requests.
    QTRY_VERIFY(!g->PaintPending());
    g->Canvas()->SetRecording(true);
    for (int step = 0; step < 2; ++step) {
        // A pan away from zero makes the centring visible. The operations are cleared and the
        // counter read after it, so only the call under test is measured.
        g->SetPanOffset({30, -20});
        g->Canvas()->ClearOps();
        const int before = afterDraw;
        if (step == 0)
            g->ShowView(45, 300);
        else
            g->ShowCentred();
        // The second step sets no angles: ShowCentred must keep the 45 and 300 that ShowView left
        // in the first.
        EXPECT_EQ(g->Theta(), 45);
        EXPECT_EQ(g->Phi(), 300);
        EXPECT_EQ(g->PanOffset(), (TPoint{0, 0}));
        EXPECT_EQ(g->Project(g->Picture().Centre()), (TPoint{200, 150}));
        EXPECT_TRUE(g->Canvas()->Ops().empty());
        EXPECT_TRUE(g->PaintPending());
        QTRY_COMPARE(afterDraw, before + 1);
        EXPECT_FALSE(g->Canvas()->Ops().empty());
    }
}

TEST(Control, ColourFollowsTheParentWindow)
{
    QWidget window;
    SetWidgetColor(&window, clWhite);
    auto g = MakeChart(100, 100);
    EXPECT_EQ(g->Color(), clWindow);
    g->SetParent(&window);
    EXPECT_EQ(g->Color(), clWhite);
    SetWidgetColor(&window, clRed);
    EXPECT_EQ(g->Color(), clRed);
    g->SetParent(nullptr);
}

TEST(Control, AlignClientFillsWhatTheParentLeavesFree)
{
    QWidget window;
    window.resize(700, 500);
    window.setContentsMargins(0, 73, 0, 0);
    TGraph3D* g = new TGraph3D(&window);
    g->SetParent(&window);
    g->SetAlign(TAlign::alClient);
    // The top margin of 73 is left free: 500 - 73 = 427 high, and after the resize 600 - 73 = 527.
    EXPECT_EQ(g->geometry(), QRect(0, 73, 700, 427));
    window.resize(900, 600);
    QCoreApplication::sendPostedEvents();
    // Qt holds back the resize event of a hidden widget until it is shown, so the new geometry is
    // checked only after this.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(g->geometry(), QRect(0, 73, 900, 527));
}

TEST(Control, DestructionStopsTheLoopBeforeReleasingTheFaces)
{
    auto g = MakeChart();
    size_t facesAtStop = 0;
    int stops = 0;
    g->SetOnStopScrolling([&](TGraph3D* sender) {
        ++stops;
        // Overwritten at each stop, so the final check sees the count from the stop fired by the
        // destruction. Faces released before that stop would give less than 618.
        facesAtStop = sender->Faces().size();
    });
    g->StopScrolling(); // fires also when nothing runs
    EXPECT_EQ(stops, 1);
    // Destroying while the loop runs: from inside the loop's own notification.
    g->SetOnScroll([&](TGraph3D*) { g.reset(); });
    QCursor::setPos(g->mapToGlobal(QPoint(10, 10)));
    g->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g.get()));
    // Showing the window can move it on the screen, so the pointer is placed again from its final
    // position.
    QCursor::setPos(g->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(g->IsMouseInside());
    // Returns only after the handler has destroyed the chart, and the captured pointer is then
    // null.
    g->StartScrolling();
    EXPECT_EQ(g, nullptr);
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(facesAtStop, 618u);
}
