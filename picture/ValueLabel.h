#pragma once
// The value written on an element's top: its number the French way, in as many digits as
// the data gives it and at most three significant ones, without its unit (the legend
// names it).

#include "elements/ElementValues.h"

#include <QString>

// The significant digits of a label.
inline constexpr int LabelSignificantDigits = 3;

// A value rounded for a label, and the decimals to write it with.
struct TLabelDigits {
    double Value = 0;
    int Decimals = 0;
};
// The value with the digits of its shortest decimal form (those the data gives), at most
// maxSignificant significant ones: 3.98 -> 3.98 with 2 decimals, 0.7 -> 0.7 with 1,
// 1.00794 -> 1.01 with 2, 1811 -> 1810 with 0. Zero, and a value that is not finite, give 0.
TLabelDigits LabelDigits(double value, int maxSignificant = LabelSignificantDigits);

// The decimals of the shortest decimal form of a value: 2 for 20.28, 0 for 1811.
int ShortestDecimals(double value);

// What the element's top says of its value of `values`: "3,98", "0,7", "5 930", a year
// whole ("1869"), a temperature in degrees Celsius when `celsius` ("-253" for 20.4 K), the
// short name of a value that stands for a text ("Antiquité"); "" for an element without a
// value or outside the table.
QString TopValueText(const TElementValues& values, int element, bool celsius);
