// The default colour map, and the shades of its colours.
#include "picture/ColorMap.h"

#include "picture/ColorMapPoints.h"
#include "platform/Rounding.h"

#include <algorithm>

namespace {
int Channel(double v) { return std::clamp(RoundHalfEven(v), 0, 255); }
} // namespace

TColor ViridisColor(double t) { return MapColor(TColorMap::Viridis, t); }

TColor Shaded(TColor c, double factor)
{
    return RGBColor(Channel(RedOf(c) * factor), Channel(GreenOf(c) * factor), Channel(BlueOf(c) * factor));
}
