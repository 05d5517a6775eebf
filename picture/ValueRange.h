#pragma once
// TValueRange: the values between two ends, laid onto 0..1 on a linear or a log scale,
// as a colour map and the bars' heights take them: where a value lies, where it is held
// when it lies beyond an end, and the round values a log scale is labelled at.

#include <vector>

// Where a value lies against a range: within it (its ends included), or beyond one end.
enum class TBeyond { Within, Below, Above };

struct TValueRange {
    double Low = 0;  // at 0
    double High = 0; // at 1
    // On a log scale, equal ratios at equal distances; Low must then be above zero.
    bool Log = false;

    // Whether there is a range to spread values over.
    bool Spread() const { return High > Low && (!Log || Low > 0); }
    // Where the value lies: 0 at Low, 1 at High, below 0 or above 1 beyond them; 0 where
    // the range has no spread, or for a value of zero or less on a log scale.
    double Fraction(double value) const;
    // The same held within 0..1: a value beyond an end at that end.
    double HeldFraction(double value) const;
    TBeyond Beyond(double value) const;
    // The value at a fraction of the range (the inverse of Fraction).
    double ValueAt(double fraction) const;
};

// Where the value lies on a map centred on zero: 0.5 at zero, the ends at minus and plus
// the larger of |Low| and |High|, linearly, so that values of the same size on either side
// lie as far from the middle; a value beyond the range is held at its end.
double CentredFraction(const TValueRange& range, double value);

// The values a log scale from low to high is labelled at: 1, 2 and 5 times a power of ten
// within it, or the powers of ten alone where those would be more than MaxLogTicks, or
// those of every second, third... exponent where those still are. Empty where the range holds fewer
// than two of them (within one decade, such as 3 to 4.5), or is no range of positive
// values.
inline constexpr int MaxLogTicks = 10;
std::vector<double> LogTicks(double low, double high);
