#pragma once
// The bar scene as plain geometry, apart from the control: the six faces of every
// element's bar from the grid the bars stand on and one height per element.

#include "picture/TrapezeInfo.h"

#include "elements/Elements.h"

#include <span>
#include <string_view>

// Where each element's bar stands and what its top shows; by default the built-in table.
struct TElementGrid {
    std::span<const double, ElementCount> Columns = ElementColumns; // 1..18
    std::span<const double, ElementCount> Rows = ElementRows;       // 1..9
    std::span<const std::string_view, ElementCount> Symbols = ElementSymbols;
};

// Six faces a bar, one bar an element.
inline constexpr int FaceCapacity = 6 * ElementCount;

// The scene Z of the top of a bar of normalised height (NormalizeHeights' 1..101):
// heights 0..101 map onto 0..100 scene units.
double BarTop(double height);

// 6 faces per element, element by element in table order and, within one, in the order
// of TFaceKind; a bar of height h (1..101) has its top at BarTop(h).
TFaceList BuildBarFaces(const TElementGrid& grid, std::span<const double, ElementCount> heights);
