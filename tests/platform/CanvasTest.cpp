// The drawing surface and the bitmap: defaults, line ends, fills, text boxes, saving.
#include "platform/Bitmap.h"

#include <QApplication>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace {
TColor Pixel(TBitmap& b, int x, int y) { return FromQColor(QColor(b.Image().pixel(x, y))); }

// A white 20 x 20 bitmap.
struct WhiteBitmap {
    TBitmap b{20, 20};
    TCanvas* c = b.Canvas();
};
} // namespace

TEST(Canvas, NewSurfaceDefaults)
{
    TBitmap b(10, 10);
    TCanvas* c = b.Canvas();
    EXPECT_EQ(c->PenColor(), clBlack);
    EXPECT_EQ(c->PenStyle(), TPenStyle::psSolid);
    EXPECT_EQ(c->PenWidth(), 1);
    EXPECT_EQ(c->BrushColor(), clWhite);
    EXPECT_EQ(c->BrushStyle(), TBrushStyle::bsSolid);
    EXPECT_EQ(c->Font().Color(), clWindowText);
    EXPECT_EQ(Pixel(b, 5, 5), clWhite);
}

TEST(Canvas, LineToLeavesOutItsEndPointAndMovesThere)
{
    struct Case {
        TPoint from, to, lastDrawn;
    } cases[] = {{{2, 5}, {8, 5}, {7, 5}}, {{5, 2}, {5, 9}, {5, 8}}, {{9, 5}, {3, 5}, {4, 5}},
                 {{2, 2}, {9, 9}, {8, 8}}};
    for (const Case& k : cases) {
        WhiteBitmap w;
        w.c->MoveTo(k.from.X, k.from.Y);
        w.c->LineTo(k.to.X, k.to.Y);
        EXPECT_EQ(w.c->PenPos(), k.to);
        EXPECT_EQ(Pixel(w.b, k.from.X, k.from.Y), clBlack) << k.to.X << "," << k.to.Y;
        EXPECT_EQ(Pixel(w.b, k.lastDrawn.X, k.lastDrawn.Y), clBlack) << k.to.X << "," << k.to.Y;
        EXPECT_EQ(Pixel(w.b, k.to.X, k.to.Y), clWhite) << k.to.X << "," << k.to.Y;
    }
}

TEST(Canvas, DashedPenLeavesGaps)
{
    WhiteBitmap w;
    TBitmap b(100, 3);
    b.Canvas()->SetPenStyle(TPenStyle::psDash);
    b.Canvas()->MoveTo(0, 1);
    b.Canvas()->LineTo(100, 1);
    int black = 0;
    for (int x = 0; x < 100; ++x)
        black += Pixel(b, x, 1) == clBlack;
    EXPECT_GT(black, 50);
    EXPECT_LT(black, 95);
}

TEST(Canvas, PolygonFillsWithASolidBrushAndOutlinesWithThePen)
{
    const TPoint square[4] = {{4, 4}, {14, 4}, {14, 14}, {4, 14}};
    for (bool solid : {true, false}) {
        WhiteBitmap w;
        w.c->SetBrushColor(clRed);
        if (!solid)
            w.c->SetBrushStyle(TBrushStyle::bsClear);
        w.c->SetPenColor(clBlue);
        w.c->Polygon(square, 4);
        EXPECT_EQ(Pixel(w.b, 9, 9), solid ? clRed : clWhite);
        EXPECT_EQ(Pixel(w.b, 4, 9), clBlue);
        EXPECT_EQ(Pixel(w.b, 14, 9), clBlue);
        EXPECT_EQ(Pixel(w.b, 9, 14), clBlue);
        EXPECT_EQ(Pixel(w.b, 2, 2), clWhite);
    }
}

TEST(Canvas, SettingTheBrushColourMakesAClearBrushSolid)
{
    WhiteBitmap w;
    w.c->SetBrushStyle(TBrushStyle::bsClear);
    w.c->SetBrushColor(clRed);
    EXPECT_EQ(w.c->BrushStyle(), TBrushStyle::bsSolid);
}

TEST(Canvas, FillRectCoversLeftTopButNotRightBottom)
{
    WhiteBitmap w;
    w.c->SetBrushColor(clRed);
    w.c->FillRect({2, 3, 6, 8});
    EXPECT_EQ(Pixel(w.b, 2, 3), clRed);
    EXPECT_EQ(Pixel(w.b, 5, 7), clRed);
    EXPECT_EQ(Pixel(w.b, 6, 7), clWhite);
    EXPECT_EQ(Pixel(w.b, 5, 8), clWhite);
    w.c->SetBrushStyle(TBrushStyle::bsClear);
    w.c->FillRect({10, 10, 20, 20});
    EXPECT_EQ(Pixel(w.b, 15, 15), clWhite);
}

TEST(Canvas, ClipRectReachesTheLastDevicePixelAtRatio2)
{
    // An odd number of device pixels at ratio 2 ends in half a logical pixel: the clip
    // counts it whole, so a fill and a line along the last row reach every device pixel.
    QImage image(701, 451, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    TCanvas c(&image);
    EXPECT_EQ(c.ClipRect(), (TRect{0, 0, 351, 226}));
    c.SetBrushColor(clRed);
    c.FillRect(c.ClipRect());
    c.EndPaint();
    for (const QPoint p : {QPoint(700, 0), QPoint(0, 450), QPoint(700, 450)})
        EXPECT_EQ(FromQColor(QColor(image.pixel(p))), clRed) << p.x() << "," << p.y();
}

TEST(Canvas, TextGetsABoxOnlyOverASolidBrush)
{
    for (bool solid : {true, false}) {
        TBitmap b(60, 30);
        TCanvas* c = b.Canvas();
        c->SetBrushColor(clRed);
        c->FillRect({0, 0, 60, 30});
        c->SetBrushColor(clBlue);
        if (!solid)
            c->SetBrushStyle(TBrushStyle::bsClear);
        c->Font().SetColor(clBlack);
        c->TextOut(5, 5, QStringLiteral("W"));
        int blue = 0, dark = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 60; ++x) {
                const QColor q(b.Image().pixel(x, y));
                blue += FromQColor(q) == clBlue;
                dark += q.lightness() < 100;
            }
        EXPECT_EQ(blue > 0, solid);
        EXPECT_GT(dark, 0);
        EXPECT_EQ(Pixel(b, 4, 5), clRed); // nothing left of the text's corner
    }
}

TEST(Canvas, SchemeColoursResolveThroughThePalette)
{
    const QPalette pal = QGuiApplication::palette();
    EXPECT_EQ(ToQColor(clWindow), pal.color(QPalette::Base));
    EXPECT_EQ(ToQColor(clWindowText), pal.color(QPalette::Text));
    EXPECT_EQ(ToQColor(clBtnFace), pal.color(QPalette::Button));
    EXPECT_EQ(ToQColor(clBtnShadow), pal.color(QPalette::Dark));
    EXPECT_EQ(ToQColor(clBtnHighlight), pal.color(QPalette::Light));
    EXPECT_EQ(ToQColor(RGBColor(24, 7, 235)), QColor(24, 7, 235));
    EXPECT_EQ(RGBColor(1, 2, 3), 0x00030201u);
}

TEST(Canvas, RecordsOperationsWithTheirState)
{
    WhiteBitmap w;
    w.c->SetRecording(true);
    w.c->SetPenColor(clRed);
    w.c->SetPenStyle(TPenStyle::psDash);
    w.c->MoveTo(1, 2);
    w.c->LineTo(3, 4);
    w.c->SetBrushStyle(TBrushStyle::bsClear);
    w.c->TextOut(5, 6, QStringLiteral("He"));
    ASSERT_EQ(w.c->Ops().size(), 3u);
    EXPECT_EQ(w.c->Ops()[1].Kind, TCanvasOp::LineTo);
    EXPECT_EQ(w.c->Ops()[1].Points[0], (TPoint{3, 4}));
    EXPECT_EQ(w.c->Ops()[1].PenColor, clRed);
    EXPECT_EQ(w.c->Ops()[1].PenStyle, TPenStyle::psDash);
    EXPECT_EQ(w.c->Ops()[2].Text, "He");
    EXPECT_EQ(w.c->Ops()[2].BrushStyle, TBrushStyle::bsClear);
}

TEST(Bitmap, WidthAndHeightAreSetIndependently)
{
    TBitmap b;
    b.SetWidth(30);
    EXPECT_EQ(b.Width(), 30);
    EXPECT_EQ(b.Height(), 0);
    b.SetHeight(20);
    EXPECT_EQ(b.Width(), 30);
    EXPECT_EQ(b.Height(), 20);
    EXPECT_EQ(b.Image().size(), QSize(30, 20));
    b.Canvas()->SetBrushColor(clRed);
    b.Canvas()->FillRect({0, 0, 30, 20});
    EXPECT_EQ(Pixel(b, 29, 19), clRed);
}

TEST(Bitmap, SavesABmpThatReadsBackAndReportsFailures)
{
    QTemporaryDir dir;
    TBitmap b(37, 21);
    b.Canvas()->SetBrushColor(RGBColor(247, 162, 34));
    b.Canvas()->FillRect({5, 5, 20, 15});
    const QString path = dir.filePath(QStringLiteral("chart.bmp"));
    const TSaveResult saved = b.SaveToFile(path);
    ASSERT_TRUE(saved.Ok()) << saved.Reason().toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(2), QByteArray("BM"));
    const QImage back(path, "BMP");
    ASSERT_EQ(back.size(), QSize(37, 21));
    EXPECT_EQ(back.pixel(10, 10), b.Image().pixel(10, 10));
    EXPECT_EQ(back.pixel(0, 0), b.Image().pixel(0, 0));

    const struct {
        QString Path;
        int Errno;
    } failures[] = {{dir.path(), EISDIR},
                    {dir.filePath(QStringLiteral("missing/chart.bmp")), ENOENT},
                    {path + QStringLiteral("/under-a-file.bmp"), ENOTDIR}};
    for (const auto& bad : failures)
        EXPECT_EQ(b.SaveToFile(bad.Path).Errno, bad.Errno) << bad.Path.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"chart.bmp"});
    TBitmap empty;
    EXPECT_FALSE(empty.SaveToFile(dir.filePath(QStringLiteral("empty.bmp"))).Ok());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("empty.bmp"))));
}

TEST(Canvas, FillStaysInsideTheOutlineOfSlopedPolygons)
{
    // Shallow and steep edges in both directions: along every row, fill pixels are
    // enclosed by outline pixels, and nothing is painted outside the outline.
    const std::vector<std::vector<TPoint>> shapes = {
        {{2, 10}, {97, 3}, {60, 40}},
        {{5, 5}, {90, 12}, {95, 45}, {8, 30}},
        {{50, 1}, {52, 48}, {3, 25}},
        {{10, 40}, {11, 2}, {90, 47}, {40, 20}}, // not convex
    };
    for (const auto& shape : shapes) {
        TBitmap b(100, 50);
        TCanvas* c = b.Canvas();
        c->SetBrushColor(clRed);
        c->SetPenColor(clBlue);
        c->Polygon(shape.data(), int(shape.size()));
        const QImage& img = b.Image();
        int fill = 0;
        for (int y = 0; y < 50; ++y) {
            int lastOutline = -1;
            for (int x = 0; x < 100; ++x) {
                const TColor px = FromQColor(QColor(img.pixel(x, y)));
                if (px == clBlue)
                    lastOutline = x;
                if (px == clRed) {
                    ++fill;
                    ASSERT_GE(lastOutline, 0) << "fill left of the outline at " << x << "," << y;
                    bool closed = false;
                    for (int r = x + 1; r < 100 && !closed; ++r)
                        closed = FromQColor(QColor(img.pixel(r, y))) == clBlue;
                    ASSERT_TRUE(closed) << "fill right of the outline at " << x << "," << y;
                }
            }
        }
        EXPECT_GT(fill, 100);
    }
}

TEST(Canvas, TextFollowsTheCurrentFont)
{
    // The same text written in two sizes and back: each time in the font of the moment.
    auto inkWidth = [](int pixelHeight) {
        TBitmap b(200, 40);
        TCanvas* c = b.Canvas();
        c->Font().SetHeight(pixelHeight);
        c->Font().SetColor(clBlack);
        c->TextOut(2, 2, QStringLiteral("Valeur"));
        const QImage& img = b.Image();
        int right = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    right = std::max(right, x);
        return right;
    };
    const int small = inkWidth(11);
    const int large = inkWidth(22);
    EXPECT_GT(large, small + 20);
    EXPECT_EQ(inkWidth(11), small);
}

// An anti-aliased halo is drawn the same whether or not its text was written before in
// the same font (the first picture of a process is the next one's twin, as a copied
// command's picture is the window's copy).
TEST(Canvas, AnAntialiasedHaloIsTheSameWhetherOrNotItsTextWasWrittenBefore)
{
    const auto halo = [](bool inkFirst) {
        TBitmap b(120, 60);
        TCanvas* c = b.Canvas();
        c->SetAntialiased(true);
        c->Font().SetHeight(27); // a size no other test writes in
        c->Font().SetColor(clBlack);
        if (inkFirst) { // written, then covered
            c->TextOut(10, 10, QStringLiteral("Tc Yb"));
            c->SetBrushColor(clWhite);
            c->FillRect({0, 0, 120, 60});
        }
        c->TextOutHalo(10, 10, QStringLiteral("Tc Yb"), RGBColor(200, 0, 0), 2);
        c->EndPaint();
        return b.Image().copy();
    };
    const QImage first = halo(false);
    const QImage after = halo(true);
    int differing = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            differing += first.pixel(x, y) != after.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// A translucent fill covers the pixels a polygon's fill covers, each the colour laid over
// what was there at the opacity given, rounded to nearest; QPainter lays it the same way,
// within a unit of rounding, on what the core does not draw on.
TEST(Canvas, ATranslucentFillBlendsOverWhatIsDrawn)
{
    const TPoint quad[4] = {{3, 2}, {17, 5}, {15, 16}, {2, 12}};
    const TColor under = RGBColor(200, 100, 0), over = RGBColor(0, 0, 255);
    const auto blended = [](int a, int b, int alpha) { return (2 * (a * (255 - alpha) + b * alpha) + 255) / 510; };
    const auto red = [](TColor c) { return int(c & 0xFF); };
    const auto green = [](TColor c) { return int(c >> 8 & 0xFF); };
    const auto blue = [](TColor c) { return int(c >> 16 & 0xFF); };
    for (int alpha : {0, 64, 128, 255}) {
        WhiteBitmap plain, veiled;
        for (WhiteBitmap* w : {&plain, &veiled}) {
            w->c->SetBrushColor(under);
            w->c->FillRect({0, 0, 10, 20});
        }
        plain.c->SetPenColor(over);
        plain.c->SetBrushColor(over);
        plain.c->Polygon(quad, 4); // its outline, in the same colour, covers the edge too
        veiled.c->SetPenColor(clBlack);
        veiled.c->BlendPolygon(quad, 4, over, alpha);
        EXPECT_EQ(veiled.c->PenColor(), clBlack) << "the state is left as it was";
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const TColor was = x < 10 ? under : clWhite;
                const TColor got = Pixel(veiled.b, x, y);
                if (Pixel(plain.b, x, y) != over) {
                    EXPECT_EQ(got, was) << x << "," << y << " lies outside";
                    continue;
                }
                // An inside pixel, or one of the outline that the fill may leave out.
                if (got == was && alpha > 0)
                    continue;
                EXPECT_EQ(red(got), blended(red(was), red(over), alpha)) << x << "," << y;
                EXPECT_EQ(green(got), blended(green(was), green(over), alpha)) << x << "," << y;
                EXPECT_EQ(blue(got), blended(blue(was), blue(over), alpha)) << x << "," << y;
            }
        // An image the core does not draw on: QPainter's blend.
        QImage argb(20, 20, QImage::Format_ARGB32_Premultiplied);
        argb.fill(ToQColor(under));
        TCanvas c(&argb);
        c.BlendPolygon(quad, 4, over, alpha);
        c.EndPaint();
        const QColor inside = argb.pixelColor(9, 9);
        EXPECT_NEAR(inside.red(), blended(200, 0, alpha), 1) << alpha;
        EXPECT_NEAR(inside.blue(), blended(0, 255, alpha), 1) << alpha;
    }
}

// Under a translucent fill, runs of one colour of every length from one pixel up, each
// pixel the colour laid over its own at the opacity given.
TEST(Canvas, ATranslucentFillBlendsEachPixelOverItsOwnColour)
{
    TBitmap b(60, 6);
    TCanvas* c = b.Canvas();
    std::vector<TColor> was;
    for (int x = 0, run = 1, i = 0; x < 60; x += run, run = run % 6 + 1, ++i) {
        const TColor under = RGBColor(37 * i % 256, 91 * i % 256, 255 - 13 * i % 256);
        c->SetBrushColor(under);
        c->FillRect({x, 0, std::min(x + run, 60), 6});
        was.insert(was.end(), size_t(std::min(run, 60 - x)), under);
    }
    const TColor over = RGBColor(168, 200, 232);
    const TPoint quad[4] = {{0, 0}, {60, 0}, {60, 6}, {0, 6}};
    c->BlendPolygon(quad, 4, over, 110);
    c->EndPaint();
    const auto blended = [](int a, int b) { return (2 * (a * (255 - 110) + b * 110) + 255) / 510; };
    for (int x = 1; x < 59; ++x) {
        const TColor got = Pixel(b, x, 2), under = was[size_t(x)];
        for (int shift : {0, 8, 16})
            EXPECT_EQ(int(got >> shift & 0xFF), blended(int(under >> shift & 0xFF), int(over >> shift & 0xFF)))
                << x << " channel " << shift;
    }
}

// A text far longer than its surface is laid out only as far as it can show, and shows
// exactly as its start does (55 characters, which are laid out whole, reach past the
// edge at both sizes): in large type, plain and anti-aliased, over a box or not.
TEST(Canvas, ATextFarLongerThanItsSurfaceShowsAsItsStartDoes)
{
    const QString start = QStringLiteral("Wé Ärger, W");
    QString longText;
    while (longText.size() < 3000)
        longText += start;
    const auto written = [](const QString& text, int height, bool smooth, bool box) {
        TBitmap b(300, 140);
        TCanvas* c = b.Canvas();
        c->SetAntialiased(smooth);
        c->Font().SetHeight(height);
        c->Font().SetColor(clBlack);
        if (box)
            c->SetBrushColor(RGBColor(250, 220, 120));
        else
            c->SetBrushStyle(TBrushStyle::bsClear);
        c->TextOut(-5, 10, text);
        c->EndPaint();
        return b.Image().copy();
    };
    for (const int height : {20, 96})
        for (const bool smooth : {false, true})
            for (const bool box : {false, true})
                EXPECT_EQ(written(longText, height, smooth, box), written(start.repeated(5), height, smooth, box))
                    << height << " px, smooth " << smooth << ", box " << box;
}
