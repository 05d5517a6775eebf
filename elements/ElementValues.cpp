// The values of one property and their bar heights; the built-in boiling temperatures.
#include "elements/ElementValues.h"

#include <algorithm>

namespace {
TElementValues MakeBoilingValues()
{
    TElementValues v{.Name = "Température d'ébullition", .Unit = "K"};
    NormalizeHeights();
    for (int i = 0; i < ElementCount; ++i) {
        if (BoilingPoints[i] > 0)
            v.Values[i] = BoilingPoints[i];
        v.Heights[i] = ElementHeights[i];
    }
    return v;
}
} // namespace

const TElementValues& BoilingValues()
{
    static const TElementValues values = MakeBoilingValues();
    return values;
}

int TElementValues::Count() const
{
    return int(std::ranges::count_if(Values, [](const std::optional<double>& v) { return v.has_value(); }));
}

std::array<double, ElementCount> ScaleHeights(const TValueArray& values, THeightScale scale)
{
    std::array<double, ElementCount> heights;
    heights.fill(1);
    bool any = false;
    double minimum = 0;
    double maximum = 0;
    for (const std::optional<double>& v : values) {
        if (!v)
            continue;
        minimum = any ? std::min(minimum, *v) : *v;
        maximum = any ? std::max(maximum, *v) : *v;
        any = true;
    }
    if (scale == THeightScale::FromZero)
        minimum = 0;
    if (!any || !(maximum > minimum))
        return heights;
    // The order of NormalizeHeights (subtract, divide, times 100, plus 1), so that the
    // boiling temperatures give the very heights it gives.
    for (int i = 0; i < ElementCount; ++i)
        if (values[i])
            heights[i] = (*values[i] - minimum) / (maximum - minimum) * 100 + 1;
    return heights;
}
