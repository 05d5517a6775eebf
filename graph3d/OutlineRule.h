#pragma once
// Which pixels a face's outline holds, for the hit test and for the map of what the
// picture shows: the even-odd rule at the pixel's own point, (x, y) inside when an odd
// number of the outline's non-horizontal edges cross row y at or left of x, an edge
// holding the rows from its upper end up to but not including its lower one. The
// crossings are computed exactly, in integers, so that the two readers never differ.

#include "platform/Point.h"

#include <algorithm>
#include <cstdint>

namespace OutlineRule {
// The first pixel at or right of where edge a-b (a above b) crosses row y.
inline int64_t FirstAtOrRight(TPoint a, TPoint b, int64_t y)
{
    const int64_t n = int64_t(b.X - a.X) * (y - a.Y), d = int64_t(b.Y) - a.Y; // d > 0
    return a.X + (n >= 0 ? (n + d - 1) / d : -((-n) / d));
}

// Calls span(y, x0, x1) for the pixels x0..x1-1 that the four-point outline holds in
// each row y of top..bottom-1, unclipped.
template <class FSpan>
void ForEachSpan(const TPoint (&p)[4], int top, int bottom, FSpan span)
{
    for (int y = top; y < bottom; ++y) {
        int64_t xs[4];
        int n = 0;
        for (int i = 0; i < 4; ++i) {
            TPoint a = p[i], b = p[(i + 1) % 4];
            if (a.Y == b.Y)
                continue;
            if (a.Y > b.Y)
                std::swap(a, b);
            if (y >= a.Y && y < b.Y)
                xs[n++] = FirstAtOrRight(a, b, y);
        }
        for (int i = 1; i < n; ++i) // at most four: in order by insertion
            for (int j = i; j > 0 && xs[j - 1] > xs[j]; --j)
                std::swap(xs[j - 1], xs[j]);
        for (int k = 0; k + 1 < n; k += 2)
            span(y, xs[k], xs[k + 1]);
    }
}

// Whether the four-point outline holds pixel (x, y).
inline bool Holds(const TPoint (&p)[4], int x, int y)
{
    bool inside = false;
    for (int i = 0; i < 4; ++i) {
        TPoint a = p[i], b = p[(i + 1) % 4];
        if (a.Y == b.Y)
            continue;
        if (a.Y > b.Y)
            std::swap(a, b);
        if (y >= a.Y && y < b.Y && FirstAtOrRight(a, b, y) <= x)
            inside = !inside;
    }
    return inside;
}
} // namespace OutlineRule
