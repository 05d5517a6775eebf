// The colours' scale from the values and the picture's choices.
#include "picture/ColorScale.h"

bool BothSidesOfZero(const TElementValues& values)
{
    bool below = false, above = false;
    for (int i = 0; i < ElementCount; ++i)
        if (const std::optional<double> v = values.OnScale(i)) {
            // Strict comparisons let a zero set neither flag: 0 and 5 give false, -1 and 5 give
            // true.
            below |= *v < 0;
            above |= *v > 0;
        }
    return below && above;
}

std::optional<int> FirstNotPositive(const TElementValues& values)
{
    // Written as !(v > 0) rather than v <= 0, so that a NaN counts as not positive too.
    for (int i = 0; i < ElementCount; ++i)
        if (const std::optional<double> v = values.OnScale(i); v && !(*v > 0))
            return i;
    return std::nullopt;
}

std::optional<double> SmallestPositive(const TElementValues& values)
{
    std::optional<double> least;
    for (int i = 0; i < ElementCount; ++i)
        if (const std::optional<double> v = values.OnScale(i); v && *v > 0 && (!least || *v < *least))
            least = *v;
    return least;
}

TColorScale ColorScaleFor(const TElementValues& values, const TColorChoice& choice)
{
    TColorScale scale;
    // Signed is enough by itself, even when the values all happen to lie above zero.
    const bool diverging = values.Signed || BothSidesOfZero(values);
    // A chosen map wins over this default, so signed values drawn in viridis are not centred.
    scale.Map = choice.Map ? *choice.Map : diverging ? TColorMap::Coolwarm : TColorMap::Viridis;
    // On a log scale there is no zero to centre on: the map spans the range as any other.
    scale.Centred = ColorMapInfo(scale.Map).Diverging && !choice.Log;
    if (choice.Range) {
        scale.Range = *choice.Range;
    } else if (choice.Log) {
        const TScaleEnds ends = ScaleEnds(values);
        // Zero and negative values are passed over for the low end; with no positive value it
        // falls back to 0.
        scale.Range = {SmallestPositive(values).value_or(0), ends.High};
    } else {
        const TScaleEnds ends = ScaleEnds(values);
        // The ends stay as they are, even for a diverging map: Fraction does the centring later.
        scale.Range = {ends.Low, ends.High};
    }
    // Set last, because each branch above replaces the whole Range; a fixed range's own Log gives
    // way to the choice.
    scale.Range.Log = choice.Log;
    return scale;
}
