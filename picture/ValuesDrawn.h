#pragma once
// What the bars stand for, in one place for everything that reads them (the scene, the
// value scale, the colours by value and their legend, the tooltip): the values the chart
// was given, the two ends of the bars' linear scale as their heights were made, and the
// round steps at which a scale is labelled.

#include "elements/ElementValues.h"
#include "picture/ValueRange.h"

#include <QString>

#include <optional>
#include <vector>

// How the heights are made when not on the values' own linear scale: on a log scale (from
// the lowest value above zero to the highest), between fixed ends, or both.
struct THeightChoice {
    bool Log = false;
    std::optional<TValueRange> Range = std::nullopt; // Low below High; above zero with Log
    bool Own() const { return !Log && !Range; }
};

struct TValuesDrawn : TElementValues {
    TValuesDrawn() = default;
    // The values with the ends of their own scale.
    explicit TValuesDrawn(const TElementValues& values);
    // The values with their heights made anew as `choice` asks (as their own when it asks
    // nothing): a value beyond a fixed end stands at that end.
    TValuesDrawn(const TElementValues& values, const THeightChoice& choice);

    // The values at the two ends of the bars' scale: a bar of value Low is as tall as a bar
    // without a value (height 1), a bar of value High is the tallest (101).
    double Low = 0;
    double High = 1;
    // Whether the scale is a log scale (Low above zero).
    bool Log = false;

    // Where the element's value lies on the scale, 0 at Low and 1 at High: none for an
    // element without a value; 0 for one whose value stands for a text (ZeroText), or
    // where the scale has no range.
    std::optional<double> Fraction(int element) const;
};

// The boiling temperatures of the element table, in kelvin, on the bars' scale.
const TValuesDrawn& BoilingValuesDrawn();

// The scene Z at which a bar of this value ends.
double ValueZ(const TValuesDrawn& values, double value);
// Where the value lies on the scale: 0 at Low, 1 at High, outside 0..1 beyond them.
double ValueFraction(const TValuesDrawn& values, double value);

// A round step, 1, 2 or 5 times a power of ten, the smallest that cuts `range` into at
// most `maxIntervals` intervals; 0 for a range that is not a positive finite number.
double RoundStep(double range, int maxIntervals);

struct TScaleTick {
    double Value;  // in the values' own unit
    QString Label; // French: "1 000 K", "0,2 eV", "-200 °C"
};
// What a legend or a scale of the values is titled: the property's name and the unit its
// labels are in ("Électronégativité (Pauling)", "Température d'ébullition (°C)" when
// `celsius`), the name alone where there is no unit ("Année de découverte").
QString ValuesTitle(const TElementValues& values, bool celsius);

// The labelled values of a scale from Low to High, upward: every multiple of a round
// step of the unit shown (kelvin temperatures in degrees Celsius when `celsius`), with
// as many decimals as the step needs; years as years ("1850"). On a log scale the values
// of LogTicks (in the values' own unit: a log scale of temperatures is one of kelvin), or
// the round steps where it gives none.
std::vector<TScaleTick> ScaleTicks(const TValuesDrawn& values, bool celsius);
