#pragma once
// How well a text reads on what it stands on: the contrast ratio of two colours from
// their relative luminance (sRGB, as the web's accessibility guidelines define both),
// and the ink, black or white, that reads best on a colour.

#include "platform/Color.h"

// The relative luminance of a colour, 0 (black) to 1 (white); a scheme colour is taken
// as it is drawn now.
double RelativeLuminance(TColor c);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(TColor a, TColor b);
// Black or white, whichever has the larger contrast with `background`; the one chosen
// always has at least 4.58:1.
TColor ReadableInk(TColor background);
