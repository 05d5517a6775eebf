// The element symbols: centred on their tops when they have a size of their own or stand
// in front, after every face there, on a halo of the background colour.
#include "tests/picture/PictureFixture.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

// The symbols' text boxes are centred on the centres of their tops; in front they all
// come after the last face, most of them centred likewise (the others stand where their
// element shows, tests/graph3d/SymbolsTest.cpp).
TEST(Symbols, SymbolsAreCentredOnTheirTopsAndInFrontAfterEveryFace)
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
        auto g = MakePicture(1400, 900);
        g->Camera().SetTheta(c.Theta);
        g->Camera().SetPhi(c.Phi);
        TPictureOptions o;
        o.SymbolSize = c.Size;
        o.SymbolsFront = c.Front;
        g->SetOptions(o);
        TBitmap bitmap;
        const std::vector<TCanvasOp> ops = RecordDraw(*g, bitmap);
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
        // The canvas's font is the one it had again afterwards.
        EXPECT_EQ(bitmap.Canvas()->Font().Height(), TFont().Height()) << what;
    }
}

// In front, a symbol stands on a halo of the background colour: around its glyphs the
// background, not the bar behind.
TEST(Symbols, SymbolsInFrontStandOnAHaloOfTheBackground)
{
    auto g = MakePicture(700, 450);
    g->SetBackground(RGBColor(10, 200, 30));
    TPictureOptions o;
    o.SymbolsFront = true;
    g->SetOptions(o);
    const QImage plain = RenderPicture(*g)->Image();
    o.SymbolsFront = false;
    g->SetOptions(o);
    const QImage without = RenderPicture(*g)->Image();
    const QColor background(10, 200, 30);
    // Every symbol's halo adds background pixels over the bars.
    EXPECT_GT(CountPixels(plain, background), CountPixels(without, background) + 103 * 20);
}


// The values on the tops: a redraw of the same view takes the places found for it, and
// any change of what they depend on places them anew: after each change the picture is
// the one a new picture with the same inputs draws.
TEST(ValuesOnTops, AViewsPlacesAreKeptUntilWhatTheyDependOnChanges)
{
    TElementValues colours;
    colours.Name = "Dureté";
    for (int e = 0; e < ElementCount; ++e)
        colours.Values[size_t(e)] = 1 + e;
    const TPictureOptions values{.ColorByValue = true, .ColorBy = "durete", .Values = true};
    const auto drawn = [&](const std::function<void(TPicture&)>& set) {
        auto g = MakePicture(700, 450);
        g->SetColorValues(colours);
        g->SetOptions(values);
        set(*g);
        RenderPicture(*g);
        return g;
    };
    struct Change {
        const char* Name;
        std::function<void(TPicture&)> Set;
    } changes[] = {
        {"nothing", [](TPicture&) {}},
        {"angle", [](TPicture& p) { p.Camera().SetTheta(250); }},
        {"pan", [](TPicture& p) { p.Camera().SetPanOffset({30, -20}); }},
        {"size", [](TPicture& p) {
             p.SetSize(640, 450);
             p.Camera().MarkZoomChanged();
         }},
        {"symbols in front", [&](TPicture& p) {
             TPictureOptions o = values;
             o.SymbolsFront = true;
             p.SetOptions(o);
         }},
        {"text size", [&](TPicture& p) {
             TPictureOptions o = values;
             o.TextSize = 14;
             p.SetOptions(o);
         }},
        {"the legend, wider", [](TPicture& p) {
             TElementValues wide;
             wide.Name = "Dureté";
             for (int e = 0; e < ElementCount; ++e)
                 wide.Values[size_t(e)] = 1e6 * (1 + e);
             p.SetColorValues(wide);
         }},
        {"values", [](TPicture& p) {
             TElementValues v = BoilingValues();
             v.Values[5] = 123456;
             v.Heights = ScaleHeights(v);
             p.SetValues(v);
         }},
        {"face colours", [](TPicture& p) { p.SetFaceColors(TestFaceColors); }},
    };
    for (const Change& c : changes) {
        auto kept = drawn([](TPicture&) {});
        c.Set(*kept);
        const auto fresh = drawn(c.Set);
        EXPECT_EQ(RenderPicture(*kept)->Image(), RenderPicture(*fresh)->Image()) << c.Name;
    }
}
