// The update pipeline and the full redraw: background, frame, caption, axes behind,
// faces, axes in front, overlay of stage times and angles; and the bitmap rendering.
#include "graph3d/Graph3D.h"

#include "platform/Rounding.h"
#include "platform/System.h"

void TGraph3D::UpdateGeometry()
{
    const bool build = FAutoBuild && !FSceneBuilt;
    if (build)
        BuildScene();
    if (build || FZoomChanged)
        UpdateScale();
    if (build)
        CentreView();
    if (build || FAnglesChanged) {
        UpdateEye();
        SortFaces();
    }
    if (build || FZoomChanged || FAnglesChanged || FPanChanged)
        ProjectFaces();
    FZoomChanged = false;
    FPanChanged = false;
    FAnglesChanged = false;
}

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

void TGraph3D::Redraw(TCanvas* target, bool notify)
{
    const int64_t t0 = ReadTimer();
    DrawBackground(target);
    if (FShowFrame)
        DrawFrame(target);
    DrawCaption(target);
    const int64_t t1 = ReadTimer();
    UpdateGeometry();
    const int64_t t2 = ReadTimer();
    const std::array<bool, 5> behind = AxesBehind();
    if (FDrawAxes)
        DrawAxes(TPenStyle::psDash, true, behind, target);
    const int64_t t3 = ReadTimer();
    DrawFaces(target);
    const int64_t t4 = ReadTimer();
    if (FDrawAxes)
        DrawAxes(TPenStyle::psSolid, false, behind, target);
    TCanvas* own = Canvas();
    if (FShowFrame)
        DrawFrame(own);
    const int64_t t5 = ReadTimer();

    // The overlay always goes to the own surface and takes the font, font colour and
    // brush that the steps before left there.
    const QString times = QStringLiteral("%1:%2:%3:%4:%5:%6")
                              .arg(ElapsedMs(t0, t1))
                              .arg(ElapsedMs(t1, t2))
                              .arg(ElapsedMs(t2, t3))
                              .arg(ElapsedMs(t3, t4))
                              .arg(ElapsedMs(t4, t5))
                              .arg(ElapsedMs(t0, t5));
    own->TextOut(10, 50, times);
    own->TextOut(10, 10, QStringLiteral("theta:") + QString::number(Theta()));
    own->TextOut(10, 30, QStringLiteral("phi:") + QString::number(Phi()));

    if (notify && FAfterDraw)
        FAfterDraw(this);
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
    const TColor remembered = canvas->Font().Color();
    const TColor c = useAxesColor ? FAxesColor : Color();
    canvas->SetPenColor(c);
    canvas->Font().SetColor(c);
    canvas->SetPenStyle(style);
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    const TPoint a = Project(d.From);
    const TPoint b = Project(d.To);
    canvas->MoveTo(a.X, a.Y);
    canvas->LineTo(b.X, b.Y);
    if (d.Label)
        canvas->TextOut(SaturatingAdd(b.X, d.LabelDx), b.Y, *d.Label);
    if (line == AxisZ && FKelvinScale)
        DrawKelvinScale(canvas);
    canvas->SetPenStyle(TPenStyle::psSolid);
    canvas->Font().SetColor(remembered);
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
    // A sunken frame on the outermost ring of pixels: shadow along the left and top
    // edges, highlight along the right and bottom edges. EraseFrame covers the same ring.
    const int w = Width();
    const int h = Height();
    canvas->SetPenStyle(TPenStyle::psSolid);
    canvas->SetPenWidth(1);
    canvas->SetPenColor(clBtnShadow);
    canvas->MoveTo(0, h);
    canvas->LineTo(0, 0);
    canvas->LineTo(w - 1, 0);
    canvas->SetPenColor(clBtnHighlight);
    canvas->LineTo(w - 1, h - 1);
    canvas->LineTo(0, h - 1);
}

void TGraph3D::EraseFrame(TCanvas* canvas)
{
    const int w = Width();
    const int h = Height();
    canvas->SetPenColor(Color());
    canvas->SetPenWidth(1);
    canvas->MoveTo(0, h);
    canvas->LineTo(0, 0);
    canvas->LineTo(w - 1, 0);
    canvas->LineTo(w - 1, h - 1);
    canvas->LineTo(0, h - 1);
}

void TGraph3D::DrawCaption(TCanvas* canvas)
{
    if (FCaption.isEmpty())
        return;
    const TColor remembered = canvas->Font().Color();
    canvas->SetPenColor(FAxesColor);
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    canvas->Font().SetColor(FAxesColor);
    canvas->TextOut(15, 15, FCaption);
    canvas->Font().SetColor(remembered);
}

std::unique_ptr<TBitmap> TGraph3D::RenderToBitmap()
{
    auto bitmap = std::make_unique<TBitmap>();
    const TRect clip = Canvas()->ClipRect();
    bitmap->SetWidth(clip.Right - clip.Left);
    bitmap->SetHeight(clip.Bottom - clip.Top);
    Redraw(bitmap->Canvas(), false);
    bitmap->Canvas()->EndPaint();
    return bitmap;
}

int64_t TGraph3D::ReadTimer() { return QueryPerformanceCounter(); }

int32_t TGraph3D::ElapsedMs(int64_t start, int64_t stop)
{
    return ElapsedMsAt(start, stop, QueryPerformanceFrequency());
}

int32_t TGraph3D::ElapsedMsAt(int64_t start, int64_t stop, int64_t frequency)
{
    // A counter that reports no frequency cannot time anything: every stage reads 0.
    if (frequency <= 0)
        return 0;
    return RoundHalfEven(double(stop - start) * 1000.0 / double(frequency));
}
