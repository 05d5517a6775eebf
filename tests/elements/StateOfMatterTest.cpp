// The rule of the states of matter, on points chosen to sit on each of its edges.
#include "elements/StateOfMatter.h"

#include <gtest/gtest.h>

#include <optional>

namespace {
constexpr std::optional<double> None = std::nullopt;
} // namespace

TEST(StateAt, FollowsTheMeltingAndBoilingPointsWithSublimationAndMissingPoints)
{
    struct Case {
        const char* What;
        std::optional<double> Melting, Boiling;
        double Kelvin;
        TState Expected;
    } cases[] = {
        {"below the melting point", 1808, 3023, 1807.99, TState::Solid},
        {"at the melting point", 1808, 3023, 1808, TState::Liquid},
        {"between the points", 1808, 3023, 2500, TState::Liquid},
        {"just below the boiling point", 1808, 3023, 3022.99, TState::Liquid},
        {"at the boiling point", 1808, 3023, 3023, TState::Gas},
        {"above the boiling point", 1808, 3023, 6000, TState::Gas},
        {"at absolute zero", 14.01, 20.28, 0, TState::Solid},
        // Arsenic in the data set: it boils (sublimes) below its melting point.
        {"sublimes: below its boiling point", 1090, 876, 875, TState::Solid},
        {"sublimes: between its points", 1090, 876, 1000, TState::Gas},
        {"sublimes: at its boiling point", 1090, 876, 876, TState::Gas},
        {"boiling point equal to the melting point", 500, 500, 499, TState::Solid},
        {"boiling point equal to the melting point, at it", 500, 500, 500, TState::Gas},
        {"no melting point", None, 3023, 298, TState::Unknown},
        {"no boiling point", 527, None, 298, TState::Unknown},
        {"no boiling point, hot", 527, None, 6000, TState::Unknown},
        {"no point at all", None, None, 298, TState::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StateAt(c.Melting, c.Boiling, c.Kelvin), c.Expected) << c.What;
}

TEST(StateName, IsTheFrenchWord)
{
    EXPECT_EQ(StateName(TState::Solid), "solide");
    EXPECT_EQ(StateName(TState::Liquid), "liquide");
    EXPECT_EQ(StateName(TState::Gas), "gazeux");
    EXPECT_EQ(StateName(TState::Unknown), "état inconnu");
}

// On the chart of a change of state's temperatures, the state takes the temperatures the
// bars stand for: a bar below the plane at T has passed that change. Elsewhere, the data
// set's points.
TEST(StatePointsFor, TakesTheTemperaturesTheChartDraws)
{
    constexpr int Be = 3, Cm = 95;
    TElementFacts facts;
    facts.Melting[Be] = 1560;
    facts.Boiling[Be] = 3243;
    facts.Melting[Cm] = 1620;
    facts.Boiling[Cm] = 3383;

    const TStatePoints onBoiling = StatePointsFor(facts, BoilingValues()); // the built-in table
    EXPECT_EQ(StatesAt(onBoiling, 3000)[Be], TState::Gas);                 // 2 775 K there
    EXPECT_EQ(StatesAt(onBoiling, 3000)[Cm], TState::Unknown);             // no value there

    TElementValues melting;
    melting.StateChange = TStateChange::Melting;
    melting.Values[Be] = 1500;
    const TStatePoints onMelting = StatePointsFor(facts, melting);
    EXPECT_EQ(StatesAt(onMelting, 1530)[Be], TState::Liquid);
    EXPECT_EQ(onMelting.Boiling, facts.Boiling);

    TElementValues other; // any other property
    EXPECT_EQ(StatePointsFor(facts, other), (TStatePoints{facts.Melting, facts.Boiling}));
    EXPECT_EQ(StatesAt(StatePointsFor(facts, other), 3000)[Be], TState::Liquid);
}
