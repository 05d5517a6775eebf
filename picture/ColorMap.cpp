// The viridis colour map, from its published points at every tenth.
#include "picture/ColorMap.h"

#include "platform/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
struct TRgb {
    int R, G, B;
};
// Viridis at t = 0, 0.1, ..., 1, as matplotlib defines it (#440154 ... #FDE725). Between
// two points the map is taken as a straight piece: the curve is smooth, and the
// lightness rises along every piece as it does along the map.
constexpr std::array<TRgb, 11> Points = {{
    {0x44, 0x01, 0x54}, {0x48, 0x24, 0x75}, {0x41, 0x44, 0x87}, {0x35, 0x5F, 0x8D},
    {0x2A, 0x78, 0x8E}, {0x21, 0x91, 0x8C}, {0x22, 0xA8, 0x84}, {0x44, 0xBF, 0x70},
    {0x7A, 0xD1, 0x51}, {0xBD, 0xDF, 0x26}, {0xFD, 0xE7, 0x25},
}};

int Channel(double v) { return std::clamp(RoundHalfEven(v), 0, 255); }
} // namespace

TColor ViridisColor(double t)
{
    if (!(t > 0)) // NaN too
        t = 0;
    t = std::min(t, 1.0);
    const double at = t * double(Points.size() - 1);
    const size_t i = std::min(size_t(at), Points.size() - 2);
    const double f = at - double(i);
    const TRgb& a = Points[i];
    const TRgb& b = Points[i + 1];
    return RGBColor(Channel(a.R + (b.R - a.R) * f), Channel(a.G + (b.G - a.G) * f), Channel(a.B + (b.B - a.B) * f));
}

TColor Shaded(TColor c, double factor)
{
    return RGBColor(Channel(RedOf(c) * factor), Channel(GreenOf(c) * factor), Channel(BlueOf(c) * factor));
}
