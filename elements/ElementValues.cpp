// The built-in values: the boiling temperatures.
#include "elements/ElementValues.h"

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
