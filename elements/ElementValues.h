#pragma once
// TElementValues: one property of the 103 elements as a chart draws it: its name and
// unit, each element's value or none, and the bar height each element stands at. The
// chart takes any such set; the built-in one is the boiling temperature.
// Plain C++: nothing here depends on Qt.

#include "elements/Elements.h"

#include <array>
#include <optional>
#include <string>

// A value for each element, indexed by atomic number minus one; empty where the element
// has none.
using TValueArray = std::array<std::optional<double>, ElementCount>;

// How values map onto the bar heights 1..101.
enum class THeightScale {
    // A linear scale from 0 (height 1) to the largest value (101), so that a bar twice
    // as high stands for twice the value; for values that are never negative.
    FromZero,
    // A linear scale from the smallest value (1) to the largest (101), for values that
    // can be negative or do not start at 0 (an electron affinity, a year).
    Span,
};

// What kind of number a value is, for the way a person reads it.
enum class TValueKind {
    Number, // a quantity in the unit
    Kelvin, // a temperature in kelvin, which may also be shown in degrees Celsius
    Year,   // a calendar year, written without grouping its digits ("1869")
};

// The change of state whose temperatures a property's values are, if any.
enum class TStateChange { None, Melting, Boiling };

struct TElementValues {
    std::string Name; // the property's French name, UTF-8 ("Électronégativité")
    std::string Unit; // written after a value, UTF-8 ("eV", "Å"); empty where none is written
    // The unit a title names where it is not written after the values: the scale of a
    // pure number ("Pauling"). Empty: the title names Unit.
    std::string UnitName;
    TValueKind Kind = TValueKind::Number;
    // Where the values are the temperatures of a change of state: which one.
    TStateChange StateChange = TStateChange::None;
    // How the heights were made from the values.
    THeightScale Scale = THeightScale::FromZero;
    // A quantity of either sign by nature (an electron affinity): its colours take a map
    // centred on zero, whatever sign the values at hand have.
    bool Signed = false;
    // Where not empty, a value of 0 is no number on the scale but stands for this text
    // ("connu depuis l'Antiquité"), at the lowest height.
    std::string ZeroText;
    // The short name of that value, for a legend and a scale ("Antiquité").
    std::string ZeroLabel;
    // Where not empty, a value of 0 is a value on the scale like any other, and this text
    // says what it means ("anion instable").
    std::string ZeroNote;
    // Where not empty, what is said of an element without a value ("Température
    // d'ébullition inconnue"); otherwise the name, then "valeur inconnue".
    std::string NoValueText;
    TValueArray Values{};
    // The elements whose entry in the data set is the data set's placeholder rather than
    // a measurement: they have no value (Values holds none), and a tooltip says why.
    std::array<bool, ElementCount> Unmeasured{};
    // Where the values come from, as a picture names it after "Données : " ("Blue Obelisk
    // Data Repository"); UTF-8.
    std::string Source;
    // The bar heights on the chart's scale 1..101; an element without a value stands at 1.
    std::array<double, ElementCount> Heights{};

    // How many of the 103 elements have a value.
    int Count() const;
    // The element's value where it has a place on the scale: none for an element without
    // a value or with a value that stands for ZeroText.
    std::optional<double> OnScale(int element) const;
    // Whether the element's value stands for ZeroText: a value of its own, apart from the
    // scale.
    bool StandsForText(int element) const;
    // Whether some element's value stands for ZeroText.
    bool AnyStandsForText() const;
};

// The values at the two ends of a scale: Low at height 1, High at height 101.
struct TScaleEnds {
    double Low = 0;
    double High = 0;
    // Whether there is a range to spread values over.
    bool Spread() const { return High > Low; }
};

// The boiling temperatures of BoilingPoints (0 there: no value) at the heights
// NormalizeHeights gives them. Made once, on the first call.
const TElementValues& BoilingValues();

// The ends of `scale` for `values`: the largest value, and the smallest or 0; both 0 where
// there is no value.
TScaleEnds ScaleEnds(const TValueArray& values, THeightScale scale);
// The ends of the scale of the values on it (OnScale), as their heights are made.
TScaleEnds ScaleEnds(const TElementValues& values);

// The heights of `values` on `scale`: the largest value stands at 101, the smallest (or
// 0) at 1, an element without a value at 1. When every value is the same (or there is
// none) there is no range to spread them over, and every height is 1.
std::array<double, ElementCount> ScaleHeights(const TValueArray& values, THeightScale scale);
// The heights of the values on their own scale (Scale), a value that stands for ZeroText
// at 1.
std::array<double, ElementCount> ScaleHeights(const TElementValues& values);
