#pragma once
// The built-in table of the 103 elements H to Lr, indexed by atomic number minus one,
// and the normalisation of their boiling temperatures into bar heights.
// Plain C++: nothing here depends on Qt.

#include <array>
#include <string_view>

inline constexpr int ElementCount = 103;

// Chemical symbol, one or two ASCII letters, as drawn on the bar's top face.
extern const std::array<std::string_view, ElementCount> ElementSymbols;
// French name of the element, UTF-8 ("Hydrogène", "Tungstène", ...).
extern const std::array<std::string_view, ElementCount> ElementNames;
// Grid column 1..18 (the group of the periodic table).
extern const std::array<double, ElementCount> ElementColumns;
// Grid row 1..9: rows 1..7 are the periods, 8 the lanthanides Ce..Lu, 9 the actinides Th..Lr.
extern const std::array<double, ElementCount> ElementRows;
// Boiling temperature in kelvin; 0 means that no value is available.
extern const std::array<double, ElementCount> BoilingPoints;
// Normalised bar height 1..101; all zeros until NormalizeHeights runs the first time.
extern std::array<double, ElementCount> ElementHeights;

// Where `value` lies on the linear scale from `low` to `high`: 0 at low, 1 at high, outside
// 0..1 beyond them.
double ScaleFraction(double value, double low, double high);
// The bar height of `value` on the linear scale whose `low` stands at height 1 and whose
// `high` stands at 101: the one formula of every bar and every line of a value scale.
// Evaluated in this order (subtract, divide, times 100, plus 1), so that the highest value
// lands on 101 exactly and the lowest on 1.
double HeightOnScale(double value, double low, double high);

// Scales BoilingPoints linearly onto 1..101 into ElementHeights. The minimum and maximum
// are taken over all 103 entries, the zeros of the elements without data included.
void NormalizeHeights();
// The height that NormalizeHeights gives a boiling temperature of `kelvin`: the bars'
// linear scale, extended to any temperature (so 0 K stands at 1, like the elements
// without data, and the highest temperature of the table at 101).
double NormalizedHeight(double kelvin);
// The highest boiling temperature of the table, in kelvin.
double HighestBoilingPoint();
