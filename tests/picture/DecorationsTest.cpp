// What the picture puts around the chart: the caption as far as it can be seen.
#include "picture/Decorations.h"

#include "tests/picture/PictureFixture.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

// A caption far wider than the picture is drawn up to well past the right edge: the
// picture's pixels are those of the whole caption, and the text drawn is its beginning.
// One that fits, or one written right to left (whose order on the screen is not the
// string's), is drawn whole.
TEST(Decorations, ACaptionIsDrawnAsFarAsItCanBeSeen)
{
    const TFont font;
    const QString wide = QString(3000, QLatin1Char('W'));
    const QString hebrew = QString(300, QChar(0x05D0));
    const struct {
        QString Caption;
        bool Whole;
    } cases[] = {{QStringLiteral("Températures d'ébullition"), true},
                 {wide, false},
                 {QStringLiteral("é") + wide + QStringLiteral("😀"), false},
                 {hebrew, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Caption.left(12).toStdString());
        auto g = MakePicture(240, 160);
        g->SetCaption(c.Caption);
        TBitmap cut(240, 160);
        cut.Canvas()->SetRecording(true);
        g->Draw(cut.Canvas());
        cut.Canvas()->EndPaint();
        QString drawn;
        for (const TCanvasOp& op : cut.Canvas()->Ops())
            if (op.Kind == TCanvasOp::TextOut && op.Points[0] == TPoint{15, 15})
                drawn = op.Text;
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_EQ(drawn == c.Caption, c.Whole);
        EXPECT_TRUE(c.Caption.startsWith(drawn));
        if (!c.Whole) {
            EXPECT_LT(drawn.size(), 200);
            EXPECT_GT(QFontMetrics(font.QtFont()).horizontalAdvance(drawn), 240 - 15);
        }
        // The same picture with the whole caption written over it where the cut one stands.
        TBitmap whole(240, 160);
        g->Draw(whole.Canvas());
        whole.Canvas()->Font().SetColor(g->AxesColor());
        whole.Canvas()->SetBrushStyle(TBrushStyle::bsClear);
        whole.Canvas()->TextOut(15, 15, c.Caption);
        whole.Canvas()->EndPaint();
        EXPECT_EQ(cut.Image(), whole.Image());
    }
}
