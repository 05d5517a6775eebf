// The picture options on the live control: writing them requests a repaint, and the
// paint draws with them. What each option draws is tested with the picture
// (tests/picture).
#include "tests/graph3d/ChartFixture.h"

#include "picture/ColorMap.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {
// Each element's top face by its symbol.
std::map<QString, const TTrapezeInfo*> TopsBySymbol(const TGraph3D& g)
{
    std::map<QString, const TTrapezeInfo*> tops;
    for (const auto& f : g.Faces())
        if (f->Kind == TFaceKind::Haut)
            tops[f->Symbol] = f.get();
    return tops;
}
} // namespace

// On the live control, writing the options requests a repaint, and the paint draws
// with them: fitted, symbols in front, smooth edges.
TEST(PictureOptions, TheLiveControlDrawsThemAtItsNextPaint)
{
    auto g = MakeChart(500, 350);
    int afterDraw = 0;
    g->SetAfterDraw([&](TGraph3D*) { ++afterDraw; });
    g->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g.get()));
    QTRY_VERIFY(!g->PaintPending());
    const auto colours = [](const QImage& image) {
        std::set<QRgb> seen;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                seen.insert(image.pixel(x, y) & 0xFFFFFF);
        return seen.size();
    };
    const size_t plainColours = colours(g->Surface());
    const float zoomX = g->ZoomX();

    TPictureOptions o;
    o.SymbolsFront = true;
    o.Fit = true;
    o.Antialias = true;
    g->Canvas()->SetRecording(true);
    g->Canvas()->ClearOps();
    const int before = afterDraw;
    g->SetPictureOptions(o);
    EXPECT_EQ(g->PictureOptions(), o);
    EXPECT_TRUE(g->PaintPending());
    EXPECT_TRUE(g->Canvas()->Ops().empty()) << "nothing is drawn before the paint";
    QTRY_COMPARE(afterDraw, before + 1);
    const std::vector<TCanvasOp> ops = g->Canvas()->Ops();
    g->Canvas()->SetRecording(false);

    EXPECT_NE(g->ZoomX(), zoomX) << "fitted";
    const auto lastPolygon = std::find_if(ops.rbegin(), ops.rend(), [](const TCanvasOp& op) {
        return op.Kind == TCanvasOp::Polygon;
    });
    const auto tops = TopsBySymbol(*g);
    const auto isSymbol = [&](const TCanvasOp& op) { return op.Kind == TCanvasOp::TextOut && tops.count(op.Text); };
    EXPECT_GT(std::count_if(ops.rbegin(), lastPolygon, isSymbol), ElementCount / 2);
    EXPECT_EQ(std::count_if(lastPolygon, ops.rend(), isSymbol), 0);
    // Anti-aliased edges blend their two sides: many more colours than the flat ones.
    EXPECT_TRUE(g->Canvas()->Antialiased());
    EXPECT_GT(colours(g->Surface()), plainColours + 100);
}

// The options reach the live control: its other name turns it on, and the next paint
// shows the grid in its own colour and the labels in the axes colour; turned off, the
// picture is the plain one again.
TEST(ValueScale, OnTheLiveControlByEitherName)
{
    auto g = MakeChart(400, 300);
    g->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g.get()));
    QTRY_VERIFY(!g->PaintPending());
    const QImage plain = g->Surface().copy();
    const QColor axes = ToQColor(g->AxesColor());
    EXPECT_EQ(CountPixels(plain, axes), 0);

    g->SetKelvinScale(true);
    EXPECT_TRUE(g->KelvinScale());
    EXPECT_TRUE(g->PictureOptions().ValueScale);
    EXPECT_TRUE(g->PaintPending()) << "a repaint request";
    QTRY_VERIFY(!g->PaintPending());
    EXPECT_GT(CountPixels(g->Surface(), axes), 60) << "the labels";
    const QColor background = ToQColor(g->Color());
    const QColor grid((axes.red() + background.red()) / 2, (axes.green() + background.green()) / 2,
                      (axes.blue() + background.blue()) / 2);
    EXPECT_GT(CountPixels(g->Surface(), grid), 200) << "the lines";

    g->SetPictureOptions({});
    EXPECT_FALSE(g->KelvinScale());
    QTRY_VERIFY(!g->PaintPending());
    EXPECT_EQ(CountPixels(g->Surface(), grid), 0);
    EXPECT_EQ(CountPixels(g->Surface(), axes), 0);
}

// Off at first; on the live control the next paint colours the bars and draws the legend.
TEST(ColorByValue, OnTheLiveControl)
{
    auto g = MakeChart(400, 300);
    EXPECT_FALSE(g->PictureOptions().ColorByValue);
    g->ShowView(45, 300); // the bars without a value in sight
    g->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g.get()));
    QTRY_VERIFY(!g->PaintPending());
    const QColor yellow(0xFD, 0xE7, 0x25);
    EXPECT_EQ(CountPixels(g->Surface(), yellow), 0);
    const int orange = CountPixels(g->Surface(), ToQColor(DefaultFaceColors.Haut));
    EXPECT_GT(orange, 500);
    const QColor na = ToQColor(DefaultFaceColors.NA);
    // Below the overlay of times and angles, whose boxes take the brush the picture left.
    const QRect chart(0, 80, 400, 220);
    const int naBefore = CountPixels(g->Surface().copy(chart), na);
    EXPECT_GT(naBefore, 50);

    TPictureOptions byValue;
    byValue.ColorByValue = true;
    g->SetPictureOptions(byValue);
    EXPECT_TRUE(g->PaintPending());
    QTRY_VERIFY(!g->PaintPending());
    EXPECT_GT(CountPixels(g->Surface(), yellow), 20) << "W's top and the legend's top";
    EXPECT_EQ(CountPixels(g->Surface(), ToQColor(DefaultFaceColors.Haut)), 0);
    EXPECT_EQ(CountPixels(g->Surface().copy(chart), na), 0) << "the bars without a value";
    EXPECT_GT(CountPixels(g->Surface().copy(chart), ToQColor(NoValueColor)), naBefore / 4) << "their tops in grey";
}
