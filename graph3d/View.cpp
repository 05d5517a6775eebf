// A change of view, whoever makes it (the window's buttons, the keys, the wheel or a
// drag): the camera is written first, then one path fits the view to the control and
// brings the picture up to date.
#include "graph3d/Graph3D.h"

void TGraph3D::ViewChanged(TViewFit fit, TViewEnding ending)
{
    switch (fit) {
    case TViewFit::KeepPan: break;
    case TViewFit::RescaleAndCentre:
        // Centring projects the scene centre, so the new scale comes first.
        Picture().UpdateScale();
        Picture().CentreView();
        break;
    case TViewFit::Centre: Picture().CentreView(); break;
    }
    switch (ending) {
    case TViewEnding::RepaintRequest: Invalidate(); break;
    case TViewEnding::RedrawNow: Redraw(Canvas(), true); break;
    case TViewEnding::DragPreview:
        DrawAxesPreview(true);
        if (FHost && FHost->LiveRedraw())
            Redraw(Canvas(), true);
        break;
    }
}

void TGraph3D::ShowView(int theta, int phi)
{
    SetTheta(theta);
    SetPhi(phi);
    ViewChanged(TViewFit::Centre, TViewEnding::RepaintRequest);
}

void TGraph3D::ShowCentred() { ViewChanged(TViewFit::Centre, TViewEnding::RepaintRequest); }
