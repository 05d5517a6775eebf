#pragma once
// The element symbols on the tops: their size, where each one is written, their ink on
// coloured tops, and the layer of the symbols drawn in front of every face, where their
// own elements are seen. The faces' layer writes them on their tops when they do not
// stand in front.

#include "picture/Layer.h"

#include <QFontMetrics>

// Not centred, a symbol's corner stands this far from its top's centre, in pixels.
inline constexpr int PlainSymbolDx = -7;
inline constexpr int PlainSymbolDy = -6;

// Whether symbols are centred on their tops: when they have a size of their own (or the
// texts' size) or stand in front.
bool CentredSymbols(const TPictureOptions& options);
struct TTextLayout;
// The pixels a text's glyphs cover as the canvas draws them on a plain image, from its
// top-left corner, grown by `halo`; its whole box when it has no glyph mask.
TRect InkBox(const TTextLayout& layout, int halo);

// The halo's radius around symbols of a pixel height.
int SymbolHalo(int fontHeight);
// The font the symbols are written in: the canvas's, at the symbols' own size (or else the
// texts') if they have one.
QFont SymbolFont(const TFont& font, const TPictureOptions& options);

// Where a symbol's box of advance x height stands from the centre of its top, in pixels:
// its left and top edges. Drawing rounds the top's centre for the plain placement, the
// box's corner for the centred one.
struct TSymbolBox {
    double Left, Top;
};
TSymbolBox SymbolBox(const TPictureOptions& options, int advance, int height);
// The top-left corner of a symbol's box (advance x height) on its top, in pixels.
TPoint SymbolCorner(const TPictureOptions& options, const TTrapezeInfo& top, int advance, int height);

// The symbols' metrics in a font, for the extent of symbols: each box one pixel larger
// for the rounding of its corner, and by the halo when they stand in front.
class TSymbolMetrics {
public:
    TSymbolMetrics(const TFont& font, const TPictureOptions& options);
    TExtentItem ExtentItem(const TTrapezeInfo& top) const;

private:
    TPictureOptions FOptions;
    QFont FFont;
    QFontMetrics FMetrics;
    double FHalo;
};

// The symbols' colour over a face of this colour: black or white, whichever reads better
// on it, when the bars are coloured by value; otherwise the canvas's font colour.
TColor SymbolInk(const TPicture& picture, TColor under, const TCanvas& canvas);
// The symbol of one top of this colour, in the canvas's font at the symbols' size.
void DrawSymbol(const TPicture& picture, const TTrapezeInfo& top, TColor topColor, TCanvas* canvas);

// After all faces, farthest first, each top's symbol where its own element is seen
// (SymbolPlacement.h), or none where the element is hidden, on a halo: of the background,
// or of the face under it when the bars are coloured by value.
class TSymbolsFrontLayer : public TLayer {
public:
    TStage Stage() const override { return TStage::Faces; }
    void Draw(TPicture& picture, TCanvas* canvas) const override;
    void AddExtent(const TPicture& picture, const TFont& font, TExtentOf which, TExtent& extent) const override;
};
