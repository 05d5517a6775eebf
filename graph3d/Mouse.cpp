// Dragging with the left button (rotate, pan, zoom) with its axes preview.
#include "graph3d/Graph3D.h"

#include "picture/Decorations.h"
#include "platform/Rounding.h"

namespace {
// A move across the whole width (or height) of the control turns the view by this much.
constexpr int DegreesPerExtent = 180;
} // namespace

void TGraph3D::MouseDown(int x, int y)
{
    HoverStop();
    if (FMouseControl == mcNone)
        return;
    FLastMouse = {x, y};
    FDragging = true;
    FPreviewDrawn = false;
}

void TGraph3D::MouseMove(int x, int y)
{
    HoverMoved(x, y);
    if (FMouseControl == mcNone || !FDragging)
        return;
    FScrollBreak = true;
    const int64_t dx = int64_t(x) - FLastMouse.X;
    const int64_t dy = int64_t(y) - FLastMouse.Y;
    FLastMouse = {x, y};

    if (!FPreviewDrawn) {
        DrawBackground(Picture(), Canvas());
        FPreviewDrawn = true;
    } else {
        // Before the view changes, so that it covers the previous move's preview exactly.
        DrawAxesPreview(false);
    }

    const int w = Width() > 0 ? Width() : 1;
    const int h = Height() > 0 ? Height() : 1;
    TViewFit fit = TViewFit::KeepPan;
    switch (FMouseControl) {
    case mcMove:
        SetPanOffset({SaturatingAdd(PanOffset().X, dx), SaturatingAdd(PanOffset().Y, dy)});
        break;
    case mcRotate: {
        // Both angles are read before either is written; each move rounds on its own.
        const int t = Theta();
        const int p = Phi();
        SetTheta(RoundHalfEven(t - double(dx * DegreesPerExtent) / w));
        SetPhi(RoundHalfEven(double(dy * DegreesPerExtent) / h + p));
        fit = TViewFit::Centre;
        break;
    }
    case mcZoom: {
        const float zx = ZoomX();
        const float zy = ZoomY();
        SetZoomX(static_cast<float>(double(dx) / w + zx));
        SetZoomY(static_cast<float>(zy - double(dy) / h));
        fit = TViewFit::RescaleAndCentre;
        break;
    }
    case mcNone:
        break;
    }
    ViewChanged(fit, TViewEnding::DragPreview);
}

void TGraph3D::EndDrag()
{
    if (FMouseControl == mcNone || !FDragging)
        return;
    FDragging = false;
    FScrollBreak = false;
    if (FScrolling)
        StartScrolling();
    else
        Redraw(Canvas(), true);
}

void TGraph3D::MouseUp() { EndDrag(); }

void TGraph3D::MouseLeave()
{
    HoverStop();
    EndDrag();
}
