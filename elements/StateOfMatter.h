#pragma once
// The state of matter of each element at a temperature, at one atmosphere, from its
// melting and boiling points.
// Plain C++: nothing here depends on Qt.

#include "elements/ElementFacts.h"
#include "elements/ElementValues.h"

#include <array>
#include <optional>
#include <string_view>

enum class TState { Solid, Liquid, Gas, Unknown };
inline constexpr int StateCount = 4;

// The state at `kelvin`: solid below the melting point, liquid from it to the boiling
// point, gas from there. An element whose boiling point is at or below its melting point
// sublimes: solid below the boiling point, gas from it. Without both points, Unknown.
TState StateAt(std::optional<double> melting, std::optional<double> boiling, double kelvin);

// "solide", "liquide", "gazeux", "état inconnu" (UTF-8), as a legend and a screen reader
// say it.
std::string_view StateName(TState state);

// The melting and boiling points the states are worked out from, in kelvin.
struct TStatePoints {
    TValueArray Melting{};
    TValueArray Boiling{};
    friend bool operator==(const TStatePoints&, const TStatePoints&) = default;
};

// The points for a chart of `drawn`: the data set's, but where the chart draws the
// temperatures of a change of state (drawn.StateChange), those it draws, so that a bar
// below a plane at T is never said to be in the state it has not reached.
TStatePoints StatePointsFor(const TElementFacts& facts, const TElementValues& drawn);

// Each element's state at `kelvin`, by atomic number minus one.
std::array<TState, ElementCount> StatesAt(const TStatePoints& points, double kelvin);

// The lowest temperature there is: a temperature in kelvin below it is no temperature.
inline constexpr double AbsoluteZero = 0;
