#pragma once
// A profile: one property along a period, a group, a block or a family, one point per
// element in the order of the atomic numbers, each with its value or none.
// Plain C++: nothing here depends on Qt.

#include "elements/ElementSet.h"
#include "elements/ElementValues.h"

#include <optional>
#include <vector>

struct TProfilePoint {
    int Element = 0; // index in the element table
    // The value on the property's scale; none for an element without one and for one
    // whose value stands for a text (StandsForText).
    std::optional<double> Value;
    bool StandsForText = false; // antiquity for the year of discovery
    friend bool operator==(const TProfilePoint&, const TProfilePoint&) = default;
};

// The set's elements with their values of `values`, by increasing atomic number.
std::vector<TProfilePoint> ProfilePoints(const TElementSet& set, const TElementFacts& facts,
                                         const TElementValues& values);
