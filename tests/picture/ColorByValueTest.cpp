// Colours by value: tops and walls on the viridis map in the order of their values, the
// bars without a value in the N/A colour, and the legend inside the picture.
#include "tests/picture/PictureFixture.h"

#include "picture/BarScene.h"
#include "picture/ColorByValue.h"

#include "picture/ValuesDrawn.h"

#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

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
                // Without a value: every painted face in the N/A colour, as without the option.
                for (const auto& [key, colour] : fills) {
                    if (key.first == i) {
                        EXPECT_EQ(colour, TestFaceColors.NA) << i;
                    }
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

// At the right edge of the picture: the colour bar from the map's violet at the bottom to
// its yellow at the top, a labelled tick at every round value in the unit asked for, and
// everything inside the picture.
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
            QStringList labels;
            int lastY = std::numeric_limits<int>::max();
            for (size_t i = after; i < ops.size(); ++i) {
                const TCanvasOp& op = ops[i];
                QRect box(op.Points[0].X, op.Points[0].Y, 1, 1);
                if (op.Kind == TCanvasOp::TextOut) {
                    box.setSize({metrics.horizontalAdvance(op.Text), metrics.height()});
                    labels << op.Text;
                    EXPECT_LT(op.Points[0].Y, lastY) << what << ": higher values higher up";
                    lastY = op.Points[0].Y;
                } else if (op.Kind == TCanvasOp::FillRect) {
                    box = QRect(QPoint(op.Points[0].X, op.Points[0].Y), QPoint(op.Points[1].X - 1, op.Points[1].Y - 1));
                }
                EXPECT_TRUE(legend.contains(box)) << what << ": op " << i;
            }
            const QString unit = celsius ? QStringLiteral(" °C") : QStringLiteral(" K");
            ASSERT_EQ(labels.size(), 6) << what;
            for (const QString& l : labels)
                EXPECT_TRUE(l.endsWith(unit)) << what << ": " << l.toStdString();

            // The bar's pixels: violet at the bottom, yellow at the top.
            const QImage& image = bmp.Image();
            const int x = legend.left() + 4 + 6; // the bar's middle, past the panel's padding
            const int h = metrics.height();
            const QColor topRow = image.pixelColor(x, legend.top() + h / 2 + 4);
            const QColor bottomRow = image.pixelColor(x, legend.bottom() - (h - h / 2) - 4);
            EXPECT_GT(topRow.red(), 200) << what;
            EXPECT_GT(topRow.green(), 200) << what;
            EXPECT_LT(bottomRow.green(), 20) << what;
            EXPECT_GT(bottomRow.blue(), bottomRow.green()) << what;
        }
    }
}

// Another property's values: the colours follow them on their own scale (here the span
// of the years), a value that stands for a text at the map's low end as at the lowest
// height, an element without a value in the N/A colour; the legend and the value scale
// are labelled in the property's way (years without grouping, no unit).
TEST(ColorByValue, AnyPropertyOnItsOwnScale)
{
    TElementValues years;
    years.Name = "Année de découverte";
    years.Kind = TValueKind::Year;
    years.Scale = THeightScale::Span;
    years.ZeroText = "connu depuis l'Antiquité";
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
    EXPECT_EQ(fills.at({5, TFaceKind::Haut}), violet);
    EXPECT_EQ(fills.at({0, TFaceKind::Haut}), violet); // the earliest year
    EXPECT_EQ(fills.at({ElementCount - 1, TFaceKind::Haut}), yellow);
    EXPECT_EQ(fills.at({Tungsten, TFaceKind::Haut}), TestFaceColors.NA);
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
        if (op.Kind == TCanvasOp::TextOut && op.Text.size() == 4 && op.Text.startsWith(QLatin1Char('1')))
            labels << op.Text;
    // 1700..1904 in steps of 50: on the scale and in the legend, as years.
    for (const char* year : {"1700", "1750", "1800", "1850", "1900"})
        EXPECT_EQ(labels.count(QLatin1String(year)), 2) << year << ": " << labels.join(' ').toStdString();
}
