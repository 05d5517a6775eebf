#pragma once
// The windows ask for "MS Sans Serif". Where it is missing, a face with the same narrow
// widths (Arial-like) stands in before fontconfig's general sans face, which is wider
// and would cut the captions that the windows size for the original face.

// Registers the substitutes once; call before the first window is built.
void UseDesktopFontSubstitutes();
