// The view fitted to the picture from the extents its layers tell: everything inside,
// the tighter side filled up to its margin, centred; each layer drawing inside the extent
// it tells; a fitted view kept until what it depends on changes.
#include "tests/picture/PictureFixture.h"

#include "picture/HeightScale.h"
#include "picture/Layer.h"
#include "picture/Symbols.h"
#include "picture/ValuesDrawn.h"

#include "elements/ElementValues.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

// Fitted, in the four compass views from two heights, with the axes and their names or
// with the value scale (its grid and the labels it draws), or in large text with the
// caption and the source line: every face, line end and text lies inside the picture,
// the drawing spans at least 90 % of the picture on its tighter side, with a margin of
// about 3 % on each end of it, and it is centred. The texts at the top left (the
// caption, the scale's title) and the source line at the bottom keep their rows: the
// drawing is fitted between them.
TEST(Fit, FitPutsEverythingInsideAndFillsTheTighterSide)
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
                        auto g = MakePicture(size.W, size.H);
                        g->SetShowFrame(false); // the frame spans the picture by itself
                        g->SetDrawAxes(drawn == Axes || drawn == LargeText);
                        g->Camera().SetTheta(theta);
                        g->Camera().SetPhi(phi);
                        g->Camera().SetPanOffset({400, -300}); // wherever the view was, the fit replaces it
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
                        g->SetOptions(o);
                        TBitmap bitmap;
                        const std::vector<TCanvasOp> ops = RecordDraw(*g, bitmap);
                        const auto tops = TopsBySymbol(*g);
                        QFont labelFont = bitmap.Canvas()->Font().QtFont();
                        if (o.TextSize > 0)
                            labelFont.setPixelSize(o.TextSize);
                        QFont symbolFont = labelFont;
                        if (o.SymbolPixels() > 0)
                            symbolFont.setPixelSize(o.SymbolPixels());
                        const QString title = ValuesTitle(g->Values(), o.Celsius);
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

namespace {
// The box a layer's extent covers in the picture's current view: its items projected as
// the camera projects them, each with its box around it.
struct TBox {
    double MinX = 1e18, MinY = 1e18, MaxX = -1e18, MaxY = -1e18;
    void Take(double x0, double y0, double x1, double y1)
    {
        MinX = std::min(MinX, x0);
        MinY = std::min(MinY, y0);
        MaxX = std::max(MaxX, x1);
        MaxY = std::max(MaxY, y1);
    }
    bool Empty() const { return MinX > MaxX; }
};
} // namespace

// Fitted, each layer draws inside the extent it tells the fit: its lines and outlines
// end, and its texts stand, within the box of its items (the legend right of the edge it
// keeps), for the layers of every option, in views from all sides, above and below.
// The symbols in front are the one exception the placement makes (see below).
TEST(Fit, EachLayerDrawsInsideTheExtentItTells)
{
    struct Case {
        int Theta, Phi;
        bool Axes;
        TPictureOptions Options;
    } cases[] = {
        {240, 300, true, {.Fit = true}},
        {45, 330, true, {.SymbolSize = 30, .ValueScale = true, .Fit = true}},
        {135, 200, true, {.SymbolsFront = true, .ValueScale = true, .Fit = true, .ColorByValue = true}},
        {315, 80, true, {.SymbolSize = 12, .SymbolsFront = true, .Fit = true}},
        {180, 359, false, {.SymbolsFront = true, .ValueScale = true, .Celsius = true, .Fit = true}},
        {90, 270, false, {.ValueScale = true, .Fit = true, .ColorByValue = true}},
        {200, 320, true, {.Fit = true, .ColorByValue = true, .ColorBy = "durete"}},
    };
    for (const Case& c : cases) {
        auto g = MakePicture(900, 600);
        g->SetDrawAxes(c.Axes);
        g->Camera().SetTheta(c.Theta);
        g->Camera().SetPhi(c.Phi);
        g->SetOptions(c.Options);
        TBitmap bitmap(900, 600);
        g->Draw(bitmap.Canvas()); // fitted
        const TFont& font = bitmap.Canvas()->Font();
        const QFontMetrics labels(font.QtFont());
        const QFontMetrics symbols(c.Options.SymbolSize > 0 ? [&] {
            QFont f = font.QtFont();
            f.setPixelSize(c.Options.SymbolSize);
            return f;
        }()
                                                              : font.QtFont());
        const auto tops = TopsBySymbol(*g);
        int checked = 0;
        for (const TLayer* layer : g->Layers()) {
            const std::string what = std::to_string(c.Theta) + "/" + std::to_string(c.Phi) + " layer " +
                                     std::to_string(checked);
            TExtent extent;
            layer->AddExtent(*g, font, TExtentOf::Drawn, extent);
            TBox told;
            for (const TExtentItem& item : extent.Items) {
                const TPoint p = g->Project(item.At);
                told.Take(p.X + item.Left, p.Y + item.Top, p.X + item.Right, p.Y + item.Bottom);
            }
            if (told.Empty() && !extent.RightEdge)
                continue; // drawn at fixed places of the picture (background, frame, caption)
            ++checked;
            bitmap.Canvas()->SetRecording(true);
            bitmap.Canvas()->ClearOps();
            layer->Draw(*g, bitmap.Canvas());
            bitmap.Canvas()->SetRecording(false);
            TBox drawn;
            for (const TCanvasOp& op : bitmap.Canvas()->Ops()) {
                if (op.Kind == TCanvasOp::TextOut) {
                    const QFontMetrics& m = tops.count(op.Text) ? symbols : labels;
                    const TPoint p = op.Points[0];
                    drawn.Take(p.X, p.Y, p.X + m.horizontalAdvance(op.Text), p.Y + m.height());
                } else {
                    for (const TPoint& p : op.Points)
                        drawn.Take(p.X, p.Y, p.X, p.Y);
                }
            }
            ASSERT_FALSE(drawn.Empty()) << what;
            if (extent.RightEdge) {
                EXPECT_GE(drawn.MinX, *extent.RightEdge) << what;
                continue;
            }
            // The symbols in front: the extent keeps room for each on its top, where it
            // stands by choice; a symbol the placement moves elsewhere on its bar (or
            // makes smaller) stays inside the picture.
            if (dynamic_cast<const TSymbolsFrontLayer*>(layer)) {
                EXPECT_TRUE(drawn.MinX >= 0 && drawn.MinY >= 0 && drawn.MaxX <= 900 && drawn.MaxY <= 600) << what;
                continue;
            }
            EXPECT_GE(drawn.MinX, told.MinX) << what;
            EXPECT_GE(drawn.MinY, told.MinY) << what;
            EXPECT_LE(drawn.MaxX, told.MaxX) << what;
            EXPECT_LE(drawn.MaxY, told.MaxY) << what;
        }
        EXPECT_EQ(checked, 1 + int(c.Axes) * 2 + int(c.Options.ValueScale) * 2 + int(c.Options.SymbolsFront) +
                               int(c.Options.ColorByValue) + int(DrawsHeightScale(*g)));
    }
}

// A fitted view stays fitted while nothing it depends on changes, and is fitted again as
// soon as anything does: after each change the picture is the one a new picture with the
// same inputs fits.
TEST(Fit, AFittedViewIsKeptUntilWhatItDependsOnChanges)
{
    const auto fitted = [](const std::function<void(TPicture&)>& set) {
        auto g = MakePicture(700, 450);
        g->SetOptions({.ValueScale = true, .Fit = true, .ColorByValue = true});
        set(*g);
        TBitmap bitmap(g->Width(), g->Height());
        g->Draw(bitmap.Canvas());
        return g;
    };
    struct Change {
        const char* Name;
        std::function<void(TPicture&)> Set;
    } changes[] = {
        {"nothing", [](TPicture&) {}},
        {"angle", [](TPicture& p) { p.Camera().SetTheta(100); }},
        {"pan", [](TPicture& p) { p.Camera().SetPanOffset({50, 50}); }},
        {"zoom", [](TPicture& p) { p.Camera().SetZoomX(2); }},
        {"size", [](TPicture& p) {
             p.SetSize(500, 600);
             p.Camera().MarkZoomChanged();
         }},
        {"option", [](TPicture& p) { p.SetOptions({.SymbolSize = 40, .ValueScale = true, .Fit = true}); }},
        {"axes", [](TPicture& p) { p.SetDrawAxes(true); }},
        {"label", [](TPicture& p) {
             p.SetDrawAxes(true);
             p.SetLabelZ(QStringLiteral("Température d'ébullition en kelvin"));
         }},
        {"values", [](TPicture& p) {
             TElementValues v = BoilingValues();
             v.Values[73] = 20000;
             v.Heights = ScaleHeights(v);
             p.SetValues(v);
         }},
    };
    for (const Change& c : changes) {
        auto kept = fitted([](TPicture&) {});
        c.Set(*kept);
        TBitmap bitmap(kept->Width(), kept->Height());
        kept->Draw(bitmap.Canvas());
        const auto fresh = fitted(c.Set);
        EXPECT_EQ(kept->Camera().ZoomX(), fresh->Camera().ZoomX()) << c.Name;
        EXPECT_EQ(kept->Camera().ZoomY(), fresh->Camera().ZoomY()) << c.Name;
        EXPECT_EQ(kept->Camera().Origin(), fresh->Camera().Origin()) << c.Name;
        EXPECT_EQ(RenderPicture(*kept)->Image(), RenderPicture(*fresh)->Image()) << c.Name;
    }
    // The same picture drawn in another font is fitted for that font.
    auto g = fitted([](TPicture&) {});
    const float zoom = g->Camera().ZoomX();
    TBitmap large(700, 450);
    large.Canvas()->Font().SetHeight(30);
    g->Draw(large.Canvas());
    EXPECT_LT(g->Camera().ZoomX(), zoom) << "larger labels, less room";
}
