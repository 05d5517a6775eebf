#pragma once
// The timeline of discovery: which elements were known by the end of a year, how many,
// and which a step from one year to another adds or takes away.
// Plain C++: nothing here depends on Qt.

#include "elements/ElementValues.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The moment a timeline shows: the end of a year, or antiquity (the elements known since
// then, and no other).
struct TKnownIn {
    std::optional<int> Year; // none: antiquity
    static TKnownIn Antiquity() { return {}; }
    static TKnownIn In(int year) { return {year}; }
    friend bool operator==(const TKnownIn&, const TKnownIn&) = default;
};

// Whether an element of that discovery value (a year, 0 for antiquity) was known at
// `when`. An element without a year is not known to have been known, and is not.
bool IsKnown(const std::optional<double>& discovery, TKnownIn when);

// The elements known at `when`, by atomic number minus one.
std::array<bool, ElementCount> KnownElements(const TValueArray& discovery, TKnownIn when);
int KnownCount(const TValueArray& discovery, TKnownIn when);

// The elements known at one of the two moments and not at the other, by increasing atomic
// number: those a step from `from` to `to` adds (when `to` is later) or takes away.
std::vector<int> ChangedBetween(const TValueArray& discovery, TKnownIn from, TKnownIn to);

// The moment's name: "1800", "Antiquité" (UTF-8).
std::string KnownInName(TKnownIn when);
// What the picture says of the moment: "1800 : 32 éléments connus", "Antiquité : 12
// éléments connus" (UTF-8).
std::string KnownInCaption(TKnownIn when, int count);
