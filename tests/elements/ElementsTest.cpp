// The element table and the normalised heights.
#include "elements/Elements.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>

namespace {
// The heights as the program starts with them, taken before main and so before any test
// can normalise them, whatever order the tests run in.
const std::array<double, ElementCount> HeightsAtStart = ElementHeights;
} // namespace

TEST(ElementHeights, AreZeroBeforeTheFirstNormalisation)
{
    for (double h : HeightsAtStart)
        EXPECT_EQ(h, 0.0);
}

TEST(ElementTable, HoldsEachGridCellOnceInsideTheKnownLayout)
{
    std::set<std::pair<double, double>> cells;
    for (int i = 0; i < ElementCount; ++i) {
        const double c = ElementColumns[i];
        const double r = ElementRows[i];
        EXPECT_TRUE(cells.insert({c, r}).second) << ElementSymbols[i];
        EXPECT_GE(c, 1);
        EXPECT_LE(c, 18);
        EXPECT_GE(r, 1);
        EXPECT_LE(r, 9);
        if (r == 1) {
            EXPECT_TRUE(c == 1 || c == 18) << ElementSymbols[i];
        }
        if (r == 2 || r == 3) {
            EXPECT_TRUE(c <= 2 || c >= 13) << ElementSymbols[i];
        }
        if (r == 7) {
            EXPECT_LE(c, 3) << ElementSymbols[i];
        }
        if (r >= 8) {
            EXPECT_TRUE(c >= 3 && c <= 16) << ElementSymbols[i];
        }
    }
    EXPECT_EQ(cells.size(), 103u);
    EXPECT_EQ(ElementSymbols[0], "H");
    EXPECT_EQ(ElementSymbols[102], "Lr");
    EXPECT_EQ(ElementSymbols[56], "La");
    EXPECT_EQ(ElementColumns[56], 3);
    EXPECT_EQ(ElementRows[56], 6);
    EXPECT_EQ(ElementSymbols[88], "Ac");
    EXPECT_EQ(ElementRows[88], 7);
    EXPECT_EQ(ElementSymbols[73], "W");
    EXPECT_EQ(ElementNames[73], "Tungstène");
    EXPECT_EQ(ElementNames[0], "Hydrogène");
}

TEST(ElementTable, OnlyTheLastEightHaveNoBoilingTemperature)
{
    for (int i = 0; i < ElementCount; ++i)
        EXPECT_EQ(BoilingPoints[i] == 0.0, i >= 95) << ElementSymbols[i];
}

TEST(ElementHeights, ScaleOverAllEntriesIncludingTheZeros)
{
    NormalizeHeights();
    EXPECT_EQ(ElementHeights[73], 101.0); // W, the maximum
    for (int i = 95; i <= 102; ++i)
        EXPECT_EQ(ElementHeights[i], 1.0) << ElementSymbols[i];
    // He: the minimum is 0 (the elements without data), not He's own 4.2.
    EXPECT_DOUBLE_EQ(ElementHeights[1], 1 + 4.2 / 5930 * 100);
    EXPECT_GT(ElementHeights[1], 1.07);
    EXPECT_NEAR(ElementHeights[5], 87.0067, 1e-4); // C
    EXPECT_NEAR(ElementHeights[0], 1.3440, 1e-4);  // H
    for (int i = 0; i < 95; ++i)
        EXPECT_GT(ElementHeights[i], 1.0) << ElementSymbols[i];
}

TEST(ElementHeights, RepeatCallsGiveTheSameHeights)
{
    NormalizeHeights();
    const auto once = ElementHeights;
    NormalizeHeights();
    NormalizeHeights();
    EXPECT_EQ(once, ElementHeights);
}
