#pragma once
// TElementValues: one property of the 103 elements as a chart draws it: its name and
// unit, each element's value or none, and the bar height each element stands at. The
// chart takes any such set; the built-in one is the boiling temperature.
// Plain C++: nothing here depends on Qt.

#include "elements/Elements.h"

#include <array>
#include <optional>
#include <string>

struct TElementValues {
    std::string Name; // as a person reads it, French, UTF-8
    std::string Unit; // the unit of Values, UTF-8 ("K")
    // Indexed by atomic number minus one; none where the data has no value.
    std::array<std::optional<double>, ElementCount> Values{};
    // The bar heights on the chart's scale 1..101; an element without a value stands at 1.
    std::array<double, ElementCount> Heights{};
};

// The boiling temperatures of BoilingPoints (0 there: no value) at the heights
// NormalizeHeights gives them. Made once, on the first call.
const TElementValues& BoilingValues();
