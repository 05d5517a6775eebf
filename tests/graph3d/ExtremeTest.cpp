// Extreme values through the public interface: none may break the control's own
// invariants or invoke undefined behaviour (the sanitizer build runs these too). The
// camera's own limits, angles of any integer and zooms of any float, are tested with the
// camera (tests/picture/CameraTest.cpp).
#include "tests/graph3d/ChartFixture.h"

#include "picture/OutputFormats.h"

#include "platform/Canvas.h"

#include <QImage>

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Extreme, PanNearTheIntegerLimitsAndProjectionsFarOutside)
{
    auto g = MakeChart();
    g->SetZoomX(3);
    g->SetZoomY(3);
    const TPoint pans[] = {{INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MIN},
                           {INT32_MAX - 5, 7}, {0, 0}, {-2000000000, 2000000000}};
    TPictureOptions front; // the symbols placed over what shows of their bars
    front.SymbolsFront = true;
    for (TPoint p : pans) {
        g->SetPanOffset(p);
        g->SetDrawAxes(true);
        auto bmp = g->RenderToBitmap();
        ASSERT_EQ(bmp->Height(), 450);
        g->SetPictureOptions(front);
        ASSERT_EQ(g->RenderToBitmap()->Height(), 450);
        g->SetPictureOptions({});
        g->SetDrawAxes(false);
        const TPoint o = g->Project({100, 50, 100});
        (void)o;
    }
    // The text and symbols each option places, at each of those pans, on the raster core
    // (ratio 1), through QPainter (ratio 3, as the tool's --scale 3) and as SVG.
    auto small = MakeChart(160, 100);
    small->SetDrawAxes(true);
    small->SetCaption(QStringLiteral("Légende"));
    TPictureOptions sized;
    sized.SymbolSize = 30;
    sized.Antialias = true;
    TPictureOptions scale;
    scale.ValueScale = true;
    scale.ColorByValue = true;
    for (const TPictureOptions& options : {front, sized, scale}) {
        small->SetPictureOptions(options);
        for (TPoint p : pans) {
            small->SetPanOffset(p);
            for (int ratio : {1, 3}) {
                QImage image(160 * ratio, 100 * ratio, QImage::Format_RGB32);
                image.setDevicePixelRatio(ratio);
                TCanvas canvas(&image);
                small->Redraw(&canvas, false);
                canvas.EndPaint();
            }
            EXPECT_FALSE(DocumentOf(*OutputFormatNamed(u"svg"), small->Picture(), {}).isEmpty());
        }
    }
    g->Picture().CentreView();
    EXPECT_EQ(g->Project(g->Picture().Centre()), (TPoint{350, 225}));
    // A drag that pans by the whole range.
    g->SetMouseControl(mcMove);
    g->SetPanOffset({INT32_MAX - 10, INT32_MIN + 10});
    Press(g.get(), 0, 0);
    Move(g.get(), 699, 449);
    Move(g.get(), 0, 0);
    Release(g.get(), 0, 0);
    EXPECT_FALSE(g->Dragging());
}

TEST(Extreme, TinyControlsPaintAndDrag)
{
    for (auto [w, h] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{0, 300}, std::pair{300, 1}, std::pair{1, 0}}) {
        auto g = MakeChart(w, h);
        TPictureOptions front;
        front.SymbolsFront = true;
        g->SetPictureOptions(front);
        g->show();
        QCoreApplication::processEvents();
        g->Redraw(g->Canvas(), true);
        auto bmp = g->RenderToBitmap();
        // An empty client area has an empty clip rectangle, and so an empty bitmap.
        const bool empty = w == 0 || h == 0;
        EXPECT_EQ(bmp->Width(), empty ? 0 : w);
        EXPECT_EQ(bmp->Height(), empty ? 0 : h);
        for (TMouseControl m : {mcRotate, mcMove, mcZoom}) {
            g->SetMouseControl(m);
            Press(g.get(), 0, 0);
            Move(g.get(), 0, 0);
            Move(g.get(), 1, 1);
            Release(g.get(), 0, 0);
        }
        EXPECT_TRUE(g->Theta() >= 0 && g->Theta() <= 360);
        EXPECT_TRUE(g->ZoomX() >= 0.1f && g->ZoomX() <= 3.0f);
        g->SetSize(w + 5, h + 5);
        g->Redraw(g->Canvas(), true);
    }
}

TEST(Extreme, CaptionsOfControlCharactersOrGreatLength)
{
    auto g = MakeChart();
    QString controls;
    for (int c = 0; c <= 32; ++c)
        controls += QChar(c);
    g->SetCaption(controls);
    EXPECT_TRUE(g->Caption().isEmpty());
    g->SetCaption(QString(100000, QChar(u'é')));
    EXPECT_EQ(g->Caption().size(), 100000);
    g->Redraw(g->Canvas(), false);
    auto bmp = g->RenderToBitmap();
    EXPECT_EQ(bmp->Width(), 700);
}
