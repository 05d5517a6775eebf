// The chart on a screen of two device pixels per logical pixel: sizes stay logical,
// the screen picture uses every device pixel.
#include "tests/graph3d/ChartFixture.h"

#include <QTest>

#include <gtest/gtest.h>

// This binary's QApplication (created in main, after static initialisation) scales
// every screen by 2, as QT_SCALE_FACTOR=2 does for the program.
static const bool ScaledScreens = qputenv("QT_SCALE_FACTOR", "2");

TEST(HiDpi, LogicalSizesAndAFullResolutionSurface)
{
    auto g = MakeChart(350, 225);
    g->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g.get()));
    ASSERT_TRUE(ScaledScreens);
    ASSERT_EQ(g->devicePixelRatioF(), 2.0);
    QTRY_VERIFY(!g->PaintPending());

    const QImage surface = g->Surface();
    EXPECT_EQ(surface.size(), QSize(700, 450));
    EXPECT_EQ(surface.devicePixelRatio(), 2.0);
    EXPECT_EQ(g->Canvas()->ClipRect(), (TRect{0, 0, 350, 225}));
    auto bmp = g->RenderToBitmap();
    EXPECT_EQ(bmp->Width(), 350);
    EXPECT_EQ(bmp->Height(), 225);
    EXPECT_EQ(bmp->Image().size(), QSize(350, 225));

    // Edges are drawn with device pixels: along a face outline the surface holds detail
    // that a picture scaled up from logical pixels could not (pairs of device pixels
    // that differ inside one logical pixel).
    int splitPixels = 0;
    for (int y = 0; y + 1 < surface.height(); y += 2)
        for (int x = 0; x + 1 < surface.width(); x += 2)
            if (surface.pixel(x, y) != surface.pixel(x + 1, y) || surface.pixel(x, y) != surface.pixel(x, y + 1))
                ++splitPixels;
    EXPECT_GT(splitPixels, 200);
}
