#pragma once
// The values on the tops: each element's value written on its own top, or on the part of
// its bar that shows, placed by the symbols' rule (never over another element's face, a
// symbol or the legend), in the ink that reads on the face under it, on a halo of that
// face's colour.

#include "picture/Layer.h"

class TValuesLayer : public TLayer {
public:
    TStage Stage() const override { return TStage::Faces; }
    void Draw(TPicture& picture, TCanvas* canvas) const override;
    void AddExtent(const TPicture& picture, const TFont& font, TExtentOf which, TExtent& extent) const override;
};
