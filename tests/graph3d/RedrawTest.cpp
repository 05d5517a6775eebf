// The update pipeline and the full redraw: which steps run, axes behind and in front,
// the overlay on the own surface, the bitmap, and the stage timer.
#include "tests/graph3d/ChartFixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {
// These tests redraw a chart into a bitmap or onto its own surface and then look at what is left
// behind: the pipeline's step counters, the recorded canvas operations in their drawing order, or
// the pixels. The counters run on through a chart's life, so Delta subtracts an earlier reading
// from a later one to get the steps of a single redraw. Recording has to be switched on before the
// drawing under test, since the order of the recorded operations is what shows that something lies
// behind or in front.
TPipelineCounts Delta(const TPipelineCounts& a, const TPipelineCounts& b)
{
    return {b.BuildScene - a.BuildScene, b.UpdateScale - a.UpdateScale, b.CentreView - a.CentreView,
            b.UpdateEye - a.UpdateEye, b.SortFaces - a.SortFaces, b.ProjectFaces - a.ProjectFaces};
}
} // namespace

// Google Test prints a failed comparison through this operator. It stands outside the unnamed
// namespace because argument-dependent lookup searches the namespace of the type itself, not an
// unnamed one nested in it.
std::ostream& operator<<(std::ostream& os, const TPipelineCounts& c)
{
    return os << "build " << c.BuildScene << " scale " << c.UpdateScale << " centre " << c.CentreView << " eye "
              << c.UpdateEye << " sort " << c.SortFaces << " project " << c.ProjectFaces;
}

// Every case takes a chart whose first redraw has settled it, makes one change and counts the
// steps of the next redraw. A pan only projects again, a zoom also rescales, and a new angle moves
// the eye, which calls for a new sort and projection. Writing the value already held costs
// nothing.
TEST(Pipeline, RunsOnlyTheStepsItsFlagsCallFor)
{
    struct Case {
        const char* name;
        std::function<void(TGraph3D&)> change;
        // Positional, like the braces in Delta: build, scale, centre, eye, sort, project.
        TPipelineCounts expected;
    } cases[] = {
        {"nothing", [](TGraph3D&) {}, {0, 0, 0, 0, 0, 0}},
        {"pan", [](TGraph3D& g) { g.SetPanOffset({5, 7}); }, {0, 0, 0, 0, 0, 1}},
        {"zoom", [](TGraph3D& g) { g.SetZoomX(2); }, {0, 1, 0, 0, 0, 1}},
        {"angle", [](TGraph3D& g) { g.SetPhi(100); }, {0, 0, 0, 1, 1, 1}},
        {"same angle", [](TGraph3D& g) { g.SetTheta(240); }, {0, 0, 0, 0, 0, 0}},
        // The size notification rescales and centres at once; the redraw rescales again.
        {"resize", [](TGraph3D& g) { g.SetSize(500, 300); }, {0, 2, 1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        auto g = MakeChart(700, 450, false);
        TBitmap bmp(700, 450);
        g->Redraw(bmp.Canvas(), false);
        EXPECT_EQ(g->PipelineCounts(), (TPipelineCounts{1, 1, 1, 1, 1, 1})) << "first redraw";
        // Held by value, so that the second redraw cannot move this reading along with the
        // counters.
        const TPipelineCounts before = g->PipelineCounts();
        c.change(*g);
        g->Redraw(bmp.Canvas(), false);
        EXPECT_EQ(Delta(before, g->PipelineCounts()), c.expected) << c.name;
        // A redraw must use up the change flags; one left set would make the next redraw repeat
        // its steps.
        EXPECT_FALSE(g->Picture().Camera().ZoomChanged() || g->Picture().Camera().PanChanged() || g->Picture().Camera().AnglesChanged()) << c.name;
    }
}

TEST(Redraw, AxesBehindAndInFront)
{
    struct Case {
        int theta, phi;
        std::array<bool, 5> behind; // X, Y, Z, edge X, edge Y
    } cases[] = {
        {240, 300, {false, false, false, true, true}},
        {45, 300, {true, true, true, false, false}},
        {1, 80, {true, true, true, true, false}}, // the far X edge's reference sits at Y = 100
    };
    for (const Case& c : cases) {
        auto g = MakeChart();
        g->SetTheta(c.theta);
        g->SetPhi(c.phi);
        // The angles have just changed and no redraw has followed, so the geometry is brought up
        // to date before AxesBehind reads it.
        g->UpdateGeometry();
        EXPECT_EQ(AxesBehind(g->Picture()), c.behind) << c.theta << "/" << c.phi;

        // With the axes on: dashed lines before the first face, solid lines after the last.
        g->SetDrawAxes(true);
        TBitmap bmp(700, 450);
        bmp.Canvas()->SetRecording(true);
        g->Redraw(bmp.Canvas(), false);
        const auto& ops = bmp.Canvas()->Ops();
        int dashedBefore = 0, solidAfter = 0, polygons = 0;
        for (const TCanvasOp& op : ops) {
            // Adds 1 for a face and 0 for anything else, so at each line the running total tells
            // how many faces came before it.
            polygons += op.Kind == TCanvasOp::Polygon;
            // The colour test keeps the lines of the frame, drawn in the button colours, out of
            // both counts.
            if (op.Kind == TCanvasOp::LineTo && op.PenColor == g->AxesColor()) {
                if (op.PenStyle == TPenStyle::psDash) {
                    EXPECT_EQ(polygons, 0);
                    ++dashedBefore;
                } else {
                    // 309 is the full number of faces, so a solid line drawn between two faces
                    // would fail here.
                    EXPECT_EQ(polygons, 309);
                    ++solidAfter;
                }
            }
        }
        // Each of the five lines is drawn exactly once: with 240/300 two are behind, giving 2
        // dashed and 3 solid; with 1/80 four are, giving 4 and 1.
        const int behind = int(std::count(c.behind.begin(), c.behind.end(), true));
        EXPECT_EQ(dashedBefore, behind);
        EXPECT_EQ(solidAfter, 5 - behind);
    }
}

// SetDrawAxes is not called, so this also holds the chart to having its axes off at first.
TEST(Redraw, NoAxesNoLines)
{
    auto g = MakeChart();
    TBitmap bmp(700, 450);
    bmp.Canvas()->SetRecording(true);
    g->Redraw(bmp.Canvas(), false);
    for (const TCanvasOp& op : bmp.Canvas()->Ops()) {
        if (op.Kind == TCanvasOp::LineTo) {
            EXPECT_TRUE(op.PenColor == clBtnShadow || op.PenColor == clBtnHighlight); // the frame only
        }
    }
}

TEST(Redraw, OverlayGoesToTheOwnSurfaceNeverIntoTheBitmap)
{
    auto g = MakeChart(300, 200);
    int afterDraw = 0;
    g->SetAfterDraw([&](TGraph3D* sender) {
        EXPECT_EQ(sender, g.get());
        ++afterDraw;
    });
    g->Canvas()->SetRecording(true);
    // Rendering to a bitmap also draws on the chart's own surface, which is why that canvas is the
    // one recorded, but it must not fire AfterDraw.
    auto bmp = g->RenderToBitmap();
    EXPECT_EQ(bmp->Width(), 300);
    EXPECT_EQ(bmp->Height(), 200);
    EXPECT_EQ(afterDraw, 0);

    const auto& own = g->Canvas()->Ops();
    // These pointers go into the recorded list, so they are good only until it changes; ClearOps
    // comes after their last use.
    std::vector<const TCanvasOp*> texts;
    for (const TCanvasOp& op : own)
        if (op.Kind == TCanvasOp::TextOut)
            texts.push_back(&op);
    ASSERT_EQ(texts.size(), 3u);
    // Six numbers joined by colons. The times differ from run to run, so only their form can be
    // checked.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+(:\\d+){5}$")).match(texts[0]->Text).hasMatch())
        << texts[0]->Text.toStdString();
    EXPECT_EQ(texts[0]->Points[0], (TPoint{10, 50}));
    EXPECT_EQ(texts[1]->Text, "theta:240");
    EXPECT_EQ(texts[1]->Points[0], (TPoint{10, 10}));
    EXPECT_EQ(texts[2]->Text, "phi:300");
    EXPECT_EQ(texts[2]->Points[0], (TPoint{10, 30}));
    // The frame of the last step went to the own surface too, before the overlay.
    EXPECT_EQ(own.front().Kind, TCanvasOp::MoveTo);
    EXPECT_EQ(own.front().PenColor, clBtnShadow);

    // A redraw that asks for it (the paint's) fires AfterDraw once, after the overlay.
    g->Canvas()->ClearOps();
    g->SetAfterDraw([&](TGraph3D*) {
        ++afterDraw;
        // The phi text is the last piece of the overlay, so finding it at the end of the list
        // proves that the overlay was complete when the callback ran.
        EXPECT_EQ(g->Canvas()->Ops().back().Text, "phi:300");
    });
    g->Redraw(g->Canvas(), true);
    EXPECT_EQ(afterDraw, 1);
}

TEST(Redraw, BitmapPictureHasNoOverlayText)
{
    auto g = MakeChart(300, 200);
    g->SetTheta(0);
    g->SetPhi(0); // the scene lies off to one side: the top-left corner is background
    auto bmp = g->RenderToBitmap();
    // The copied area spans x 5 to 89 and y 5 to 69, where the overlay's three texts start on the
    // own surface (x 10; y 10, 30 and 50). Starting at 5 keeps the frame out of it.
    EXPECT_EQ(CountPixelsOtherThan(bmp->Image().copy(5, 5, 85, 65), ToQColor(clWindow)), 0);
}

TEST(Redraw, AxisLabelsAtTheEndPoints)
{
    auto g = MakeChart();
    TBitmap bmp(700, 450);
    TCanvas* c = bmp.Canvas();
    c->SetRecording(true);
    // A colour that the labels do not use, so that the last check can tell a restored font from
    // one left in the axes colour.
    c->Font().SetColor(clRed);
    DrawAxisLine(g->Picture(), AxisX, true, TPenStyle::psSolid, c);
    DrawAxisLine(g->Picture(), AxisZ, true, TPenStyle::psDash, c);
    DrawAxisLine(g->Picture(), EdgeX, false, TPenStyle::psSolid, c);
    const auto& ops = c->Ops();
    ASSERT_EQ(ops.size(), 8u); // move, line, label; move, line, label; move, line
    EXPECT_EQ(ops[2].Text, "Colonne");
    EXPECT_EQ(ops[2].Points[0], g->Project({110, 0, 0}));
    EXPECT_EQ(ops[2].FontColor, g->AxesColor());
    EXPECT_EQ(ops[2].BrushStyle, TBrushStyle::bsClear);
    const TPoint z = g->Project({0, 0, 110});
    EXPECT_EQ(ops[4].PenStyle, TPenStyle::psDash);
    EXPECT_EQ(ops[5].Text, "Valeur");
    // The Z label stands 5 pixels to the right of its projected end point, unlike the X label,
    // which starts right on it.
    EXPECT_EQ(ops[5].Points[0], (TPoint{z.X + 5, z.Y}));
    EXPECT_EQ(ops[7].PenColor, g->Color()); // false: drawn in the background colour
    EXPECT_EQ(ops[7].Points[0], g->Project({100, 50, 0}));
    // Afterwards: solid pen in the last colour, clear brush, font colour restored.
    EXPECT_EQ(c->PenStyle(), TPenStyle::psSolid);
    EXPECT_EQ(c->PenColor(), g->Color());
    EXPECT_EQ(c->BrushStyle(), TBrushStyle::bsClear);
    EXPECT_EQ(c->Font().Color(), clRed);
}

// Unlike the axes of a full redraw, the preview makes no difference between behind and in front:
// all five lines are solid. Only the three axes carry a label, not the two far edges.
TEST(Redraw, PreviewDrawsFiveSolidLinesOnTheOwnSurface)
{
    auto g = MakeChart();
    for (bool axesColour : {true, false}) {
        g->Canvas()->SetRecording(true);
        g->Canvas()->ClearOps();
        g->DrawAxesPreview(axesColour);
        const auto& ops = g->Canvas()->Ops();
        EXPECT_EQ(CountOps(ops, TCanvasOp::LineTo), 5);
        EXPECT_EQ(CountOps(ops, TCanvasOp::TextOut), 3);
        for (const TCanvasOp& op : ops) {
            EXPECT_EQ(op.PenStyle, TPenStyle::psSolid);
            EXPECT_EQ(op.PenColor, axesColour ? g->AxesColor() : g->Color());
        }
    }
}

TEST(Redraw, FrameAndCaption)
{
    auto g = MakeChart(300, 200);
    TBitmap bmp(300, 200);
    TCanvas* c = bmp.Canvas();
    // Red is neither a frame colour nor the background, so the red pixel at (1, 1) shows that the
    // frame is one pixel wide and leaves the inside alone.
    c->SetBrushColor(clRed);
    c->FillRect({0, 0, 300, 200});
    DrawFrame(g->Picture(), c);
    const QImage& img = bmp.Image();
    EXPECT_EQ(img.pixel(0, 100), ToQColor(clBtnShadow).rgb());
    EXPECT_EQ(img.pixel(150, 0), ToQColor(clBtnShadow).rgb());
    // The last column and row of a 300 by 200 picture are 299 and 199; the frame lies on them, not
    // one past them.
    EXPECT_EQ(img.pixel(299, 100), ToQColor(clBtnHighlight).rgb());
    EXPECT_EQ(img.pixel(150, 199), ToQColor(clBtnHighlight).rgb());
    EXPECT_EQ(img.pixel(1, 1), QColor(Qt::red).rgb());
    EraseFrame(g->Picture(), c);
    for (QPoint p : {QPoint(0, 0), QPoint(0, 199), QPoint(299, 0), QPoint(299, 199), QPoint(150, 199)})
        EXPECT_EQ(bmp.Image().pixel(p), ToQColor(g->Color()).rgb());

    c->SetRecording(true);
    DrawCaption(g->Picture(), c);
    // Without a caption nothing at all is drawn, not even an empty text.
    EXPECT_TRUE(c->Ops().empty());
    g->SetCaption(QStringLiteral("Ébullition"));
    c->Font().SetColor(clRed);
    DrawCaption(g->Picture(), c);
    ASSERT_EQ(c->Ops().size(), 1u);
    EXPECT_EQ(c->Ops()[0].Points[0], (TPoint{15, 15}));
    EXPECT_EQ(c->Ops()[0].FontColor, g->AxesColor());
    EXPECT_EQ(c->Ops()[0].BrushStyle, TBrushStyle::bsClear);
    EXPECT_EQ(c->Font().Color(), clRed);
}

// The result is (stop - start) * 1000 / frequency, with ties going to the even number: 1 500 ticks
// at 1 MHz are 1.5 ms and give 2, 2 500 are 2.5 and also give 2, 3 500 are 3.5 and give 4. A stop
// before the start, or a frequency of zero or less, gives 0, and a result too large for 32 bits
// stays at INT32_MAX.
TEST(Redraw, ElapsedMillisecondsRoundHalfToEven)
{
    struct Case {
        int64_t start, stop, frequency;
        int32_t ms;
    } cases[] = {{5, 5, 1'000'000, 0},   {0, 1'500, 1'000'000, 2}, {0, 2'500, 1'000'000, 2},
                 {0, 3'500, 1'000'000, 4}, {100, 0, 1'000'000, 0},  {0, 1'000'000, 0, 0},
                 {0, 1'000'000, -5, 0},   {0, INT64_MAX, 1, INT32_MAX}};
    for (const Case& c : cases)
        EXPECT_EQ(TGraph3D::ElapsedMsAt(c.start, c.stop, c.frequency), c.ms) << c.stop << " @ " << c.frequency;
    const int64_t t = TGraph3D::ReadTimer();
    EXPECT_EQ(TGraph3D::ElapsedMs(t, t), 0);
    EXPECT_GE(TGraph3D::ReadTimer(), t);
}

TEST(Redraw, ErasingThePreviewLeavesNoTrace)
{
    // Lines and labels drawn again in the background colour cover exactly what they drew.
    auto g = MakeChart();
    // Three unlike views, so that the lines are erased at different slopes and the labels at
    // different places.
    for (auto [theta, phi] : {std::pair{240, 300}, std::pair{17, 77}, std::pair{333, 200}}) {
        g->SetTheta(theta);
        g->SetPhi(phi);
        g->Picture().CentreView();
        g->ClearGraph();
        g->DrawAxesPreview(true);
        g->DrawAxesPreview(false);
        // A drag clears the control only at its first move and afterwards erases the preview by
        // drawing it again in the background colour, so a pixel missed here would stay on screen
        // as the mouse moves on.
        EXPECT_EQ(CountPixelsOtherThan(g->Surface(), ToQColor(g->Color())), 0) << theta << "/" << phi;
    }
}
