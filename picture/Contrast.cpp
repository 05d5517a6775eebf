// Relative luminance and contrast ratio of sRGB colours.
#include "picture/Contrast.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace {
// One sRGB channel (0..255) to linear light.
double Linear(int channel)
{
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
} // namespace

double RelativeLuminance(TColor c)
{
    const QColor q = ToQColor(c);
    return 0.2126 * Linear(q.red()) + 0.7152 * Linear(q.green()) + 0.0722 * Linear(q.blue());
}

double ContrastRatio(TColor a, TColor b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor ReadableInk(TColor background)
{
    return ContrastRatio(clWhite, background) > ContrastRatio(clBlack, background) ? clWhite : clBlack;
}
