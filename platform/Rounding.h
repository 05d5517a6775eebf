#pragma once
// Rounding of the desktop's floating-point arithmetic: to the nearest integer, halves to
// the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

// Rounds halves to even under the default rounding mode, then converts with a check:
// a value beyond the 32-bit range saturates and NaN gives 0, so that no out-of-range
// float-to-int conversion (undefined behaviour) can happen.
inline int32_t RoundHalfEven(double v)
{
    const double r = std::nearbyint(v);
    if (std::isnan(r))
        return 0;
    if (r >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

// Adds two pixel coordinates in 64 bits and saturates the sum to 32 bits.
inline int32_t SaturatingAdd(int64_t a, int64_t b)
{
    return static_cast<int32_t>(std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
