#pragma once
// Viridis, the perceptual colour map of matplotlib (Stéfan van der Walt and Nathaniel
// Smith, 2015): from dark blue-violet through teal and green to yellow, its lightness
// rising evenly, so that it reads the same to the common colour-vision deficiencies and
// in grey print; the default of the maps of ColorMapPoints.h.

#include "platform/Color.h"

// The map's colour at t, 0 (low) to 1 (high); t outside 0..1 is taken at the nearer end.
TColor ViridisColor(double t);
// The colour with each of its channels times factor (0..1): a darker shade of it.
TColor Shaded(TColor c, double factor);

// Outside the map, for the tops of the values the map does not hold:
// a value of its own apart from the scale (the elements known since antiquity), in a warm
// brown that no part of the map comes near, also with the common colour-vision deficiencies;
inline constexpr TColor TextValueColor = RGBColor(0xA0, 0x52, 0x2D);
// no value at all, in a neutral grey, quieter than the map's brightest colour.
inline constexpr TColor NoValueColor = RGBColor(0xBE, 0xBE, 0xBE);
