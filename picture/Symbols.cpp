// The element symbols on the tops: their size, where each one is written, their ink on
// coloured tops, and the symbols drawn in front of every face, each where its own element
// is seen, on a halo.
#include "picture/Symbols.h"

#include "picture/ColorByValue.h"
#include "picture/Contrast.h"
#include "picture/ElementLooks.h"
#include "picture/StateLegend.h"
#include "picture/FontColorScope.h"
#include "picture/FontSizeScope.h"
#include "picture/Painter.h"
#include "picture/SymbolPlacement.h"
#include "platform/GlyphCache.h"
#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>
#include <vector>

TRect InkBox(const TTextLayout& layout, int halo)
{
    TRect ink{0, 0, layout.Advance, layout.Height};
    if (layout.Mask && !layout.Mask->Runs.empty()) {
        const TGlyphMask& m = *layout.Mask;
        ink = {INT32_MAX, m.Top, INT32_MIN, m.Top + m.Rows()};
        for (const TGlyphMask::TRun& run : m.Runs) {
            ink.Left = std::min(ink.Left, run.X);
            ink.Right = std::max(ink.Right, run.X + run.Len);
        }
    }
    return {ink.Left - halo, ink.Top - halo, ink.Right + halo, ink.Bottom + halo};
}

bool CentredSymbols(const TPictureOptions& options) { return options.SymbolPixels() > 0 || options.SymbolsFront; }

int SymbolHalo(int fontHeight) { return 1 + fontHeight / 24; }

QFont SymbolFont(const TFont& font, const TPictureOptions& options)
{
    QFont f = font.QtFont();
    if (options.SymbolPixels() > 0)
        f.setPixelSize(options.SymbolPixels());
    return f;
}

TSymbolBox SymbolBox(const TPictureOptions& options, int advance, int height)
{
    if (!CentredSymbols(options))
        return {PlainSymbolDx, PlainSymbolDy};
    return {-(advance * 0.5), -(height * 0.5)};
}

TPoint SymbolCorner(const TPictureOptions& options, const TTrapezeInfo& top, int advance, int height)
{
    const TPoint* s = top.ScreenPoints;
    const double cx = (double(s[0].X) + s[1].X + s[2].X + s[3].X) * 0.25;
    const double cy = (double(s[0].Y) + s[1].Y + s[2].Y + s[3].Y) * 0.25;
    const TSymbolBox box = SymbolBox(options, advance, height);
    if (!CentredSymbols(options))
        return {SaturatingAdd(RoundHalfEven(cx), int(box.Left)), SaturatingAdd(RoundHalfEven(cy), int(box.Top))};
    return {RoundHalfEven(cx + box.Left), RoundHalfEven(cy + box.Top)};
}

TSymbolMetrics::TSymbolMetrics(const TFont& font, const TPictureOptions& options)
    : FOptions(options), FFont(SymbolFont(font, options)), FMetrics(FFont),
      FHalo(options.SymbolsFront ? SymbolHalo(FFont.pixelSize()) : 0)
{
}

TExtentItem TSymbolMetrics::ExtentItem(const TTrapezeInfo& top) const
{
    const int w = FMetrics.horizontalAdvance(top.Symbol), h = FMetrics.height();
    const TSymbolBox box = SymbolBox(FOptions, w, h);
    return {top.Centre, box.Left - FHalo - 1, box.Top - FHalo - 1, box.Left + w + FHalo + 1, box.Top + h + FHalo + 1};
}

namespace {
// Whether the tops take colours of their own (by value, by state), on which the symbols
// take the ink that reads best.
bool ColouredTops(const TPicture& picture) { return picture.Options().ColorByValue || picture.Looks().States; }
} // namespace

TColor SymbolInk(const TPicture& picture, TColor under, const TCanvas& canvas)
{
    return ColouredTops(picture) ? ReadableInk(under) : canvas.Font().Color();
}

void DrawSymbol(const TPicture& picture, const TTrapezeInfo& top, TColor topColor, TCanvas* canvas)
{
    const TPictureOptions& options = picture.Options();
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    const TFontColorScope ink(canvas, SymbolInk(picture, topColor, *canvas));
    if (!CentredSymbols(options)) {
        const TPoint p = SymbolCorner(options, top, 0, 0);
        canvas->TextOut(p.X, p.Y, top.Symbol);
        return;
    }
    const TFontSizeScope font(canvas, options.SymbolPixels());
    const QFontMetrics metrics(canvas->Font().QtFont());
    const TPoint p = SymbolCorner(options, top, metrics.horizontalAdvance(top.Symbol), metrics.height());
    canvas->TextOut(p.X, p.Y, top.Symbol);
}

void TSymbolsFrontLayer::Draw(TPicture& picture, TCanvas* canvas) const
{
    const TPictureOptions& options = picture.Options();
    // The legend is drawn later over the picture, in the canvas's font as it is now.
    std::vector<TRect> drawnOver;
    if (options.StateAt)
        drawnOver.push_back(StateLegendBounds(picture, canvas->Font()));
    else if (options.ColorByValue)
        drawnOver.push_back(LegendBounds(picture, canvas->Font()));
    const TFontSizeScope font(canvas, options.SymbolPixels());
    // A symbol with no free place at its size may take a smaller one, down to seven
    // tenths of it, and on a top that mostly shows down to the smallest size, so that the
    // top keeps it; a font given in points keeps its one size.
    const int own = canvas->Font().Height();
    std::vector<int> pixelSizes = {own};
    int anySymbol = 1;
    for (int tenths = 9; own > 0 && tenths > 0; --tenths) {
        const int px = std::max(TPictureOptions::MinSymbolSize, RoundHalfEven(own * tenths / 10.0));
        if (px < pixelSizes.back())
            pixelSizes.push_back(px);
        if (tenths >= 7)
            anySymbol = int(pixelSizes.size());
    }
    std::vector<QFont> fonts(pixelSizes.size(), canvas->Font().QtFont());
    std::vector<QString> fontKeys(pixelSizes.size());
    for (size_t s = 0; s < pixelSizes.size(); ++s) {
        if (s > 0)
            fonts[s].setPixelSize(pixelSizes[s]);
        fontKeys[s] = fonts[s].key();
    }
    // The tops nearest first, for the placement to serve in that order.
    const TFaceList& faces = picture.Faces();
    std::vector<const TTrapezeInfo*> tops;
    std::vector<TSymbolRequest> requests;
    tops.reserve(faces.size() / 6);
    requests.reserve(faces.size() / 6);
    const TElementLooks& looks = picture.Looks();
    for (const auto& face : faces)
        if (face->Kind == TFaceKind::Haut && looks.Known[size_t(face->Element)]) {
            tops.push_back(face.get());
            requests.push_back({face->Element, anySymbol, int(pixelSizes.size())});
        }
    const auto shapeOf = [&](size_t i, int s) {
        const TTextLayout layout = GlyphLayout(fonts[size_t(s)], fontKeys[size_t(s)], 1, tops[i]->Symbol);
        return TSymbolShape{SymbolCorner(options, *tops[i], layout.Advance, layout.Height),
                            InkBox(layout, SymbolHalo(pixelSizes[size_t(s)]))};
    };
    const TRect area = canvas->ClipRect();
    const std::vector<std::optional<TSymbolPlace>> places =
        PlaceSymbols(picture.PaintedFaces(), area.Right, area.Bottom, requests, shapeOf, drawnOver);

    if (options.Values) {
        std::vector<TRect> boxes;
        for (size_t i = 0; i < places.size(); ++i)
            if (places[i]) {
                const TRect f = shapeOf(i, places[i]->Size).Footprint;
                const TPoint c = places[i]->Corner;
                boxes.push_back({c.X + f.Left, c.Y + f.Top, c.X + f.Right, c.Y + f.Bottom});
            }
        picture.SetSymbolBoxes(std::move(boxes));
    }
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    // Farthest first, as the faces. On bars coloured by value the halo takes the colour
    // of the face the symbol stands on, and the ink the one that reads on it; otherwise
    // the halo is the background.
    for (size_t i = places.size(); i-- > 0;) {
        if (!places[i])
            continue;
        const TSymbolPlace& p = *places[i];
        if (canvas->Font().Height() != pixelSizes[size_t(p.Size)])
            canvas->Font().SetHeight(pixelSizes[size_t(p.Size)]);
        const TColor under = ColouredTops(picture) ? BarFaceColor(picture, *p.Under) : picture.Background();
        const TFontColorScope ink(canvas, SymbolInk(picture, under, *canvas));
        canvas->TextOutHalo(p.Corner.X, p.Corner.Y, tops[i]->Symbol, under, SymbolHalo(canvas->Font().Height()));
    }
}

void TSymbolsFrontLayer::AddExtent(const TPicture& picture, const TFont& font, TExtentOf, TExtent& extent) const
{
    // Every top's, seen or not: a symbol in front is drawn over the bars that hide its top;
    // an element not yet known has none.
    const TSymbolMetrics symbols(font, picture.Options());
    const TElementLooks& looks = picture.Looks();
    for (const auto& face : picture.Faces())
        if (face->Kind == TFaceKind::Haut && looks.Known[size_t(face->Element)])
            extent.Items.push_back(symbols.ExtentItem(*face));
}
