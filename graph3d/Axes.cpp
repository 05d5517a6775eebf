// The five axis lines: which lie behind the bars, each line with its label, and the
// preview that a drag shows in place of the picture.
#include "graph3d/Graph3D.h"

#include "picture/FontColorScope.h"
#include "platform/Rounding.h"

std::array<bool, 5> TGraph3D::AxesBehind() const
{
    // A line lies behind when the scene centre is strictly nearer to the eye than the
    // line's reference point. The far X edge takes its reference at Y = 100, not at 50.
    const TPoint3D refs[5] = {
        MakePoint3D(FCentre.X, 0, 0), MakePoint3D(0, FCentre.Y, 0), MakePoint3D(0, 0, FCentre.Z),
        MakePoint3D(FCentre.X, 100, 0), MakePoint3D(100, FCentre.Y, 0)};
    const float dC = HorizontalDistanceSq(FCentre, FEye);
    std::array<bool, 5> behind{};
    for (int i = 0; i < 5; ++i)
        behind[i] = dC < HorizontalDistanceSq(refs[i], FEye);
    return behind;
}

void TGraph3D::DrawAxes(TPenStyle style, bool behind, const std::array<bool, 5>& classes, TCanvas* canvas)
{
    for (int i = 0; i < 5; ++i)
        if (classes[i] == behind)
            DrawAxisLine(TAxisLine(i), true, style, canvas);
}

void TGraph3D::DrawAxisLine(TAxisLine line, bool useAxesColor, TPenStyle style, TCanvas* canvas)
{
    struct LineDef {
        TPoint3D From, To;
        const QString* Label;
        int LabelDx;
    };
    const LineDef defs[5] = {
        {MakePoint3D(0, 0, 0), MakePoint3D(110, 0, 0), &FLabelX, 0},
        {MakePoint3D(0, 0, 0), MakePoint3D(0, 55, 0), &FLabelY, 0},
        {MakePoint3D(0, 0, 0), MakePoint3D(0, 0, 110), &FLabelZ, 5},
        {MakePoint3D(0, 50, 0), MakePoint3D(100, 50, 0), nullptr, 0},
        {MakePoint3D(100, 0, 0), MakePoint3D(100, 50, 0), nullptr, 0},
    };
    const LineDef& d = defs[line];
    const TColor c = useAxesColor ? FAxesColor : Color();
    // The label is written in the line's colour; the pen keeps it and the brush stays
    // clear afterwards.
    const TFontColorScope labelColour(canvas, c);
    canvas->SetPenColor(c);
    canvas->SetPenStyle(style);
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    const TPoint a = Project(d.From);
    const TPoint b = Project(d.To);
    canvas->MoveTo(a.X, a.Y);
    canvas->LineTo(b.X, b.Y);
    if (d.Label)
        canvas->TextOut(SaturatingAdd(b.X, d.LabelDx), b.Y, *d.Label);
    canvas->SetPenStyle(TPenStyle::psSolid);
}

void TGraph3D::DrawAxisX(bool useAxesColor, TPenStyle style, TCanvas* canvas) { DrawAxisLine(AxisX, useAxesColor, style, canvas); }
void TGraph3D::DrawAxisY(bool useAxesColor, TPenStyle style, TCanvas* canvas) { DrawAxisLine(AxisY, useAxesColor, style, canvas); }
void TGraph3D::DrawAxisZ(bool useAxesColor, TPenStyle style, TCanvas* canvas) { DrawAxisLine(AxisZ, useAxesColor, style, canvas); }
void TGraph3D::DrawEdgeX(bool useAxesColor, TPenStyle style, TCanvas* canvas) { DrawAxisLine(EdgeX, useAxesColor, style, canvas); }
void TGraph3D::DrawEdgeY(bool useAxesColor, TPenStyle style, TCanvas* canvas) { DrawAxisLine(EdgeY, useAxesColor, style, canvas); }

void TGraph3D::DrawAxesPreview(bool useAxesColor)
{
    TCanvas* own = Canvas();
    DrawAxisX(useAxesColor, TPenStyle::psSolid, own);
    DrawAxisY(useAxesColor, TPenStyle::psSolid, own);
    DrawAxisZ(useAxesColor, TPenStyle::psSolid, own);
    DrawEdgeX(useAxesColor, TPenStyle::psSolid, own);
    DrawEdgeY(useAxesColor, TPenStyle::psSolid, own);
}
