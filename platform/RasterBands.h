#pragma once
// The drawing of a canvas on a large raster target, split into horizontal bands drawn
// in parallel, plain or anti-aliased.
//
// On a surface of many device pixels the canvas keeps its operations in a list until
// the picture is read or shown, then every band thread draws the whole list, in order,
// into its own rows; a list that covers few pixels (a few lines and labels of a drag
// preview) is drawn by one thread, as waking the others would cost more. Each operation
// writes the rows of a band exactly as it writes them without bands (see RasterCore), so
// the picture is the same for any number of bands and threads. Small surfaces are drawn
// at once, operation by operation: there the threads would cost more than they save.
//
// The threads are a QThreadPool of their own, started on first use and never more than
// the process may run on (the drawing thread counts as one of them).

#include "platform/Point.h"
#include "platform/RasterCore.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TRasterList {
public:
    // Whether drawing on a target of this many device pixels is kept for banding.
    static bool Banded(int64_t devicePixels);

    // The calls of the raster core (RasterCore.h), and of the anti-aliased one
    // (SmoothRaster.h) for the smooth line and polygon; Glyphs draws a grey mask smooth.
    void FillRect(const TRect& r, uint32_t color);
    void Line(TPoint from, TPoint to, bool dashed, const TRect& clip, uint32_t color);
    void Polygon(const TPoint* points, int count, bool fill, uint32_t fillColor, uint32_t penColor);
    void SmoothLine(TPoint from, TPoint to, bool dashed, const TRect& clip, uint32_t color);
    void SmoothPolygon(const TPoint* points, int count, bool fill, uint32_t fillColor, uint32_t penColor);
    // A polygon's inside with a colour laid over it at an opacity of alpha/255 (0..255).
    void BlendPolygon(const TPoint* points, int count, uint32_t color, int alpha);
    void Glyphs(int x, int y, std::shared_ptr<const TGlyphMask> mask, uint32_t color);

    bool Empty() const { return FOps.empty(); }
    // Draws every operation, in order, band by band onto the target, and empties the list.
    void Draw(const TRasterTarget& target);
    void Clear();

private:
    struct TOp {
        enum TKind : uint8_t { Rect, Line, Polygon, SmoothLine, SmoothPolygon, Blend, Glyphs } Kind = Rect;
        bool Flag = false; // lines: dashed; polygons: filled
        uint32_t Color = 0;
        uint32_t PenColor = 0; // Blend: the opacity 0..255
        TRect Box;        // Rect: the rectangle; lines: the clip
        TPoint A, B;      // lines: the ends; Glyphs: A is the corner
        uint32_t First = 0, Count = 0; // polygons: their points in FPoints
        std::shared_ptr<const TGlyphMask> Mask;
    };
    void AddLine(TOp::TKind kind, TPoint from, TPoint to, bool dashed, const TRect& clip, uint32_t color);
    void AddPolygon(TOp::TKind kind, const TPoint* points, int count, bool fill, uint32_t fillColor,
                    uint32_t penColor);
    void DrawBand(const TRasterTarget& target, TBand band) const;

    std::vector<TOp> FOps;
    std::vector<TPoint> FPoints;
    int64_t FArea = 0; // logical pixels the fills of the list may cover, at most
};

// For tests and benchmarks: the number of threads that draw bands (0: as many as pay,
// up to the pool's size), and the number of device pixels from which a target is drawn
// in bands (0: the default).
void SetRasterThreads(int threads);
void SetRasterBandMinPixels(int64_t pixels);
// The number of threads the pool has, the drawing thread included.
int RasterPoolSize();
// The number of threads that may draw the bands of one picture: the pool's size, or
// fewer when a test or benchmark set them (SetRasterThreads).
int RasterBandThreads();
