// The timeline of discovery.
#include "elements/Timeline.h"

#include "elements/Text.h"

namespace {
// The data set's year of the elements known since antiquity.
constexpr double AntiquityValue = 0;
} // namespace

bool IsKnown(const std::optional<double>& discovery, TKnownIn when)
{
    if (!discovery)
        return false;
    // Tested before the year, because at antiquity there is no year to compare with and the last
    // line gives false.
    if (*discovery == AntiquityValue)
        return true;
    // The year itself counts: a discovery of 1800 is known at 1800, not at 1799.
    return when.Year && *discovery <= *when.Year;
}

std::array<bool, ElementCount> KnownElements(const TValueArray& discovery, TKnownIn when)
{
    std::array<bool, ElementCount> known{};
    for (size_t i = 0; i < known.size(); ++i)
        known[i] = IsKnown(discovery[i], when);
    return known;
}

int KnownCount(const TValueArray& discovery, TKnownIn when)
{
    int count = 0;
    // Each true adds 1, by the same rule as KnownElements, so the count matches its flags.
    for (const std::optional<double>& d : discovery)
        count += IsKnown(d, when);
    return count;
}

// Only a difference counts, so swapping the two moments gives the same list and equal moments give
// an empty one.
std::vector<int> ChangedBetween(const TValueArray& discovery, TKnownIn from, TKnownIn to)
{
    std::vector<int> changed;
    for (int i = 0; i < ElementCount; ++i)
        if (IsKnown(discovery[size_t(i)], from) != IsKnown(discovery[size_t(i)], to))
            changed.push_back(i);
    return changed;
}

std::string KnownInName(TKnownIn when) { return when.Year ? std::to_string(*when.Year) : G3D_TEXT("Elements", "Antiquité"); }

// The count is the caller's, not checked against the moment; 0 and 1 take the singular.
std::string KnownInCaption(TKnownIn when, int count)
{
    return KnownInName(when) + " : " + std::to_string(count) +
           (count > 1 ? " éléments connus" : " élément connu");
}
