#pragma once
// TElementValues: one property of the 103 elements as a chart draws it: its name and
// unit, each element's value or none, and the bar height each element stands at. The
// chart takes any such set; the built-in one is the boiling temperature.
// Plain C++: nothing here depends on Qt.

#include "elements/Elements.h"

#include <array>
#include <optional>
#include <string>

// A value for each element, indexed by atomic number minus one; empty where the element
// has none.
using TValueArray = std::array<std::optional<double>, ElementCount>;

// How values map onto the bar heights 1..101.
enum class THeightScale {
    // A linear scale from 0 (height 1) to the largest value (101), so that a bar twice
    // as high stands for twice the value; for values that are never negative.
    FromZero,
    // A linear scale from the smallest value (1) to the largest (101), for values that
    // can be negative or do not start at 0 (an electron affinity, a year).
    Span,
};

struct TElementValues {
    std::string Name; // the property's French name, UTF-8 ("Électronégativité")
    std::string Unit; // written after a value, UTF-8 ("eV", "Å"); empty for a year
    TValueArray Values{};
    // The bar heights on the chart's scale 1..101; an element without a value stands at 1.
    std::array<double, ElementCount> Heights{};

    // How many of the 103 elements have a value.
    int Count() const;
};

// The boiling temperatures of BoilingPoints (0 there: no value) at the heights
// NormalizeHeights gives them. Made once, on the first call.
const TElementValues& BoilingValues();

// The heights of `values` on `scale`: the largest value stands at 101, the smallest (or
// 0) at 1, an element without a value at 1. When every value is the same (or there is
// none) there is no range to spread them over, and every height is 1.
std::array<double, ElementCount> ScaleHeights(const TValueArray& values, THeightScale scale);
