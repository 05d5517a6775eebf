// The heights a property's values give its bars.
#include "elements/ElementValues.h"

#include <gtest/gtest.h>

#include <map>

namespace {
// Values for a few elements (by index), none for the rest.
TValueArray Some(const std::map<int, double>& values)
{
    TValueArray out{};
    // The keys are plain int and the array is indexed by size_t, hence the cast.
    for (const auto& [element, value] : values)
        out[size_t(element)] = value;
    return out;
}
} // namespace

TEST(ScaleHeights, MapsTheScaleOntoOneToOneHundredAndOne)
{
    // From zero, a height is 1 + 100 * value / largest: 1 out of 4 gives 26. Span measures from
    // the smallest value instead: 1 between -1 and 3 gives 1 + 100 * 2 / 4 = 51. Empty Heights
    // mean a flat chart, since the range to divide by would be zero.
    struct Case {
        const char* What;
        THeightScale Scale;
        std::map<int, double> Values;
        std::map<int, double> Heights; // the others stand at 1
    } cases[] = {
        {"from zero: proportional to the value", THeightScale::FromZero, {{0, 2}, {5, 4}, {9, 1}},
         {{0, 51}, {5, 101}, {9, 26}}},
        {"from zero, with a zero", THeightScale::FromZero, {{0, 0}, {1, 8}}, {{0, 1}, {1, 101}}},
        {"span: from the smallest, negative, to the largest", THeightScale::Span, {{0, -1}, {1, 3}, {2, 1}},
         {{0, 1}, {1, 101}, {2, 51}}},
        {"span of years far from 0", THeightScale::Span, {{0, 1700}, {1, 1900}, {2, 1800}},
         {{0, 1}, {1, 101}, {2, 51}}},
        {"no range to spread over: one value", THeightScale::Span, {{4, 7.5}}, {}},
        {"no range to spread over: equal values", THeightScale::Span, {{4, 2}, {6, 2}}, {}},
        {"no range to spread over: zeros from zero", THeightScale::FromZero, {{4, 0}}, {}},
        {"no value at all", THeightScale::FromZero, {}, {}},
    };
    for (const Case& c : cases) {
        const std::array<double, ElementCount> heights = ScaleHeights(Some(c.Values), c.Scale);
        // Walks the whole table, so that elements without a value are held to height 1 as well.
        for (int i = 0; i < ElementCount; ++i) {
            // find() is used because operator[] does not exist on a const map, and on a mutable
            // one would insert a 0 for a missing element.
            const auto expected = c.Heights.find(i);
            EXPECT_DOUBLE_EQ(heights[size_t(i)], expected == c.Heights.end() ? 1.0 : expected->second)
                << c.What << ", element " << i;
        }
    }
}
