#pragma once
// Which pixels a face's outline holds, for the hit test and for the map of what the
// picture shows: the even-odd rule at the pixel's own point, (x, y) inside when an odd
// number of the outline's non-horizontal edges cross row y at or left of x, an edge
// holding the rows from its upper end up to but not including its lower one. The
// crossings are computed exactly, in integers, so that the two readers never differ.

#include "platform/Point.h"

#include <algorithm>
#include <cstdint>
#include <utility>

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
    // Each edge with its upper end first; horizontal ones hold no row.
    TPoint upper[4], lower[4];
    int edges = 0;
    for (int i = 0; i < 4; ++i) {
        TPoint a = p[i], b = p[(i + 1) % 4];
        if (a.Y == b.Y)
            continue;
        if (a.Y > b.Y)
            std::swap(a, b);
        upper[edges] = a;
        lower[edges++] = b;
    }
    for (int y = top; y < bottom; ++y) {
        // A convex outline (every face of the chart) crosses a row twice: one span.
        int n = 0;
        int64_t least = INT64_MAX, most = INT64_MIN;
        for (int i = 0; i < edges; ++i)
            if (y >= upper[i].Y && y < lower[i].Y) {
                const int64_t x = FirstAtOrRight(upper[i], lower[i], y);
                least = std::min(least, x);
                most = std::max(most, x);
                ++n;
            }
        if (n == 2) {
            span(y, least, most);
            continue;
        }
        if (n < 4)
            continue;
        int64_t xs[4];
        n = 0;
        for (int i = 0; i < edges; ++i)
            if (y >= upper[i].Y && y < lower[i].Y)
                xs[n++] = FirstAtOrRight(upper[i], lower[i], y);
        for (int i = 1; i < n; ++i) // in order by insertion
            for (int j = i; j > 0 && xs[j - 1] > xs[j]; --j)
                std::swap(xs[j - 1], xs[j]);
        span(y, xs[0], xs[1]);
        span(y, xs[2], xs[3]);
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
