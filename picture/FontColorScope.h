#pragma once
// Text in a colour of its own: the canvas's font colour is set for the life of the scope
// and put back at its end, as the axis labels and the caption need. Pen and brush stay
// as the caller leaves them.

#include "platform/Canvas.h"

class TFontColorScope {
public:
    TFontColorScope(TCanvas* canvas, TColor colour) : FCanvas(canvas), FRemembered(canvas->Font().Color())
    {
        canvas->Font().SetColor(colour);
    }
    ~TFontColorScope() { FCanvas->Font().SetColor(FRemembered); }
    TFontColorScope(const TFontColorScope&) = delete;
    TFontColorScope& operator=(const TFontColorScope&) = delete;

private:
    TCanvas* FCanvas;
    TColor FRemembered;
};
