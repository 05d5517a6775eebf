// Groups, periods, blocks and families: how they are written and which elements they hold.
#include "elements/ElementSet.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Checks element sets from three sides: the text form read and written back, the French name shown
// to the user, and the elements a set holds. Groups and periods are tried with empty facts and
// blocks and families with facts filled in by hand, since SetMembers, SetOf and InSet take the
// facts next to the set. Elements are indexes from 0 for H, and Symbols turns a list of them into
// one string so that an expected membership can be read at a glance.
std::string Symbols(const std::vector<int>& elements)
{
    std::string s;
    for (int e : elements) {
        // The space goes in front of each symbol but the first, so {2, 3} gives "Li Be" with
        // nothing trailing.
        if (!s.empty())
            s += ' ';
        s += ElementSymbols[size_t(e)];
    }
    return s;
}
} // namespace

TEST(ElementSet, IsWrittenOneWayAndReadBack)
{
    struct Case {
        const char* Text;
        std::optional<TElementSet> Expected;
    } cases[] = {
        {"group:1", TElementSet::Group(1)},
        {"group:18", TElementSet::Group(18)},
        {"period:7", TElementSet::Period(7)},
        {"block:f", TElementSet::Block(TBlock::F)},
        {"family:noble-gases", TElementSet::Family(TFamily::NobleGases)},
        {"family:alkali-metals", TElementSet::Family(TFamily::AlkaliMetals)},
        {"group:0", std::nullopt},
        {"group:19", std::nullopt},
        {"group:01", std::nullopt},
        {"group:+1", std::nullopt},
        {"group: 1", std::nullopt},
        {"group:1 ", std::nullopt},
        {"group:", std::nullopt},
        {"period:8", std::nullopt},
        {"block:g", std::nullopt},
        {"block:D", std::nullopt},
        {"block:sp", std::nullopt},
        {"family:Halogen", std::nullopt}, // the data set's name is not ours
        {"family:halogènes", std::nullopt},
        {"Group:1", std::nullopt},
        {"17", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseElementSet(c.Text), c.Expected) << c.Text;
        if (c.Expected) {
            // The text must come back character for character, which is why a second spelling such
            // as group:01 has to be refused above.
            EXPECT_EQ(ElementSetText(*c.Expected), c.Text);
        }
    }
    // The cases above sample only three families; this loop takes every entry of Families through
    // writing and reading.
    for (const TFamilyInfo& f : Families)
        EXPECT_EQ(ParseElementSet(ElementSetText(TElementSet::Family(f.Id))), TElementSet::Family(f.Id)) << f.Name;
}

TEST(ElementSet, HasAFrenchName)
{
    EXPECT_EQ(ElementSetName(TElementSet::Group(17)), "groupe 17");
    // With true as second argument the first letter becomes a capital, and an accented one keeps
    // its accent.
    EXPECT_EQ(ElementSetName(TElementSet::Period(4), true), "Période 4");
    EXPECT_EQ(ElementSetName(TElementSet::Block(TBlock::D)), "bloc d");
    EXPECT_EQ(ElementSetName(TElementSet::Family(TFamily::Halogens)), "halogènes");
    EXPECT_EQ(ElementSetName(TElementSet::Family(TFamily::AlkalineEarthMetals), true), "Métaux alcalino-terreux");
}

// Groups and periods follow the chart's layout: La and Ac in group 3, the rows apart in
// no group but in their period.
TEST(ElementSet, GroupsAndPeriodsHoldTheElementsOfTheLayout)
{
    // No block or family is filled in, so the memberships below rest on the layout alone.
    const TElementFacts none;
    EXPECT_EQ(Symbols(SetMembers(TElementSet::Period(2), none)), "Li Be B C N O F Ne");
    EXPECT_EQ(Symbols(SetMembers(TElementSet::Group(1), none)), "H Li Na K Rb Cs Fr");
    EXPECT_EQ(Symbols(SetMembers(TElementSet::Group(3), none)), "Sc Y La Ac");
    EXPECT_EQ(Symbols(SetMembers(TElementSet::Group(17), none)), "F Cl Br I At");
    EXPECT_EQ(Symbols(SetMembers(TElementSet::Group(18), none)), "He Ne Ar Kr Xe Rn");
    const std::vector<int> six = SetMembers(TElementSet::Period(6), none);
    // 85 - 54 + 1 = 32, a full run from Cs to Rn with the row apart included. It is an ASSERT
    // because front() and back() are undefined on an empty vector.
    ASSERT_EQ(six.size(), 32u);
    EXPECT_EQ(six.front(), 54); // Cs
    EXPECT_EQ(six.back(), 85);  // Rn
    EXPECT_EQ(SetMembers(TElementSet::Period(7), none).size(), 17u); // Fr..Lr

    constexpr int Ce = 57, Fe = 25;
    EXPECT_EQ(SetOf(TSetKind::Group, Ce, none), std::nullopt);
    EXPECT_EQ(SetOf(TSetKind::Period, Ce, none), TElementSet::Period(6));
    EXPECT_EQ(SetOf(TSetKind::Group, Fe, none), TElementSet::Group(8));
    EXPECT_EQ(SetOf(TSetKind::Block, Fe, none), std::nullopt); // no data set here
    // Valid indexes run from 0 to ElementCount - 1; one step outside at either end must belong to
    // no set.
    EXPECT_FALSE(InSet(TElementSet::Group(1), -1, none));
    EXPECT_FALSE(InSet(TElementSet::Group(1), ElementCount, none));

    int grouped = 0;
    for (int g = 1; g <= GroupCount; ++g)
        grouped += int(SetMembers(TElementSet::Group(g), none).size());
    // Each row apart leaves out 14 elements, so the groups hold 103 - 28 = 75.
    EXPECT_EQ(grouped, ElementCount - 28); // all but Ce..Lu and Th..Lr
    int inPeriods = 0;
    for (int p = 1; p <= PeriodCount; ++p)
        inPeriods += int(SetMembers(TElementSet::Period(p), none).size());
    // 2 + 8 + 8 + 18 + 18 + 32 + 17 = 103: the rows apart count here.
    EXPECT_EQ(inPeriods, ElementCount);
}

TEST(ElementSet, BlocksAndFamiliesComeFromTheFacts)
{
    TElementFacts facts;
    // Only Fe (25) and F (8) get facts, so each query below must find exactly one element.
    facts.Block[25] = TBlock::D;
    facts.Family[25] = TFamily::TransitionMetals;
    facts.Block[8] = TBlock::P;
    facts.Family[8] = TFamily::Halogens;
    EXPECT_EQ(Symbols(SetMembers(TElementSet::Block(TBlock::D), facts)), "Fe");
    EXPECT_EQ(Symbols(SetMembers(TElementSet::Family(TFamily::Halogens), facts)), "F");
    EXPECT_EQ(SetOf(TSetKind::Family, 8, facts), TElementSet::Family(TFamily::Halogens));
    EXPECT_TRUE(FromDataSet(TElementSet::Family(TFamily::Halogens)));
    EXPECT_FALSE(FromDataSet(TElementSet::Period(1)));
}
