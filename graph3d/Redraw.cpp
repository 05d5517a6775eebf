// The full redraw of the control with its stage timing and overlay, the picture rendered
// into a bitmap, and the steps the control draws on its own surface.
#include "graph3d/Graph3D.h"

#include "graph3d/ChartAccessible.h"
#include "picture/Axes.h"
#include "picture/Decorations.h"
#include "platform/Rounding.h"
#include "platform/System.h"

#include <QStringList>

void TGraph3D::Redraw(TCanvas* target, bool notify)
{
    // Two surfaces: the picture goes to target, but the last frame and the overlay always
    // go to the own surface, so that a bitmap never holds them.
    TPicture& picture = Picture();
    TStageStamps t{};
    picture.Draw(target, &t);
    if (picture.ShowFrame())
        DrawFrame(picture, Canvas());
    const int64_t end = ReadTimer();
    DrawOverlay({ElapsedMs(t[0], t[1]), ElapsedMs(t[1], t[2]), ElapsedMs(t[2], t[3]), ElapsedMs(t[3], t[4]),
                 ElapsedMs(t[4], end), ElapsedMs(t[0], end)});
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

void TGraph3D::ClearGraph() { DrawBackground(Picture(), Canvas()); }

void TGraph3D::DrawAxesPreview(bool useAxesColor) { ::DrawAxesPreview(Picture(), useAxesColor, Canvas()); }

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
    for (const auto& face : FPicture.Faces())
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
    own->SetPenColor(AxesColor());
    own->SetPenWidth(2);
    own->SetBrushStyle(TBrushStyle::bsClear);
    own->Polygon(top->ScreenPoints, 4);
    own->SetPenColor(pen);
    own->SetPenWidth(width);
    own->SetBrushStyle(brush);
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
