// The values the bars stand for, their scale and its round steps.
#include "picture/ValuesDrawn.h"

#include "elements/Elements.h"
#include "language/Texts.h"
#include "picture/ElementInfo.h"
#include "picture/BarScene.h"

#include <algorithm>
#include <cmath>

namespace {
// About six labels over the whole scale: enough to read a bar against, few enough to
// stand apart in the view from above.
constexpr int MaxIntervals = 8;
// Multiples within this fraction of a step of either end still count, so that a range
// that ends on a multiple keeps it whatever the rounding of the division.
constexpr double EndTolerance = 1e-9;
} // namespace

TValuesDrawn::TValuesDrawn(const TElementValues& values) : TElementValues(values)
{
    const TScaleEnds ends = ScaleEnds(values);
    Low = ends.Low;
    High = ends.High;
}

TValuesDrawn::TValuesDrawn(const TElementValues& values, const THeightChoice& choice) : TValuesDrawn(values)
{
    if (choice.Own())
        return;
    Log = choice.Log;
    if (choice.Range) {
        Low = choice.Range->Low;
        High = choice.Range->High;
    } else if (Log) {
        Low = 0;
        for (int i = 0; i < ElementCount; ++i)
            if (const std::optional<double> v = OnScale(i); v && *v > 0 && (Low == 0 || *v < Low))
                Low = *v;
    }
    const TValueRange range{Low, High, Log};
    for (int i = 0; i < ElementCount; ++i) {
        const std::optional<double> v = OnScale(i);
        Heights[size_t(i)] = v && range.Spread() ? 1 + 100 * range.HeldFraction(*v) : 1;
    }
}

std::optional<double> TValuesDrawn::Fraction(int element) const
{
    if (element < 0 || element >= ElementCount || !Values[size_t(element)])
        return std::nullopt;
    const std::optional<double> v = OnScale(element);
    if (!v || !(High > Low))
        return 0.0;
    return ValueFraction(*this, *v);
}

const TValuesDrawn& BoilingValuesDrawn()
{
    // From zero: the scale of NormalizeHeights, whose range is that of the table with the
    // zeros of the elements without a value.
    static const TValuesDrawn values(BoilingValues());
    return values;
}

double ValueFraction(const TValuesDrawn& values, double value)
{
    if (values.Log)
        return TValueRange{values.Low, values.High, true}.Fraction(value);
    return ScaleFraction(value, values.Low, values.High);
}

// The heights' own formula, so that a value lands exactly where a bar of that value ends.
double ValueZ(const TValuesDrawn& values, double value)
{
    if (values.Log)
        return BarTop(1 + 100 * ValueFraction(values, value));
    return BarTop(HeightOnScale(value, values.Low, values.High));
}

double RoundStep(double range, int maxIntervals)
{
    if (!(range > 0) || !std::isfinite(range) || maxIntervals < 1)
        return 0;
    const double least = range / maxIntervals;
    double power = std::pow(10.0, std::floor(std::log10(least)));
    for (;; power *= 10)
        for (double m : {1.0, 2.0, 5.0})
            if (m * power * (1 + EndTolerance) >= least)
                return m * power;
}

QString ValuesTitle(const TElementValues& values, bool celsius)
{
    const QString name = ElementsText(values.Name);
    QString unit = ElementsText(values.UnitName.empty() ? values.Unit : values.UnitName);
    if (celsius && values.Kind == TValueKind::Kelvin)
        unit = QStringLiteral("°C");
    return unit.isEmpty() ? name : name + QStringLiteral(" (") + unit + QLatin1Char(')');
}

std::vector<TScaleTick> ScaleTicks(const TValuesDrawn& values, bool celsius)
{
    if (values.Log) {
        const QString unit = QString::fromStdString(values.Unit);
        std::vector<TScaleTick> ticks;
        for (double v : LogTicks(values.Low, values.High)) {
            QString label = NumberOfKind(v, std::max(0, -int(std::floor(std::log10(v) + EndTolerance))), values.Kind);
            if (!unit.isEmpty())
                label += QLatin1Char(' ') + unit;
            ticks.push_back({v, label});
        }
        if (!ticks.empty())
            return ticks;
        celsius = false;
    }
    const bool inCelsius = celsius && values.Kind == TValueKind::Kelvin;
    const double offset = inCelsius ? -CelsiusOffset : 0; // shown = value + offset
    const QString unit = inCelsius ? QStringLiteral("°C") : ElementsText(values.Unit);
    const double low = values.Low + offset;
    const double high = values.High + offset;
    const double step = RoundStep(high - low, MaxIntervals);
    std::vector<TScaleTick> ticks;
    if (step <= 0)
        return ticks;
    const int decimals = std::max(0, -int(std::floor(std::log10(step) + EndTolerance)));
    const double first = std::ceil(low / step - EndTolerance);
    const double last = std::floor(high / step + EndTolerance);
    for (double n = first; n <= last; ++n) {
        const double shown = n * step + 0.0; // + 0.0: a zero reads "0", never "-0"
        QString label = NumberOfKind(shown, decimals, values.Kind);
        if (!unit.isEmpty())
            label += QLatin1Char(' ') + unit;
        ticks.push_back({shown - offset, label});
    }
    return ticks;
}
