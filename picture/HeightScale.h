#pragma once
// The heights' own scale, beside the chart, where the colours stand for another property
// and no value scale is drawn: an upright post at the chart's leftmost floor corner, a
// tick at every round value of the bars' scale at the height a bar of that value reaches,
// the labels on its left, the property's name and unit above it, on a panel of the
// background colour. The projection is parallel, so a bar anywhere on the floor rises as
// many pixels as the post does to the tick of its value.

#include "picture/Layer.h"

// Whether the picture draws it: colours by another property, no value scale.
bool DrawsHeightScale(const TPicture& picture);

class THeightScaleLayer : public TLayer {
public:
    TStage Stage() const override { return TStage::Front; }
    void Draw(TPicture& picture, TCanvas* canvas) const override;
    // The post's ends, each tick with its label's box and the title's box, panel included.
    void AddExtent(const TPicture& picture, const TFont& font, TExtentOf which, TExtent& extent) const override;
};
