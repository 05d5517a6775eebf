// The rule of the states of matter.
#include "elements/StateOfMatter.h"

#include "elements/Text.h"

TState StateAt(std::optional<double> melting, std::optional<double> boiling, double kelvin)
{
    // One missing point is enough for Unknown, even where the other alone would settle the state.
    if (!melting || !boiling)
        return TState::Unknown;
    // Tested before the melting point, so that an element melting at 800 but boiling at 600 is a
    // gas at 700.
    if (kelvin >= *boiling)
        return TState::Gas;
    // Below the boiling point: a sublimating element has no liquid range.
    if (*boiling <= *melting || kelvin < *melting)
        return TState::Solid;
    return TState::Liquid;
}

std::string_view StateName(TState state)
{
    switch (state) {
    case TState::Solid: return G3D_TEXT("Elements", "solide");
    case TState::Liquid: return G3D_TEXT("Elements", "liquide");
    case TState::Gas: return G3D_TEXT("Elements", "gazeux");
    case TState::Unknown: break;
    }
    // Unknown leaves the switch and ends here, as would a value outside the enumeration.
    return G3D_TEXT("Elements", "état inconnu");
}

// At most one of the two arrays is replaced, and as a whole: an element without a drawn value then
// becomes Unknown, even if the data set has one.
TStatePoints StatePointsFor(const TElementFacts& facts, const TElementValues& drawn)
{
    TStatePoints points{facts.Melting, facts.Boiling};
    if (drawn.StateChange == TStateChange::Melting)
        points.Melting = drawn.Values;
    else if (drawn.StateChange == TStateChange::Boiling)
        points.Boiling = drawn.Values;
    return points;
}

std::array<TState, ElementCount> StatesAt(const TStatePoints& points, double kelvin)
{
    std::array<TState, ElementCount> states{};
    for (size_t i = 0; i < states.size(); ++i)
        states[i] = StateAt(points.Melting[i], points.Boiling[i], kelvin);
    return states;
}
