// The heights' own scale beside the chart, where the colours stand for another property
// and no value scale is drawn: titled with the heights' property, each tick where a bar
// of its value reaches, inside the fitted picture.
#include "tests/picture/PictureFixture.h"

#include "picture/HeightScale.h"
#include "picture/Layer.h"
#include "picture/ValuesDrawn.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {
// A label's number as a reader reads it: "1 000 cm" is 1000, "0,5 cm" 0.5.
double ReadNumber(const QString& label)
{
    QString digits;
    for (const QChar c : label)
        if (c.isDigit())
            digits += c;
        else if (c == QLatin1Char(','))
            digits += QLatin1Char('.');
        else if (c == QLatin1Char('-') || c == QChar(0x2212))
            digits += QLatin1Char('-');
    return digits.toDouble();
}
} // namespace

TEST(HeightScale, EachTickStandsWhereABarOfItsValueReaches)
{
    const struct Case {
        const char* Name;
        bool LogHeights, Range, Fit;
        int Theta, Phi;
    } cases[] = {
        {"linear, fitted", false, false, true, 240, 300},
        {"linear, fitted from another side", false, false, true, 45, 330},
        {"log heights, fitted", true, false, true, 240, 300},
        {"a range, which the heights do not take without the value scale", false, true, true, 135, 320},
        {"linear, the window's first view", false, false, false, 240, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TElementValues heights, colours;
        heights.Name = "Hauteur";
        heights.Unit = "cm";
        colours.Name = "Dureté";
        for (int e = 0; e < ElementCount; ++e) {
            heights.Values[size_t(e)] = c.LogHeights ? std::pow(10.0, e % 4) : 100.0 * (e % 11);
            colours.Values[size_t(e)] = (e * 37) % 103;
        }
        heights.Heights = ScaleHeights(heights);
        auto g = MakePicture(900, 600);
        g->SetDrawAxes(false);
        g->SetValues(heights);
        g->SetColorValues(colours);
        if (c.Fit)
            ShowView(*g, c.Theta, c.Phi);
        TPictureOptions o;
        o.ColorByValue = true;
        o.ColorBy = "durete";
        o.LogHeights = c.LogHeights;
        o.Range = c.Range;
        o.RangeLow = 0;
        o.RangeHigh = 5000;
        o.Fit = c.Fit;
        g->SetOptions(o);
        TBitmap bitmap(900, 600);
        g->Draw(bitmap.Canvas());
        const TLayer* scale = nullptr;
        for (const TLayer* layer : g->Layers())
            if (dynamic_cast<const THeightScaleLayer*>(layer))
                scale = layer;
        ASSERT_NE(scale, nullptr);
        bitmap.Canvas()->SetRecording(true);
        bitmap.Canvas()->ClearOps();
        scale->Draw(*g, bitmap.Canvas());
        const std::vector<TCanvasOp> ops = bitmap.Canvas()->Ops();

        // The post: the one upright line; its foot stands on the floor.
        int foot = INT_MIN, postX = INT_MIN;
        for (size_t i = 1; i < ops.size(); ++i)
            if (ops[i].Kind == TCanvasOp::LineTo && ops[i - 1].Kind == TCanvasOp::MoveTo &&
                ops[i].Points[0].X == ops[i - 1].Points[0].X && ops[i].Points[0].Y != ops[i - 1].Points[0].Y) {
                foot = std::max(ops[i].Points[0].Y, ops[i - 1].Points[0].Y);
                postX = ops[i].Points[0].X;
            }
        ASSERT_NE(foot, INT_MIN);
        const QFontMetrics metrics(bitmap.Canvas()->Font().QtFont());
        const int h = metrics.height();
        bool titled = false;
        int read = 0;
        for (const TCanvasOp& op : ops) {
            if (op.Kind != TCanvasOp::TextOut)
                continue;
            const TRect box{op.Points[0].X, op.Points[0].Y, op.Points[0].X + metrics.horizontalAdvance(op.Text),
                            op.Points[0].Y + h};
            if (c.Fit) { // beside the chart, inside the picture
                EXPECT_TRUE(box.Left >= 0 && box.Top >= 0 && box.Right <= 900 && box.Bottom <= 600)
                    << op.Text.toStdString();
            }
            EXPECT_LE(box.Right, postX) << op.Text.toStdString();
            if (op.Text == QStringLiteral("Hauteur (cm)")) {
                titled = true;
                continue;
            }
            ASSERT_TRUE(op.Text.endsWith(QStringLiteral(" cm"))) << op.Text.toStdString();
            const double value = ReadNumber(op.Text);
            const int row = box.Top + h / 2;
            // A bar of that value: how many pixels its top stands above its floor.
            for (const auto& top : g->Faces()) {
                if (top->Kind != TFaceKind::Haut || heights.Values[size_t(top->Element)] != value)
                    continue;
                for (const auto& floor : g->Faces())
                    if (floor->Kind == TFaceKind::Sol && floor->Element == top->Element) {
                        EXPECT_NEAR(foot - row, floor->ScreenPoints[0].Y - top->ScreenPoints[0].Y, 1)
                            << op.Text.toStdString();
                        ++read;
                    }
                break;
            }
        }
        EXPECT_TRUE(titled);
        EXPECT_GE(read, 4);
    }

    // Drawn only where nothing else names the heights: not with the bars' own colours,
    // nor with the value scale, nor without colours by value.
    for (const TPictureOptions& o : {TPictureOptions{.ColorByValue = true},
                                     TPictureOptions{.ValueScale = true, .ColorByValue = true, .ColorBy = "durete"},
                                     TPictureOptions{.ColorBy = "durete"}}) {
        auto g = MakePicture(900, 600);
        g->SetOptions(o);
        for (const TLayer* layer : g->Layers())
            EXPECT_EQ(dynamic_cast<const THeightScaleLayer*>(layer), nullptr);
    }
}
