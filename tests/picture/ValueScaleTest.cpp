// The value scale: the values on the bars' own scale, round steps for any range, a grid
// on the two back walls at the heights the bars reach, and labels that lie clear of
// every face and inside the picture.
#include "tests/picture/PictureFixture.h"

#include "picture/BarScene.h"
#include "picture/ColorByValue.h"

#include "picture/ValuesDrawn.h"

#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {
constexpr int Tungsten = 73; // W, the highest boiling temperature

// The views of the graph window's four compass buttons, at their angle and from lower.
struct TView {
    int Theta, Phi;
};
constexpr TView CompassViews[] = {{45, 300}, {135, 300}, {225, 300}, {315, 300},
                                  {45, 330}, {135, 330}, {225, 330}, {315, 330}};
// Views in which the picture's edge pushes labels back over the scene, among bars.
constexpr TView CrowdedViews[] = {{240, 300}, {240, 320}, {165, 300}, {345, 300}};

std::vector<TCanvasOp> Recorded(TPicture& g, int w, int h)
{
    TBitmap bmp(w, h);
    bmp.Canvas()->SetRecording(true);
    g.Draw(bmp.Canvas());
    return bmp.Canvas()->Ops();
}

TPictureOptions WithScale(bool celsius = false)
{
    TPictureOptions o;
    o.ValueScale = true;
    o.Celsius = celsius;
    return o;
}

bool IsScaleLabel(const TCanvasOp& op)
{
    return op.Kind == TCanvasOp::TextOut && (op.Text.endsWith(" K") || op.Text.endsWith(QStringLiteral(" °C")));
}
} // namespace

TEST(ValuesDrawn, BoilingTemperaturesOnTheBarsOwnScale)
{
    NormalizeHeights();
    const TValuesDrawn& v = BoilingValuesDrawn();
    EXPECT_EQ(v.Unit, "K");
    EXPECT_EQ(v.Kind, TValueKind::Kelvin);
    ASSERT_EQ(v.Values.size(), size_t(ElementCount));
    int without = 0;
    for (int i = 0; i < ElementCount; ++i) {
        if (!v.Values[i]) {
            ++without;
            EXPECT_EQ(BoilingPoints[i], 0) << i;
            continue;
        }
        // A line at a value stands exactly where a bar of that value ends.
        EXPECT_EQ(*v.Values[i], BoilingPoints[i]) << i;
        EXPECT_EQ(ValueZ(v, *v.Values[i]), BarTop(ElementHeights[i])) << i;
    }
    EXPECT_EQ(without, 8);
    EXPECT_EQ(ValueZ(v, 0), BarTop(1)) << "0 K: where the bars without a value end";
    EXPECT_EQ(ValueFraction(v, BoilingPoints[Tungsten]), 1.0);
    EXPECT_EQ(ValueFraction(v, 0), 0.0);
}

TEST(ValuesDrawn, RoundStepsForAnyRange)
{
    const struct {
        double Range;
        double Step;
    } cases[] = {
        {5930, 1000}, {8000, 1000}, {8001, 2000}, {1, 0.2}, {25, 5}, {100, 20}, {0.03, 0.005},
        {7e6, 1e6},   {3, 0.5},     {0, 0},       {-1, 0},  {std::numeric_limits<double>::infinity(), 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        const double step = RoundStep(c.Range, 8);
        EXPECT_NEAR(step, c.Step, c.Step * 1e-12) << c.Range;
        if (step > 0) {
            const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
            EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                        std::abs(mantissa - 5) < 1e-9)
                << c.Range << ": " << step;
            EXPECT_LE(c.Range / step, 8 + 1e-9) << c.Range;
        }
    }
}

TEST(ValuesDrawn, TicksInTheUnitShown)
{
    const auto labels = [](const std::vector<TScaleTick>& ticks) {
        QStringList l;
        for (const TScaleTick& t : ticks)
            l << t.Label;
        return l.join(QLatin1Char('|')).replace(QChar(0x202F), QLatin1Char('_'));
    };
    const TValuesDrawn& boiling = BoilingValuesDrawn();
    const auto kelvin = ScaleTicks(boiling, false);
    EXPECT_EQ(labels(kelvin), QStringLiteral("0 K|1_000 K|2_000 K|3_000 K|4_000 K|5_000 K"));
    for (size_t i = 0; i < kelvin.size(); ++i)
        EXPECT_EQ(kelvin[i].Value, 1000.0 * double(i));
    // In degrees Celsius the lines move to round Celsius values: 0 °C is 273.15 K.
    const auto celsius = ScaleTicks(boiling, true);
    EXPECT_EQ(labels(celsius), QStringLiteral("0 °C|1_000 °C|2_000 °C|3_000 °C|4_000 °C|5_000 °C"));
    for (size_t i = 0; i < celsius.size(); ++i)
        EXPECT_NEAR(celsius[i].Value, 1000.0 * double(i) + 273.15, 1e-9);

    // Other values, on the scale their heights were made on: a negative low end, decimals
    // as the step needs them, a unit that has no Celsius form, a number without a unit,
    // years as years, and a temperature that has one.
    const struct {
        const char* Unit;
        TValueKind Kind;
        THeightScale Scale;
        std::vector<double> Values;
        bool Celsius;
        const char* Labels;
    } cases[] = {
        {"eV", TValueKind::Number, THeightScale::Span, {12.2, -3.5, 1}, true,
         "-2 eV|0 eV|2 eV|4 eV|6 eV|8 eV|10 eV|12 eV"},
        {"Å", TValueKind::Number, THeightScale::Span, {0.3, 1.5}, false, "0,4 Å|0,6 Å|0,8 Å|1,0 Å|1,2 Å|1,4 Å"},
        {"", TValueKind::Number, THeightScale::FromZero, {0.7, 3.98}, false, "0,0|0,5|1,0|1,5|2,0|2,5|3,0|3,5"},
        {"", TValueKind::Year, THeightScale::Span, {1766, 1886, 1808}, false, "1780|1800|1820|1840|1860|1880"},
        {"", TValueKind::Year, THeightScale::Span, {1669, 1994}, false, "1700|1750|1800|1850|1900|1950"},
        {"K", TValueKind::Kelvin, THeightScale::FromZero, {14.01, 3695}, true,
         "0 °C|500 °C|1_000 °C|1_500 °C|2_000 °C|2_500 °C|3_000 °C"},
        {"K", TValueKind::Kelvin, THeightScale::FromZero, {14.01, 3695}, false,
         "0 K|500 K|1_000 K|1_500 K|2_000 K|2_500 K|3_000 K|3_500 K"},
        {"Å", TValueKind::Number, THeightScale::Span, {1.5, 1.5}, false, ""}, // no range: no line
    };
    for (const auto& c : cases) {
        TElementValues v;
        v.Unit = c.Unit;
        v.Kind = c.Kind;
        v.Scale = c.Scale;
        for (size_t i = 0; i < c.Values.size(); ++i)
            v.Values[i] = c.Values[i];
        EXPECT_EQ(labels(ScaleTicks(TValuesDrawn(v), c.Celsius)), QString::fromUtf8(c.Labels)) << c.Labels;
    }
}

// The ends of the scale are those the heights were made with, so that a line at a value
// stands where a bar of that value ends; a value that stands for a text is at the low end.
TEST(ValuesDrawn, EndsAsTheHeightsWereMade)
{
    TElementValues years;
    years.Kind = TValueKind::Year;
    years.Scale = THeightScale::Span;
    years.ZeroText = "connu depuis l'Antiquité";
    years.Values[0] = 1766;
    years.Values[5] = 0; // antiquity
    years.Values[6] = 1772;
    years.Values[8] = 1886;
    years.Heights = ScaleHeights(years);
    TElementValues affinity;
    affinity.Scale = THeightScale::Span;
    affinity.Values[0] = 0.75;
    affinity.Values[6] = -0.07;
    affinity.Values[8] = 3.4;
    affinity.Heights = ScaleHeights(affinity);
    TElementValues masses; // from zero, far above it
    masses.Values[0] = 1.008;
    masses.Values[8] = 18.998;
    masses.Heights = ScaleHeights(masses);
    for (const TElementValues* v : {&years, &affinity, &masses}) {
        const TValuesDrawn drawn(*v);
        for (int i = 0; i < ElementCount; ++i) {
            if (const std::optional<double> value = v->OnScale(i)) {
                EXPECT_DOUBLE_EQ(ValueZ(drawn, *value), BarTop(v->Heights[i])) << i;
                EXPECT_DOUBLE_EQ(*drawn.Fraction(i), (v->Heights[i] - 1) / 100) << i;
            } else {
                EXPECT_EQ(v->Heights[i], 1) << i;
                EXPECT_EQ(drawn.Fraction(i), v->Values[i] ? std::optional<double>(0) : std::nullopt) << i;
            }
        }
    }
    EXPECT_EQ(TValuesDrawn(years).Low, 1766);
    EXPECT_EQ(TValuesDrawn(masses).Low, 0);
}

// In each compass view every line runs from one back wall's outer edge through their
// shared corner to the other's, at the height a bar of its value reaches, before the
// bars; the back walls are those on the far side from the eye.
TEST(ValueScale, GridOnTheBackWallsAtTheBarsHeights)
{
    const struct {
        int Theta;
        double FarX, FarY; // the corner of the two back walls
    } cases[] = {{45, 0, 0}, {135, 100, 0}, {225, 100, 50}, {315, 0, 50}};
    for (const auto& c : cases) {
        for (bool celsius : {false, true}) {
            auto g = MakePicture();
            ShowView(*g, c.Theta, 300);
            g->SetOptions(WithScale(celsius));
            g->UpdateGeometry();
            const auto ops = Recorded(*g, 700, 450);
            const auto firstPolygon = std::find_if(ops.begin(), ops.end(),
                                                   [](const TCanvasOp& op) { return op.Kind == TCanvasOp::Polygon; });
            const double nearX = 100 - c.FarX, nearY = 50 - c.FarY;
            const auto ticks = ScaleTicks(g->Values(), celsius);
            ASSERT_EQ(ticks.size(), 6u);
            for (const TScaleTick& tick : ticks) {
                const double z = ValueZ(g->Values(), tick.Value);
                const TPoint expected[3] = {g->Project(MakePoint3D(nearX, c.FarY, z)),
                                            g->Project(MakePoint3D(c.FarX, c.FarY, z)),
                                            g->Project(MakePoint3D(c.FarX, nearY, z))};
                bool found = false;
                for (auto it = ops.begin(); it + 2 < firstPolygon && !found; ++it)
                    found = it[0].Kind == TCanvasOp::MoveTo && it[1].Kind == TCanvasOp::LineTo &&
                            it[2].Kind == TCanvasOp::LineTo && it[0].Points[0] == expected[0] &&
                            it[1].Points[0] == expected[1] && it[2].Points[0] == expected[2];
                EXPECT_TRUE(found) << c.Theta << " " << tick.Label.toStdString();
            }
            const long labels = std::count_if(ops.begin(), firstPolygon, IsScaleLabel);
            EXPECT_EQ(labels, 6) << c.Theta << ": every line labelled, before the bars";
            EXPECT_EQ(std::count_if(firstPolygon, ops.end(), IsScaleLabel), 0) << c.Theta;
        }
    }
}

// Each label lies where the same view without the scale has no pixel of any face, and
// every text of the picture (labels and symbols) lies inside it, in the compass views
// and in views where the labels must find room among the bars, at the window's chart
// size and at others.
TEST(ValueScale, LabelsClearOfTheFacesAndInsideThePicture)
{
    const QSize sizes[] = {{700, 450}, {500, 350}, {1400, 900}};
    std::vector<TView> views(std::begin(CompassViews), std::end(CompassViews));
    views.insert(views.end(), std::begin(CrowdedViews), std::end(CrowdedViews));
    for (const QSize size : sizes) {
        for (const TView view : views) {
            for (bool celsius : {false, true}) {
                const std::string what = std::to_string(size.width()) + "x" + std::to_string(size.height()) +
                                         " theta " + std::to_string(view.Theta) + " phi " +
                                         std::to_string(view.Phi) + (celsius ? " °C" : " K");
                auto g = MakePicture(size.width(), size.height());
                ShowView(*g, view.Theta, view.Phi);
                TBitmap plain(size.width(), size.height());
                g->Draw(plain.Canvas());
                plain.Canvas()->EndPaint();
                const QImage& faces = plain.Image();
                const QRgb background = faces.pixel(size.width() / 2, 2);

                g->SetOptions(WithScale(celsius));
                TBitmap bmp(size.width(), size.height());
                bmp.Canvas()->SetRecording(true);
                g->Draw(bmp.Canvas());
                const QFontMetrics metrics(bmp.Canvas()->Font().QtFont());
                int labels = 0;
                for (const TCanvasOp& op : bmp.Canvas()->Ops()) {
                    if (op.Kind != TCanvasOp::TextOut)
                        continue;
                    const QRect box(op.Points[0].X, op.Points[0].Y, metrics.horizontalAdvance(op.Text),
                                    metrics.height());
                    EXPECT_TRUE(QRect(0, 0, size.width(), size.height()).contains(box))
                        << what << ": " << op.Text.toStdString();
                    if (!IsScaleLabel(op))
                        continue;
                    ++labels;
                    long covered = 0;
                    for (int y = box.top(); y <= box.bottom(); ++y)
                        for (int x = box.left(); x <= box.right(); ++x)
                            covered += faces.pixel(x, y) != background;
                    EXPECT_EQ(covered, 0) << what << ": " << op.Text.toStdString();
                }
                EXPECT_EQ(labels, 6) << what;
            }
        }
    }
}

// With the legend of the colours by value at the right edge, each label still names its
// own line: level with one of the line's points and beside it, clear of the walls and of
// every face, not over the legend, inside the picture; a label with no such place is
// left out. Fitted, the view leaves room for all of them.
TEST(ValueScale, WithTheLegendEachLabelBesideItsLine)
{
    const struct {
        int W, H;
        TView View;
        bool Fit;
    } cases[] = {
        {700, 450, {240, 300}, false}, {700, 450, {135, 300}, false}, {1400, 900, {240, 300}, false},
        {1400, 900, {45, 330}, false}, {700, 450, {240, 300}, true},  {700, 450, {45, 300}, true},
        {700, 450, {225, 330}, true},  {500, 350, {315, 300}, true},
    };
    for (const auto& c : cases) {
        for (bool celsius : {false, true}) {
            const std::string what = std::to_string(c.W) + "x" + std::to_string(c.H) + " theta " +
                                     std::to_string(c.View.Theta) + " phi " + std::to_string(c.View.Phi) +
                                     (c.Fit ? " fitted" : "") + (celsius ? " °C" : " K");
            auto g = MakePicture(c.W, c.H);
            ShowView(*g, c.View.Theta, c.View.Phi);
            TPictureOptions o = WithScale(celsius);
            o.ColorByValue = true;
            o.Fit = c.Fit;
            g->SetOptions(o);
            const auto ops = Recorded(*g, c.W, c.H);
            // The same view without the scale, for the faces' pixels.
            o.ValueScale = o.Fit = false;
            g->SetOptions(o);
            TBitmap plain(c.W, c.H);
            g->Draw(plain.Canvas());
            plain.Canvas()->EndPaint();
            const QImage& faces = plain.Image();
            const QRgb background = faces.pixel(c.W / 2, 2);

            const TFont font;
            const QFontMetrics metrics(font.QtFont());
            const TRect legend = LegendBounds(*g, font);
            ASSERT_GT(legend.Right, legend.Left) << what;
            const auto ticks = ScaleTicks(g->Values(), celsius);
            const auto firstPolygon = std::find_if(ops.begin(), ops.end(),
                                                   [](const TCanvasOp& op) { return op.Kind == TCanvasOp::Polygon; });
            // The lines' points: the back walls' outer edges and their corner, at the value.
            const double farX = g->Camera().Eye().X > g->Centre().X ? 0 : 100, farY = g->Camera().Eye().Y > g->Centre().Y ? 0 : 50;
            const auto pointsOf = [&](const TScaleTick& tick) {
                const double z = ValueZ(g->Values(), tick.Value);
                return std::array<TPoint, 3>{g->Project(MakePoint3D(100 - farX, farY, z)),
                                             g->Project(MakePoint3D(farX, farY, z)),
                                             g->Project(MakePoint3D(farX, 50 - farY, z))};
            };
            int labels = 0;
            for (auto it = ops.begin(); it != firstPolygon; ++it) {
                if (!IsScaleLabel(*it))
                    continue;
                ++labels;
                const std::string label = what + ": " + it->Text.toStdString();
                const auto tick = std::find_if(ticks.begin(), ticks.end(),
                                               [&](const TScaleTick& t) { return t.Label == it->Text; });
                ASSERT_NE(tick, ticks.end()) << label;
                const QRect box(it->Points[0].X, it->Points[0].Y, metrics.horizontalAdvance(it->Text),
                                metrics.height());
                EXPECT_TRUE(QRect(0, 0, c.W, c.H).contains(box)) << label;
                EXPECT_FALSE(box.intersects(QRect(legend.Left, legend.Top, legend.Right - legend.Left,
                                                  legend.Bottom - legend.Top)))
                    << label;
                // Beside a point of its own line: at its height (the box's middle within a
                // pixel of it), a few pixels off the box's near side, outside the box.
                bool beside = false;
                for (const TPoint& p : pointsOf(*tick)) {
                    const double middle = box.top() + metrics.height() / 2.0;
                    const int off = p.X > box.right() ? p.X - box.right() : box.left() - p.X;
                    beside = beside || (std::abs(middle - p.Y) <= 1.5 && off >= 1 && off <= 6);
                }
                EXPECT_TRUE(beside) << label << " at " << box.left() << "," << box.top();
                long covered = 0;
                for (int y = box.top(); y <= box.bottom(); ++y)
                    for (int x = box.left(); x <= box.right(); ++x)
                        covered += faces.pixel(x, y) != background;
                EXPECT_EQ(covered, 0) << label;
            }
            if (c.Fit) {
                EXPECT_EQ(labels, int(ticks.size())) << what << ": fitted, every line labelled";
            }
        }
    }
}

