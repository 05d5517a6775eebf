#pragma once
// The colour maps a picture may colour its values with, each from its published points:
// three perceptual maps of matplotlib (viridis, the default; cividis, for the most common
// colour-vision deficiencies; magma, dark to light through red) and Kenneth Moreland's
// diverging cool-warm map, blue through a light grey to red, for values on both sides of
// zero.

#include "platform/Color.h"

#include <array>
#include <optional>
#include <string_view>

enum class TColorMap { Viridis, Cividis, Magma, Coolwarm };

struct TColorMapInfo {
    TColorMap Id;
    std::string_view Name; // ASCII, as the command line takes it ("cividis")
    // Centred on zero: a value of 0 takes the middle of the map, the values below it the
    // one half and those above it the other, at the same distance for the same size.
    bool Diverging = false;
};

// In the order of a menu and of --help, the default first.
extern const std::array<TColorMapInfo, 4> ColorMaps;

const TColorMapInfo& ColorMapInfo(TColorMap map);
// The map of that ASCII name, exactly as written ("magma"), or none.
std::optional<TColorMap> FindColorMap(std::string_view name);

// The map's colour at t, 0 (its low end) to 1 (its high end); t outside 0..1 (or NaN) is
// taken at the nearer end (NaN at the low one). Between two published points the map is
// taken as a straight piece.
TColor MapColor(TColorMap map, double t);
