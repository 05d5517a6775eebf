#pragma once
// What the picture puts around the chart: the background, the sunken frame on the
// outermost ring of pixels, and the caption at the top left.

#include "picture/Layer.h"

void DrawBackground(const TPicture& picture, TCanvas* canvas);
// The sunken frame; EraseFrame covers its ring in the background colour.
void DrawFrame(const TPicture& picture, TCanvas* canvas);
void EraseFrame(const TPicture& picture, TCanvas* canvas);
// The caption in the axes colour; an empty one draws nothing.
void DrawCaption(const TPicture& picture, TCanvas* canvas);

class TBackgroundLayer : public TLayer {
public:
    TStage Stage() const override { return TStage::Surface; }
    void Draw(TPicture& picture, TCanvas* canvas) const override { DrawBackground(picture, canvas); }
};

class TFrameLayer : public TLayer {
public:
    TStage Stage() const override { return TStage::Surface; }
    void Draw(TPicture& picture, TCanvas* canvas) const override { DrawFrame(picture, canvas); }
};

// Stands at a fixed place of the picture: the fit leaves it out.
class TCaptionLayer : public TLayer {
public:
    TStage Stage() const override { return TStage::Surface; }
    void Draw(TPicture& picture, TCanvas* canvas) const override { DrawCaption(picture, canvas); }
};
