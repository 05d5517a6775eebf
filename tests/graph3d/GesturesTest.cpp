// The element under the pointer, wheel zoom and the keyboard.
#include "tests/graph3d/ChartFixture.h"

#include "graph3d/ElementInfo.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

TEST(ElementInfo, FrenchNumbersAndTooltips)
{
    // French groups thousands with a narrow no-break space, U+202F.
    struct Case {
        double value;
        int decimals;
        const char* text;
    } numbers[] = {{5930, 0, "5\u202F930"},          {5656.85, 2, "5\u202F656,85"}, {20.4, 1, "20,4"},
                   {-252.75, 2, "-252,75"},          {1234567.5, 1, "1\u202F234\u202F567,5"},
                   {-1000.5, 1, "-1\u202F000,5"},    {999, 0, "999"},                {999.996, 2, "1\u202F000,00"},
                   {-0.001, 2, "0,00"},              {0, 0, "0"}};
    for (const Case& c : numbers)
        EXPECT_EQ(FrenchNumber(c.value, c.decimals).toStdString(), c.text);

    EXPECT_EQ(ElementTooltip(73).toStdString(),
              "Tungstène (W), numéro atomique 74\nTempérature d'ébullition : 5\u202F930 K (5\u202F656,85 °C)");
    EXPECT_EQ(ElementTooltip(0).toStdString(),
              "Hydrogène (H), numéro atomique 1\nTempérature d'ébullition : 20,4 K (-252,75 °C)");
    EXPECT_EQ(ElementTooltip(95).toStdString(), "Curium (Cm), numéro atomique 96\nTempérature d'ébullition inconnue");
    EXPECT_TRUE(ElementTooltip(-1).isEmpty());
    EXPECT_TRUE(ElementTooltip(103).isEmpty());
}

// Any property's value, named, in French, with its unit; a temperature in degrees
// Celsius too; a year as a year; a value that stands for a text gives the text, a value
// with a note the note; the data set's placeholder says it is no measurement.
TEST(ElementInfo, TooltipsOfAnyProperty)
{
    const auto values = [](const char* name, const char* unit, TValueKind kind, std::optional<double> value) {
        TElementValues v;
        v.Name = name;
        v.Unit = unit;
        v.Kind = kind;
        v.Values[8] = value; // fluorine
        return v;
    };
    TElementValues discovery = values("Année de découverte", "", TValueKind::Year, 0);
    discovery.ZeroText = "connu depuis l'Antiquité";
    TElementValues noAnion = values("Affinité électronique", "eV", TValueKind::Number, 0);
    noAnion.ZeroNote = "anion instable";
    TElementValues placeholder = values("Rayon de van der Waals", "Å", TValueKind::Number, std::nullopt);
    placeholder.Unmeasured[8] = true;
    const struct {
        TElementValues Values;
        const char* Line; // the second line of fluorine's tooltip
    } cases[] = {
        {values("Électronégativité", "", TValueKind::Number, 3.98), "Électronégativité : 3,98"},
        {values("Température de fusion", "K", TValueKind::Kelvin, 3695),
         "Température de fusion : 3\u202F695 K (3\u202F421,85 °C)"},
        {values("Température de fusion", "K", TValueKind::Kelvin, 14.01),
         "Température de fusion : 14,01 K (-259,14 °C)"},
        {values("Masse atomique", "u", TValueKind::Number, 18.9984032), "Masse atomique : 18,9984032 u"},
        {values("Affinité électronique", "eV", TValueKind::Number, -0.07), "Affinité électronique : -0,07 eV"},
        {values("Année de découverte", "", TValueKind::Year, 1886), "Année de découverte : 1886"},
        {discovery, "Année de découverte : connu depuis l'Antiquité"},
        {values("Rayon covalent", "Å", TValueKind::Number, std::nullopt), "Rayon covalent : valeur inconnue"},
        {values("Masse atomique", "u", TValueKind::Number, 0), "Masse atomique : 0 u"}, // 0 is a number here
        {noAnion, "Affinité électronique : 0 eV (anion instable)"},
        {placeholder, "Rayon de van der Waals : valeur inconnue (pas de mesure dans les données)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ElementTooltip(8, c.Values).toStdString(), std::string("Fluor (F), numéro atomique 9\n") + c.Line);
    EXPECT_TRUE(ElementTooltip(103, cases[0].Values).isEmpty());
    // A screen reader hears the same value on one line, with a true minus sign.
    EXPECT_EQ(ElementSpokenName(8, cases[0].Values).toStdString(), "Fluor (F), numéro atomique 9, Électronégativité : 3,98");
    EXPECT_EQ(ElementSpokenName(8, cases[4].Values).toStdString(),
              "Fluor (F), numéro atomique 9, Affinité électronique : \u22120,07 eV");
    EXPECT_EQ(ElementSpokenName(8, discovery).toStdString(),
              "Fluor (F), numéro atomique 9, Année de découverte : connu depuis l'Antiquité");
    EXPECT_EQ(ElementSpokenName(8, placeholder).toStdString(),
              "Fluor (F), numéro atomique 9, Rayon de van der Waals : valeur inconnue (pas de mesure dans les données)");

    // The chart's tooltip speaks of the values it draws.
    auto g = MakeChart(700, 450);
    g->SetElementValues(cases[0].Values);
    g->Redraw(g->Canvas(), false);
    const TTrapezeInfo* top = nullptr;
    for (const TTrapezeInfo* f : g->PaintedFaces())
        if (f->Kind == TFaceKind::Haut && (!top || f->Element == 8))
            top = f;
    ASSERT_NE(top, nullptr);
    const TPoint* s = top->ScreenPoints;
    EXPECT_EQ(g->TooltipAt((s[0].X + s[2].X) / 2, (s[0].Y + s[2].Y) / 2),
              ElementTooltip(top->Element, cases[0].Values));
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
        g->CentreView();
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
                    misnamed += !face || px != ToQColor(TGraph3D::FaceColor(*face, DefaultFaceColors)).rgb();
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
    EXPECT_EQ(g->Project(g->Centre()), (TPoint{350, 225}));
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
    EXPECT_EQ(g->Project(g->Centre()), (TPoint{350, 225}));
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
        const TPoint centre = g->Project(g->Centre());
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
            const TPoint moved = g->Project(g->Centre());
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
