// Colours by value: the tops and walls of the bars in the colour map's colour of their
// element's value, and the map's legend at the right edge of the picture.
#include "picture/ColorByValue.h"

#include "picture/ColorMap.h"
#include "picture/FontColorScope.h"
#include "picture/Painter.h"
#include "picture/ValuesDrawn.h"
#include "platform/Rounding.h"

#include <QFontMetrics>

#include <algorithm>
#include <optional>

namespace {
// The walls a little darker than the top, the two kinds apart, so that the bar's shape
// reads as it does in the swatch colours.
constexpr double Mur1Shade = 0.85; // "devant" and "derriere"
constexpr double Mur2Shade = 0.7;  // "droite" and "gauche"

constexpr int LegendMargin = 8; // pixels between the legend and the picture's right edge
constexpr int BarWidth = 12;
constexpr int TickLength = 4;
constexpr int LabelGap = 3;     // between a tick and its label
constexpr int PanelPadding = 4; // background around the legend, so it reads over bars
constexpr double BarTopAt = 0.2;    // of the picture's height
constexpr double BarBottomAt = 0.8;
} // namespace

TColor ValueFaceColor(const TPicture& picture, const TTrapezeInfo& face)
{
    const TValuesDrawn& values = picture.Values();
    // Floors, and the bars of the elements without a value, keep their colours.
    const std::optional<double> fraction = face.Kind == TFaceKind::Sol ? std::nullopt : values.Fraction(face.Element);
    if (!fraction)
        return FaceColor(face, picture.FaceColors());
    const TColor c = ViridisColor(*fraction);
    switch (face.Kind) {
    case TFaceKind::Devant:
    case TFaceKind::Derriere: return Shaded(c, Mur1Shade);
    case TFaceKind::Droite:
    case TFaceKind::Gauche: return Shaded(c, Mur2Shade);
    default: return c;
    }
}

namespace {
// The legend's places, from the right edge inward: the labels, the ticks, the bar. The
// bar spans the middle of the picture's height, high values at the top; the labels at
// its ends stay inside the picture too, and a panel in the background colour holds it all.
struct TLegendLayout {
    int LabelsLeft, BarLeft, BarRight, Top, Bottom, LabelHeight;
    TRect Panel;
    bool Fits() const { return Bottom > Top; }
};

TLegendLayout LayOutLegend(int width, int height, const QFontMetrics& metrics, const std::vector<TScaleTick>& ticks)
{
    TLegendLayout l{};
    const int h = metrics.height();
    int labelWidth = 0;
    for (const TScaleTick& tick : ticks)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(tick.Label));
    const int right = width - LegendMargin;
    l.LabelHeight = h;
    l.LabelsLeft = right - labelWidth;
    l.BarRight = l.LabelsLeft - LabelGap - TickLength;
    l.BarLeft = l.BarRight - BarWidth;
    l.Top = std::max(RoundHalfEven(height * BarTopAt), LegendMargin + h / 2);
    l.Bottom = std::min(RoundHalfEven(height * BarBottomAt), height - LegendMargin - (h - h / 2));
    l.Panel = {l.BarLeft - PanelPadding, l.Top - h / 2 - PanelPadding, right + PanelPadding,
               l.Bottom + (h - h / 2) + PanelPadding};
    return l;
}
} // namespace

TRect LegendBounds(const TPicture& picture, const TFont& font)
{
    const TLegendLayout l = LayOutLegend(picture.Width(), picture.Height(), QFontMetrics(font.QtFont()),
                                         ScaleTicks(picture.Values(), picture.Options().Celsius));
    return l.Fits() ? l.Panel : TRect{};
}

void TLegendLayer::Draw(TPicture& picture, TCanvas* canvas) const
{
    const TValuesDrawn& values = picture.Values();
    const std::vector<TScaleTick> ticks = ScaleTicks(values, picture.Options().Celsius);
    const TLegendLayout l =
        LayOutLegend(picture.Width(), picture.Height(), QFontMetrics(canvas->Font().QtFont()), ticks);
    if (!l.Fits())
        return;

    canvas->SetPenStyle(TPenStyle::psSolid);
    canvas->SetBrushColor(picture.Background());
    canvas->FillRect(l.Panel);
    // One row of pixels per colour: the map at the middle of the row's value span.
    const int span = l.Bottom - l.Top;
    for (int y = l.Top; y < l.Bottom; ++y) {
        canvas->SetBrushColor(ViridisColor((l.Bottom - y - 0.5) / span));
        canvas->FillRect({l.BarLeft, y, l.BarRight, y + 1});
    }
    canvas->SetPenColor(clBlack);
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    const TPoint outline[4] = {
        {l.BarLeft - 1, l.Top - 1}, {l.BarRight, l.Top - 1}, {l.BarRight, l.Bottom}, {l.BarLeft - 1, l.Bottom}};
    canvas->Polygon(outline, 4);

    const TFontColorScope labelColour(canvas, picture.AxesColor());
    canvas->SetPenColor(picture.AxesColor());
    for (const TScaleTick& tick : ticks) {
        const int y = l.Bottom - RoundHalfEven(ValueFraction(values, tick.Value) * span);
        canvas->MoveTo(l.BarRight, y);
        canvas->LineTo(l.BarRight + TickLength, y);
        canvas->TextOut(l.LabelsLeft, y - l.LabelHeight / 2, tick.Label);
    }
}

void TLegendLayer::AddExtent(const TPicture& picture, const TFont& font, TExtentOf, TExtent& extent) const
{
    // It stands at the right edge, over the picture: the chart is fitted to what lies
    // left of it (of an empty panel, where the legend cannot fit, the left is 0).
    extent.RightEdge = LegendBounds(picture, font).Left;
}
