// A range of values on a linear or a log scale, and the round values of a log scale.
#include "picture/ValueRange.h"

#include <algorithm>
#include <cmath>

namespace {
// A tick within this fraction of its value of an end still counts, so that a range that
// ends on 1, 2 or 5 times a power of ten keeps it whatever the rounding of pow.
constexpr double EndTolerance = 1e-9;
} // namespace

double TValueRange::Fraction(double value) const
{
    if (!Spread())
        return 0;
    if (Log)
        return value > 0 ? std::log(value / Low) / std::log(High / Low) : 0;
    return (value - Low) / (High - Low);
}

double TValueRange::HeldFraction(double value) const { return std::clamp(Fraction(value), 0.0, 1.0); }

TBeyond TValueRange::Beyond(double value) const
{
    return value < Low ? TBeyond::Below : value > High ? TBeyond::Above : TBeyond::Within;
}

double TValueRange::ValueAt(double fraction) const
{
    if (Log && Spread())
        return Low * std::pow(High / Low, fraction);
    return Low + (High - Low) * fraction;
}

double CentredFraction(const TValueRange& range, double value)
{
    const double reach = std::max(std::fabs(range.Low), std::fabs(range.High));
    if (!(reach > 0))
        return 0.5;
    const double held = std::clamp(value, std::min(range.Low, range.High), std::max(range.Low, range.High));
    return 0.5 + 0.5 * held / reach;
}

std::vector<double> LogTicks(double low, double high)
{
    std::vector<double> ticks;
    if (!(low > 0) || !(high > low) || !std::isfinite(high))
        return ticks;
    const int first = int(std::floor(std::log10(low)));
    const int last = int(std::ceil(std::log10(high)));
    const auto within = [&](double v) { return v >= low * (1 - EndTolerance) && v <= high * (1 + EndTolerance); };
    std::vector<int> decades; // their exponents
    for (int n = first; n <= last; ++n) {
        const double power = std::pow(10.0, n);
        if (within(power))
            decades.push_back(n);
        for (double m : {1.0, 2.0, 5.0})
            if (within(m * power))
                ticks.push_back(m * power);
    }
    if (ticks.size() <= size_t(MaxLogTicks))
        return ticks.size() >= 2 ? ticks : std::vector<double>{};
    // Too many for a scale that stays readable: the powers of ten, those of every k-th
    // exponent (10^0, 10^2, 10^4 ...).
    for (int every = 1;; ++every) {
        std::vector<double> kept;
        for (int n : decades)
            if (n % every == 0)
                kept.push_back(std::pow(10.0, n));
        if (kept.size() <= size_t(MaxLogTicks))
            return kept.size() >= 2 ? kept : std::vector<double>{};
    }
}
