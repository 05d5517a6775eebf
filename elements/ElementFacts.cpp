// Blocks, families, groups and periods.
#include "elements/ElementFacts.h"

#include "elements/Text.h"

namespace {
constexpr char BlockLetters[BlockCount] = {'s', 'p', 'd', 'f'};
// The rows of the lanthanides Ce..Lu and of the actinides Th..Lr, below the periods.
constexpr double LanthanideRow = 8, ActinideRow = 9;
} // namespace

char BlockLetter(TBlock block) { return BlockLetters[size_t(block)]; }

std::optional<TBlock> BlockOfLetter(char letter)
{
    for (int b = 0; b < BlockCount; ++b)
        if (BlockLetters[b] == letter)
            return TBlock(b);
    return std::nullopt;
}

const std::array<TFamilyInfo, FamilyCount> Families = {{
    {TFamily::AlkaliMetals, "alkali-metals", G3D_TEXT("Elements", "métaux alcalins"), "Alkali_Earth"},
    {TFamily::AlkalineEarthMetals, "alkaline-earth-metals", G3D_TEXT("Elements", "métaux alcalino-terreux"), "Alkaline_Earth"},
    {TFamily::TransitionMetals, "transition-metals", G3D_TEXT("Elements", "métaux de transition"), "Transition"},
    // The data set's "rare earths" are La to Lu, without Sc and Y: the lanthanides.
    {TFamily::Lanthanides, "lanthanides", G3D_TEXT("Elements", "lanthanides"), "Rare_Earth"},
    // The metals after the transition metals, and the actinides, which the data set puts
    // with them.
    {TFamily::OtherMetals, "other-metals", G3D_TEXT("Elements", "autres métaux"), "Other_Metal"},
    {TFamily::Metalloids, "metalloids", G3D_TEXT("Elements", "métalloïdes"), "Metalloids"},
    {TFamily::Nonmetals, "nonmetals", G3D_TEXT("Elements", "non-métaux"), "Non-Metal"},
    {TFamily::Halogens, "halogens", G3D_TEXT("Elements", "halogènes"), "Halogen"},
    {TFamily::NobleGases, "noble-gases", G3D_TEXT("Elements", "gaz nobles"), "Noblegas"},
}};

const TFamilyInfo& FamilyInfo(TFamily family) { return Families[size_t(family)]; }

std::optional<TFamily> FamilyNamed(std::string_view name)
{
    for (const TFamilyInfo& f : Families)
        if (f.Name == name)
            return f.Id;
    return std::nullopt;
}

std::optional<TFamily> FamilyOfDataSetName(std::string_view name)
{
    for (const TFamilyInfo& f : Families)
        if (f.DataSetName == name)
            return f.Id;
    return std::nullopt;
}

std::optional<int> ElementGroup(int element)
{
    if (element < 0 || element >= ElementCount || ElementRows[size_t(element)] >= LanthanideRow)
        return std::nullopt;
    return int(ElementColumns[size_t(element)]);
}

int ElementPeriod(int element)
{
    if (element < 0 || element >= ElementCount)
        return 0;
    const double row = ElementRows[size_t(element)];
    if (row == LanthanideRow)
        return 6;
    if (row == ActinideRow)
        return 7;
    return int(row);
}
