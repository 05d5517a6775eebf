// The picture options on the chart itself: the symbols' size and place, the symbols in
// front, the view fitted to the control, and the options reaching the live control.
#include "tests/graph3d/ChartFixture.h"

#include "graph3d/ValuesDrawn.h"

#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {
// The operations of one full redraw on a recording bitmap canvas.
std::vector<TCanvasOp> RecordRedraw(TGraph3D& g, TBitmap& bitmap)
{
    bitmap.SetSize(g.Width(), g.Height());
    bitmap.Canvas()->SetRecording(true);
    bitmap.Canvas()->ClearOps();
    g.Redraw(bitmap.Canvas(), false);
    bitmap.Canvas()->SetRecording(false);
    return bitmap.Canvas()->Ops();
}

// Each element's top face by its symbol.
std::map<QString, const TTrapezeInfo*> TopsBySymbol(const TGraph3D& g)
{
    std::map<QString, const TTrapezeInfo*> tops;
    for (const auto& f : g.Faces())
        if (f->Kind == TFaceKind::Haut)
            tops[f->Symbol] = f.get();
    return tops;
}
} // namespace

// The symbols' text boxes are centred on the centres of their tops; in front they all
// come after the last face, most of them centred likewise (the others stand where their
// element shows, SymbolsTest.cpp).
TEST(PictureOptions, SymbolsAreCentredOnTheirTopsAndInFrontAfterEveryFace)
{
    struct Case {
        int Size;
        bool Front;
        int Theta, Phi;
    } cases[] = {
        {20, false, 240, 300}, {0, true, 240, 300}, {20, true, 240, 300}, {96, true, 45, 330},
        {6, true, 135, 300},   {20, true, 90, 60}, // from below the symbols stand on what shows
    };
    for (const Case& c : cases) {
        const std::string what = "size " + std::to_string(c.Size) + (c.Front ? " front" : "") + " theta " +
                                 std::to_string(c.Theta) + " phi " + std::to_string(c.Phi);
        auto g = MakeChart(1400, 900);
        g->SetTheta(c.Theta);
        g->SetPhi(c.Phi);
        TPictureOptions o;
        o.SymbolSize = c.Size;
        o.SymbolsFront = c.Front;
        g->SetPictureOptions(o);
        TBitmap bitmap;
        const std::vector<TCanvasOp> ops = RecordRedraw(*g, bitmap);
        const auto tops = TopsBySymbol(*g);
        QFont font = bitmap.Canvas()->Font().QtFont();
        if (c.Size > 0)
            font.setPixelSize(c.Size);
        const QFontMetrics metrics(font);
        long lastPolygon = -1;
        for (size_t i = 0; i < ops.size(); ++i)
            if (ops[i].Kind == TCanvasOp::Polygon)
                lastPolygon = long(i);
        int symbols = 0, centred = 0;
        for (size_t i = 0; i < ops.size(); ++i) {
            const TCanvasOp& op = ops[i];
            const auto top = op.Kind == TCanvasOp::TextOut ? tops.find(op.Text) : tops.end();
            if (top == tops.end())
                continue;
            ++symbols;
            if (c.Front) {
                EXPECT_GT(long(i), lastPolygon) << what << " " << op.Text.toStdString();
            }
            const TPoint* s = top->second->ScreenPoints;
            const double cx = (s[0].X + s[1].X + s[2].X + s[3].X) / 4.0;
            const double cy = (s[0].Y + s[1].Y + s[2].Y + s[3].Y) / 4.0;
            const bool onCentre = std::abs(op.Points[0].X + metrics.horizontalAdvance(op.Text) / 2.0 - cx) <= 1.0 &&
                                  std::abs(op.Points[0].Y + metrics.height() / 2.0 - cy) <= 1.0;
            centred += onCentre;
            if (!c.Front) {
                EXPECT_TRUE(onCentre) << what << " " << op.Text.toStdString();
            }
        }
        const bool tops_drawn = c.Phi >= 180;
        if (c.Front) {
            EXPECT_GT(symbols, 0) << what;
            if (tops_drawn) {
                EXPECT_GT(centred, 0) << what;
            }
        } else {
            EXPECT_EQ(symbols, tops_drawn ? ElementCount : 0) << what;
        }
        // The canvas's font is the control's again afterwards.
        EXPECT_EQ(bitmap.Canvas()->Font().Height(), TFont().Height()) << what;
    }
}

// In front, a symbol stands on a halo of the background colour: around its glyphs the
// background, not the bar behind.
TEST(PictureOptions, SymbolsInFrontStandOnAHaloOfTheBackground)
{
    auto g = MakeChart(700, 450);
    g->SetColor(RGBColor(10, 200, 30));
    TPictureOptions o;
    o.SymbolsFront = true;
    g->SetPictureOptions(o);
    const QImage plain = g->RenderToBitmap()->Image();
    o.SymbolsFront = false;
    g->SetPictureOptions(o);
    const QImage without = g->RenderToBitmap()->Image();
    const QColor background(10, 200, 30);
    // Every symbol's halo adds background pixels over the bars.
    EXPECT_GT(CountPixels(plain, background), CountPixels(without, background) + 103 * 20);
}

// Fitted, in the four compass views from two heights, with the axes and their names or
// with the value scale (its grid and the labels it draws), or in large text with the
// caption and the source line: every face, line end and text lies inside the picture,
// the drawing spans at least 90 % of the picture on its tighter side, with a margin of
// about 3 % on each end of it, and it is centred. The texts at the top left (the
// caption, the scale's title) and the source line at the bottom keep their rows: the
// drawing is fitted between them.
TEST(PictureOptions, FitPutsEverythingInsideAndFillsTheTighterSide)
{
    struct Size {
        int W, H;
    };
    enum TDrawn { Axes, ValueScale, ValueScaleCelsius, LargeText };
    const char* const drawnNames[] = {" axes", " scale K", " scale °C", " large text"};
    const QString caption = QStringLiteral("Températures");
    const int HeadingGap = 2; // the pixels kept below the texts at the top left
    for (Size size : {Size{700, 450}, Size{400, 600}, Size{1400, 900}})
        for (int theta : {45, 135, 225, 315})
            for (int phi : {300, 330})
                for (bool front : {false, true})
                    for (TDrawn drawn : {Axes, ValueScale, ValueScaleCelsius, LargeText}) {
                        const std::string what = std::to_string(size.W) + "x" + std::to_string(size.H) + " theta " +
                                                 std::to_string(theta) + " phi " + std::to_string(phi) +
                                                 (front ? " front" : "") + drawnNames[drawn];
                        auto g = MakeChart(size.W, size.H);
                        g->SetShowFrame(false); // the frame spans the picture by itself
                        g->SetDrawAxes(drawn == Axes || drawn == LargeText);
                        g->SetTheta(theta);
                        g->SetPhi(phi);
                        g->SetPanOffset({400, -300}); // wherever the view was, the fit replaces it
                        TPictureOptions o;
                        o.Fit = true;
                        o.SymbolsFront = front;
                        o.SymbolSize = front ? 16 : 0;
                        o.ValueScale = drawn != Axes;
                        o.Celsius = drawn == ValueScaleCelsius;
                        if (drawn == LargeText) {
                            o.TextSize = 24;
                            o.Source = true;
                            g->SetCaption(caption);
                        }
                        g->SetPictureOptions(o);
                        TBitmap bitmap;
                        const std::vector<TCanvasOp> ops = RecordRedraw(*g, bitmap);
                        const auto tops = TopsBySymbol(*g);
                        QFont labelFont = bitmap.Canvas()->Font().QtFont();
                        if (o.TextSize > 0)
                            labelFont.setPixelSize(o.TextSize);
                        QFont symbolFont = labelFont;
                        if (o.SymbolPixels() > 0)
                            symbolFont.setPixelSize(o.SymbolPixels());
                        const QString title = ValuesTitle(g->ValuesDrawn(), o.Celsius);
                        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
                        const auto take = [&](double x0, double y0, double x1, double y1) {
                            minX = std::min(minX, x0);
                            minY = std::min(minY, y0);
                            maxX = std::max(maxX, x1);
                            maxY = std::max(maxY, y1);
                        };
                        int texts = 0;
                        double top = 0, bottom = size.H; // the rows the drawing may take
                        for (const TCanvasOp& op : ops) {
                            if (op.Kind == TCanvasOp::Polygon || op.Kind == TCanvasOp::LineTo ||
                                op.Kind == TCanvasOp::MoveTo)
                                for (const TPoint& p : op.Points)
                                    take(p.X, p.Y, p.X, p.Y);
                            if (op.Kind != TCanvasOp::TextOut)
                                continue;
                            const TPoint p = op.Points[0];
                            if (op.Text == title || op.Text == caption) {
                                const QFontMetrics m(labelFont);
                                EXPECT_EQ(p.X, 15) << what << ": " << op.Text.toStdString();
                                EXPECT_LE(p.X + m.horizontalAdvance(op.Text), size.W) << what;
                                top = std::max(top, double(p.Y + m.height() + HeadingGap));
                                continue;
                            }
                            if (op.Text.startsWith(QStringLiteral("Données : "))) {
                                EXPECT_EQ(op.Text, QStringLiteral("Données : table intégrée de Graphique3D"));
                                bottom = p.Y;
                                continue;
                            }
                            ++texts;
                            const QFontMetrics m(tops.count(op.Text) ? symbolFont : labelFont);
                            take(p.X, p.Y, p.X + m.horizontalAdvance(op.Text), p.Y + m.height());
                        }
                        EXPECT_EQ(bottom < size.H, o.Source) << what;
                        EXPECT_EQ(top > 0, o.ValueScale) << what;
                        // In front, the symbols of the bars that nearer ones hide are left out.
                        EXPECT_GT(texts, front ? 20 : ElementCount) << what;
                        EXPECT_GE(minX, 0) << what;
                        EXPECT_GE(minY, top) << what;
                        EXPECT_LE(maxX, size.W) << what;
                        EXPECT_LE(maxY, bottom) << what;
                        const double height = bottom - top;
                        const double across = (maxX - minX) / size.W, up = (maxY - minY) / height;
                        EXPECT_GE(std::max(across, up), 0.90) << what;
                        // The fit keeps room for every symbol in front on its top; those
                        // left out, or standing elsewhere on their bar, may leave a few
                        // pixels more on one side.
                        const double tolerance = front ? 6 : 3;
                        const double margin = 0.03 * (across > up ? size.W : height);
                        if (across > up) {
                            EXPECT_NEAR(minX, size.W - maxX, tolerance) << what;
                            EXPECT_NEAR(minX, margin, tolerance) << what;
                        } else {
                            EXPECT_NEAR(minY - top, bottom - maxY, tolerance) << what;
                            EXPECT_NEAR(minY - top, margin, tolerance) << what;
                        }
                    }
}

// On the live control, writing the options requests a repaint, and the paint draws
// with them: fitted, symbols in front, smooth edges.
TEST(PictureOptions, TheLiveControlDrawsThemAtItsNextPaint)
{
    auto g = MakeChart(500, 350);
    int afterDraw = 0;
    g->SetAfterDraw([&](TGraph3D*) { ++afterDraw; });
    g->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g.get()));
    QTRY_VERIFY(!g->PaintPending());
    const auto colours = [](const QImage& image) {
        std::set<QRgb> seen;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                seen.insert(image.pixel(x, y) & 0xFFFFFF);
        return seen.size();
    };
    const size_t plainColours = colours(g->Surface());
    const float zoomX = g->ZoomX();

    TPictureOptions o;
    o.SymbolsFront = true;
    o.Fit = true;
    o.Antialias = true;
    g->Canvas()->SetRecording(true);
    g->Canvas()->ClearOps();
    const int before = afterDraw;
    g->SetPictureOptions(o);
    EXPECT_EQ(g->PictureOptions(), o);
    EXPECT_TRUE(g->PaintPending());
    EXPECT_TRUE(g->Canvas()->Ops().empty()) << "nothing is drawn before the paint";
    QTRY_COMPARE(afterDraw, before + 1);
    const std::vector<TCanvasOp> ops = g->Canvas()->Ops();
    g->Canvas()->SetRecording(false);

    EXPECT_NE(g->ZoomX(), zoomX) << "fitted";
    const auto lastPolygon = std::find_if(ops.rbegin(), ops.rend(), [](const TCanvasOp& op) {
        return op.Kind == TCanvasOp::Polygon;
    });
    const auto tops = TopsBySymbol(*g);
    const auto isSymbol = [&](const TCanvasOp& op) { return op.Kind == TCanvasOp::TextOut && tops.count(op.Text); };
    EXPECT_GT(std::count_if(ops.rbegin(), lastPolygon, isSymbol), ElementCount / 2);
    EXPECT_EQ(std::count_if(lastPolygon, ops.rend(), isSymbol), 0);
    // Anti-aliased edges blend their two sides: many more colours than the flat ones.
    EXPECT_TRUE(g->Canvas()->Antialiased());
    EXPECT_GT(colours(g->Surface()), plainColours + 100);
}
