// The kelvin scale on the Z axis: ticks on the bars' own height scale, drawn with the
// Z axis in its pass and colour.
#include "tests/graph3d/ChartFixture.h"

#include <gtest/gtest.h>

namespace {
constexpr int Tungsten = 73; // W, the highest boiling temperature

bool IsKelvinLabel(const TCanvasOp& op) { return op.Kind == TCanvasOp::TextOut && op.Text.endsWith(" K"); }
} // namespace

TEST(KelvinScale, TicksEvery1000KelvinOnTheBarsScale)
{
    NormalizeHeights();
    // The scale is the one NormalizeHeights puts the bars on.
    for (int i = 0; i < ElementCount; ++i)
        EXPECT_EQ(NormalizedHeight(BoilingPoints[i]), ElementHeights[i]) << i;

    const auto ticks = TGraph3D::KelvinTicks();
    ASSERT_EQ(ticks.size(), 6u);
    const char16_t* labels[] = {u"0 K", u"1\u202F000 K", u"2\u202F000 K", u"3\u202F000 K", u"4\u202F000 K", u"5\u202F000 K"};
    for (size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_EQ(ticks[i].Kelvin, int(i) * 1000);
        EXPECT_EQ(ticks[i].Label, QString::fromUtf16(labels[i]));
        EXPECT_EQ(ticks[i].Z, TGraph3D::BarTop(NormalizedHeight(ticks[i].Kelvin)));
    }
    EXPECT_EQ(ticks[0].Z, TGraph3D::BarTop(1)) << "0 K stands where the bars without a value end";
    const double topOfW = TGraph3D::BarTop(ElementHeights[Tungsten]);
    EXPECT_GT(ticks[5].Z, ticks[4].Z);
    EXPECT_LT(ticks[5].Z, topOfW);
    EXPECT_NEAR(ticks[5].Z / topOfW, 5000.0 / 5930.0, 0.01);
}

TEST(KelvinScale, DrawnWithTheZAxisBehindOrInFront)
{
    struct Case {
        int Theta, Phi;
        bool ZBehind;
    } cases[] = {{240, 300, false}, {45, 300, true}};
    for (const Case& c : cases) {
        auto g = MakeChart();
        g->SetTheta(c.Theta);
        g->SetPhi(c.Phi);
        g->SetKelvinScale(true);
        g->SetDrawAxes(true);
        ASSERT_EQ(g->AxesBehind()[2], c.ZBehind);
        TBitmap bmp(700, 450);
        bmp.Canvas()->SetRecording(true);
        g->Redraw(bmp.Canvas(), false);
        const auto& ops = bmp.Canvas()->Ops();

        size_t firstPolygon = ops.size(), lastPolygon = 0;
        for (size_t i = 0; i < ops.size(); ++i)
            if (ops[i].Kind == TCanvasOp::Polygon) {
                firstPolygon = std::min(firstPolygon, i);
                lastPolygon = i;
            }
        int labels = 0;
        for (size_t i = 0; i < ops.size(); ++i) {
            if (!IsKelvinLabel(ops[i]))
                continue;
            ++labels;
            EXPECT_EQ(ops[i].FontColor, g->AxesColor());
            EXPECT_TRUE(c.ZBehind ? i < firstPolygon : i > lastPolygon) << c.Theta << ": " << ops[i].Text.toStdString();
        }
        EXPECT_EQ(labels, 6) << c.Theta;

        // The 5 000 K tick: a line from the point of the Z axis that the projection gives
        // for its height, in the Z axis's pen, between the floor and the top of W.
        const auto ticks = TGraph3D::KelvinTicks();
        const TPoint at = g->Project(MakePoint3D(0, 0, ticks[5].Z));
        const TPoint floor = g->Project(MakePoint3D(0, 0, 0));
        const TPoint topOfW = g->Project(MakePoint3D(0, 0, TGraph3D::BarTop(ElementHeights[Tungsten])));
        EXPECT_LT(at.Y, floor.Y);
        EXPECT_GT(at.Y, topOfW.Y);
        bool found = false;
        for (size_t i = 0; i + 1 < ops.size(); ++i) {
            if (ops[i].Kind != TCanvasOp::MoveTo || ops[i].Points[0] != at || ops[i + 1].Kind != TCanvasOp::LineTo)
                continue;
            const TCanvasOp& line = ops[i + 1];
            if (line.Points[0].Y != at.Y || line.Points[0].X == at.X)
                continue; // not the tick: the Z axis itself also passes here
            found = true;
            EXPECT_EQ(line.PenColor, g->AxesColor());
            EXPECT_EQ(line.PenStyle, c.ZBehind ? TPenStyle::psDash : TPenStyle::psSolid);
        }
        EXPECT_TRUE(found) << c.Theta;
    }
}

TEST(KelvinScale, OffAtFirstAndWithoutTheAxes)
{
    for (bool axes : {false, true}) {
        auto g = MakeChart();
        EXPECT_FALSE(g->KelvinScale());
        g->SetDrawAxes(axes);
        TBitmap bmp(700, 450);
        bmp.Canvas()->SetRecording(true);
        g->Redraw(bmp.Canvas(), false);
        EXPECT_TRUE(std::none_of(bmp.Canvas()->Ops().begin(), bmp.Canvas()->Ops().end(), IsKelvinLabel));

        // Only the axes carry it.
        g->SetKelvinScale(true);
        bmp.Canvas()->ClearOps();
        g->Redraw(bmp.Canvas(), false);
        EXPECT_EQ(std::count_if(bmp.Canvas()->Ops().begin(), bmp.Canvas()->Ops().end(), IsKelvinLabel),
                  axes ? 6 : 0);
    }
}
