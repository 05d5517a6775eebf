// Groups, periods, blocks and families as sets of elements.
#include "elements/ElementSet.h"

#include <charconv>

namespace {
// Reads a set of elements from text such as "group:17", writes it back, names it in French and
// tells which elements belong to it. The four words here serve both ParseElementSet and
// ElementSetText, so the two directions stay in step. Membership takes two paths: groups and
// periods come from the table's layout through ElementGroup and ElementPeriod, while blocks and
// families come from the TElementFacts the caller passes. SetMembers gathers its list by asking
// InSet about each element, and SetOf goes the other way, from an element to its set.
constexpr std::string_view GroupWord = "group", PeriodWord = "period", BlockWord = "block", FamilyWord = "family";

// A whole number within 1..max written in plain digits, or none.
std::optional<int> Number(std::string_view text, int max)
{
    // Refusing a leading zero leaves one spelling per number, so "07" is none. Two digits are
    // enough for 18, the largest max, and keep the parse from overflowing.
    if (text.empty() || text.size() > 2 || text.front() == '0')
        return std::nullopt;
    int n = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The end must be reached, or "1x" would pass as 1. from_chars takes a minus sign, so "-3"
    // parses and is refused by n < 1; it takes no plus sign.
    if (fault != std::errc() || end != text.data() + text.size() || n < 1 || n > max)
        return std::nullopt;
    return n;
}
} // namespace

std::optional<TElementSet> ParseElementSet(std::string_view text)
{
    // The first colon splits: "block:d" gives "block" and "d". Later colons stay in the value, so
    // "group:1:7" fails on "1:7".
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view kind = text.substr(0, colon), value = text.substr(colon + 1);
    if (kind == GroupWord) {
        if (const std::optional<int> n = Number(value, GroupCount))
            return TElementSet::Group(*n);
    } else if (kind == PeriodWord) {
        if (const std::optional<int> n = Number(value, PeriodCount))
            return TElementSet::Period(*n);
    } else if (kind == BlockWord) {
        // The length is tested first because front() needs a character.
        if (value.size() == 1)
            if (const std::optional<TBlock> b = BlockOfLetter(value.front()))
                return TElementSet::Block(*b);
    } else if (kind == FamilyWord) {
        if (const std::optional<TFamily> f = FamilyNamed(value))
            return TElementSet::Family(*f);
    }
    return std::nullopt;
}

std::string ElementSetText(const TElementSet& set)
{
    switch (set.Kind) {
    case TSetKind::Group: return std::string(GroupWord) + ":" + std::to_string(set.Index);
    case TSetKind::Period: return std::string(PeriodWord) + ":" + std::to_string(set.Index);
    case TSetKind::Block: return std::string(BlockWord) + ":" + BlockLetter(TBlock(set.Index));
    // The index is cast unchecked and FamilyInfo uses it as an array index, so it must be that of
    // a TFamily.
    case TSetKind::Family: return std::string(FamilyWord) + ":" + std::string(FamilyInfo(TFamily(set.Index)).Name);
    }
    return {};
}

std::string ElementSetName(const TElementSet& set, bool capital)
{
    std::string name;
    switch (set.Kind) {
    case TSetKind::Group: name = "groupe " + std::to_string(set.Index); break;
    case TSetKind::Period: name = "période " + std::to_string(set.Index); break;
    case TSetKind::Block: name = std::string("bloc ") + BlockLetter(TBlock(set.Index)); break;
    case TSetKind::Family: name = std::string(FamilyInfo(TFamily(set.Index)).FrenchName); break;
    }
    // Every name starts with an ASCII letter.
    if (capital && !name.empty() && name.front() >= 'a' && name.front() <= 'z')
        name.front() = char(name.front() - 'a' + 'A');
    return name;
}

bool FromDataSet(const TElementSet& set) { return set.Kind == TSetKind::Block || set.Kind == TSetKind::Family; }

bool InSet(const TElementSet& set, int element, const TElementFacts& facts)
{
    if (element < 0 || element >= ElementCount)
        return false;
    switch (set.Kind) {
    // ElementGroup may return none, which equals no number: Ce matches no group. Blocks and
    // families missing from the facts compare the same way.
    case TSetKind::Group: return ElementGroup(element) == set.Index;
    case TSetKind::Period: return ElementPeriod(element) == set.Index;
    case TSetKind::Block: return facts.Block[size_t(element)] == TBlock(set.Index);
    case TSetKind::Family: return facts.Family[size_t(element)] == TFamily(set.Index);
    }
    return false;
}

std::vector<int> SetMembers(const TElementSet& set, const TElementFacts& facts)
{
    std::vector<int> members;
    for (int i = 0; i < ElementCount; ++i)
        if (InSet(set, i, facts))
            members.push_back(i);
    return members;
}

std::optional<TElementSet> SetOf(TSetKind kind, int element, const TElementFacts& facts)
{
    // Without this test an outside index would yield period 0 and read past the facts' arrays.
    if (element < 0 || element >= ElementCount)
        return std::nullopt;
    switch (kind) {
    case TSetKind::Group:
        if (const std::optional<int> g = ElementGroup(element))
            return TElementSet::Group(*g);
        break;
    case TSetKind::Period: return TElementSet::Period(ElementPeriod(element));
    case TSetKind::Block:
        if (const std::optional<TBlock> b = facts.Block[size_t(element)])
            return TElementSet::Block(*b);
        break;
    case TSetKind::Family:
        if (const std::optional<TFamily> f = facts.Family[size_t(element)])
            return TElementSet::Family(*f);
        break;
    }
    return std::nullopt;
}
