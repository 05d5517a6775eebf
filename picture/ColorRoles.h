#pragma once
// The colours the chart is drawn in, one row per swatch of the graph window: the name
// the swatch shows (the render tool's --color takes the same names), what the colour is
// for, and its initial value. The window, the render tool and the chart's defaults all
// read this table; the chart itself reads the five face colours as a TFaceColors.

#include "platform/Color.h"

#include <array>
#include <cstddef>
#include <string_view>

// The five face colours, as the picture paints with them (see FaceColor, picture/Painter.h).
struct TFaceColors {
    TColor Haut = clBlack;   // tops
    TColor Droite = clBlack; // walls "droite" and "gauche"
    TColor Devant = clBlack; // walls "devant" and "derriere"
    TColor NA = clBlack;     // bars of the elements without a value
    TColor Bas = clBlack;    // floors
    friend bool operator==(const TFaceColors&, const TFaceColors&) = default;
};

// What a swatch colours.
enum class TColorRole {
    Background, // the chart's background, which follows the window's colour
    Axes,       // axes, their labels and the caption
    Face,       // one of the face colours, named by TColorSwatch::Face
};

struct TColorSwatch {
    std::string_view Name; // as the swatch shows it, UTF-8
    TColorRole Role;
    TColor Initial;
    TColor TFaceColors::*Face = nullptr; // the face colour it sets, for TColorRole::Face
};

// In the order of the window's strip, left to right.
inline constexpr std::array<TColorSwatch, 7> ColorSwatches = {{
    {.Name = "Fond", .Role = TColorRole::Background, .Initial = clWhite},
    {.Name = "Axes", .Role = TColorRole::Axes, .Initial = RGBColor(24, 7, 235)},
    {.Name = "Haut", .Role = TColorRole::Face, .Initial = RGBColor(247, 162, 34), .Face = &TFaceColors::Haut},
    {.Name = "Mur1", .Role = TColorRole::Face, .Initial = RGBColor(80, 171, 201), .Face = &TFaceColors::Devant},
    {.Name = "Mur2", .Role = TColorRole::Face, .Initial = RGBColor(79, 150, 202), .Face = &TFaceColors::Droite},
    {.Name = "Bas", .Role = TColorRole::Face, .Initial = RGBColor(0, 255, 128), .Face = &TFaceColors::Bas},
    {.Name = "N/A", .Role = TColorRole::Face, .Initial = clRed, .Face = &TFaceColors::NA},
}};

// The row of the swatch called `name` (exactly, case included), or null.
constexpr const TColorSwatch* SwatchNamed(std::string_view name)
{
    for (const TColorSwatch& s : ColorSwatches)
        if (s.Name == name)
            return &s;
    return nullptr;
}

// The face colours the swatches start with: the chart's colours when no window hosts it.
constexpr TFaceColors InitialFaceColors()
{
    TFaceColors c;
    for (const TColorSwatch& s : ColorSwatches)
        if (s.Face)
            c.*s.Face = s.Initial;
    return c;
}
inline constexpr TFaceColors DefaultFaceColors = InitialFaceColors();

namespace ColorRolesCheck {
// The face rows, or -1 when two rows set the same face colour.
constexpr int DistinctFaceRows()
{
    int n = 0;
    for (std::size_t i = 0; i < ColorSwatches.size(); ++i) {
        if (!ColorSwatches[i].Face)
            continue;
        for (std::size_t j = 0; j < i; ++j)
            if (ColorSwatches[j].Face == ColorSwatches[i].Face)
                return -1;
        ++n;
    }
    return n;
}
// A face colour added to TFaceColors needs a swatch row of its own.
static_assert(int(sizeof(TFaceColors) / sizeof(TColor)) == DistinctFaceRows(), "one swatch row per face colour");
} // namespace ColorRolesCheck
