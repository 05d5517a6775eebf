// The profile of a property along a set of elements, as a 2D picture.
#include "picture/ProfilePicture.h"

#include "language/Numbers.h"
#include "language/Texts.h"

#include "picture/Decorations.h"
#include "picture/ElementInfo.h"
#include "picture/FontColorScope.h"
#include "picture/FontSizeScope.h"
#include "picture/TeachingNames.h"
#include "picture/ValuesDrawn.h"
#include "platform/Rounding.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {
constexpr int Margin = 15;       // around the picture, as the chart's caption stands
constexpr int HeadingGap = 2;    // between the title and the axis's title
constexpr int TickLength = 4;
constexpr int TickGap = 3;       // between a tick's label and the tick
constexpr int SymbolGap = 4;     // between the axis's foot and the symbols
constexpr int LabelGap = 2;      // between a bar's top and its value
constexpr int SourceMargin = 8;  // the source line, from the bottom edge
constexpr int MaxIntervals = 5;  // of the axis between its labels
constexpr int MaxLabelRows = 4;  // the values' rows, where they are too wide for their place
constexpr double BarShare = 0.6; // of an element's place across
constexpr int PointSize = 7;     // a year's marker
constexpr int MarkWidth = 2;     // the current element's outline
constexpr int LabelHalo = 1;     // around a value, where it crosses a bar
constexpr TColor GridColor = RGBColor(0xDD, 0xDD, 0xDD);
// A value within this share of a step from a round value lies on it.
constexpr double EndTolerance = 1e-9;

// The decimals of the shortest fixed form that reads back as v.
int ShortestDecimals(double v)
{
    char digits[64];
    const auto end = std::to_chars(digits, digits + sizeof digits, v, std::chars_format::fixed).ptr;
    const std::string_view text(digits, size_t(end - digits));
    const size_t point = text.find('.');
    return point == std::string_view::npos ? 0 : int(text.size() - point - 1);
}

bool IntersectsRect(const TRect& a, const TRect& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}
} // namespace

struct TProfilePicture::TLayout {
    int LineHeight = 0;
    int Left = 0, Right = 0, Top = 0, Bottom = 0; // the plot
    int TitleTop = 0, AxisTitleTop = 0, SymbolsTop = 0, SourceTop = 0;
    double Low = 0, High = 1, Step = 1; // the axis, in the unit shown
    int Decimals = 0;
    double Slot = 0;
    bool Points = false; // years: markers, no bars
    std::vector<TRect> Marks;      // by point: its bar, marker or "?"; empty for none
    std::vector<TRect> Labels;     // by point: its value's box
    std::vector<QString> Texts;    // by point: its value
    std::vector<int> Centres;      // by point: its place's middle
    int ZeroY = 0;                 // where the bars start
    int SymbolRows = 1;
    int SymbolTop(size_t i) const { return SymbolsTop + int(i % size_t(SymbolRows)) * LineHeight; }

    int Y(double shown) const
    {
        return Bottom - RoundHalfEven((shown - Low) / (High - Low) * (Bottom - Top));
    }
};

TProfilePicture::TProfilePicture() { Refresh(); }

void TProfilePicture::SetSize(int width, int height)
{
    FWidth = width;
    FHeight = height;
}

const TElementValues& TProfilePicture::Values() const { return FValues ? *FValues : BoilingValues(); }

void TProfilePicture::SetValues(const TElementValues& values)
{
    FValues = std::make_shared<const TElementValues>(values);
    Refresh();
}

void TProfilePicture::SetFacts(const TElementFacts& facts)
{
    FFacts = std::make_shared<const TElementFacts>(facts);
    Refresh();
}

void TProfilePicture::SetSet(const TElementSet& set)
{
    FSet = set;
    Refresh();
}

void TProfilePicture::Refresh()
{
    static const TElementFacts none;
    FPoints = ProfilePoints(FSet, FFacts ? *FFacts : none, Values());
    FBounds.clear();
}

namespace {
bool InCelsius(const TElementValues& values, const TPictureOptions& options)
{
    return options.Celsius && values.Kind == TValueKind::Kelvin;
}

double Shown(const TElementValues& values, const TPictureOptions& options, double v)
{
    return InCelsius(values, options) ? v - CelsiusOffset : v;
}
} // namespace

QString TProfilePicture::ValueText(const TProfilePoint& point) const
{
    const TElementValues& values = Values();
    if (point.StandsForText)
        return QString::fromUtf8(values.ZeroLabel.empty() ? values.ZeroText : values.ZeroLabel);
    if (!point.Value)
        return QStringLiteral("?");
    if (InCelsius(values, FOptions))
        // As many decimals as the data gives in kelvin: the data's precision, not the
        // conversion's.
        return NumberText(*point.Value - CelsiusOffset, ShortestDecimals(*point.Value));
    return NumberOfKind(*point.Value, QLocale::FloatingPointShortest, values.Kind);
}

QString TProfilePicture::Title() const { return SetNameText(FSet, true); }

QString TProfilePicture::SpokenText(const TProfilePoint& point) const
{
    const TElementValues& values = Values();
    const size_t e = size_t(point.Element);
    QString text = QStringLiteral("%1 (%2), ").arg(ElementsText(ElementNames[e]),
                                                   QString::fromLatin1(ElementSymbols[e].data(), qsizetype(ElementSymbols[e].size())));
    if (point.StandsForText)
        return text + QString::fromUtf8(values.ZeroText);
    if (!point.Value)
        return text + QCoreApplication::translate("ProfilePicture", "valeur inconnue");
    text += ValueText(point);
    const QString unit = InCelsius(values, FOptions) ? QStringLiteral("°C") : QString::fromUtf8(values.Unit);
    if (!unit.isEmpty())
        text += QLatin1Char(' ') + unit;
    // The minus sign, which speech reads as "moins".
    return text.replace(QLatin1Char('-'), QChar(0x2212));
}

TProfilePicture::TLayout TProfilePicture::LayOut(const TFont& font) const
{
    TLayout l;
    const TElementValues& values = Values();
    const QFontMetrics metrics(font.QtFont());
    const int h = metrics.height();
    l.LineHeight = h;
    l.Points = values.Kind == TValueKind::Year;

    // The axis: from zero (or below, for negative values) to the highest value, years
    // from the earliest, at round steps.
    std::vector<double> shown;
    for (const TProfilePoint& p : FPoints)
        if (p.Value)
            shown.push_back(Shown(values, FOptions, *p.Value));
    double low = shown.empty() ? 0 : *std::min_element(shown.begin(), shown.end());
    double high = shown.empty() ? 1 : *std::max_element(shown.begin(), shown.end());
    if (!l.Points) {
        low = std::min(low, 0.0);
        high = std::max(high, 0.0);
    }
    if (!(high > low)) {
        low -= 1;
        high += 1;
    }
    l.Step = RoundStep(high - low, MaxIntervals);
    l.Low = std::floor(low / l.Step + EndTolerance) * l.Step;
    l.High = std::ceil(high / l.Step - EndTolerance) * l.Step;
    if (!(l.High > l.Low))
        l.High = l.Low + l.Step;
    l.Decimals = std::max(0, -int(std::floor(std::log10(l.Step) + EndTolerance)));

    // Across: the axis's labels, then one place per element.
    int tickWidth = 0;
    for (double v = l.Low; v <= l.High + l.Step * EndTolerance; v += l.Step)
        tickWidth = std::max(tickWidth, metrics.horizontalAdvance(NumberOfKind(v + 0.0, l.Decimals, values.Kind)));
    l.Left = Margin + tickWidth + TickGap + TickLength;
    l.Right = FWidth - Margin;
    const size_t n = FPoints.size();
    l.Slot = n ? double(l.Right - l.Left) / double(n) : 0;

    // Down: the titles, the values' rows, the plot, the symbols, the source line.
    l.TitleTop = Margin;
    l.AxisTitleTop = l.TitleTop + h + HeadingGap;
    int widest = 0;
    for (const TProfilePoint& p : FPoints) {
        l.Texts.push_back(ValueText(p));
        widest = std::max(widest, metrics.horizontalAdvance(l.Texts.back()));
    }
    const int rows = l.Slot > 0 ? std::clamp(int(std::ceil((widest + 2) / l.Slot)), 1, MaxLabelRows) : 1;
    const int labelsTop = l.AxisTitleTop + h + HeadingGap;
    l.Top = labelsTop + rows * h + LabelGap;
    if (FOptions.Source && !values.Source.empty()) {
        QFont small = font.QtFont();
        small.setPixelSize(SourcePixels(font));
        l.SourceTop = FHeight - SourceMargin - QFontMetrics(small).height();
    } else {
        l.SourceTop = FHeight - Margin + SymbolGap;
    }
    // Room for two rows of symbols where they may need them.
    l.SymbolsTop = l.SourceTop - SymbolGap - 2 * h;
    l.Bottom = l.SymbolsTop - SymbolGap;
    if (l.Bottom <= l.Top)
        l.Bottom = l.Top + 1;
    l.ZeroY = l.Points ? l.Bottom : l.Y(0);

    // Each element's mark, then its value above it, raised until it is clear of the
    // other values and of the other bars.
    const int barWidth = std::max(2, RoundHalfEven(l.Slot * BarShare));
    for (size_t i = 0; i < n; ++i) {
        const TProfilePoint& p = FPoints[i];
        const int centre = l.Left + RoundHalfEven(l.Slot * (double(i) + 0.5));
        l.Centres.push_back(centre);
        TRect mark{};
        if (p.Value) {
            const int y = l.Y(Shown(values, FOptions, *p.Value));
            if (l.Points)
                mark = {centre - PointSize / 2, y - PointSize / 2, centre - PointSize / 2 + PointSize,
                        y - PointSize / 2 + PointSize};
            else
                mark = {centre - barWidth / 2, std::min(y, l.ZeroY), centre - barWidth / 2 + barWidth, std::max(y, l.ZeroY)};
        }
        l.Marks.push_back(mark);
    }
    // Values wider than their place take turns over `rows` rows, each right above its own
    // bar, on a halo so that it reads where it crosses a neighbour's; one that would still
    // touch a value placed before rises until it is clear.
    for (size_t i = 0; i < n; ++i) {
        const int w = metrics.horizontalAdvance(l.Texts[i]);
        const TRect& mark = l.Marks[i];
        const int anchor = mark.Right > mark.Left ? std::min(mark.Top, l.ZeroY) : l.ZeroY;
        const int bottom = anchor - LabelGap - int(i % size_t(rows)) * h;
        TRect box{l.Centres[i] - w / 2, bottom - h, l.Centres[i] - w / 2 + w, bottom};
        const auto clear = [&](const TRect& b) {
            return std::none_of(l.Labels.begin(), l.Labels.end(), [&](const TRect& o) { return IntersectsRect(b, o); });
        };
        while (!clear(box) && box.Top > labelsTop) {
            box.Top -= 1;
            box.Bottom -= 1;
        }
        l.Labels.push_back(box);
    }
    // The symbols too, on two rows where they are wider than their place.
    int widestSymbol = 0;
    for (const TProfilePoint& p : FPoints)
        widestSymbol = std::max(widestSymbol, metrics.horizontalAdvance(QString::fromLatin1(
                                                  ElementSymbols[size_t(p.Element)].data(),
                                                  qsizetype(ElementSymbols[size_t(p.Element)].size()))));
    l.SymbolRows = l.Slot > 0 && widestSymbol + 2 > l.Slot ? 2 : 1;
    return l;
}

void TProfilePicture::Draw(TCanvas* canvas) const
{
    canvas->SetAntialiased(FOptions.Antialias);
    const TFontSizeScope textSize(canvas, FOptions.TextSize);
    const TLayout l = LayOut(canvas->Font());
    const TElementValues& values = Values();

    // The background.
    canvas->SetPenStyle(TPenStyle::psSolid);
    canvas->SetPenWidth(1);
    canvas->SetBrushColor(FBackground);
    canvas->FillRect({0, 0, FWidth, FHeight});

    const TFontColorScope ink(canvas, FAxesColor);
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    // The titles: the set, then the property and the unit of the axis.
    canvas->TextOut(Margin, l.TitleTop, Title());
    canvas->TextOut(Margin, l.AxisTitleTop, ValuesTitle(values, FOptions.Celsius));

    // The axis with its labels, each round value's line across the plot.
    const QFontMetrics metrics(canvas->Font().QtFont());
    for (double v = l.Low; v <= l.High + l.Step * EndTolerance; v += l.Step) {
        const int y = l.Y(v);
        canvas->SetPenColor(GridColor);
        canvas->MoveTo(l.Left, y);
        canvas->LineTo(l.Right, y);
        canvas->SetPenColor(FAxesColor);
        canvas->MoveTo(l.Left - TickLength, y);
        canvas->LineTo(l.Left, y);
        const QString label = NumberOfKind(v + 0.0, l.Decimals, values.Kind);
        canvas->TextOut(l.Left - TickLength - TickGap - metrics.horizontalAdvance(label), y - l.LineHeight / 2, label);
    }
    canvas->SetPenColor(FAxesColor);
    canvas->MoveTo(l.Left, l.Top);
    canvas->LineTo(l.Left, l.Bottom + 1);
    canvas->MoveTo(l.Left, l.ZeroY);
    canvas->LineTo(l.Right, l.ZeroY);

    // The bars (or points), outlined in black; the current element's outlined again, wider,
    // in the axes colour.
    FBounds.assign(FPoints.size(), TRect{});
    for (size_t i = 0; i < FPoints.size(); ++i) {
        const TRect& m = l.Marks[i];
        if (m.Right <= m.Left) {
            FBounds[i] = l.Labels[i];
            continue;
        }
        FBounds[i] = m;
        canvas->SetPenColor(clBlack);
        canvas->SetBrushColor(FBarColor);
        const TPoint corners[4] = {{m.Left, m.Top}, {m.Right, m.Top}, {m.Right, m.Bottom}, {m.Left, m.Bottom}};
        canvas->Polygon(corners, 4);
    }
    for (size_t i = 0; i < FPoints.size(); ++i) {
        if (FPoints[i].Element != FCurrent)
            continue;
        const TRect m = FBounds[i];
        canvas->SetPenColor(FAxesColor);
        canvas->SetPenWidth(MarkWidth);
        canvas->SetBrushStyle(TBrushStyle::bsClear);
        const TPoint corners[4] = {{m.Left - MarkWidth, m.Top - MarkWidth},
                                   {m.Right + MarkWidth, m.Top - MarkWidth},
                                   {m.Right + MarkWidth, m.Bottom + MarkWidth},
                                   {m.Left - MarkWidth, m.Bottom + MarkWidth}};
        canvas->Polygon(corners, 4);
        canvas->SetPenWidth(1);
        // And its symbol underlined.
        const QString symbol = QString::fromLatin1(ElementSymbols[size_t(FCurrent)].data(), qsizetype(ElementSymbols[size_t(FCurrent)].size()));
        const int w = metrics.horizontalAdvance(symbol);
        const int y = l.SymbolTop(i) + l.LineHeight;
        canvas->SetPenColor(FAxesColor);
        canvas->MoveTo(l.Centres[i] - w / 2, y);
        canvas->LineTo(l.Centres[i] - w / 2 + w, y);
    }

    // The symbols under their places, the values above their bars.
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    for (size_t i = 0; i < FPoints.size(); ++i) {
        const QString symbol = QString::fromLatin1(ElementSymbols[size_t(FPoints[i].Element)].data(),
                                                  qsizetype(ElementSymbols[size_t(FPoints[i].Element)].size()));
        canvas->TextOut(l.Centres[i] - metrics.horizontalAdvance(symbol) / 2, l.SymbolTop(i), symbol);
        canvas->TextOutHalo(l.Labels[i].Left, l.Labels[i].Top, l.Texts[i], FBackground, LabelHalo);
    }

    if (FOptions.Source && !values.Source.empty()) {
        const TFontSizeScope small(canvas, SourcePixels(canvas->Font()));
        canvas->TextOut(Margin, l.SourceTop, QCoreApplication::translate("Decorations", "Données : %1").arg(ElementsText(values.Source)));
    }
}

TRect TProfilePicture::ElementBounds(int element) const
{
    for (size_t i = 0; i < FPoints.size() && i < FBounds.size(); ++i)
        if (FPoints[i].Element == element)
            return FBounds[i];
    return {};
}
