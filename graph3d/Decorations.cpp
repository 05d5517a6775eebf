// What the full redraw puts around the chart: the background, the frame, the caption, the
// source line, the overlay of stage times and angles, and the outline of the current
// element; the size of every text of the picture.
#include "graph3d/Graph3D.h"

#include "graph3d/FontColorScope.h"
#include "graph3d/FontSizeScope.h"
#include "graph3d/ValuesDrawn.h"
#include "platform/Rounding.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace {
// The caption's top-left corner; the value scale's title stands below it.
constexpr int CaptionLeft = 15;
constexpr int CaptionTop = 15;
constexpr int HeadingGap = 2; // pixels between the caption and the title, and below them
// The source line: smaller than the other texts, at the bottom left, this far from the
// bottom edge.
constexpr double SourceShrink = 0.8;
constexpr int SourceMargin = 8;

// The source line's pixel size for a text of this font.
int SourcePixels(const TFont& font)
{
    const int text = font.Height() > 0 ? font.Height() : QFontMetrics(font.QtFont()).height();
    return std::max(TPictureOptions::MinTextSize, RoundHalfEven(text * SourceShrink));
}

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
    canvas->TextOut(CaptionLeft, CaptionTop, FCaption);
}

int TGraph3D::ScaleTitleTop(const TFont& font) const
{
    return FCaption.isEmpty() ? CaptionTop : CaptionTop + QFontMetrics(font.QtFont()).height() + HeadingGap;
}

void TGraph3D::DrawScaleTitle(TCanvas* canvas)
{
    const TFontColorScope colour(canvas, FAxesColor);
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    canvas->TextOut(CaptionLeft, ScaleTitleTop(canvas->Font()), ValuesTitle(ValuesDrawn(), FPictureOptions.Celsius));
}

int TGraph3D::HeadingBottom(const TFont& font) const
{
    const int h = QFontMetrics(font.QtFont()).height();
    // The scale's title is drawn with its lines, which a scale without a range has not.
    if (FPictureOptions.ValueScale && !ScaleTicks(ValuesDrawn(), FPictureOptions.Celsius).empty())
        return ScaleTitleTop(font) + h + HeadingGap;
    return FCaption.isEmpty() ? 0 : CaptionTop + h + HeadingGap;
}

int TGraph3D::SourceTop(const TFont& font) const
{
    if (!FPictureOptions.Source || ValuesDrawn().Source.empty())
        return Height();
    QFont small = font.QtFont();
    small.setPixelSize(SourcePixels(font));
    return Height() - SourceMargin - QFontMetrics(small).height();
}

void TGraph3D::DrawSource(TCanvas* canvas)
{
    const int top = SourceTop(canvas->Font());
    if (top == Height())
        return;
    const TFontSizeScope small(canvas, SourcePixels(canvas->Font()));
    const TFontColorScope colour(canvas, FAxesColor);
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    canvas->TextOut(CaptionLeft, top, QStringLiteral("Données : ") + QString::fromStdString(ValuesDrawn().Source));
}

void TGraph3D::StepTextSize(int steps)
{
    // Without a size of its own the text is drawn in the control's font (whose pixel size
    // is unset when it was given in points).
    int now = FPictureOptions.TextSize > 0 ? FPictureOptions.TextSize : Font()->Height();
    if (now <= 0)
        now = QFontMetrics(Font()->QtFont()).height();
    TPictureOptions options = FPictureOptions;
    options.TextSize =
        std::clamp(now + steps * TextSizeStep, TPictureOptions::MinTextSize, TPictureOptions::MaxTextSize);
    if (options.SymbolSize > 0)
        options.SymbolSize = std::clamp(options.SymbolSize + steps * TextSizeStep, TPictureOptions::MinSymbolSize,
                                        TPictureOptions::MaxSymbolSize);
    SetPictureOptions(options);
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
