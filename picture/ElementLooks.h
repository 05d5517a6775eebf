#pragma once
// How the teaching tools draw each element: its state of matter at the options'
// temperature, whether it was known at the options' moment, whether a highlight fades it;
// and the colours they draw with.

#include "elements/ElementFacts.h"
#include "elements/StateOfMatter.h"
#include "picture/PictureOptions.h"
#include "platform/Color.h"

#include <array>

struct TElementLooks {
    // Whether the tops take the states' colours (StateAt on).
    bool States = false;
    std::array<TState, ElementCount> State{};
    // Known at KnownIn; every element while it is off.
    std::array<bool, ElementCount> Known{};
    int KnownCount = ElementCount;
    // Drawn faded: not in the highlighted set while Highlight is on.
    std::array<bool, ElementCount> Faded{};
};

// The looks of the elements of `values` with these options. Without facts (the data set
// could not be read) every state is unknown, every element known, and a block or family
// highlights none.
TElementLooks ElementLooks(const TPictureOptions& options, const TElementFacts* facts, const TElementValues& values);

// The states' colours, apart for the common colour-vision deficiencies and in grey (their
// lightness 29, 57 and 89, the unknown state's grey 77): solid a dark blue, liquid a
// blue-green, gas a light yellow, an unknown state the neutral grey of no value.
TColor StateColor(TState state);

// A colour faded into the background: lighter (on a light background) and less saturated,
// so that the elements brought forward stand out.
TColor FadedColor(TColor c, TColor background);

// The plane at a temperature: a light blue laid over what lies beyond it at this opacity
// (of 255), and its edge in a darker blue.
inline constexpr TColor PlaneColor = RGBColor(0xA8, 0xC8, 0xE8);
inline constexpr int PlaneOpacity = 110;
inline constexpr TColor PlaneEdgeColor = RGBColor(0x3C, 0x64, 0x96);
// The outline of the floor cell of an element not yet known.
inline constexpr TColor UnknownCellColor = RGBColor(0x80, 0x80, 0x80);
