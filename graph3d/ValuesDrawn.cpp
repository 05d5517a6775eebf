// The values the bars stand for, their scale and its round steps.
#include "graph3d/ValuesDrawn.h"

#include "elements/Elements.h"
#include "graph3d/ElementInfo.h"
#include "graph3d/Graph3D.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double CelsiusOffset = -273.15; // degrees Celsius = kelvin + offset
// About six labels over the whole scale: enough to read a bar against, few enough to
// stand apart in the view from above.
constexpr int MaxIntervals = 8;
// Multiples within this fraction of a step of either end still count, so that a range
// that ends on a multiple keeps it whatever the rounding of the division.
constexpr double EndTolerance = 1e-9;
} // namespace

const TValuesDrawn& BoilingValuesDrawn()
{
    static const TValuesDrawn values = [] {
        TValuesDrawn v;
        v.Unit = QStringLiteral("K");
        v.Kelvin = true;
        // NormalizeHeights' range: the zeros of the elements without a value included.
        const auto [low, high] = std::ranges::minmax(BoilingPoints);
        v.Low = low;
        v.High = high;
        for (double kelvin : BoilingPoints)
            v.Values.push_back(kelvin > 0 ? std::optional<double>(kelvin) : std::nullopt);
        return v;
    }();
    return values;
}

double ValueFraction(const TValuesDrawn& values, double value)
{
    return (value - values.Low) / (values.High - values.Low);
}

double ValueZ(const TValuesDrawn& values, double value)
{
    // NormalizeHeights' expression in its order, so that a value lands exactly where a
    // bar of that value ends.
    return TGraph3D::BarTop((value - values.Low) / (values.High - values.Low) * 100 + 1);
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

std::vector<TScaleTick> ScaleTicks(const TValuesDrawn& values, bool celsius)
{
    const bool inCelsius = celsius && values.Kelvin;
    const double offset = inCelsius ? CelsiusOffset : 0;
    const QString unit = inCelsius ? QStringLiteral("°C") : values.Unit;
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
        QString label = FrenchNumber(shown, decimals);
        if (!unit.isEmpty())
            label += QLatin1Char(' ') + unit;
        ticks.push_back({shown - offset, label});
    }
    return ticks;
}
