// What the full redraw puts around the chart: the background, the frame, the caption,
// the overlay of stage times and angles, and the outline of the current element.
#include "graph3d/Graph3D.h"

#include "picture/FontColorScope.h"

#include <QStringList>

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

void TGraph3D::DrawBackground(TCanvas* canvas)
{
    const TColor c = Color();
    canvas->SetPenColor(c);
    canvas->SetPenStyle(TPenStyle::psSolid);
    canvas->SetBrushColor(c);
    canvas->FillRect({0, 0, Width(), Height()});
}

void TGraph3D::ClearGraph() { DrawBackground(Canvas()); }

void TGraph3D::DrawFrame(TCanvas* canvas)
{
    // A sunken frame: shadow along the left and top edges, highlight along the right and
    // bottom edges.
    canvas->SetPenStyle(TPenStyle::psSolid);
    TraceRing(canvas, Width(), Height(), clBtnShadow, clBtnHighlight);
}

void TGraph3D::EraseFrame(TCanvas* canvas)
{
    // It sets no pen style of its own: every drawing routine leaves the pen solid.
    TraceRing(canvas, Width(), Height(), Color(), Color());
}

void TGraph3D::DrawCaption(TCanvas* canvas)
{
    if (FCaption.isEmpty())
        return;
    const TFontColorScope captionColour(canvas, FAxesColor);
    canvas->SetPenColor(FAxesColor);
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    canvas->TextOut(15, 15, FCaption);
}

void TGraph3D::DrawOverlay(const TStageTimes& stageMs)
{
    TCanvas* own = Canvas();
    QStringList times;
    for (int32_t ms : stageMs)
        times << QString::number(ms);
    own->TextOut(10, 50, times.join(QLatin1Char(':')));
    own->TextOut(10, 10, QStringLiteral("theta:") + QString::number(Theta()));
    own->TextOut(10, 30, QStringLiteral("phi:") + QString::number(Phi()));
}

void TGraph3D::DrawCurrentElement()
{
    const TTrapezeInfo* top = nullptr;
    for (const auto& face : FFaces)
        if (face->Element == FCurrentElement && face->Kind == TFaceKind::Haut)
            top = face.get();
    if (!top)
        return;
    // Two pixels wide, so that it stands out from the black outlines of the faces. The
    // steps that draw after it find the canvas as the redraw left it.
    TCanvas* own = Canvas();
    const TColor pen = own->PenColor();
    const int width = own->PenWidth();
    const TBrushStyle brush = own->BrushStyle();
    own->SetPenColor(FAxesColor);
    own->SetPenWidth(2);
    own->SetBrushStyle(TBrushStyle::bsClear);
    own->Polygon(top->ScreenPoints, 4);
    own->SetPenColor(pen);
    own->SetPenWidth(width);
    own->SetBrushStyle(brush);
}
