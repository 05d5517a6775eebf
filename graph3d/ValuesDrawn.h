#pragma once
// What the bars stand for, in one place for everything that reads them (the value scale,
// the colours by value and their legend): a value or none for each element, the unit,
// the range of the bars' linear scale, and the round steps at which a scale is labelled.

#include <QString>

#include <optional>
#include <vector>

struct TValuesDrawn {
    QString Unit;         // written after the number on every label: "K"
    bool Kelvin = false;  // a temperature in kelvin, which may also be shown in degrees Celsius
    // The values at the two ends of the bars' linear scale: a bar of value Low is as tall
    // as a bar without a value (height 1), a bar of value High is the tallest (101).
    double Low = 0;
    double High = 1;
    std::vector<std::optional<double>> Values; // by element index; none where no value is known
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
// The labelled values of a scale from Low to High, upward: every multiple of a round
// step of the unit shown (kelvin temperatures in degrees Celsius when `celsius`), with
// as many decimals as the step needs.
std::vector<TScaleTick> ScaleTicks(const TValuesDrawn& values, bool celsius);
