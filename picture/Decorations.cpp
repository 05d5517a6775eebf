// What the picture puts around the chart: the background, the frame and the caption.
#include "picture/Decorations.h"

#include "picture/FontColorScope.h"

namespace {
// The outermost ring of pixels of a w x h surface: from the bottom-left corner up the
// left edge and along the top in `first`, then down the right edge and back along the
// bottom in `second`.
void TraceRing(TCanvas* canvas, int w, int h, TColor first, TColor second)
{
    canvas->SetPenWidth(1);
    canvas->SetPenColor(first);
    canvas->MoveTo(0, h);
    canvas->LineTo(0, 0);
    canvas->LineTo(w - 1, 0);
    canvas->SetPenColor(second);
    canvas->LineTo(w - 1, h - 1);
    canvas->LineTo(0, h - 1);
}
} // namespace

void DrawBackground(const TPicture& picture, TCanvas* canvas)
{
    const TColor c = picture.Background();
    canvas->SetPenColor(c);
    canvas->SetPenStyle(TPenStyle::psSolid);
    canvas->SetBrushColor(c);
    canvas->FillRect({0, 0, picture.Width(), picture.Height()});
}

void DrawFrame(const TPicture& picture, TCanvas* canvas)
{
    // A sunken frame: shadow along the left and top edges, highlight along the right and
    // bottom edges.
    canvas->SetPenStyle(TPenStyle::psSolid);
    TraceRing(canvas, picture.Width(), picture.Height(), clBtnShadow, clBtnHighlight);
}

void EraseFrame(const TPicture& picture, TCanvas* canvas)
{
    // It sets no pen style of its own: every drawing routine leaves the pen solid.
    TraceRing(canvas, picture.Width(), picture.Height(), picture.Background(), picture.Background());
}

void DrawCaption(const TPicture& picture, TCanvas* canvas)
{
    const QString& caption = picture.Caption();
    if (caption.isEmpty())
        return;
    const TFontColorScope captionColour(canvas, picture.AxesColor());
    canvas->SetPenColor(picture.AxesColor());
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    canvas->TextOut(15, 15, caption);
}
