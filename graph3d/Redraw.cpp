// The update pipeline and the full redraw with its stage timing, and the picture
// rendered into a bitmap.
#include "graph3d/Graph3D.h"

#include "graph3d/ChartAccessible.h"
#include "graph3d/FontSizeScope.h"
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

void TGraph3D::Redraw(TCanvas* target, bool notify)
{
    // Two surfaces: the picture goes to target, but the last frame and the overlay always
    // go to the own surface, so that a bitmap never holds them.
    const int64_t t0 = ReadTimer();
    target->SetAntialiased(FPictureOptions.Antialias);
    int64_t t1 = 0, t2 = 0, t3 = 0, t4 = 0;
    {
        // Every text of the picture at the size asked for; the overlay keeps its own.
        const TFontSizeScope textSize(target, FPictureOptions.TextSize);
        DrawBackground(target);
        if (FShowFrame)
            DrawFrame(target);
        DrawCaption(target);
        DrawSource(target);
        t1 = ReadTimer();
        UpdateGeometry();
        if (FPictureOptions.Fit)
            FitView(target);
        t2 = ReadTimer();
        const std::array<bool, 5> behind = AxesBehind();
        if (FPictureOptions.ValueScale)
            DrawValueScale(target);
        if (FDrawAxes)
            DrawAxes(TPenStyle::psDash, true, behind, target);
        t3 = ReadTimer();
        DrawFaces(target);
        t4 = ReadTimer();
        if (FDrawAxes)
            DrawAxes(TPenStyle::psSolid, false, behind, target);
        if (FPictureOptions.ColorByValue)
            DrawLegend(target);
    }
    if (FShowFrame)
        DrawFrame(Canvas());
    const int64_t t5 = ReadTimer();
    DrawOverlay({ElapsedMs(t0, t1), ElapsedMs(t1, t2), ElapsedMs(t2, t3), ElapsedMs(t3, t4), ElapsedMs(t4, t5),
                 ElapsedMs(t0, t5)});
    // The current element is the keyboard's place in the window, not part of the picture:
    // a bitmap never holds its outline.
    if (FCurrentElement >= 0 && target == Canvas())
        DrawCurrentElement();
    AnnounceView(this);
    if (notify && FAfterDraw)
        FAfterDraw(this);
}

std::unique_ptr<TBitmap> TGraph3D::RenderToBitmap(qreal pixelRatio)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelRatio(pixelRatio);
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
