// Relative luminance and contrast ratio of sRGB colours.
#include "picture/Contrast.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// One sRGB channel (0..255) to linear light.
double Linear(int channel)
{
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Linear of every channel value, computed once: the symbols' ink is chosen for every top
// at every frame.
double LinearOf(int channel)
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = Linear(i);
        return t;
    }();
    return table[size_t(channel)];
}
} // namespace

double RelativeLuminance(TColor c)
{
    const QColor q = ToQColor(c);
    return 0.2126 * LinearOf(q.red()) + 0.7152 * LinearOf(q.green()) + 0.0722 * LinearOf(q.blue());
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
