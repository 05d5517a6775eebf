// The values written on the tops, where their own elements are seen.
#include "picture/ValuesOnTops.h"

#include "picture/ColorByValue.h"
#include "picture/Contrast.h"
#include "picture/FontColorScope.h"
#include "picture/FontSizeScope.h"
#include "picture/Painter.h"
#include "picture/SymbolPlacement.h"
#include "picture/Symbols.h"
#include "picture/ValueLabel.h"
#include "picture/ValuesDrawn.h"
#include "platform/GlyphCache.h"
#include "platform/Rounding.h"

#include <QFontMetrics>

#include <algorithm>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {
// A value may shrink to this many tenths of its size where it has no room at it.
constexpr int SmallestTenths = 7;

// The top's centre in pixels.
std::pair<double, double> Centre(const TTrapezeInfo& top)
{
    const TPoint* s = top.ScreenPoints;
    return {(double(s[0].X) + s[1].X + s[2].X + s[3].X) * 0.25, (double(s[0].Y) + s[1].Y + s[2].Y + s[3].Y) * 0.25};
}

// Where a value of this box stands by choice: centred across its top, just under the
// symbol's box (whose bottom edge is `symbolBottom` pixels below the top's centre), the
// value's leading tucked under the symbol's descent.
TPoint ValueCorner(const TTrapezeInfo& top, int advance, int height, double symbolBottom)
{
    const auto [cx, cy] = Centre(top);
    return {RoundHalfEven(cx - advance * 0.5), RoundHalfEven(cy + symbolBottom - height * 0.15)};
}
} // namespace

void TValuesLayer::Draw(TPicture& picture, TCanvas* canvas) const
{
    const TPictureOptions& options = picture.Options();
    const TValuesDrawn& values = picture.Values();
    // The legend and the symbols stand there already, or are drawn over afterwards.
    std::vector<TRect> taken;
    if (options.ColorByValue)
        taken.push_back(LegendBounds(picture, canvas->Font()));
    const QFontMetrics symbols(SymbolFont(canvas->Font(), options));
    if (options.SymbolsFront) {
        taken.insert(taken.end(), picture.SymbolBoxes().begin(), picture.SymbolBoxes().end());
    } else {
        for (const TTrapezeInfo* face : picture.PaintedFaces())
            if (face->Kind == TFaceKind::Haut) {
                const int w = symbols.horizontalAdvance(face->Symbol), h = symbols.height();
                const TPoint c = SymbolCorner(options, *face, w, h);
                // A corner far out of the picture (an extreme zoom) holds its box's ends.
                taken.push_back({c.X, c.Y, SaturatingAdd(c.X, w), SaturatingAdd(c.Y, h)});
            }
    }
    // A little smaller than the symbols, so that a top holds both.
    const int own = std::max(TPictureOptions::MinSymbolSize, RoundHalfEven(std::max(1, symbols.height()) * 0.8));
    std::vector<int> sizes = {own};
    for (int tenths = 9; tenths >= SmallestTenths; --tenths) {
        const int px = std::max(TPictureOptions::MinSymbolSize, RoundHalfEven(own * tenths / 10.0));
        if (px < sizes.back())
            sizes.push_back(px);
    }
    std::vector<QFont> fonts(sizes.size(), canvas->Font().QtFont());
    std::vector<QString> fontKeys(sizes.size());
    for (size_t s = 0; s < sizes.size(); ++s) {
        fonts[s].setPixelSize(sizes[s]);
        fontKeys[s] = fonts[s].key();
    }

    const TFaceList& faces = picture.Faces();
    std::vector<const TTrapezeInfo*> tops;
    std::vector<QString> texts;
    std::vector<TSymbolRequest> requests;
    for (const auto& face : faces) {
        if (face->Kind != TFaceKind::Haut)
            continue;
        QString text = TopValueText(values, face->Element, options.Celsius);
        if (text.isEmpty())
            continue;
        tops.push_back(face.get());
        texts.push_back(std::move(text));
        requests.push_back({face->Element, int(sizes.size()), int(sizes.size())});
    }
    // The bottom of a symbol's box below its top's centre, as the symbols stand.
    const double symbolBottom = SymbolBox(options, 0, symbols.height()).Top + symbols.height();
    // As the symbols: the pixels its glyphs cover, on a halo.
    const auto shapeOf = [&](size_t i, int s) {
        const TTextLayout layout = GlyphLayout(fonts[size_t(s)], fontKeys[size_t(s)], 1, texts[i]);
        return TSymbolShape{ValueCorner(*tops[i], layout.Advance, layout.Height, symbolBottom),
                            InkBox(layout, SymbolHalo(sizes[size_t(s)]))};
    };
    const TRect area = canvas->ClipRect();
    // The same inputs as the last frame's (a redraw of the same view) take its places.
    const std::vector<const TTrapezeInfo*>& painted = picture.PaintedFaces();
    auto memo = std::make_unique<TPicture::TValuesMemo>();
    const auto faceOf = [](const TTrapezeInfo& f) {
        TPicture::TValuesMemo::TFace face{f.Element, f.Kind, {}};
        std::copy(std::begin(f.ScreenPoints), std::end(f.ScreenPoints), face.Corners);
        return face;
    };
    for (const TTrapezeInfo* f : painted)
        memo->Painted.push_back(faceOf(*f));
    for (const TTrapezeInfo* top : tops)
        memo->Tops.push_back(faceOf(*top));
    memo->Texts = texts;
    memo->FontKeys = fontKeys;
    memo->Sizes = sizes;
    memo->SymbolBottom = symbolBottom;
    memo->Taken = taken;
    memo->Area = area;
    std::unique_ptr<TPicture::TValuesMemo>& kept = picture.ValuesMemo();
    if (kept && kept->SameInputs(*memo)) {
        memo = std::move(kept);
    } else {
        std::unordered_map<const TTrapezeInfo*, size_t> order;
        for (size_t i = 0; i < painted.size(); ++i)
            order[painted[i]] = i;
        for (const std::optional<TSymbolPlace>& p :
             PlaceSymbols(painted, area.Right, area.Bottom, requests, shapeOf, taken))
            memo->Places.push_back(p ? std::optional(TPicture::TValuesMemo::TPlace{p->Corner, p->Size, order.at(p->Under)})
                                     : std::nullopt);
    }
    const std::vector<std::optional<TPicture::TValuesMemo::TPlace>>& places = memo->Places;

    canvas->SetBrushStyle(TBrushStyle::bsClear);
    const TFontSizeScope font(canvas, own);
    for (size_t i = places.size(); i-- > 0;) {
        if (!places[i])
            continue;
        const TPicture::TValuesMemo::TPlace& p = *places[i];
        if (canvas->Font().Height() != sizes[size_t(p.Size)])
            canvas->Font().SetHeight(sizes[size_t(p.Size)]);
        // Readable on the face it stands on, whatever its colour.
        const TColor under = BarFaceColor(picture, *painted[p.Under]);
        const TFontColorScope ink(canvas, ReadableInk(under));
        canvas->TextOutHalo(p.Corner.X, p.Corner.Y, texts[i], under, SymbolHalo(canvas->Font().Height()));
    }
    kept = std::move(memo);
}

void TValuesLayer::AddExtent(const TPicture& picture, const TFont& font, TExtentOf, TExtent& extent) const
{
    // As the symbols in front: room on every top, seen or not.
    const TSymbolMetrics symbols(font, picture.Options());
    for (const auto& face : picture.Faces())
        if (face->Kind == TFaceKind::Haut)
            extent.Items.push_back(symbols.ExtentItem(*face));
}
