// Colours by value: tops and walls on the viridis map in the order of their values, the
// bars without a value in a neutral grey and a value of its own (antiquity) in a colour
// outside the map, and the legend, titled and naming both, inside the picture.
#include "tests/picture/PictureFixture.h"

#include "picture/BarScene.h"
#include "picture/ColorByValue.h"

#include "picture/ColorMap.h"
#include "picture/ColorMapPoints.h"
#include "picture/ValuesDrawn.h"

#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {
constexpr int Helium = 1;    // the lowest boiling temperature
constexpr int Tungsten = 73; // the highest

// Luma of a colour (Rec. 709 weights on the stored levels): the lightness a perceptual
// map raises evenly from its low end to its high end.
double Luma(TColor c) { return 0.2126 * RedOf(c) + 0.7152 * GreenOf(c) + 0.0722 * BlueOf(c); }

TPictureOptions ByValue(bool celsius = false)
{
    TPictureOptions o;
    o.ColorByValue = true;
    o.Celsius = celsius;
    return o;
}

// The fill of every painted face by element and kind, read from a recording of the full
// redraw: the faces' polygons come first and in the order of PaintedFaces.
std::map<std::pair<int, TFaceKind>, TColor> FaceFills(TPicture& g, const std::vector<TCanvasOp>& ops)
{
    std::map<std::pair<int, TFaceKind>, TColor> fills;
    size_t k = 0;
    for (const TCanvasOp& op : ops) {
        if (op.Kind != TCanvasOp::Polygon || k >= g.PaintedFaces().size())
            continue;
        const TTrapezeInfo* f = g.PaintedFaces()[k++];
        fills[{f->Element, f->Kind}] = op.BrushColor;
    }
    return fills;
}
} // namespace

TEST(ColorByValue, TopsFollowTheValuesOnTheMapWallsDarker)
{
    // From above every top is painted; from the default view the walls too.
    for (const auto& [theta, phi] : {std::pair{90, 270}, std::pair{240, 300}}) {
        auto g = MakePicture();
        g->SetFaceColors(TestFaceColors);
        ShowView(*g, theta, phi);
        g->SetOptions(ByValue());
        TBitmap bmp(700, 450);
        bmp.Canvas()->SetRecording(true);
        g->Draw(bmp.Canvas());
        const auto fills = FaceFills(*g, bmp.Canvas()->Ops());

        std::vector<std::pair<double, TColor>> tops; // value, colour
        for (int i = 0; i < ElementCount; ++i) {
            const auto top = fills.find({i, TFaceKind::Haut});
            if (BoilingPoints[i] == 0) {
                // Without a value: the neutral grey, not the N/A swatch's red of the plain
                // picture, which would outshine the map's brightest colour.
                for (const auto& [key, colour] : fills) {
                    if (key.first != i)
                        continue;
                    EXPECT_NE(colour, TestFaceColors.NA) << i;
                    if (key.second == TFaceKind::Haut) {
                        EXPECT_EQ(colour, NoValueColor) << i;
                    }
                    EXPECT_TRUE(RedOf(colour) == GreenOf(colour) && GreenOf(colour) == BlueOf(colour)) << i;
                }
                continue;
            }
            if (top == fills.end())
                continue;
            tops.push_back({BoilingPoints[i], top->second});
            for (TFaceKind wall : {TFaceKind::Devant, TFaceKind::Derriere, TFaceKind::Droite, TFaceKind::Gauche}) {
                const auto w = fills.find({i, wall});
                if (w == fills.end())
                    continue;
                const TColor t = top->second, c = w->second;
                EXPECT_TRUE(RedOf(c) <= RedOf(t) && GreenOf(c) <= GreenOf(t) && BlueOf(c) <= BlueOf(t) &&
                            Luma(c) < Luma(t))
                    << i << ": a wall is a darker shade of its top";
            }
        }
        if (phi == 270) {
            EXPECT_EQ(tops.size(), 95u) << "every top with a value is seen from above";
        }
        ASSERT_GT(tops.size(), 50u);
        std::sort(tops.begin(), tops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 1; i < tops.size(); ++i) {
            EXPECT_GE(Luma(tops[i].second), Luma(tops[i - 1].second)) << tops[i].first;
            // Values 1 % of the scale apart are told apart.
            if (tops[i].first - tops[i - 1].first > 0.01 * BoilingPoints[Tungsten]) {
                EXPECT_GT(Luma(tops[i].second), Luma(tops[i - 1].second)) << tops[i].first;
            }
        }
        // The map's ends: viridis's violet at 0 K (He at 4.2 K lies just above it), its
        // yellow at the highest value.
        if (phi == 270) {
            const TColor he = fills.at({Helium, TFaceKind::Haut});
            EXPECT_NEAR(RedOf(he), 0x44, 1);
            EXPECT_NEAR(GreenOf(he), 0x01, 1);
            EXPECT_NEAR(BlueOf(he), 0x54, 1);
            EXPECT_EQ(fills.at({Tungsten, TFaceKind::Haut}), RGBColor(0xFD, 0xE7, 0x25));
        }
    }
}

// At the right edge of the picture: the title that names the property and its unit, the
// colour bar from the map's violet at the bottom to its yellow at the top, a labelled tick
// at every round value in the unit asked for, below it the grey of the elements without a
// value named "sans valeur", and everything inside the picture.
TEST(ColorByValue, LegendAtTheRightEdgeInsideThePicture)
{
    const QSize sizes[] = {{700, 450}, {320, 200}, {1400, 900}};
    for (const QSize size : sizes) {
        for (bool celsius : {false, true}) {
            const std::string what = std::to_string(size.width()) + (celsius ? " °C" : " K");
            auto g = MakePicture(size.width(), size.height());
            g->SetOptions(ByValue(celsius));
            TBitmap bmp(size.width(), size.height());
            bmp.Canvas()->SetRecording(true);
            g->Draw(bmp.Canvas());
            bmp.Canvas()->EndPaint();
            const auto& ops = bmp.Canvas()->Ops();
            const TRect bounds = LegendBounds(*g, bmp.Canvas()->Font());
            const QRect legend(bounds.Left, bounds.Top, bounds.Right - bounds.Left, bounds.Bottom - bounds.Top);
            const QRect picture(0, 0, size.width(), size.height());
            ASSERT_FALSE(legend.isEmpty()) << what;
            EXPECT_TRUE(picture.contains(legend)) << what;
            EXPECT_GE(legend.right(), size.width() - 12) << what << ": at the right edge";

            // Everything after the faces is the legend's and lies within its bounds.
            size_t after = 0;
            for (size_t i = 0; i < ops.size(); ++i)
                if (ops[i].Kind == TCanvasOp::Polygon && ops[i].BrushStyle == TBrushStyle::bsSolid)
                    after = i + 1;
            const QFontMetrics metrics(bmp.Canvas()->Font().QtFont());
            const QString unit = celsius ? QStringLiteral(" °C") : QStringLiteral(" K");
            QStringList labels, title;
            QRect titleBox, labelsBox, grey, noValue, bar;
            int lastY = std::numeric_limits<int>::max();
            for (size_t i = after; i < ops.size(); ++i) {
                const TCanvasOp& op = ops[i];
                QRect box(op.Points[0].X, op.Points[0].Y, 1, 1);
                if (op.Kind == TCanvasOp::TextOut) {
                    box.setSize({metrics.horizontalAdvance(op.Text), metrics.height()});
                    if (op.Text.endsWith(unit)) {
                        labels << op.Text;
                        EXPECT_LT(op.Points[0].Y, lastY) << what << ": higher values higher up";
                        lastY = op.Points[0].Y;
                        labelsBox |= box;
                    } else if (op.Text == QStringLiteral("sans valeur")) {
                        noValue = box;
                    } else {
                        title << op.Text;
                        titleBox |= box;
                    }
                } else if (op.Kind == TCanvasOp::FillRect) {
                    box = QRect(QPoint(op.Points[0].X, op.Points[0].Y), QPoint(op.Points[1].X - 1, op.Points[1].Y - 1));
                    if (op.BrushColor == NoValueColor)
                        grey = box;
                    if (box.height() == 1) // a row of the colour bar
                        bar |= box;
                }
                EXPECT_TRUE(legend.contains(box)) << what << ": op " << i;
            }
            ASSERT_EQ(labels.size(), 6) << what;
            EXPECT_EQ(title.join(QLatin1Char(' ')), celsius ? QStringLiteral("Température d'ébullition (°C)")
                                                            : QStringLiteral("Température d'ébullition (K)"))
                << what;
            EXPECT_LT(titleBox.bottom(), labelsBox.top()) << what << ": the title above the labels";
            ASSERT_FALSE(noValue.isEmpty()) << what;
            ASSERT_FALSE(grey.isEmpty()) << what;
            EXPECT_GT(noValue.top(), labelsBox.bottom()) << what << ": below the bar";
            EXPECT_TRUE(grey.top() >= noValue.top() && grey.bottom() <= noValue.bottom() && grey.right() < noValue.left())
                << what << ": the grey swatch beside its name";

            // The bar's pixels: violet at the bottom, yellow at the top.
            const QImage& image = bmp.Image();
            EXPECT_LT(titleBox.bottom(), bar.top()) << what;
            EXPECT_LT(bar.bottom(), grey.top()) << what;
            const int x = bar.center().x();
            const QColor topRow = image.pixelColor(x, bar.top() + 2);
            const QColor bottomRow = image.pixelColor(x, bar.bottom() - 2);
            EXPECT_GT(topRow.red(), 200) << what;
            EXPECT_GT(topRow.green(), 200) << what;
            EXPECT_LT(bottomRow.green(), 20) << what;
            EXPECT_GT(bottomRow.blue(), bottomRow.green()) << what;
        }
    }
}

// Another property's values: the colours follow them on their own scale (here the span
// of the years), a value that stands for a text (antiquity) at the lowest height but in a
// colour of its own, outside the map, named in the legend and at the scale's lowest
// line; an element without a value in grey; the legend and the value scale are labelled
// in the property's way (years without grouping, no unit).
TEST(ColorByValue, AnyPropertyOnItsOwnScale)
{
    TElementValues years;
    years.Name = "Année de découverte";
    years.Kind = TValueKind::Year;
    years.Scale = THeightScale::Span;
    years.ZeroText = "connu depuis l'Antiquité";
    years.ZeroLabel = "Antiquité";
    for (int i = 0; i < ElementCount; ++i)
        years.Values[size_t(i)] = 1700 + 2 * i;
    years.Values[5] = 0;                  // carbon, known since antiquity
    years.Values[Tungsten] = std::nullopt; // no value
    years.Heights = ScaleHeights(years);

    auto g = MakePicture();
    g->SetFaceColors(TestFaceColors);
    g->SetValues(years);
    ShowView(*g, 90, 270);
    TPictureOptions o = ByValue();
    o.ValueScale = true;
    g->SetOptions(o);
    TBitmap bmp(700, 450);
    bmp.Canvas()->SetRecording(true);
    g->Draw(bmp.Canvas());
    const auto fills = FaceFills(*g, bmp.Canvas()->Ops());

    const TColor violet = RGBColor(0x44, 0x01, 0x54), yellow = RGBColor(0xFD, 0xE7, 0x25);
    EXPECT_EQ(fills.at({5, TFaceKind::Haut}), TextValueColor);
    EXPECT_EQ(fills.at({0, TFaceKind::Haut}), violet); // the earliest year
    EXPECT_EQ(fills.at({ElementCount - 1, TFaceKind::Haut}), yellow);
    EXPECT_EQ(fills.at({Tungsten, TFaceKind::Haut}), NoValueColor);
    // Far from every colour of the map, and from the grey: each channel apart by more
    // than a fifth of its range from the nearest colour of the map.
    for (int k = 0; k <= 100; ++k) {
        const TColor c = ViridisColor(k / 100.0);
        EXPECT_GT(std::max({std::abs(RedOf(c) - RedOf(TextValueColor)), std::abs(GreenOf(c) - GreenOf(TextValueColor)),
                            std::abs(BlueOf(c) - BlueOf(TextValueColor))}),
                  51)
            << k;
    }
    for (const auto& face : g->Faces())
        if (face->Element == 5 && face->Kind == TFaceKind::Haut) {
            EXPECT_EQ(face->Corners[0].Z, float(BarTop(1))) << "carbon at the lowest height";
        }

    // The labels in the default view, where the scale's lines do not meet, fitted so that
    // the legend leaves them room.
    ShowView(*g, 240, 300);
    o.Fit = true;
    g->SetOptions(o);
    TBitmap side(700, 450);
    side.Canvas()->SetRecording(true);
    g->Draw(side.Canvas());
    QStringList labels;
    for (const TCanvasOp& op : side.Canvas()->Ops())
        if (op.Kind == TCanvasOp::TextOut)
            labels << op.Text;
    // 1700..1904 in steps of 50: on the scale and in the legend, as years. The lowest
    // line, where the earliest year and antiquity stand, names them both.
    for (const char* year : {"1750", "1800", "1850", "1900"})
        EXPECT_EQ(labels.count(QLatin1String(year)), 2) << year << ": " << labels.join(' ').toStdString();
    EXPECT_EQ(labels.count(QStringLiteral("1700")), 1);
    EXPECT_EQ(labels.count(QStringLiteral("Antiquité, 1700")), 1) << labels.join(' ').toStdString();
    // Antiquity in the legend beside its colour, the elements without a value too; the
    // scale and the legend titled with the property's name (the legend's on its lines).
    EXPECT_EQ(labels.count(QStringLiteral("Antiquité")), 1) << labels.join(' ').toStdString();
    EXPECT_EQ(labels.count(QStringLiteral("sans valeur")), 1);
    EXPECT_EQ(labels.join(QLatin1Char(' ')).count(QStringLiteral("Année de découverte")), 2)
        << labels.join(' ').toStdString();
    const std::vector<TCanvasOp>& ops = side.Canvas()->Ops();
    const auto legendFill = std::find_if(ops.rbegin(), ops.rend(), [](const TCanvasOp& op) {
        return op.Kind == TCanvasOp::FillRect && op.BrushColor == TextValueColor;
    });
    EXPECT_NE(legendFill, ops.rend()) << "antiquity's swatch in the legend";
}

// Heights from one property, colours from another: every element with both takes the
// colour its own colour value stands at on the scale, one without a colour value the
// grey, one without a height its colour at the lowest height. A fixed range holds the
// values beyond it at its ends' colours, the legend's labels run between its ends and an
// arrow marks each end past which values lie; a log scale spreads the values by their
// ratios, the legend's labels at 1, 2 and 5 times a power of ten.
TEST(ColorByValue, ASecondPropertyARangeAndALogScaleSetTheColoursAndTheLegend)
{
    constexpr int Oxygen = 7, Gallium = 30;
    TElementValues heights, colours;
    heights.Name = "Densité";
    heights.Unit = "g/cm3";
    colours.Name = "Dureté"; // no unit: the legend's labels are the bare numbers
    double top = 0, bottom = 1e9;
    for (int e = 0; e < ElementCount; ++e) {
        heights.Values[size_t(e)] = 1 + e;
        const double c = 1 + ((e * 37) % 103) * 9.7; // 1 to 990, in no order of the elements
        colours.Values[size_t(e)] = c;
        top = std::max(top, c);
        bottom = std::min(bottom, c);
    }
    colours.Values[Oxygen] = std::nullopt;
    heights.Values[Gallium] = std::nullopt;
    heights.Heights = ScaleHeights(heights);

    const struct Case {
        const char* Name;
        bool Range;
        double Low, High;
        bool Log;
        std::vector<const char*> Labels; // among the legend's
        int Arrows;
    } cases[] = {
        {"own scale", false, 0, 0, false, {"0"}, 0},
        {"range 100 to 500", true, 100, 500, false, {"100", "500"}, 2},
        {"range 0 to 2000", true, 0, 2000, false, {"0"}, 0},
        {"log", false, 0, 0, true, {"1", "2", "5", "10", "20", "50", "100", "200", "500"}, 0},
        {"log, range 10 to 100", true, 10, 100, true, {"10", "20", "50", "100"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto g = MakePicture(1000, 650);
        g->SetFaceColors(TestFaceColors);
        g->SetValues(heights);
        g->SetColorValues(colours);
        ShowView(*g, 90, 270);
        TPictureOptions o = ByValue();
        o.ColorBy = "durete";
        o.Range = c.Range;
        o.RangeLow = c.Low;
        o.RangeHigh = c.High;
        o.Log = c.Log;
        g->SetOptions(o);
        TBitmap bmp(1000, 650);
        bmp.Canvas()->SetRecording(true);
        g->Draw(bmp.Canvas());
        const auto& ops = bmp.Canvas()->Ops();
        const auto fills = FaceFills(*g, ops);

        // Where each value stands on the map, by the rule the option names.
        const double low = c.Range ? c.Low : c.Log ? bottom : 0, high = c.Range ? c.High : top;
        const auto fraction = [&](double v) {
            v = std::clamp(v, low, high);
            return c.Log ? std::log(v / low) / std::log(high / low) : (v - low) / (high - low);
        };
        for (int e = 0; e < ElementCount; ++e) {
            const TColor fill = fills.at({e, TFaceKind::Haut});
            if (e == Oxygen) {
                EXPECT_EQ(fill, NoValueColor);
                continue;
            }
            const TColor want = MapColor(TColorMap::Viridis, fraction(*colours.Values[size_t(e)]));
            EXPECT_LE(std::max({std::abs(RedOf(fill) - RedOf(want)), std::abs(GreenOf(fill) - GreenOf(want)),
                                std::abs(BlueOf(fill) - BlueOf(want))}),
                      1)
                << ElementSymbols[e] << " " << *colours.Values[size_t(e)];
        }
        for (const auto& face : g->Faces())
            if (face->Element == Gallium && face->Kind == TFaceKind::Haut) {
                EXPECT_EQ(face->Corners[0].Z, float(BarTop(1))) << "gallium, without a height, at the lowest";
            }

        // The legend: its labels, and an arrow (a triangle) past each end values go beyond.
        const TRect b = LegendBounds(*g, bmp.Canvas()->Font());
        const QRect legend(b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top);
        ASSERT_FALSE(legend.isEmpty());
        std::set<QString> labels;
        int arrows = 0;
        for (const TCanvasOp& op : ops) {
            if (op.Points.empty() || !legend.contains(QPoint(op.Points[0].X, op.Points[0].Y)))
                continue;
            if (op.Kind == TCanvasOp::TextOut)
                labels.insert(op.Text);
            arrows += op.Kind == TCanvasOp::Polygon && op.Points.size() == 3;
        }
        for (const char* label : c.Labels)
            EXPECT_TRUE(labels.contains(QString::fromLatin1(label))) << label;
        if (c.Log) {
            EXPECT_FALSE(labels.contains(QStringLiteral("3"))) << "only 1, 2 and 5 times a power of ten";
        }
        EXPECT_EQ(arrows, c.Arrows);
    }
}
