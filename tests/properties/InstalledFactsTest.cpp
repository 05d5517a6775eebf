// The teaching tools' rules on Debian's data set: the states of matter at several
// temperatures, the elements known at three moments, the blocks, families and periods.
#include "elements/ElementSet.h"
#include "elements/Profile.h"
#include "elements/StateOfMatter.h"
#include "elements/Timeline.h"
#include "properties/Properties.h"

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace {
using TSymbols = std::set<std::string>;

const TElementFacts& InstalledFacts()
{
    static TPropertyValues values;
    const TElementFacts* facts = values.Facts();
    if (!facts)
        ADD_FAILURE() << values.Error().toStdString() << " (scripts/deps.sh installs bodr)";
    static const TElementFacts empty;
    return facts ? *facts : empty;
}

TSymbols Where(const std::function<bool(int)>& holds)
{
    TSymbols symbols;
    for (int i = 0; i < ElementCount; ++i)
        if (holds(i))
            symbols.insert(std::string(ElementSymbols[size_t(i)]));
    return symbols;
}

std::string Symbols(const std::vector<int>& elements)
{
    std::string s;
    for (int e : elements) {
        if (!s.empty())
            s += ' ';
        s += ElementSymbols[size_t(e)];
    }
    return s;
}
} // namespace

// At room temperature two liquids and eleven gases; Ga, Cs and Fr melt just above it; at
// 3 000 K five solids are left; the six elements without both points have no state.
TEST(InstalledFacts, StatesAtSeveralTemperatures)
{
    const TElementFacts& facts = InstalledFacts();
    const TStatePoints points{facts.Melting, facts.Boiling};
    const TSymbols unknown = {"Po", "Es", "Fm", "Md", "No", "Lr"};
    struct Case {
        double Kelvin;
        TSymbols Liquids, Gases; // the solids are the rest
        size_t Solids;
    } cases[] = {
        {0, {}, {}, 97},
        {20, {"H"}, {"He"}, 95},
        {298, {"Br", "Hg"}, {"H", "He", "N", "O", "F", "Ne", "Cl", "Ar", "Kr", "Xe", "Rn"}, 84},
        {303, {"Ga", "Br", "Cs", "Hg", "Fr"}, {"H", "He", "N", "O", "F", "Ne", "Cl", "Ar", "Kr", "Xe", "Rn"}, 81},
        {6000, {}, {}, 0},
    };
    for (const Case& c : cases) {
        const std::array<TState, ElementCount> s = StatesAt(points, c.Kelvin);
        EXPECT_EQ(Where([&](int i) { return s[size_t(i)] == TState::Unknown; }), unknown) << c.Kelvin;
        EXPECT_EQ(Where([&](int i) { return s[size_t(i)] == TState::Liquid; }), c.Liquids) << c.Kelvin;
        if (c.Kelvin < 6000) {
            EXPECT_EQ(Where([&](int i) { return s[size_t(i)] == TState::Gas; }), c.Gases) << c.Kelvin;
        }
        EXPECT_EQ(Where([&](int i) { return s[size_t(i)] == TState::Solid; }).size(), c.Solids) << c.Kelvin;
    }
    const std::array<TState, ElementCount> hot = StatesAt(points, 3000);
    EXPECT_EQ(Where([&](int i) { return hot[size_t(i)] == TState::Solid; }), (TSymbols{"C", "Ta", "W", "Re", "Os"}));
    // Arsenic sublimes at 876 K, before it would melt at 1 090 K.
    constexpr int As = 32;
    EXPECT_EQ(StatesAt(points, 870)[As], TState::Solid);
    EXPECT_EQ(StatesAt(points, 1000)[As], TState::Gas);
}

TEST(InstalledFacts, ElementsKnownAtThreeMoments)
{
    const TValueArray& d = InstalledFacts().Discovery;
    EXPECT_EQ(Where([&](int i) { return KnownElements(d, TKnownIn::Antiquity())[size_t(i)]; }),
              (TSymbols{"C", "S", "Fe", "Cu", "As", "Ag", "Sn", "Sb", "Au", "Hg", "Pb", "Bi"}));
    EXPECT_EQ(KnownCount(d, TKnownIn::In(1800)), 32);
    EXPECT_EQ(KnownInCaption(TKnownIn::In(1800), KnownCount(d, TKnownIn::In(1800))), "1800 : 32 éléments connus");
    EXPECT_EQ(KnownCount(d, TKnownIn::In(1900)), 83);
    EXPECT_EQ(KnownCount(d, TKnownIn::In(1961)), ElementCount); // Lr, the last
    EXPECT_EQ(KnownCount(d, TKnownIn::In(1960)), ElementCount - 1);
    EXPECT_EQ(Symbols(ChangedBetween(d, TKnownIn::In(1807), TKnownIn::In(1808))), "B Mg Ca Ba");
}

// Every element has a block and a family; the data set's periods are the chart's.
TEST(InstalledFacts, BlocksFamiliesAndPeriods)
{
    const TElementFacts& facts = InstalledFacts();
    EXPECT_EQ(Where([&](int i) { return !facts.Block[size_t(i)] || !facts.Family[size_t(i)]; }), TSymbols{});
    EXPECT_EQ(Symbols(SetMembers(TElementSet::Family(TFamily::Halogens), facts)), "F Cl Br I At");
    EXPECT_EQ(Symbols(SetMembers(TElementSet::Family(TFamily::NobleGases), facts)), "He Ne Ar Kr Xe Rn");
    EXPECT_EQ(Symbols(SetMembers(TElementSet::Family(TFamily::AlkaliMetals), facts)), "Li Na K Rb Cs Fr");
    EXPECT_EQ(Symbols(SetMembers(TElementSet::Block(TBlock::S), facts)), "H Li Be Na Mg K Ca Rb Sr Cs Ba Fr Ra");
    EXPECT_EQ(SetMembers(TElementSet::Block(TBlock::F), facts).size(), 30u); // La..Lu, Ac..Lr
    EXPECT_EQ(SetMembers(TElementSet::Family(TFamily::Lanthanides), facts).size(), 15u);

    QFile file(QString::fromUtf8(DefaultElementDataPath));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::map<int, int> periods; // by atomic number
    int number = 0;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        const QStringView dictRef = xml.attributes().value(QLatin1String("dictRef"));
        if (dictRef == QLatin1String("bo:atomicNumber"))
            number = xml.readElementText().toInt();
        else if (dictRef == QLatin1String("bo:period") && number >= 1 && number <= ElementCount)
            periods[number] = xml.readElementText().toInt();
    }
    ASSERT_EQ(periods.size(), size_t(ElementCount));
    for (const auto& [z, period] : periods)
        EXPECT_EQ(ElementPeriod(z - 1), period) << ElementSymbols[size_t(z - 1)];
}

// A period and a group in atomic-number order, with the data set's values, none where it
// has none, and antiquity apart from the years.
TEST(InstalledFacts, ProfilesOfAPeriodAndAGroup)
{
    TPropertyValues values;
    const TElementFacts& facts = InstalledFacts();
    const std::vector<TProfilePoint> melting =
        ProfilePoints(TElementSet::Period(2), facts, *values.Values(TProperty::Melting));
    std::string text;
    for (const TProfilePoint& p : melting)
        text += std::string(ElementSymbols[size_t(p.Element)]) + "=" + (p.Value ? std::to_string(int(*p.Value)) : "?") + " ";
    EXPECT_EQ(text, "Li=453 Be=1560 B=2365 C=3825 N=63 O=54 F=53 Ne=24 ");

    // The noble gases' electronegativity, in hundredths (whole numbers read the same in
    // every locale): only Kr and Xe have one.
    const std::vector<TProfilePoint> group18 =
        ProfilePoints(TElementSet::Group(18), facts, *values.Values(TProperty::Electronegativity));
    text.clear();
    for (const TProfilePoint& p : group18)
        text += std::string(ElementSymbols[size_t(p.Element)]) + "=" +
                (p.Value ? std::to_string(std::lround(*p.Value * 100)) : "?") + " ";
    EXPECT_EQ(text, "He=? Ne=? Ar=? Kr=300 Xe=260 Rn=? ");

    const std::vector<TProfilePoint> years =
        ProfilePoints(TElementSet::Group(11), facts, *values.Values(TProperty::Discovery));
    ASSERT_EQ(years.size(), 3u); // Cu Ag Au
    for (const TProfilePoint& p : years) {
        EXPECT_TRUE(p.StandsForText) << ElementSymbols[size_t(p.Element)];
        EXPECT_EQ(p.Value, std::nullopt);
    }
}
