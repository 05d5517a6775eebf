// The symbols as a reader meets them. In front of the bars, each stands over its own
// element (as the chart's hit test names the pixels under it) or over the background,
// never over another element nor over another symbol, and every top that mostly shows
// keeps its own; an element left out is still named. On tops coloured by value, each
// symbol is in the ink, black or white, that reads best on what it stands on.
#include "tests/graph3d/ChartFixture.h"

#include "picture/ElementInfo.h"
#include "picture/SymbolPlacement.h"
#include "platform/GlyphCache.h"
#include "properties/Properties.h"

#include <QAccessible>
#include <QPolygon>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>

namespace {
// The values of a property by its command-line name: boiling from the built-in table,
// the others from Debian's data set.
const TElementValues& ValuesOf(const std::string& name)
{
    static TPropertyValues data;
    const std::optional<TProperty> p = FindProperty(QString::fromStdString(name));
    const TElementValues* values = p ? data.Values(*p) : nullptr;
    EXPECT_NE(values, nullptr) << name << ": " << data.Error().toStdString();
    return values ? *values : BoilingValues();
}

struct TView {
    const char* Property;
    int Theta, Phi;
    int Size; // the symbols' pixel size; 0: the control's font
    int W, H;
    bool Fit;
    bool ByValue = false;

    std::string Name() const
    {
        return std::string(Property) + " theta " + std::to_string(Theta) + " phi " + std::to_string(Phi) + " size " +
               std::to_string(Size) + " " + std::to_string(W) + "x" + std::to_string(H) + (Fit ? " fit" : "") +
               (ByValue ? " by value" : "");
    }
};

// A symbol as drawn: its element, text and the pixels its glyphs cover.
struct TDrawnSymbol {
    int Element;
    QString Text;
    TColor Ink;
    std::vector<QPoint> Glyphs;
    int FontHeight;
};

// The chart of a view, its full redraw recorded on a bitmap of its size.
struct TDrawn {
    std::unique_ptr<TGraph3D> Chart;
    TBitmap Bitmap;
    std::vector<TCanvasOp> Ops;
    std::vector<TDrawnSymbol> Symbols;
};

void Draw(const TView& v, bool front, TDrawn& d, IGraph3DHost* host = nullptr)
{
    d.Chart = MakeChart(v.W, v.H);
    TGraph3D& g = *d.Chart;
    g.SetHost(host);
    g.SetElementValues(ValuesOf(v.Property));
    g.ShowView(v.Theta, v.Phi);
    TPictureOptions o;
    o.SymbolsFront = front;
    o.SymbolSize = v.Size;
    o.Fit = v.Fit;
    o.ColorByValue = v.ByValue;
    g.SetPictureOptions(o);
    d.Bitmap.SetSize(v.W, v.H);
    d.Bitmap.Canvas()->SetRecording(true);
    g.Redraw(d.Bitmap.Canvas(), false);
    d.Bitmap.Canvas()->SetRecording(false);
    d.Bitmap.Canvas()->EndPaint();
    d.Ops = d.Bitmap.Canvas()->Ops();

    std::map<QString, int> elements;
    for (int e = 0; e < ElementCount; ++e)
        elements[QString::fromLatin1(ElementSymbols[e])] = e;
    for (const TCanvasOp& op : d.Ops) {
        const auto e = elements.find(op.Text);
        if (op.Kind != TCanvasOp::TextOut || e == elements.end())
            continue;
        QFont font = d.Bitmap.Canvas()->Font().QtFont();
        if (op.FontHeight > 0)
            font.setPixelSize(op.FontHeight);
        const TTextLayout layout = GlyphLayout(font, font.key(), 1, op.Text);
        TDrawnSymbol s{e->second, op.Text, op.FontColor, {}, op.FontHeight};
        const TGlyphMask& m = *layout.Mask;
        for (int row = 0; row < m.Rows(); ++row)
            for (uint32_t r = m.RowStart[size_t(row)]; r < m.RowStart[size_t(row) + 1]; ++r)
                for (int i = 0; i < m.Runs[r].Len; ++i)
                    s.Glyphs.push_back({op.Points[0].X + m.Runs[r].X + i, op.Points[0].Y + m.Top + row});
        d.Symbols.push_back(std::move(s));
    }
}

// The middle of the box of a symbol's glyphs.
QPoint Middle(const TDrawnSymbol& s)
{
    QRect box;
    for (const QPoint& p : s.Glyphs)
        box |= QRect(p, QSize(1, 1));
    return {box.left() + box.width() / 2, box.top() + box.height() / 2};
}

// How many pixels of the face's outline there are, and how many of them the picture
// shows (the hit test names the face there).
std::pair<int, int> TopPixels(const TGraph3D& g, const TTrapezeInfo& top)
{
    const TPoint* s = top.ScreenPoints;
    const QPolygon outline({QPoint(s[0].X, s[0].Y), QPoint(s[1].X, s[1].Y), QPoint(s[2].X, s[2].Y),
                            QPoint(s[3].X, s[3].Y)});
    const QRect box = outline.boundingRect();
    int all = 0, seen = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (outline.containsPoint(QPoint(x, y), Qt::OddEvenFill)) {
                ++all;
                seen += x >= 0 && y >= 0 && x < g.Width() && y < g.Height() && g.FaceAt(x, y) == &top;
            }
    return {all, seen};
}

// The colour of the face the hit test names at a pixel, as the chart painted it.
TColor PaintedColour(const TDrawn& d, const TTrapezeInfo& face)
{
    const auto& painted = d.Chart->PaintedFaces();
    size_t k = 0;
    for (const TCanvasOp& op : d.Ops)
        if (op.Kind == TCanvasOp::Polygon && k < painted.size() && painted[k++] == &face)
            return op.BrushColor;
    ADD_FAILURE() << "face not painted";
    return clBlack;
}

// The contrast ratio of two plain colours, from their relative luminance in sRGB.
double Contrast(TColor a, TColor b)
{
    const auto luminance = [](TColor c) {
        const auto lin = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(RedOf(c)) + 0.7152 * lin(GreenOf(c)) + 0.0722 * lin(BlueOf(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const TView FrontViews[] = {
    {"electronegativity", 240, 300, 0, 700, 450, false}, {"affinity", 240, 300, 0, 700, 450, false},
    {"radius-covalent", 240, 300, 0, 700, 450, false},   {"boiling", 240, 300, 0, 700, 450, false},
    {"electronegativity", 90, 270, 0, 700, 450, true},   {"electronegativity", 90, 270, 20, 1600, 1000, true},
    {"boiling", 90, 270, 16, 900, 560, true},            {"affinity", 45, 330, 16, 1000, 640, false},
    {"radius-covalent", 135, 300, 0, 700, 450, false},   {"boiling", 315, 300, 20, 1400, 900, true},
    {"electronegativity", 200, 320, 24, 700, 450, false}, // symbols too large for their tops
    {"boiling", 200, 120, 0, 700, 450, false},           // from below: no top shows
};
} // namespace

TEST(SymbolsInFront, EachStandsOverItsOwnElementApartFromTheOthersAndEveryTopThatShowsKeepsIts)
{
    for (const TView& v : FrontViews) {
        const std::string what = v.Name();
        TDrawn d;
        Draw(v, true, d);
        const TGraph3D& g = *d.Chart;
        // The halo around each symbol's glyphs, as wide as the chart draws it.
        std::vector<int> symbolAt(size_t(v.W) * v.H, -1);
        int foreign = 0, outside = 0, overlapping = 0;
        std::vector<bool> drawn(ElementCount, false);
        std::map<int, const TDrawnSymbol*> byElement;
        for (size_t i = 0; i < d.Symbols.size(); ++i) {
            const TDrawnSymbol& s = d.Symbols[i];
            EXPECT_FALSE(drawn[size_t(s.Element)]) << what << ": " << s.Text.toStdString() << " twice";
            drawn[size_t(s.Element)] = true;
            byElement[s.Element] = &s;
            const int halo = 1 + s.FontHeight / 24;
            std::vector<QPoint> covered;
            for (const QPoint& p : s.Glyphs)
                for (int dy = -halo; dy <= halo; ++dy)
                    for (int dx = -halo; dx <= halo; ++dx)
                        covered.push_back(p + QPoint(dx, dy));
            for (const QPoint& p : covered) {
                if (p.x() < 0 || p.y() < 0 || p.x() >= v.W || p.y() >= v.H) {
                    ++outside;
                    continue;
                }
                const TTrapezeInfo* f = g.FaceAt(p.x(), p.y());
                if (f && f->Element != s.Element) {
                    if (foreign < 5)
                        ADD_FAILURE() << what << ": " << s.Text.toStdString() << " over "
                                      << ElementSymbols[f->Element] << " at " << p.x() << "," << p.y();
                    ++foreign;
                }
                int& at = symbolAt[size_t(p.y()) * v.W + p.x()];
                if (at >= 0 && at != int(i)) {
                    if (overlapping < 5)
                        ADD_FAILURE() << what << ": " << s.Text.toStdString() << " over "
                                      << d.Symbols[size_t(at)].Text.toStdString();
                    ++overlapping;
                }
                at = int(i);
            }
        }
        EXPECT_EQ(foreign, 0) << what;
        EXPECT_EQ(outside, 0) << what;
        EXPECT_EQ(overlapping, 0) << what;

        // Every top that mostly shows keeps its symbol, on it.
        int mostlyShown = 0;
        for (const TTrapezeInfo* f : g.PaintedFaces()) {
            if (f->Kind != TFaceKind::Haut)
                continue;
            const auto [all, seen] = TopPixels(g, *f);
            if (2 * seen <= all)
                continue;
            ++mostlyShown;
            const auto s = byElement.find(f->Element);
            if (s == byElement.end()) {
                ADD_FAILURE() << what << ": " << f->Symbol.toStdString() << " left out, " << seen << " of " << all
                              << " pixels of its top seen";
                continue;
            }
            const QPoint middle = Middle(*s->second);
            EXPECT_EQ(g.FaceAt(middle.x(), middle.y()), f) << what << ": " << f->Symbol.toStdString();
        }
        if (v.Phi >= 180) {
            EXPECT_GT(mostlyShown, 10) << what;
        } else {
            EXPECT_EQ(mostlyShown, 0) << what;
            EXPECT_GT(d.Symbols.size(), 40u) << what << ": on the floors and walls that show";
        }
    }
}

// An element whose symbol is left out is named all the same: by its accessible cell, and
// by the tooltip when the keyboard makes it the current element.
TEST(SymbolsInFront, AnElementLeftOutIsStillNamed)
{
    TDrawn d;
    Draw(FrontViews[0], true, d);
    TGraph3D& g = *d.Chart;
    std::vector<bool> drawn(ElementCount, false);
    for (const TDrawnSymbol& s : d.Symbols)
        drawn[size_t(s.Element)] = true;
    std::vector<int> leftOut;
    for (int e = 0; e < ElementCount; ++e)
        if (!drawn[size_t(e)])
            leftOut.push_back(e);
    ASSERT_FALSE(leftOut.empty()) << "this view hides a few bars";
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(&g);
    ASSERT_TRUE(chart);
    // The elements are the cells of the chart's one child, its table.
    QAccessibleInterface* table = chart->child(0);
    ASSERT_TRUE(table);
    const TElementValues& values = ValuesOf(FrontViews[0].Property);
    for (const int e : leftOut) {
        SCOPED_TRACE(ElementSymbols[e]);
        const QString symbol = QStringLiteral("(%1)").arg(QString::fromLatin1(ElementSymbols[e]));
        ASSERT_TRUE(table->child(e));
        EXPECT_EQ(table->child(e)->text(QAccessible::Name), ElementSpokenName(e, values));
        EXPECT_TRUE(ElementSpokenName(e, values).contains(symbol));
        g.SetCurrentElement(e);
        EXPECT_EQ(QToolTip::text(), ElementTooltip(e, values));
        EXPECT_TRUE(QToolTip::text().contains(symbol));
    }
}

// On tops coloured by value each symbol takes black or white, whichever has the larger
// contrast with the face it stands on (at least 4.5:1), in its place or in front; in
// front its halo is that face's colour, so that around its glyphs it reads the same
// over the background. Without the colours by value the symbols keep the font's colour.
TEST(SymbolsOnColouredTops, TakeTheInkThatReadsBestOnTheirFace)
{
    const TView views[] = {
        {"electronegativity", 90, 270, 0, 700, 450, true, true}, {"boiling", 90, 270, 16, 900, 560, true, true},
        {"electronegativity", 240, 300, 0, 700, 450, false, true}, {"affinity", 45, 330, 20, 1000, 640, false, true},
        {"boiling", 240, 300, 0, 700, 450, false, false},
    };
    for (const TView& v : views)
        for (const bool front : {false, true}) {
            const std::string what = v.Name() + (front ? " front" : "");
            TestHost host; // N/A and Haut colours of their own, to be read beside the map's
            TDrawn d;
            Draw(v, front, d, &host);
            const TGraph3D& g = *d.Chart;
            std::map<int, const TTrapezeInfo*> tops;
            for (const TTrapezeInfo* f : g.PaintedFaces())
                if (f->Kind == TFaceKind::Haut)
                    tops[f->Element] = f;
            const QImage image = d.Bitmap.Image();
            ASSERT_GT(d.Symbols.size(), 40u) << what;
            int weak = 0, weakHalo = 0;
            for (const TDrawnSymbol& s : d.Symbols) {
                if (!v.ByValue) {
                    EXPECT_EQ(s.Ink, d.Bitmap.Canvas()->Font().Color()) << what;
                    continue;
                }
                // What it stands on: its top in place; in front, the face under its middle.
                const TTrapezeInfo* under = nullptr;
                if (front) {
                    const QPoint middle = Middle(s);
                    under = g.FaceAt(middle.x(), middle.y());
                } else if (tops.count(s.Element)) {
                    under = tops[s.Element];
                }
                ASSERT_NE(under, nullptr) << what << ": " << s.Text.toStdString();
                ASSERT_EQ(under->Element, s.Element) << what << ": " << s.Text.toStdString();
                const TColor face = PaintedColour(d, *under);
                EXPECT_TRUE(s.Ink == clBlack || s.Ink == clWhite) << what << ": " << s.Text.toStdString();
                const double contrast = Contrast(s.Ink, face);
                if (contrast < 4.5 || contrast < Contrast(s.Ink == clBlack ? clWhite : clBlack, face)) {
                    if (weak < 5)
                        ADD_FAILURE() << what << ": " << s.Text.toStdString() << " at " << contrast << ":1";
                    ++weak;
                }
                if (!front)
                    continue;
                // Right around its glyphs, the pixels are its halo.
                for (const QPoint& p : s.Glyphs)
                    for (const QPoint& n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                        const QColor c = image.pixelColor(n);
                        const TColor around = RGBColor(c.red(), c.green(), c.blue());
                        if (around != s.Ink && Contrast(around, s.Ink) < 4.5)
                            ++weakHalo;
                    }
            }
            EXPECT_EQ(weak, 0) << what;
            EXPECT_EQ(weakHalo, 0) << what;
        }
}

// The placement alone, on faces drawn by hand: two tops side by side in a picture of
// 60 x 30 pixels, the right one nearer and painted last.
TEST(SymbolPlacement, TheNearerKeepsItsPlaceTheFartherMovesShrinksOrGivesWay)
{
    const auto face = [](int element, int left, int top, int right, int bottom) {
        TTrapezeInfo f;
        f.Kind = TFaceKind::Haut;
        f.Element = element;
        f.ScreenPoints[0] = {left, top};
        f.ScreenPoints[1] = {right, top};
        f.ScreenPoints[2] = {right, bottom};
        f.ScreenPoints[3] = {left, bottom};
        return f;
    };
    // The box a symbol covers, w x h, centred on (cx, cy); at size s one pixel smaller a side.
    const auto shapes = [](std::vector<std::pair<TPoint, TPoint>> boxes) {
        return [boxes](size_t i, int s) {
            const auto [c, size] = boxes[i];
            const int w = size.X - 2 * s, h = size.Y - 2 * s;
            return TSymbolShape{{c.X - w / 2, c.Y - h / 2}, {0, 0, w, h}};
        };
    };
    struct Case {
        const char* What;
        TTrapezeInfo Far, Near;
        std::vector<std::pair<TPoint, TPoint>> Boxes; // near first
        int Sizes;
        std::optional<TPoint> NearAt, FarAt; // corners, or none
        int FarSize;
    } cases[] = {
        {"apart: both where they stand by choice", face(0, 0, 0, 30, 30), face(1, 30, 0, 60, 30),
         {{{45, 15}, {10, 8}}, {{15, 15}, {10, 8}}}, 1, TPoint{40, 11}, TPoint{10, 11}, 0},
        {"the near one covers the far one's middle: the far symbol moves to what shows of it",
         face(0, 0, 0, 40, 30), face(1, 20, 0, 60, 30), {{{40, 15}, {10, 8}}, {{20, 15}, {10, 8}}}, 1,
         TPoint{35, 11}, TPoint{10, 11}, 0},
        {"what shows of the far one is too narrow at its size: it takes a smaller one", face(0, 0, 0, 40, 30),
         face(1, 8, 0, 60, 30), {{{34, 15}, {10, 8}}, {{20, 15}, {10, 8}}}, 3, TPoint{29, 11}, TPoint{0, 12}, 1},
        {"nothing of the far one shows: left out", face(0, 10, 0, 40, 30), face(1, 0, 0, 60, 30),
         {{{30, 15}, {10, 8}}, {{25, 15}, {10, 8}}}, 3, TPoint{25, 11}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const std::vector<const TTrapezeInfo*> painted = {&c.Far, &c.Near};
        const std::vector<TSymbolRequest> requests = {{1, c.Sizes}, {0, c.Sizes}};
        const auto places = PlaceSymbols(painted, 60, 30, requests, shapes(c.Boxes));
        ASSERT_EQ(places.size(), 2u) << c.What;
        ASSERT_TRUE(places[0]) << c.What;
        EXPECT_EQ(places[0]->Corner, *c.NearAt) << c.What;
        EXPECT_EQ(places[0]->Size, 0) << c.What;
        EXPECT_EQ(places[0]->Under, &c.Near) << c.What;
        ASSERT_EQ(places[1].has_value(), c.FarAt.has_value()) << c.What;
        if (c.FarAt) {
            EXPECT_EQ(places[1]->Corner, *c.FarAt) << c.What;
            EXPECT_EQ(places[1]->Size, c.FarSize) << c.What;
            EXPECT_EQ(places[1]->Under, &c.Far) << c.What;
        }
    }
}

// The values on the tops as a reader reads them: each one the French way (a decimal
// comma, no trailing zero), over its own element, clear of the symbols, in an ink that
// reads on the face under it; most tops that show keep theirs.
TEST(ValuesOnTops, EachValueStandsOverItsOwnElementTheFrenchWayAndReads)
{
    // Values that write differently for every element: 1, 1,01 ... 1,1 ... 2,02.
    TElementValues values;
    values.Name = "Essai";
    std::map<QString, int> elementOf;
    for (int e = 0; e < ElementCount; ++e) {
        values.Values[size_t(e)] = (100 + e) / 100.0;
        const int hundredths = (100 + e) % 100;
        QString text = QString::number((100 + e) / 100);
        if (hundredths != 0)
            text += QLatin1Char(',') + (hundredths % 10 == 0 ? QString::number(hundredths / 10)
                                                              : QString::asprintf("%02d", hundredths));
        elementOf[text] = e;
    }
    values.Heights = ScaleHeights(values);
    struct Case {
        int Theta, Phi;
        bool Front, ByValue;
        int W, H;
    } cases[] = {
        {240, 300, false, false, 1400, 900}, {240, 300, true, true, 1400, 900}, {90, 270, false, true, 1000, 650},
        {90, 270, true, false, 1000, 650},   {45, 330, true, true, 1000, 640},  {200, 120, true, false, 700, 450},
    };
    for (const Case& c : cases) {
        const std::string what = "theta " + std::to_string(c.Theta) + " phi " + std::to_string(c.Phi) +
                                 (c.Front ? " front" : "") + (c.ByValue ? " by value" : "");
        TDrawn d;
        d.Chart = MakeChart(c.W, c.H);
        TGraph3D& g = *d.Chart;
        g.SetElementValues(values);
        g.ShowView(c.Theta, c.Phi);
        TPictureOptions o;
        o.SymbolsFront = c.Front;
        o.ColorByValue = c.ByValue;
        o.Fit = true;
        o.Values = true;
        g.SetPictureOptions(o);
        d.Bitmap.SetSize(c.W, c.H);
        d.Bitmap.Canvas()->SetRecording(true);
        g.Redraw(d.Bitmap.Canvas(), false);
        d.Bitmap.Canvas()->SetRecording(false);
        d.Ops = d.Bitmap.Canvas()->Ops();

        // The texts drawn right after the faces (and the symbols in front), before
        // anything else: the values' layer.
        std::vector<const TCanvasOp*> texts;
        size_t faces = 0, i = 0;
        for (; i < d.Ops.size() && faces < g.PaintedFaces().size(); ++i)
            faces += d.Ops[i].Kind == TCanvasOp::Polygon;
        for (; i < d.Ops.size() && d.Ops[i].Kind == TCanvasOp::TextOut; ++i)
            texts.push_back(&d.Ops[i]);

        std::vector<bool> symbolPixel(size_t(c.W) * c.H, false);
        std::vector<const TCanvasOp*> valueOps;
        for (const TCanvasOp& op : d.Ops)
            if (op.Kind == TCanvasOp::TextOut && !elementOf.contains(op.Text) && !op.Text.isEmpty() &&
                op.Text[0].isLetter()) {
                QFont font = d.Bitmap.Canvas()->Font().QtFont();
                if (op.FontHeight > 0)
                    font.setPixelSize(op.FontHeight);
                const TTextLayout layout = GlyphLayout(font, font.key(), 1, op.Text);
                const TGlyphMask& m = *layout.Mask;
                for (int row = 0; row < m.Rows(); ++row)
                    for (uint32_t r = m.RowStart[size_t(row)]; r < m.RowStart[size_t(row) + 1]; ++r)
                        for (int k = 0; k < m.Runs[r].Len; ++k) {
                            const int x = op.Points[0].X + m.Runs[r].X + k, y = op.Points[0].Y + m.Top + row;
                            if (x >= 0 && y >= 0 && x < c.W && y < c.H)
                                symbolPixel[size_t(y) * c.W + x] = true;
                        }
            }
        std::vector<bool> seen(ElementCount, false);
        int written = 0;
        for (const TCanvasOp* op : texts) {
            if (op->Text[0].isLetter())
                continue; // a symbol in front
            const auto e = elementOf.find(op->Text);
            if (e == elementOf.end()) {
                ADD_FAILURE() << what << ": \"" << op->Text.toStdString() << "\" is no element's value";
                continue;
            }
            ++written;
            EXPECT_FALSE(seen[size_t(e->second)]) << what << ": " << op->Text.toStdString() << " twice";
            seen[size_t(e->second)] = true;
            QFont font = d.Bitmap.Canvas()->Font().QtFont();
            font.setPixelSize(op->FontHeight);
            const TTextLayout layout = GlyphLayout(font, font.key(), 1, op->Text);
            const TGlyphMask& m = *layout.Mask;
            QRect box;
            int foreign = 0, overSymbol = 0;
            for (int row = 0; row < m.Rows(); ++row)
                for (uint32_t r = m.RowStart[size_t(row)]; r < m.RowStart[size_t(row) + 1]; ++r)
                    for (int k = 0; k < m.Runs[r].Len; ++k) {
                        const int x = op->Points[0].X + m.Runs[r].X + k, y = op->Points[0].Y + m.Top + row;
                        ASSERT_TRUE(x >= 0 && y >= 0 && x < c.W && y < c.H) << what << ": " << op->Text.toStdString();
                        box |= QRect(x, y, 1, 1);
                        const TTrapezeInfo* f = g.FaceAt(x, y);
                        foreign += f && f->Element != e->second;
                        overSymbol += symbolPixel[size_t(y) * c.W + x];
                    }
            EXPECT_EQ(foreign, 0) << what << ": " << op->Text.toStdString() << " over another element";
            EXPECT_EQ(overSymbol, 0) << what << ": " << op->Text.toStdString() << " over a symbol";
            // The middle of its glyphs, as the placement takes it.
            const TTrapezeInfo* under = g.FaceAt(box.left() + box.width() / 2, box.top() + box.height() / 2);
            ASSERT_NE(under, nullptr) << what << ": " << op->Text.toStdString();
            EXPECT_EQ(under->Element, e->second) << what << ": " << op->Text.toStdString();
            EXPECT_GE(Contrast(op->FontColor, PaintedColour(d, *under)), 4.5) << what << ": " << op->Text.toStdString();
        }
        EXPECT_GT(written, 30) << what;
    }
}
