// The legend of the states of matter.
#include "picture/StateLegend.h"

#include "language/Numbers.h"

#include "picture/Decorations.h"
#include "picture/ElementInfo.h"
#include "picture/ElementLooks.h"
#include "picture/FontColorScope.h"
#include "picture/TeachingNames.h"

#include <QCoreApplication>

#include <QFontMetrics>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace {
constexpr int Margin = 8;         // between the panel and the picture's top and right edges
constexpr int Padding = 4;        // background around the legend, so that it reads over bars
constexpr int SwatchWidth = 12;
constexpr int SwatchInset = 2;    // a swatch's top and bottom, from its line's
constexpr int LabelGap = 6;       // between a swatch and its name
constexpr int TitleGap = 3;       // between the title and the first state

struct TEntry {
    TColor Colour;
    QString Label;
};

// Filled by LayOut for both StateLegendBounds and Draw, so in the same font the bounds reported
// are those of the panel painted. All positions are in picture pixels.
struct TLayout {
    TRect Panel;
    int Left = 0, TitleTop = 0, EntriesTop = 0, LineHeight = 0;
    QString Title;
    std::vector<TEntry> Entries;
};

// Worked out from the picture's right edge leftwards and from its top downwards. StateAt must hold
// a value, since it is dereferenced for the title.
TLayout LayOut(const TPicture& picture, const TFont& font)
{
    TLayout l;
    const QFontMetrics metrics(font.QtFont());
    l.LineHeight = metrics.height();
    l.Title = StateTitle(*picture.Options().StateAt, picture.Options().Celsius);
    for (TState s : {TState::Solid, TState::Liquid, TState::Gas})
        l.Entries.push_back({StateColor(s), StateText(s)});
    // The unknown state gets a row only when at least one entry of the looks has it; the panel is
    // then one line taller.
    const auto& states = picture.Looks().State;
    if (std::find(states.begin(), states.end(), TState::Unknown) != states.end())
        l.Entries.push_back({StateColor(TState::Unknown), StateText(TState::Unknown)});
    // The title starts at the swatches' left, so it competes with swatch, gap and name together: a
    // name 40 pixels wide needs 12 + 6 + 40 = 58.
    int width = metrics.horizontalAdvance(l.Title);
    for (const TEntry& e : l.Entries)
        width = std::max(width, SwatchWidth + LabelGap + metrics.horizontalAdvance(e.Label));
    // The right end of the contents, not of the panel: in a picture 700 wide it is 692, and the
    // padding takes the panel to 696.
    const int right = picture.Width() - Margin;
    l.Left = right - width;
    l.TitleTop = Margin + Padding;
    l.EntriesTop = l.TitleTop + l.LineHeight + TitleGap;
    // With lines of 16 pixels the title is at 12, the states start at 31, three of them end at 79,
    // and the panel ends at 83.
    const int bottom = l.EntriesTop + int(l.Entries.size()) * l.LineHeight;
    l.Panel = {l.Left - Padding, Margin, right + Padding, bottom + Padding};
    return l;
}

// Only the left and the bottom depend on the texts and the font, so only they are tested. The
// panel may touch the source line's top but not pass it.
bool Fits(const TPicture& picture, const TLayout& l, const TFont& font)
{
    return l.Panel.Left >= 0 && l.Panel.Bottom <= SourceTop(picture, font);
}
} // namespace

QString TemperatureText(double kelvin, bool celsius)
{
    const double degrees = kelvin - CelsiusOffset;
    const QString k = QStringLiteral(" K"), c = QStringLiteral(" °C");
    if (celsius)
        return NumberText(degrees, QLocale::FloatingPointShortest) + c + QStringLiteral(" (") +
               NumberText(kelvin, 0) + k + QLatin1Char(')');
    return NumberText(kelvin, QLocale::FloatingPointShortest) + k + QStringLiteral(" (") + NumberText(degrees, 0) +
           c + QLatin1Char(')');
}

QString StateTitle(double kelvin, bool celsius) 
{
    return QCoreApplication::translate("StateLegend", "État à %1").arg(TemperatureText(kelvin, celsius));
}

TRect StateLegendBounds(const TPicture& picture, const TFont& font)
{
    // Tested before LayOut, which reads StateAt without a check.
    if (!picture.Options().StateAt)
        return {};
    const TLayout l = LayOut(picture, font);
    return Fits(picture, l, font) ? l.Panel : TRect{};
}

void TStateLegendLayer::Draw(TPicture& picture, TCanvas* canvas) const
{
    const TLayout l = LayOut(picture, canvas->Font());
    // The same test as in StateLegendBounds: a legend is drawn whole or not at all.
    if (!Fits(picture, l, canvas->Font()))
        return;
    canvas->SetPenStyle(TPenStyle::psSolid);
    canvas->SetBrushColor(picture.Background());
    canvas->FillRect(l.Panel);
    const int h = l.LineHeight;
    canvas->SetPenColor(clBlack);
    for (size_t i = 0; i < l.Entries.size(); ++i) {
        const int y = l.EntriesTop + int(i) * h;
        canvas->SetBrushColor(l.Entries[i].Colour);
        // In a line of 16 pixels a swatch runs from y + 2 to y + 14, which leaves 4 between
        // neighbours.
        const TPoint corners[4] = {{l.Left, y + SwatchInset},
                                   {l.Left + SwatchWidth, y + SwatchInset},
                                   {l.Left + SwatchWidth, y + h - SwatchInset},
                                   {l.Left, y + h - SwatchInset}};
        canvas->Polygon(corners, 4);
    }
    const TFontColorScope labels(canvas, picture.AxesColor());
    // The brush still has the last swatch's colour, which must not fill behind the texts.
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    canvas->TextOut(l.Left, l.TitleTop, l.Title);
    for (size_t i = 0; i < l.Entries.size(); ++i)
        canvas->TextOut(l.Left + SwatchWidth + LabelGap, l.EntriesTop + int(i) * h, l.Entries[i].Label);
}

// The kind of extent asked for is ignored: the same limit is given for each.
void TStateLegendLayer::AddExtent(const TPicture& picture, const TFont& font, TExtentOf, TExtent& extent) const
{
    const TRect bounds = StateLegendBounds(picture, font);
    extent.KeepRight(bounds.Left);
}
