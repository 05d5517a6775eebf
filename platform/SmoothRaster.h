#pragma once
// The anti-aliased raster core: the chart's drawing operations with smooth edges,
// written straight into the pixels of a plain 32-bit image at a device pixel ratio of
// 1 to 4, beside the plain core (RasterCore.h), whose targets, bands and rectangles it
// shares.
//
// It draws what QPainter draws with anti-aliasing, the way QPainter's raster engine
// draws it: every point stands at the centre of its pixel; a polygon is filled with the
// area of each pixel's square it covers (Coverage.h); lines and outlines are one logical
// pixel wide, so N device pixels at a ratio N. At ratio 1 such a line is one device
// pixel wide: each step of the line walk (ScanWalk.h) shares its pixel between the two
// pixels the exact line passes between, and its two end pixels are half covered; dashes
// follow the steps as the plain core's do. From ratio 2 a line is the rectangle around
// it, an outline the band between the polygon grown and shrunk by half the width, with
// mitred corners cut at twice the width, and dashes are measured along the line. Text
// is drawn from the grey masks of the text cache. Colours are blended by coverage in
// their 8-bit values.
//
// Every pixel's coverage is computed from the shape alone, whatever rows are drawn
// with it: a picture drawn band by band, in any split, is the same picture.

#include "platform/Point.h"
#include "platform/RasterCore.h"

#include <cstdint>

class QPaintDevice;
struct TGlyphMask;

namespace SmoothRaster {
constexpr int MaxRatio = 4;

// The device pixel ratio (1 to 4) at which the anti-aliased core draws on this device,
// or 0 when it does not draw on it: it draws on a QImage of opaque or premultiplied
// 32-bit pixels at a whole ratio of 1 to 4.
int Ratio(const QPaintDevice* device);
// Whether the core draws this polygon: 3..MaxPolygonPoints points, convex (or flat).
bool Draws(const TPoint* points, int count);

// A line one logical pixel wide from the centre of `from`'s pixel to the centre of
// `to`'s, within `clip` (logical pixels): solid or with the dashed pen.
void Line(const TRasterTarget& t, TBand band, TPoint from, TPoint to, bool dashed, const TRect& clip,
          uint32_t color);
// The fill of a polygon that Draws takes, its points at the centres of their pixels: each
// pixel blended by the area of its square inside the polygon.
void Fill(const TRasterTarget& t, TBand band, const TPoint* points, int count, uint32_t color);
// A polygon that Draws takes: filled when `fill` is set, then outlined one logical pixel
// wide, through the centres of its points' pixels.
void Polygon(const TRasterTarget& t, TBand band, const TPoint* points, int count, bool fill, uint32_t fillColor,
             uint32_t penColor);
// The pixels of a text's grey mask (one with Coverage), each blended by its coverage,
// with the text's top-left corner at (x, y) logical.
void Glyphs(const TRasterTarget& t, TBand band, int x, int y, const TGlyphMask& mask, uint32_t color);
} // namespace SmoothRaster
