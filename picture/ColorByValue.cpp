// Colours by value: the tops and walls of the bars in the colour map's colour of their
// element's value, and the map's legend at the right edge of the picture.
#include "picture/ColorByValue.h"

#include "picture/ColorMap.h"
#include "picture/ColorMapPoints.h"
#include "picture/Decorations.h"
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
constexpr int TitleGap = 3;  // between the title and the highest label
constexpr int TitleWrap = 8; // the title's lines may be as wide as this many line heights
constexpr int EntryGap = 4;  // between the lowest label and the colours outside the map
constexpr int SwatchInset = 2; // a swatch's top and bottom, from its line's
constexpr int ArrowGap = 2;    // between the bar's end and the arrow past it
} // namespace

TColor ValueFaceColor(const TPicture& picture, const TTrapezeInfo& face)
{
    const TValuesDrawn& values = picture.ColorValues();
    // Floors keep their colour. The map holds the values on the scale; a value of its own
    // (antiquity) and no value take colours outside it, named in the legend.
    if (face.Kind == TFaceKind::Sol)
        return FaceColor(face, picture.FaceColors());
    TColor c = NoValueColor;
    if (values.StandsForText(face.Element))
        c = TextValueColor;
    else if (const std::optional<double> value = values.OnScale(face.Element))
        c = picture.ColorScale().Color(*value);
    return BarShadeColor(c, face.Kind);
}

TColor BarShadeColor(TColor top, TFaceKind kind)
{
    switch (kind) {
    case TFaceKind::Devant:
    case TFaceKind::Derriere: return Shaded(top, Mur1Shade);
    case TFaceKind::Droite:
    case TFaceKind::Gauche: return Shaded(top, Mur2Shade);
    default: return top;
    }
}

namespace {
// A colour outside the map, with its name.
struct TLegendEntry {
    TColor Colour;
    QString Label;
};

// The legend's places, in a column at the right edge: its title, then the colour bar with
// its ticks and labels, then the colours outside the map. The bar spans the middle of the
// picture's height, high values at the top; the title above it and the entries below it
// stay inside the picture (above `bottom`, where a source line may stand), and a panel in
// the background colour holds it all.
struct TLegendLayout {
    int LabelsLeft, BarLeft, BarRight, Top, Bottom, LabelHeight;
    QStringList Title; // its lines, from TitleTop down
    int TitleTop;
    std::vector<TLegendEntry> Entries; // one a line, from EntriesTop down
    int EntriesTop;
    TRect Panel;
    bool ArrowAbove = false, ArrowBelow = false; // values beyond the range's ends
    bool Fits() const { return Bottom > Top; }
};

// The words of text in lines no wider than `width` where they can be (a longer word
// stands on a line of its own).
QStringList Wrapped(const QString& text, int width, const QFontMetrics& metrics)
{
    QStringList lines;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + QLatin1Char(' ') + word) <= width)
            lines.back() += QLatin1Char(' ') + word;
        else
            lines << word;
    }
    return lines;
}

TLegendLayout LegendColumn(int width, int bottom, const QFontMetrics& metrics, const std::vector<TScaleTick>& ticks,
                           const QString& title, std::vector<TLegendEntry> entries, bool below = false,
                           bool above = false)
{
    TLegendLayout l{};
    const int h = metrics.height();
    int labelWidth = 0;
    for (const TScaleTick& tick : ticks)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(tick.Label));
    for (const TLegendEntry& entry : entries)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(entry.Label));
    const int column = BarWidth + TickLength + LabelGap + labelWidth;
    l.Title = Wrapped(title, std::max(column, TitleWrap * h), metrics);
    int titleWidth = 0;
    for (const QString& line : l.Title)
        titleWidth = std::max(titleWidth, metrics.horizontalAdvance(line));
    const int right = width - LegendMargin;
    const int left = right - std::max(column, titleWidth);
    l.LabelHeight = h;
    l.BarLeft = left;
    l.BarRight = l.BarLeft + BarWidth;
    l.LabelsLeft = l.BarRight + TickLength + LabelGap;
    const int titleHeight = int(l.Title.size()) * h;
    // The arrows that say some values lie beyond the range take room past the bar's ends.
    const int arrowAbove = above ? ArrowGap + BarWidth / 2 : 0;
    const int arrowBelow = below ? ArrowGap + BarWidth / 2 : 0;
    const int entriesHeight = entries.empty() ? 0 : EntryGap + int(entries.size()) * h;
    l.Top = std::max(RoundHalfEven(bottom * BarTopAt), LegendMargin + titleHeight + TitleGap + h / 2 + arrowAbove);
    l.Bottom = std::min(RoundHalfEven(bottom * BarBottomAt),
                        bottom - LegendMargin - (h - h / 2) - entriesHeight - arrowBelow);
    l.TitleTop = l.Top - h / 2 - TitleGap - titleHeight - arrowAbove;
    l.EntriesTop = l.Bottom + (h - h / 2) + EntryGap + arrowBelow;
    l.ArrowAbove = above;
    l.ArrowBelow = below;
    l.Entries = std::move(entries);
    l.Panel = {left - PanelPadding, l.TitleTop - PanelPadding, right + PanelPadding,
               l.Bottom + (h - h / 2) + entriesHeight + arrowBelow + PanelPadding};
    return l;
}

// The colours' values on the legend's scale: the ends of the colours' range, linear or log.
TValuesDrawn LegendValues(const TPicture& picture)
{
    TValuesDrawn values = picture.ColorValues();
    const TColorScale scale = picture.ColorScale();
    values.Low = scale.Range.Low;
    values.High = scale.Range.High;
    values.Log = scale.Range.Log;
    return values;
}

// Whether some value the colours stand for lies beyond the colours' range, below or above.
std::pair<bool, bool> Beyond(const TPicture& picture)
{
    const TValuesDrawn& values = picture.ColorValues();
    const TColorScale scale = picture.ColorScale();
    bool below = false, above = false;
    if (picture.Options().Range)
        for (int i = 0; i < ElementCount; ++i)
            if (const std::optional<double> v = values.OnScale(i)) {
                below |= scale.Range.Beyond(*v) == TBeyond::Below;
                above |= scale.Range.Beyond(*v) == TBeyond::Above;
            }
    return {below, above};
}

// Where the legend's parts stand when drawn in this font.
TLegendLayout LayOutLegend(const TPicture& picture, const TFont& font)
{
    const TValuesDrawn values = LegendValues(picture);
    const bool celsius = picture.Options().Celsius;
    std::vector<TLegendEntry> entries;
    if (values.AnyStandsForText())
        entries.push_back({TextValueColor, QString::fromUtf8(values.ZeroLabel.empty() ? values.ZeroText : values.ZeroLabel)});
    if (values.Count() < ElementCount)
        entries.push_back({NoValueColor, QStringLiteral("sans valeur")});
    const auto [below, above] = Beyond(picture);
    return LegendColumn(picture.Width(), SourceTop(picture, font), QFontMetrics(font.QtFont()),
                        ScaleTicks(values, celsius), ValuesTitle(values, celsius), std::move(entries), below, above);
}
} // namespace

TRect LegendBounds(const TPicture& picture, const TFont& font)
{
    const TLegendLayout l = LayOutLegend(picture, font);
    return l.Fits() ? l.Panel : TRect{};
}

void TLegendLayer::Draw(TPicture& picture, TCanvas* canvas) const
{
    const TValuesDrawn values = LegendValues(picture);
    const TColorScale scale = picture.ColorScale();
    const std::vector<TScaleTick> ticks = ScaleTicks(values, picture.Options().Celsius);
    const TLegendLayout l = LayOutLegend(picture, canvas->Font());
    if (!l.Fits())
        return;

    canvas->SetPenStyle(TPenStyle::psSolid);
    canvas->SetBrushColor(picture.Background());
    canvas->FillRect(l.Panel);
    // One row of pixels per colour: the map at the middle of the row's value span.
    const int span = l.Bottom - l.Top;
    // A map centred on zero shows the part of it the range's values take.
    const auto colourAt = [&](double f) {
        return MapColor(scale.Map, scale.Centred ? CentredFraction(scale.Range, scale.Range.ValueAt(f)) : f);
    };
    for (int y = l.Top; y < l.Bottom; ++y) {
        canvas->SetBrushColor(colourAt((l.Bottom - y - 0.5) / span));
        canvas->FillRect({l.BarLeft, y, l.BarRight, y + 1});
    }
    // Past an end beyond which some values lie, an arrow in that end's colour.
    const int half = BarWidth / 2;
    const int middle = l.BarLeft + half;
    const TPoint up[3] = {{l.BarLeft, l.Top - ArrowGap}, {l.BarRight, l.Top - ArrowGap}, {middle, l.Top - ArrowGap - half}};
    const TPoint down[3] = {
        {l.BarLeft, l.Bottom + ArrowGap}, {l.BarRight, l.Bottom + ArrowGap}, {middle, l.Bottom + ArrowGap + half}};
    canvas->SetPenColor(clBlack);
    if (l.ArrowAbove) {
        canvas->SetBrushColor(colourAt(1));
        canvas->Polygon(up, 3);
    }
    if (l.ArrowBelow) {
        canvas->SetBrushColor(colourAt(0));
        canvas->Polygon(down, 3);
    }
    // Each colour outside the map in a swatch as wide as the bar, a line of text high.
    const int h = l.LabelHeight;
    for (size_t i = 0; i < l.Entries.size(); ++i) {
        const int y = l.EntriesTop + int(i) * h;
        canvas->SetBrushColor(l.Entries[i].Colour);
        canvas->FillRect({l.BarLeft, y + SwatchInset, l.BarRight, y + h - SwatchInset});
    }
    canvas->SetPenColor(clBlack);
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    const auto outline = [canvas](int left, int top, int right, int bottom) {
        const TPoint corners[4] = {{left - 1, top - 1}, {right, top - 1}, {right, bottom}, {left - 1, bottom}};
        canvas->Polygon(corners, 4);
    };
    outline(l.BarLeft, l.Top, l.BarRight, l.Bottom);
    for (size_t i = 0; i < l.Entries.size(); ++i) {
        const int y = l.EntriesTop + int(i) * h;
        outline(l.BarLeft, y + SwatchInset, l.BarRight, y + h - SwatchInset);
    }

    const TFontColorScope labelColour(canvas, picture.AxesColor());
    canvas->SetPenColor(picture.AxesColor());
    for (const TScaleTick& tick : ticks) {
        const int y = l.Bottom - RoundHalfEven(ValueFraction(values, tick.Value) * span);
        canvas->MoveTo(l.BarRight, y);
        canvas->LineTo(l.BarRight + TickLength, y);
        canvas->TextOut(l.LabelsLeft, y - l.LabelHeight / 2, tick.Label);
    }
    for (qsizetype i = 0; i < l.Title.size(); ++i)
        canvas->TextOut(l.BarLeft, l.TitleTop + int(i) * h, l.Title[i]);
    for (size_t i = 0; i < l.Entries.size(); ++i)
        canvas->TextOut(l.LabelsLeft, l.EntriesTop + int(i) * h, l.Entries[i].Label);
}

void TLegendLayer::AddExtent(const TPicture& picture, const TFont& font, TExtentOf, TExtent& extent) const
{
    // It stands at the right edge, over the picture: the chart is fitted to what lies
    // left of it (of an empty panel, where the legend cannot fit, the left is 0).
    extent.KeepRight(LegendBounds(picture, font).Left);
}
