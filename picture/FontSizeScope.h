#pragma once
// Text at a pixel size of its own: the canvas's font takes the size for the life of the
// scope and its own size back at the end. A size of 0 leaves the font as it is.

#include "platform/Canvas.h"

class TFontSizeScope {
public:
    TFontSizeScope(TCanvas* canvas, int pixels) : FCanvas(canvas), FHeight(canvas->Font().Height())
    {
        if (pixels > 0 && pixels != FHeight)
            canvas->Font().SetHeight(pixels);
    }
    ~TFontSizeScope()
    {
        if (FCanvas->Font().Height() != FHeight)
            FCanvas->Font().SetHeight(FHeight);
    }
    TFontSizeScope(const TFontSizeScope&) = delete;
    TFontSizeScope& operator=(const TFontSizeScope&) = delete;

private:
    TCanvas* FCanvas;
    int FHeight;
};
