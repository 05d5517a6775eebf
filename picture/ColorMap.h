#pragma once
// Viridis, the perceptual colour map of matplotlib (Stéfan van der Walt and Nathaniel
// Smith, 2015): from dark blue-violet through teal and green to yellow, its lightness
// rising evenly, so that it reads the same to the common colour-vision deficiencies and
// in grey print.

#include "platform/Color.h"

// The map's colour at t, 0 (low) to 1 (high); t outside 0..1 is taken at the nearer end.
TColor ViridisColor(double t);
// The colour with each of its channels times factor (0..1): a darker shade of it.
TColor Shaded(TColor c, double factor);
