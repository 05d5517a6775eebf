// The values of one property and their bar heights; the built-in boiling temperatures.
#include "elements/ElementValues.h"

#include <algorithm>

namespace {
// Builds the built-in boiling temperatures and works out the scale and bar heights of any
// property. Values pass through OnScale, which drops those that stand for a text, then ScaleEnds
// finds the range and ScaleHeights spreads them over it. The built-in set instead copies its
// heights from the shared ElementHeights, which NormalizeHeights must fill first.
TElementValues MakeBoilingValues()
{
    // From zero: the scale of NormalizeHeights, whose range takes in the zeros of the
    // elements without a value.
    TElementValues v{.Name = "Température d'ébullition",
                     .Unit = "K",
                     .UnitName = "",
                     .Kind = TValueKind::Kelvin,
                     .StateChange = TStateChange::Boiling,
                     .Scale = THeightScale::FromZero,
                     .ZeroText = "",
                     .ZeroLabel = "",
                     .ZeroNote = "",
                     .NoValueText = "Température d'ébullition inconnue",
                     .Source = "table intégrée de Graphique3D"};
    NormalizeHeights();
    for (int i = 0; i < ElementCount; ++i) {
        // A 0 in the table means no value, so the entry stays empty; its height is still copied,
        // and is 1 because the scale starts at 0.
        if (BoilingPoints[i] > 0)
            v.Values[i] = BoilingPoints[i];
        v.Heights[i] = ElementHeights[i];
    }
    return v;
}
} // namespace

const TElementValues& BoilingValues()
{
    // Built on the first call, which also refills ElementHeights; the reference stays valid for
    // later callers.
    static const TElementValues values = MakeBoilingValues();
    return values;
}

int TElementValues::Count() const
{
    return int(std::ranges::count_if(Values, [](const std::optional<double>& v) { return v.has_value(); }));
}

std::optional<double> TElementValues::OnScale(int element) const
{
    if (element < 0 || element >= ElementCount || StandsForText(element))
        return std::nullopt;
    return Values[size_t(element)];
}

bool TElementValues::StandsForText(int element) const
{
    if (element < 0 || element >= ElementCount || ZeroText.empty())
        return false;
    const std::optional<double>& v = Values[size_t(element)];
    return v && *v == 0;
}

bool TElementValues::AnyStandsForText() const
{
    for (int i = 0; i < ElementCount; ++i)
        if (StandsForText(i))
            return true;
    return false;
}

TScaleEnds ScaleEnds(const TValueArray& values, THeightScale scale)
{
    // Marks the first value found, so that the initial zeros of ends don't count: years 1700 and
    // 1900 give a Low of 1700, not 0.
    bool any = false;
    TScaleEnds ends;
    for (const std::optional<double>& v : values) {
        if (!v)
            continue;
        ends.Low = any ? std::min(ends.Low, *v) : *v;
        ends.High = any ? std::max(ends.High, *v) : *v;
        any = true;
    }
    if (scale == THeightScale::FromZero)
        ends.Low = 0;
    return any ? ends : TScaleEnds{};
}

namespace {
TValueArray ValuesOnScale(const TElementValues& values)
{
    // A copy without the zeros that stand for a text; left in, a year of 0 would drag the low end
    // of a Span scale down to 0.
    TValueArray onScale;
    for (int i = 0; i < ElementCount; ++i)
        onScale[size_t(i)] = values.OnScale(i);
    return onScale;
}
} // namespace

TScaleEnds ScaleEnds(const TElementValues& values) { return ScaleEnds(ValuesOnScale(values), values.Scale); }

std::array<double, ElementCount> ScaleHeights(const TElementValues& values)
{
    return ScaleHeights(ValuesOnScale(values), values.Scale);
}

std::array<double, ElementCount> ScaleHeights(const TValueArray& values, THeightScale scale)
{
    std::array<double, ElementCount> heights;
    heights.fill(1);
    const TScaleEnds ends = ScaleEnds(values, scale);
    // Equal ends would make HeightOnScale divide by zero, so the heights stay at 1.
    if (!ends.Spread())
        return heights;
    // On a Span scale from 1700 to 1900, the value 1800 stands at 100 / 200 * 100 + 1 = 51.
    for (int i = 0; i < ElementCount; ++i)
        if (values[i])
            heights[i] = HeightOnScale(*values[i], ends.Low, ends.High);
    return heights;
}
