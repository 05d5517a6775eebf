#pragma once
// Colours by value: the tops and walls of the bars in the colour map's colour of their
// element's value, and the map's legend at the right edge of the picture.

#include "picture/Layer.h"

// The fill colour of a face when the bars are coloured by value: a top takes the colour
// map's colour of its element's value, the walls a darker shade of it; floors and the bars
// without a value keep FaceColor's in the picture's face colours.
TColor ValueFaceColor(const TPicture& picture, const TTrapezeInfo& face);
// The colour of a face of this kind on a bar whose top is `top`: the top's own, the walls
// darker shades of it, the two kinds apart so that the bar's shape reads as it does in
// the swatch colours.
TColor BarShadeColor(TColor top, TFaceKind kind);
// Where the legend stands when drawn in this font: its panel at the right edge of the
// picture, labels included; empty when it cannot fit.
TRect LegendBounds(const TPicture& picture, const TFont& font);

// The legend: the map as a bar from low at the bottom to high at the top, a labelled tick
// at every round value, on a panel of the background colour, over the picture.
class TLegendLayer : public TLayer {
public:
    TStage Stage() const override { return TStage::Front; }
    void Draw(TPicture& picture, TCanvas* canvas) const override;
    // The picture's width left to the others: up to the panel's left.
    void AddExtent(const TPicture& picture, const TFont& font, TExtentOf which, TExtent& extent) const override;
};
