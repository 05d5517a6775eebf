#pragma once
// TColorScale: how the values coloured take their colours: the colour map, and the range
// of values laid onto it, linearly or on a log scale, centred on zero for a diverging
// map. Made from the values and the picture's choices (a map, a fixed range, a log scale).

#include "elements/ElementValues.h"
#include "picture/ColorMapPoints.h"
#include "picture/ValueRange.h"

#include <optional>

// What a picture asks of its colours; each left empty takes the values' own.
struct TColorChoice {
    // None: the diverging map for a quantity of either sign (Signed) or values on both
    // sides of zero, else viridis.
    std::optional<TColorMap> Map = std::nullopt;
    // The values at the map's ends, Low below High (on a log scale, above zero); none: the
    // values' own ends.
    std::optional<TValueRange> Range = std::nullopt;
    bool Log = false;
};

struct TColorScale {
    TColorMap Map = TColorMap::Viridis;
    // The values the colours run between; beyond it a value takes its end's colour.
    TValueRange Range;
    // Zero at the map's middle (a diverging map).
    bool Centred = false;

    // Where the value's colour lies on the map, 0..1.
    double Fraction(double value) const { return Centred ? CentredFraction(Range, value) : Range.HeldFraction(value); }
    TColor Color(double value) const { return MapColor(Map, Fraction(value)); }
};

// Whether the values lie on both sides of zero, the values on the scale only.
bool BothSidesOfZero(const TElementValues& values);
// The first element (index) whose value on the scale is zero or less, which a log scale
// cannot hold; none where every value is above zero.
std::optional<int> FirstNotPositive(const TElementValues& values);
// The smallest value above zero on the scale, or none.
std::optional<double> SmallestPositive(const TElementValues& values);

// The scale of the colours of `values` for these choices. Without a fixed range the
// colours span the values' own ends: on a linear scale those of their bars (from 0 for a
// property that is measured from 0), on a log scale the smallest and largest values. A
// diverging map spans minus to plus the larger end's size, zero in its middle.
TColorScale ColorScaleFor(const TElementValues& values, const TColorChoice& choice);
