// The timeline of discovery on a small fixture: antiquity, years on both sides of a step,
// an element without a year.
#include "elements/Timeline.h"

#include <gtest/gtest.h>

namespace {
// Checks which elements are known at a given moment, what a step between two moments changes, and
// the caption that goes with a moment. A moment is a TKnownIn, either antiquity or a year, and the
// queries compare it with the table of years built by Fixture. The caption test takes its counts
// directly and needs no table.
constexpr int H = 0, C = 5, N = 6, O = 7, Fe = 25;

TValueArray Fixture()
{
    TValueArray discovery;
    discovery[H] = 1766;
    discovery[C] = 0; // antiquity
    discovery[N] = 1772;
    discovery[O] = 1774;
    discovery[Fe] = 0;
    return discovery; // every other element without a year
}
} // namespace

TEST(Timeline, KnowsTheElementsByTheEndOfEachYearAndAntiquityAlways)
{
    const TValueArray d = Fixture();
    struct Case {
        TKnownIn When;
        int Count;
        bool H, N, O;
    } cases[] = {
        {TKnownIn::Antiquity(), 2, false, false, false},
        {TKnownIn::In(1765), 2, false, false, false},
        {TKnownIn::In(1766), 3, true, false, false}, // its own year counts
        {TKnownIn::In(1773), 4, true, true, false},
        {TKnownIn::In(1961), 5, true, true, true},
        {TKnownIn::In(-3000), 2, false, false, false},
    };
    for (const Case& c : cases) {
        const std::string when = KnownInName(c.When);
        // C and Fe are in every count: in 1773, H (1766) and N (1772) join them to make 4, while O
        // waits for 1774.
        const std::array<bool, ElementCount> known = KnownElements(d, c.When);
        EXPECT_EQ(KnownCount(d, c.When), c.Count) << when;
        EXPECT_EQ(std::count(known.begin(), known.end(), true), c.Count) << when;
        // Antiquity is stored as 0 but holds for -3000 too, where a plain comparison of years
        // would drop both elements.
        EXPECT_TRUE(known[C] && known[Fe]) << when;
        EXPECT_EQ(known[H], c.H) << when;
        EXPECT_EQ(known[N], c.N) << when;
        EXPECT_EQ(known[O], c.O) << when;
        EXPECT_FALSE(known[1]) << when << ": helium has no year here, and is not known to have been known";
    }
}

TEST(Timeline, AStepNamesWhatItAddsOrTakesAway)
{
    const TValueArray d = Fixture();
    EXPECT_EQ(ChangedBetween(d, TKnownIn::In(1771), TKnownIn::In(1774)), (std::vector<int>{N, O}));
    // Stepping back gives the same list in the same order; the direction is not part of the
    // result.
    EXPECT_EQ(ChangedBetween(d, TKnownIn::In(1774), TKnownIn::In(1771)), (std::vector<int>{N, O}));
    EXPECT_EQ(ChangedBetween(d, TKnownIn::Antiquity(), TKnownIn::In(1766)), (std::vector<int>{H}));
    // H is already known in 1767 and N only comes in 1772.
    EXPECT_TRUE(ChangedBetween(d, TKnownIn::In(1767), TKnownIn::In(1771)).empty());
}

TEST(Timeline, CaptionNamesTheYearAndTheCount)
{
    EXPECT_EQ(KnownInCaption(TKnownIn::In(1800), 32), "1800 : 32 éléments connus");
    EXPECT_EQ(KnownInCaption(TKnownIn::Antiquity(), 12), "Antiquité : 12 éléments connus");
    // For a count of one, both the noun and the adjective go to the singular.
    EXPECT_EQ(KnownInCaption(TKnownIn::In(1961), 1), "1961 : 1 élément connu");
    EXPECT_EQ(KnownInCaption(TKnownIn::In(10000), 103), "10000 : 103 éléments connus"); // no grouping
}
