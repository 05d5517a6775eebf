// The raster core drawn in parallel bands, and its text cache: the same picture for any
// number of threads, in the order the drawings were given, and a cache that stays
// bounded.
#include "platform/Canvas.h"
#include "platform/GlyphCache.h"
#include "platform/RasterBands.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace {
// Faces, translucent fills, dashed and solid lines and texts over a large surface, many of them crossing
// the band boundaries, some reaching beyond the edges; anti-aliased on request, with
// haloed texts too.
QImage DrawScene(int w, int h, int ratio, bool antialiased = false)
{
    QImage image(w * ratio, h * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    TCanvas c(&image);
    c.SetAntialiased(antialiased);
    c.SetBrushColor(RGBColor(240, 240, 230));
    c.FillRect({0, 0, w, h});
    uint32_t seed = 12345;
    auto next = [&](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % uint32_t(range));
    };
    for (int i = 0; i < 400; ++i) {
        const int x = next(w + 200) - 100, y = next(h + 200) - 100;
        const TPoint quad[4] = {{x, y}, {x + next(300), y + next(80)}, {x + next(300), y + next(400)},
                                {x - next(40), y + next(300)}};
        c.SetBrushColor(RGBColor(next(256), next(256), next(256)));
        c.SetPenColor(clBlack);
        c.Polygon(quad, 3 + i % 2);
        if (i % 5 == 0) {
            c.SetBrushStyle(TBrushStyle::bsClear);
            c.TextOut(x + 5, y + 5, QStringLiteral("Uuo%1").arg(i));
            if (antialiased && i % 3 == 0)
                c.TextOutHalo(x + 9, y + 20, QStringLiteral("Lr%1").arg(i), clWhite, 2);
        }
        if (i % 9 == 0)
            c.BlendPolygon(quad, 4, RGBColor(next(256), next(256), next(256)), 40 + next(180));
        if (i % 7 == 0) {
            c.SetPenStyle(i % 2 ? TPenStyle::psDash : TPenStyle::psSolid);
            c.MoveTo(next(w), next(h));
            c.LineTo(next(w * 2) - w / 2, next(h * 2) - h / 2);
            c.SetPenStyle(TPenStyle::psSolid);
        }
    }
    c.EndPaint();
    return image;
}
} // namespace

TEST(RasterBands, ThePictureIsTheSameForAnyNumberOfThreads)
{
    struct Case {
        int W, H, Ratio;
    } cases[] = {{1920, 1080, 1}, {1001, 999, 1}, {700, 451, 2}};
    const int most = RasterPoolSize();
    for (const Case& k : cases) {
        SetRasterThreads(1);
        const QImage one = DrawScene(k.W, k.H, k.Ratio);
        for (int threads : {2, 3, most}) {
            SetRasterThreads(threads);
            SetRasterBandMinPixels(1); // banded whatever the size
            EXPECT_TRUE(DrawScene(k.W, k.H, k.Ratio) == one) << k.W << "x" << k.H << " ratio " << k.Ratio << ", "
                                                            << threads << " threads";
            SetRasterBandMinPixels(0);
        }
    }
    SetRasterThreads(0);
    EXPECT_TRUE(DrawScene(1920, 1080, 1) == DrawScene(1920, 1080, 1));
    EXPECT_LE(most, std::max(1, int(std::thread::hardware_concurrency())));
}

// Anti-aliased, every pixel's coverage comes from its shape alone: the bands give the
// picture of one thread, pixel for pixel, at the pixel ratios of the window and of
// --scale 2 to 4, texts and their halos included.
TEST(RasterBands, TheSmoothPictureIsTheSameForAnyNumberOfThreads)
{
    struct Case {
        int W, H, Ratio;
    } cases[] = {{700, 450, 1}, {1001, 599, 1}, {350, 225, 2}, {233, 150, 3}, {175, 113, 4}};
    const int most = RasterPoolSize();
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.W) + "x" + std::to_string(k.H) + " ratio " + std::to_string(k.Ratio));
        SetRasterThreads(1);
        const QImage one = DrawScene(k.W, k.H, k.Ratio, true);
        ASSERT_FALSE(one == DrawScene(k.W, k.H, k.Ratio)) << "smoothed";
        for (int threads : {2, 3, most}) {
            SetRasterThreads(threads);
            SetRasterBandMinPixels(1); // banded whatever the size
            EXPECT_TRUE(DrawScene(k.W, k.H, k.Ratio, true) == one) << threads << " threads";
            SetRasterBandMinPixels(0);
        }
    }
    SetRasterThreads(0);
}

TEST(RasterBands, KeptOperationsAndOthersDrawInTheOrderGiven)
{
    // A wide pen goes to QPainter, the rest to the list kept for bands, and the thread
    // setting changes halfway: each drawing still covers the ones given before it.
    constexpr TColor green = RGBColor(0, 255, 0), yellow = RGBColor(255, 255, 0);
    auto draw = [](bool banded) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        SetRasterThreads(banded ? 2 : 1);
        SetRasterBandMinPixels(banded ? 1 : 0);
        TCanvas c(&image);
        c.SetBrushColor(clRed);
        c.FillRect({10, 10, 200, 200});
        c.SetPenColor(clBlue);
        c.SetPenWidth(5);
        c.MoveTo(0, 100);
        c.LineTo(399, 100);
        c.SetPenWidth(1);
        c.SetBrushColor(green);
        c.FillRect({50, 50, 150, 150});
        SetRasterThreads(1);
        c.SetBrushColor(yellow);
        c.FillRect({120, 90, 300, 110});
        c.EndPaint();
        SetRasterThreads(0);
        SetRasterBandMinPixels(0);
        return image;
    };
    const QImage banded = draw(true);
    EXPECT_TRUE(banded == draw(false));
    const struct {
        int X, Y;
        TColor Color;
    } pixels[] = {{20, 20, clRed}, {20, 100, clBlue}, {100, 100, green}, {130, 100, yellow}, {350, 100, clBlue}};
    for (const auto& p : pixels)
        EXPECT_EQ(FromQColor(QColor(banded.pixel(p.X, p.Y))), p.Color) << p.X << "," << p.Y;
}

TEST(GlyphCache, StaysBoundedAndRefillsAfterBeingEmptied)
{
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    TCanvas c(&image);
    c.Font().SetColor(clBlack);
    for (int i = 0; i < 20000; ++i)
        c.TextOut(2, 2, QString::number(i));
    EXPECT_LE(GlyphCacheSize(), 8 * 1024);
    c.EndPaint();
    const QImage before = image.copy();

    ClearGlyphCache();
    EXPECT_EQ(GlyphCacheSize(), 0);
    image.fill(Qt::white);
    c.TextOut(2, 2, QString::number(19999));
    c.EndPaint();
    EXPECT_TRUE(image == before);
}
