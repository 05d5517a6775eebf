#pragma once
// TElementSet: one group, period, block or family of the periodic table, as a highlight
// brings it forward and a profile draws it: its members, its name on the command line
// ("group:17") and in French ("groupe 17").
// Plain C++: nothing here depends on Qt.

#include "elements/ElementFacts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TSetKind { Group, Period, Block, Family };

struct TElementSet {
    TSetKind Kind = TSetKind::Group;
    // The group 1..18, the period 1..7, the TBlock or the TFamily.
    int Index = 1;

    static TElementSet Group(int group) { return {TSetKind::Group, group}; }
    static TElementSet Period(int period) { return {TSetKind::Period, period}; }
    static TElementSet Block(TBlock block) { return {TSetKind::Block, int(block)}; }
    static TElementSet Family(TFamily family) { return {TSetKind::Family, int(family)}; }
    friend bool operator==(const TElementSet&, const TElementSet&) = default;
};

// "group:N" (1..18), "period:N" (1..7), "block:X" (s, p, d or f) or "family:NAME" (a
// family's ASCII name), exactly so; none for anything else.
std::optional<TElementSet> ParseElementSet(std::string_view text);
// The text ParseElementSet reads back: "group:17", "block:d", "family:noble-gases".
std::string ElementSetText(const TElementSet& set);
// The set's French name, UTF-8: "groupe 17", "période 4", "bloc d", "gaz nobles"; with a
// capital first letter when `capital` ("Groupe 17", "Gaz nobles").
std::string ElementSetName(const TElementSet& set, bool capital = false);

// Whether the set is known from the data set (a block, a family) rather than from the
// table's layout (a group, a period).
bool FromDataSet(const TElementSet& set);
// Whether the element at index `element` belongs to the set.
bool InSet(const TElementSet& set, int element, const TElementFacts& facts);
// The set's elements, by increasing atomic number (indexes in the element table).
std::vector<int> SetMembers(const TElementSet& set, const TElementFacts& facts);

// The sets the element belongs to, of each kind: none where it has no group (Ce..Lu,
// Th..Lr) or the data set gives it no block or family.
std::optional<TElementSet> SetOf(TSetKind kind, int element, const TElementFacts& facts);
