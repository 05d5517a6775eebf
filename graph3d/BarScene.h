#pragma once
// The bar scene as plain geometry, apart from the control: the six faces of every
// element's bar from the grid the bars stand on and one height per element.
// TGraph3D::BuildScene calls it with the built-in grid and the heights of the values the
// chart draws (TGraph3D::ElementValues).

#include "graph3d/TrapezeInfo.h"

#include "elements/Elements.h"

#include <span>
#include <string_view>

// Where each element's bar stands and what its top shows; by default the built-in table.
struct TElementGrid {
    std::span<const double, ElementCount> Columns = ElementColumns; // 1..18
    std::span<const double, ElementCount> Rows = ElementRows;       // 1..9
    std::span<const std::string_view, ElementCount> Symbols = ElementSymbols;
};

// 6 faces per element, element by element in table order and, within one, in the order
// of TFaceKind; a bar of height h (1..101) has its top at TGraph3D::BarTop(h).
TFaceList BuildBarFaces(const TElementGrid& grid, std::span<const double, ElementCount> heights);
