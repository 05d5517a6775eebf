#pragma once
// The runs of a glyph mask laid at a text's corner, clipped to a band and to the surface:
// the walk both raster cores share, each painting a run's pixels its own way.

#include "platform/GlyphCache.h"
#include "platform/RasterCore.h"

#include <algorithm>
#include <cstdint>

// Calls paint(row, x0, x1, alpha) for each run's visible part: row is the device row's
// first pixel, [x0, x1) the run's pixels on it (never empty), alpha[k] the coverage of
// pixel x0 + k.
template <class TPaint>
void ForEachGlyphRun(const TRasterTarget& t, TBand band, int x, int y, const TGlyphMask& mask, TPaint paint)
{
    const int s = t.Ratio;
    const int64_t ox = int64_t(x) * s;
    const int64_t oy = int64_t(y) * s + mask.Top;
    const int64_t top = std::max(band.Top, 0), bottom = std::min(band.Bottom, t.Height);
    const int rows = mask.Rows();
    const int64_t rFirst = std::max<int64_t>(0, top - oy);
    const int64_t rLast = std::min<int64_t>(rows, bottom - oy);
    for (int64_t r = rFirst; r < rLast; ++r) {
        uint32_t* row = t.Bits + (oy + r) * t.Stride;
        for (uint32_t i = mask.RowStart[size_t(r)]; i < mask.RowStart[size_t(r) + 1]; ++i) {
            const TGlyphMask::TRun& run = mask.Runs[i];
            const int64_t x0 = std::max<int64_t>(ox + run.X, 0);
            const int64_t x1 = std::min<int64_t>(ox + run.X + run.Len, t.Width);
            if (x0 < x1)
                paint(row, x0, x1, mask.Coverage.data() + run.Offset + (x0 - (ox + run.X)));
        }
    }
}
