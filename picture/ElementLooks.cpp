// The looks of the elements under the teaching tools.
#include "picture/ElementLooks.h"

#include "elements/ElementSet.h"
#include "elements/Timeline.h"
#include "picture/ColorMap.h"
#include "platform/Rounding.h"

#include <QColor>

namespace {
// How far a faded colour goes towards the background.
constexpr double Fade = 0.7;
} // namespace

// Facts may be null: elements then all count as known with state Unknown, and a highlight is
// tested against empty facts.
TElementLooks ElementLooks(const TPictureOptions& options, const TElementFacts* facts, const TElementValues& values)
{
    TElementLooks looks;
    looks.Known.fill(true);
    looks.State.fill(TState::Unknown);
    // Static, so the reference f stays valid and the empty facts are built only once.
    static const TElementFacts none;
    const TElementFacts& f = facts ? *facts : none;
    if (options.StateAt) {
        // Set even without facts: the states are then shown, each of them Unknown.
        looks.States = true;
        if (facts)
            looks.State = StatesAt(StatePointsFor(f, values), *options.StateAt);
    }
    if (options.KnownIn && facts) {
        looks.Known = KnownElements(f.Discovery, *options.KnownIn);
        looks.KnownCount = KnownCount(f.Discovery, *options.KnownIn);
    }
    if (options.Highlight)
        for (int e = 0; e < ElementCount; ++e)
            looks.Faded[size_t(e)] = !InSet(*options.Highlight, e, f);
    return looks;
}

TColor StateColor(TState state)
{
    switch (state) {
    case TState::Solid: return RGBColor(0x00, 0x44, 0x88);
    case TState::Liquid: return RGBColor(0x00, 0x99, 0x88);
    case TState::Gas: return RGBColor(0xF2, 0xE1, 0x5A);
    // Leaves the switch for the return below, which also serves a value outside the enumerators.
    case TState::Unknown: break;
    }
    return NoValueColor;
}

TColor FadedColor(TColor c, TColor background)
{
    const QColor a = ToQColor(c), b = ToQColor(background);
    // Goes 0.7 of the way from x to y, in either direction: 100 towards 200 gives 170, 200 towards
    // 100 gives 130. The result stays between the two, so it remains a valid channel.
    const auto mix = [](int x, int y) { return RoundHalfEven(x + (y - x) * Fade); };
    return RGBColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}
