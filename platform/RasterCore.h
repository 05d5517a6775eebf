#pragma once
// The raster core: the chart's drawing operations written straight into the pixels of a
// plain 32-bit image, at a device pixel ratio of 1 or 2.
//
// One-pixel lines (solid or dashed, the end pixel left out) and solid polygons with
// their outline are most of what the chart draws, over 400 polygons a frame; QPainter's
// general rasterizer and stroker cost tens of thousands of instructions per small
// polygon, so writing the pixels directly is an order of magnitude cheaper and puts
// them exactly where the rules below say.
//
// At ratio 1 a line is walked as the desktop draws it and a polygon is filled with the
// even-odd rule, sampled where the line walk samples, so that fill and outline meet
// without a gap. At ratio 2 every logical vertex lands on twice its pixel, as QPainter
// places it there: a line is walked in logical pixels and each pixel is a 2 x 2 block
// (two device pixels wide); a polygon is filled at the device pixels' centres, QPainter's
// rule, and outlined by a one-device-pixel walk between the doubled vertices. Text is
// drawn from the glyph masks of the text cache.
//
// Every operation writes only the device rows of the band it is given, and writes them
// exactly as it would without a band, so a picture drawn band by band, in any split, is
// the same picture.

#include "platform/Color.h"
#include "platform/Point.h"

#include <QtGlobal>

#include <cstdint>
#include <functional>

class QPaintDevice;
struct TGlyphMask;

// The pixels of an image that the core may write.
struct TRasterTarget {
    uint32_t* Bits = nullptr;
    qsizetype Stride = 0; // in pixels
    int Width = 0;        // device pixels
    int Height = 0;
    int Ratio = 1;        // device pixels per logical pixel: 1 or 2 (1 to 4 anti-aliased)
};

// Device rows Top..Bottom-1.
struct TBand {
    int Top = 0;
    int Bottom = 0;
};

namespace RasterCore {
constexpr int MaxPolygonPoints = 64;

// The device pixel ratio (1 or 2) at which the core draws on this device, or 0 when it
// does not draw on it: it draws on a QImage of 32-bit pixels at a ratio of 1 or 2.
int Ratio(const QPaintDevice* device);
// The pixels of a device that a core draws on at `ratio` (Ratio, or SmoothRaster::Ratio
// for the anti-aliased core); a shared image is detached first, so its copies keep
// their own.
TRasterTarget Attach(QPaintDevice* device, int ratio);
// The pixel value of a colour, opaque.
uint32_t Pixel(TColor c);

// Fills Left..Right-1 x Top..Bottom-1, in logical pixels (at any whole ratio).
void FillRect(const TRasterTarget& t, TBand band, const TRect& r, uint32_t color);
// A one-pixel line from `from` towards `to`, the end pixel left out, within `clip`
// (logical pixels).
void Line(const TRasterTarget& t, TBand band, TPoint from, TPoint to, bool dashed, const TRect& clip,
          uint32_t color);
// The fill of a polygon of 3..MaxPolygonPoints points, alone.
void Fill(const TRasterTarget& t, TBand band, const TPoint* points, int count, uint32_t color);
// A polygon of 3..MaxPolygonPoints points: filled when `fill` is set, then outlined.
void Polygon(const TRasterTarget& t, TBand band, const TPoint* points, int count, bool fill, uint32_t fillColor,
             uint32_t penColor);
// The polygon's inside, as Polygon fills it, with `color` laid over the pixels there at
// an opacity of alpha/255 (0..255): a translucent fill, with no outline.
void BlendPolygon(const TRasterTarget& t, TBand band, const TPoint* points, int count, uint32_t color, int alpha);
// The runs of pixels (x, y, width, height, logical) of the same line, for a device that
// draws them itself.
void LineRuns(TPoint from, TPoint to, bool dashed, const TRect& clip,
              const std::function<void(int x, int y, int w, int h)>& run);
// The pixels of a text's mask, with the text's top-left corner at (x, y) logical.
void Glyphs(const TRasterTarget& t, TBand band, int x, int y, const TGlyphMask& mask, uint32_t color);
} // namespace RasterCore
