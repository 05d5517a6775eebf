// The points of a profile.
#include "elements/Profile.h"

// SetMembers alone decides which elements appear and in what order; a member without a value still
// gets its point.
std::vector<TProfilePoint> ProfilePoints(const TElementSet& set, const TElementFacts& facts,
                                         const TElementValues& values)
{
    std::vector<TProfilePoint> points;
    for (int e : SetMembers(set, facts))
        points.push_back({e, values.OnScale(e), values.StandsForText(e)});
    return points;
}
