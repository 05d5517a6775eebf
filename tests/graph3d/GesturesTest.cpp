// The element under the pointer, wheel zoom and the keyboard. The texts that name an
// element are tested with the picture (tests/picture/ElementInfoTest.cpp).
#include "tests/graph3d/ChartFixture.h"

#include "picture/ElementInfo.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

// The chart's tooltip speaks of the values it draws.
TEST(Hover, TheTooltipSpeaksOfTheValuesDrawn)
{
    TElementValues values;
    values.Name = "Électronégativité";
    values.Values[8] = 3.98; // fluorine
    auto g = MakeChart(700, 450);
    g->SetElementValues(values);
    g->Redraw(g->Canvas(), false);
    const TTrapezeInfo* top = nullptr;
    for (const TTrapezeInfo* f : g->PaintedFaces())
        if (f->Kind == TFaceKind::Haut && (!top || f->Element == 8))
            top = f;
    ASSERT_NE(top, nullptr);
    const TPoint* s = top->ScreenPoints;
    EXPECT_EQ(g->TooltipAt((s[0].X + s[2].X) / 2, (s[0].Y + s[2].Y) / 2),
              ElementTooltip(top->Element, values));
}

TEST(Hover, TheFaceUnderAPixelIsTheOneThatPaintedIt)
{
    // The hit test follows the fill's own rule: over the painted picture, every pixel in
    // a face colour is named with a face of that colour (the nearest face wins where bars
    // overlap), and every background pixel with none. Outlines and symbols are black.
    const std::array<TColor, 5> fills = {DefaultFaceColors.Haut, DefaultFaceColors.Droite, DefaultFaceColors.Devant,
                                         DefaultFaceColors.NA, DefaultFaceColors.Bas};
    for (auto [theta, phi] : {std::pair{240, 300}, std::pair{45, 300}, std::pair{200, 120}}) {
        auto g = MakeChart(700, 450);
        g->SetTheta(theta);
        g->SetPhi(phi);
        g->Picture().CentreView();
        g->Redraw(g->Canvas(), false);
        const QImage img = g->Surface();
        const QRgb backgroundColor = ToQColor(g->Color()).rgb();
        int filled = 0, misnamed = 0, background = 0, backgroundHits = 0;
        // Every pixel below the overlay and inside the frame.
        for (int y = 70; y < 447; ++y)
            for (int x = 3; x < 697; ++x) {
                const QRgb px = img.pixel(x, y);
                const TTrapezeInfo* face = g->FaceAt(x, y);
                if (px == backgroundColor) {
                    ++background;
                    backgroundHits += face != nullptr;
                } else if (std::any_of(fills.begin(), fills.end(), [px](TColor c) { return ToQColor(c).rgb() == px; })) {
                    ++filled;
                    misnamed += !face || px != ToQColor(FaceColor(*face, DefaultFaceColors)).rgb();
                }
            }
        EXPECT_GT(filled, 1000) << theta << "/" << phi;
        EXPECT_EQ(misnamed, 0) << theta << "/" << phi;
        EXPECT_GT(background, 500) << theta << "/" << phi;
        EXPECT_EQ(backgroundHits, 0) << theta << "/" << phi;
    }
}

TEST(Hover, ATooltipNamesTheElementAfterARestButNotDuringADrag)
{
    auto g = MakeChart(700, 450);
    g->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g.get()));
    QTRY_VERIFY(!g->PaintedFaces().empty());
    // The nearest painted top face, at its centre.
    const TTrapezeInfo* top = nullptr;
    for (const TTrapezeInfo* f : g->PaintedFaces())
        if (f->Kind == TFaceKind::Haut)
            top = f;
    ASSERT_NE(top, nullptr);
    const TPoint* s = top->ScreenPoints;
    const QPoint at((s[0].X + s[2].X) / 2, (s[0].Y + s[2].Y) / 2);
    ASSERT_EQ(g->FaceAt(at.x(), at.y()), top);

    Move(g.get(), at.x(), at.y(), false);
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);
    EXPECT_EQ(QToolTip::text(), ElementTooltip(top->Element));

    QToolTip::hideText();
    g->SetMouseControl(mcRotate);
    Press(g.get(), at.x(), at.y());
    Move(g.get(), at.x() + 1, at.y());
    QTest::qWait(TGraph3D::HoverDelayMs + 200);
    EXPECT_FALSE(QToolTip::isVisible());
    Release(g.get(), at.x() + 1, at.y());

    // A menu opened over the chart keeps the pointer without a leave: no tip over it.
    QMenu menu(g.get());
    menu.addAction(QStringLiteral("Fond"));
    menu.popup(g->mapToGlobal(at));
    QTRY_VERIFY(QApplication::activePopupWidget() == &menu);
    Move(g.get(), at.x(), at.y(), false);
    QTest::qWait(TGraph3D::HoverDelayMs + 200);
    EXPECT_FALSE(QToolTip::isVisible());
    menu.close();

    // The background names nothing.
    EXPECT_TRUE(g->TooltipAt(2, 448).isEmpty());
}

TEST(Wheel, NotchesZoomBothAxesClampedAndRedrawOnce)
{
    auto g = MakeChart(700, 450);
    int afterDraw = 0;
    g->SetAfterDraw([&](TGraph3D*) { ++afterDraw; });
    Wheel(g.get(), 120);
    EXPECT_FLOAT_EQ(g->ZoomX(), 0.85f * 1.1f);
    EXPECT_FLOAT_EQ(g->ZoomY(), 0.65f * 1.1f);
    EXPECT_EQ(afterDraw, 1);
    EXPECT_EQ(g->Project(g->Picture().Centre()), (TPoint{350, 225}));
    Wheel(g.get(), -120);
    EXPECT_FLOAT_EQ(g->ZoomX(), 0.85f);
    EXPECT_EQ(afterDraw, 2);
    // A touchpad's small steps add up: three of 40 make one notch.
    Wheel(g.get(), 40);
    Wheel(g.get(), 40);
    EXPECT_EQ(afterDraw, 2);
    Wheel(g.get(), 40);
    EXPECT_EQ(afterDraw, 3);
    EXPECT_FLOAT_EQ(g->ZoomX(), 0.85f * 1.1f);
    for (int i = 0; i < 40; ++i)
        Wheel(g.get(), 120);
    EXPECT_EQ(g->ZoomX(), 3.0f);
    EXPECT_EQ(g->ZoomY(), 3.0f);
    Wheel(g.get(), -120 * 80);
    EXPECT_EQ(g->ZoomX(), 0.1f);
    EXPECT_EQ(g->ZoomY(), 0.1f);
}

TEST(Keys, TurnZoomAndCentreLikeTheMouse)
{
    auto g = MakeChart(700, 450);
    int afterDraw = 0;
    g->SetAfterDraw([&](TGraph3D*) { ++afterDraw; });
    EXPECT_EQ(g->focusPolicy(), Qt::StrongFocus);
    struct Case {
        Qt::Key key;
        int theta, phi;
    } cases[] = {{Qt::Key_Right, 235, 300}, {Qt::Key_Left, 240, 300}, {Qt::Key_Down, 240, 305}, {Qt::Key_Up, 240, 300}};
    for (const Case& c : cases) {
        const int before = afterDraw;
        QTest::keyClick(g.get(), c.key);
        EXPECT_EQ(g->Theta(), c.theta);
        EXPECT_EQ(g->Phi(), c.phi);
        EXPECT_EQ(afterDraw, before + 1);
    }
    QTest::keyClick(g.get(), Qt::Key_Plus);
    EXPECT_FLOAT_EQ(g->ZoomX(), 0.85f * 1.1f);
    QTest::keyClick(g.get(), Qt::Key_Minus);
    EXPECT_FLOAT_EQ(g->ZoomX(), 0.85f);
    g->SetPanOffset({30, 30});
    QTest::keyClick(g.get(), Qt::Key_Home);
    EXPECT_EQ(g->PanOffset(), (TPoint{0, 0}));
    EXPECT_EQ(g->Project(g->Picture().Centre()), (TPoint{350, 225}));
    EXPECT_EQ(afterDraw, 7);
}

// What only the drags did before: Shift and an arrow pans the way the arrow points, Ctrl,
// Shift and an arrow zooms one axis; each redraws once. The arrows alone still turn, and
// Ctrl and an arrow still walks the table.
TEST(Keys, PanAndStretchLikeTheirDrags)
{
    auto g = MakeChart(700, 450);
    int afterDraw = 0;
    g->SetAfterDraw([&](TGraph3D*) { ++afterDraw; });
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        TPoint pan;
        float zoomX, zoomY;
    } cases[] = {
        {Qt::Key_Right, shift, {10, 0}, 0.85f, 0.65f},
        {Qt::Key_Down, shift, {10, 10}, 0.85f, 0.65f},
        {Qt::Key_Left, shift, {0, 10}, 0.85f, 0.65f},
        {Qt::Key_Up, shift, {0, 0}, 0.85f, 0.65f},
        {Qt::Key_Right, ctrlShift, {0, 0}, 0.85f * 1.1f, 0.65f},
        {Qt::Key_Left, ctrlShift, {0, 0}, 0.85f * 1.1f / 1.1f, 0.65f},
        {Qt::Key_Up, ctrlShift, {0, 0}, 0.85f, 0.65f * 1.1f},
        {Qt::Key_Down, ctrlShift, {0, 0}, 0.85f, 0.65f * 1.1f / 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.modifiers);
        const int before = afterDraw;
        const TPoint centre = g->Project(g->Picture().Centre());
        QTest::keyClick(g.get(), c.key, c.modifiers);
        EXPECT_EQ(g->PanOffset(), c.pan);
        EXPECT_FLOAT_EQ(g->ZoomX(), c.zoomX);
        EXPECT_FLOAT_EQ(g->ZoomY(), c.zoomY);
        EXPECT_EQ(g->Theta(), 240);
        EXPECT_EQ(g->Phi(), 300);
        EXPECT_EQ(g->CurrentElement(), -1);
        EXPECT_EQ(afterDraw, before + 1);
        if (c.modifiers == shift) {
            // The picture itself moves by the pan's step.
            const TPoint moved = g->Project(g->Picture().Centre());
            EXPECT_EQ(std::abs(moved.X - centre.X) + std::abs(moved.Y - centre.Y), TGraph3D::KeyPanPixels);
        }
    }
    // A stretch centres the view again, as the zoom drag does.
    g->SetPanOffset({30, 0});
    QTest::keyClick(g.get(), Qt::Key_Up, ctrlShift);
    EXPECT_EQ(g->PanOffset(), (TPoint{0, 0}));
    // Clamped as the drag is.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(g.get(), Qt::Key_Right, ctrlShift);
    EXPECT_FLOAT_EQ(g->ZoomX(), 3.0f);
}
