#pragma once
// What the teaching tools know of each element beyond the values a chart draws: its
// group and period (from the table's layout), its block and family, its melting and
// boiling points and the year it was discovered (from the element data set).
// Plain C++: nothing here depends on Qt.

#include "elements/ElementValues.h"
#include "elements/Elements.h"

#include <array>
#include <optional>
#include <string_view>

// The periodic table's blocks, by the subshell the last electrons fill.
enum class TBlock { S, P, D, F };
inline constexpr int BlockCount = 4;
// The block's letter, lower case, as chemists write it and the command line takes it ("d").
char BlockLetter(TBlock block);
// The block of that letter ('s', 'p', 'd', 'f'), or none.
std::optional<TBlock> BlockOfLetter(char letter);

// The families of the element data set, in the order of the table's reading: metals from
// the left, then the metalloids and the non-metals to the right.
enum class TFamily {
    AlkaliMetals,
    AlkalineEarthMetals,
    TransitionMetals,
    Lanthanides,
    OtherMetals,
    Metalloids,
    Nonmetals,
    Halogens,
    NobleGases,
};
inline constexpr int FamilyCount = 9;

struct TFamilyInfo {
    TFamily Id;
    std::string_view Name;        // ASCII, as the command line takes it ("noble-gases")
    std::string_view FrenchName;  // UTF-8, plural, lower case ("gaz nobles")
    std::string_view DataSetName; // how the data set writes it ("Noblegas")
};
// In the order of TFamily.
extern const std::array<TFamilyInfo, FamilyCount> Families;
const TFamilyInfo& FamilyInfo(TFamily family);
// The family of that ASCII name, exactly as written, or none.
std::optional<TFamily> FamilyNamed(std::string_view name);
// The family the data set writes so ("Halogen"), or none.
std::optional<TFamily> FamilyOfDataSetName(std::string_view name);

// The group 1..18 of the element at index `element`, as the chart lays it out: its column
// in the periods 1 to 7 (La and Ac in group 3); none for the rows of the lanthanides Ce..Lu
// and the actinides Th..Lr, which stand apart in no group, and for an index outside the
// table. The data set's own group numbers are the old 1..8 ones, which the chart does
// not show.
std::optional<int> ElementGroup(int element);
// The period 1..7 of the element: its row, or for the rows apart the period they belong
// to (Ce..Lu 6, Th..Lr 7); 0 for an index outside the table.
int ElementPeriod(int element);

inline constexpr int GroupCount = 18;
inline constexpr int PeriodCount = 7;

struct TElementFacts {
    // In kelvin, at one atmosphere; none where the data set has no value.
    TValueArray Melting{};
    TValueArray Boiling{};
    // The year of discovery; 0 for the elements known since antiquity.
    TValueArray Discovery{};
    std::array<std::optional<TBlock>, ElementCount> Block{};
    std::array<std::optional<TFamily>, ElementCount> Family{};

    friend bool operator==(const TElementFacts&, const TElementFacts&) = default;
};
