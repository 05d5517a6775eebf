// Values as the tops write them.
#include "picture/ValueLabel.h"

#include "language/Numbers.h"
#include "picture/ElementInfo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {
// Room for any double in any of to_chars' forms.
constexpr size_t CharsRoom = 400;

// The view borrows the buffer, so it holds only until the buffer is written again.
std::string_view Chars(char* buffer, std::to_chars_result r) { return {buffer, size_t(r.ptr - buffer)}; }
} // namespace

int ShortestDecimals(double value)
{
    if (!std::isfinite(value))
        return 0;
    char buffer[CharsRoom];
    const std::string_view text = Chars(buffer, std::to_chars(buffer, buffer + CharsRoom, value, std::chars_format::fixed));
    // Without a point the form is a whole number; in "20.28" the point is at index 2 of 5
    // characters, which leaves 2 decimals.
    const size_t point = text.find('.');
    return point == std::string_view::npos ? 0 : int(text.size() - point - 1);
}

TLabelDigits LabelDigits(double value, int maxSignificant)
{
    if (!std::isfinite(value) || value == 0 || maxSignificant < 1)
        return {};
    char buffer[CharsRoom];
    // The shortest form's mantissa holds the digits the value has ("3.98e+00", "7e-01").
    const std::string_view shortest =
        Chars(buffer, std::to_chars(buffer, buffer + CharsRoom, value, std::chars_format::scientific));
    const std::string_view mantissa = shortest.substr(0, shortest.find('e'));
    // Counts digits only, leaving out the sign and the point, and does so before the buffer is
    // reused below, since mantissa is a view of it.
    const int own = int(std::count_if(mantissa.begin(), mantissa.end(), [](char c) { return c >= '0' && c <= '9'; }));
    const int significant = std::min(own, maxSignificant);
    // Rounded in decimal, where the digits are, and read back.
    const std::string_view rounded = Chars(
        buffer, std::to_chars(buffer, buffer + CharsRoom, value, std::chars_format::scientific, significant - 1));
    TLabelDigits digits;
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), digits.Value);
    int exponent = 0;
    const size_t e = rounded.find('e');
    const char* at = rounded.data() + e + 1;
    // from_chars accepts a minus but no leading plus, which to_chars writes in "e+00".
    if (*at == '+')
        ++at;
    std::from_chars(at, rounded.data() + rounded.size(), exponent);
    // For 1.00794 kept to 3 digits, 3 - 1 - 0 gives 2; for 1811 the exponent 3 gives -1, held at
    // 0.
    digits.Decimals = std::max(0, significant - 1 - exponent);
    return digits;
}

QString TopValueText(const TElementValues& values, int element, bool celsius)
{
    if (element < 0 || element >= ElementCount || !values.Values[size_t(element)])
        return QString();
    if (values.StandsForText(element))
        return QString::fromUtf8(values.ZeroLabel.empty() ? values.ZeroText : values.ZeroLabel);
    const double value = *values.Values[size_t(element)];
    // A year returns before any rounding: three significant digits would turn 1869 into 1870.
    if (values.Kind == TValueKind::Year)
        return NumberOfKind(value, 0, TValueKind::Year);
    TLabelDigits digits;
    if (celsius && values.Kind == TValueKind::Kelvin) {
        // The kelvin value's digits, and the two of the offset: no more than the data has.
        const int decimals = std::max(ShortestDecimals(value), 2);
        const double scale = std::pow(10.0, decimals);
        // Rounding to these decimals clears the binary residue of the subtraction, which
        // LabelDigits would count as digits: 20.4 K gives -252.75, then -253.
        digits = LabelDigits(std::nearbyint((value - CelsiusOffset) * scale) / scale);
    } else {
        digits = LabelDigits(value);
    }
    return NumberText(digits.Value, digits.Decimals);
}
