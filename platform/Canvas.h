#pragma once
// TCanvas: the drawing surface the chart paints on. A state machine: it keeps a pen
// (colour, style, width), a brush (colour, solid or clear), a font and a current point,
// and hands each operation, with the state it is drawn in, to one of two backends:
//   - the raster core (RasterCore.h), for plain 32-bit images at a device pixel ratio
//     of 1 or 2 (the control's backing image and every TBitmap), with text drawn from
//     the glyph masks of the text cache (GlyphCache.h); anti-aliased, its smooth
//     counterpart (SmoothRaster.h), at a whole ratio of 1 to 4, with the grey masks of
//     that cache; on a large image the operations are kept and drawn in parallel bands
//     when the picture is read (RasterBands.h);
//   - QPainter (PainterBackend.h), for every other device (SVG, PDF, other pixel ratios)
//     and for what the cores do not draw (wide pens, dashed outlines, and anti-aliased,
//     polygons that are not convex).
// State persists between calls; nothing restores it behind the caller's back.
//
// The owner of the device calls EndPaint before it reads, resizes or shows the device:
// it completes every drawing and closes the painter.

#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/PainterBackend.h"
#include "platform/Point.h"
#include "platform/RasterBands.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPaintDevice;

enum class TPenStyle { psSolid, psDash };
enum class TBrushStyle { bsSolid, bsClear };

// One drawing operation as a recording canvas saw it, with the state it was drawn in.
struct TCanvasOp {
    enum TKind { MoveTo, LineTo, Polygon, FillRect, TextOut, BlendPolygon };
    TKind Kind = MoveTo;
    std::vector<TPoint> Points; // MoveTo/LineTo: the point; Polygon, BlendPolygon: its corners;
                                // FillRect: top-left and bottom-right; TextOut: top-left
    QString Text;
    TColor PenColor = clBlack;
    TPenStyle PenStyle = TPenStyle::psSolid;
    int PenWidth = 1;
    TColor BrushColor = clWhite;
    TBrushStyle BrushStyle = TBrushStyle::bsSolid;
    TColor FontColor = clWindowText;
    int FontHeight = 0; // the font's pixel height (0 or less: given in points)
    int Alpha = 255;    // BlendPolygon: the opacity of its colour (BrushColor), 0..255
};

class TCanvas {
public:
    explicit TCanvas(QPaintDevice* device = nullptr);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // Binds the canvas to another device (or none); the state is kept.
    void SetDevice(QPaintDevice* device);
    QPaintDevice* Device() const { return FDevice; }
    // Completes every drawing and closes the painter, so that the device may be read,
    // resized or shown.
    void EndPaint();
    bool Painting() const;
    // Called once when drawing starts after an EndPaint (the owner schedules a flush).
    void SetOnBeginDrawing(std::function<void()> cb) { FOnBeginDrawing = std::move(cb); }

    TColor PenColor() const { return FPenColor; }
    void SetPenColor(TColor c) { FPenColor = c; }
    TPenStyle PenStyle() const { return FPenStyle; }
    void SetPenStyle(TPenStyle s) { FPenStyle = s; }
    int PenWidth() const { return FPenWidth; }
    void SetPenWidth(int w) { FPenWidth = w < 1 ? 1 : w; }

    TColor BrushColor() const { return FBrushColor; }
    // Sets the brush colour; a clear brush becomes solid.
    void SetBrushColor(TColor c);
    TBrushStyle BrushStyle() const { return FBrushStyle; }
    void SetBrushStyle(TBrushStyle s) { FBrushStyle = s; }

    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }

    // Anti-aliased drawing on images (off at first): smooth edges, lines and outlines one
    // logical pixel wide (N device pixels at a ratio N), text smoothed, as QPainter draws
    // them anti-aliased. A vector device is drawn the same either way. A change
    // completes the drawing so far (EndPaint).
    bool Antialiased() const { return FAntialiased; }
    void SetAntialiased(bool on);

    TPoint PenPos() const { return FPenPos; }
    void MoveTo(int x, int y);
    // A line from the current point to (x, y); the end point itself is not drawn and
    // becomes the current point.
    void LineTo(int x, int y);
    // Fills the polygon with the brush when it is solid and outlines it with the pen.
    void Polygon(const TPoint* points, int count);
    // Lays `color` over the polygon's inside (as Polygon fills it) at an opacity of
    // alpha/255, 0..255: a translucent fill, with no outline, whatever the pen and brush,
    // which it leaves as they are.
    void BlendPolygon(const TPoint* points, int count, TColor color, int alpha);
    // Fills Left..Right-1 x Top..Bottom-1 with the brush (nothing when it is clear).
    void FillRect(const TRect& r);
    // Writes text with its top-left corner at (x, y) in the font colour, over a box in
    // the brush colour when the brush is solid and over nothing when it is clear.
    void TextOut(int x, int y, const QString& text);
    // TextOut over a halo in `halo` colour, `radius` pixels around the glyphs, with no
    // box whatever the brush; recorded as the TextOut alone.
    void TextOutHalo(int x, int y, const QString& text, TColor halo, int radius);
    // The device's area in logical pixels.
    TRect ClipRect() const;

    // Recording for tests: every operation is appended to Ops() while on.
    void SetRecording(bool on) { FRecording = on; }
    const std::vector<TCanvasOp>& Ops() const { return FOps; }
    void ClearOps() { FOps.clear(); }

private:
    // Starts drawing on the device if need be; false when there is nothing to draw on.
    bool BeginDrawing();
    // The device pixel ratio at which the raster core (1 or 2), or anti-aliased its
    // smooth counterpart (1 to 4), draws on the device, or 0 when QPainter draws on it.
    // The one place that chooses between the two backends.
    int RasterRatio() const;
    // Draws one operation on the backend that takes it: `raster(sink)` when `coreDraws`
    // (the core draws this operation in the current state) and RasterRatio() is not 0,
    // the sink being the list kept for bands on a large surface (TRasterList::Banded) or
    // the raster core drawing at once; `paint(painter)` with QPainter otherwise. Both
    // sinks take the same calls.
    template <typename Raster, typename Paint>
    void Draw(bool coreDraws, Raster raster, Paint paint);
    // Draws the operations kept for bands onto the device, in order, and empties the
    // list. Done before anything else draws on the device, so that the order holds.
    void FlushBands();
    // QPainter on the device, after FlushBands; null when the device cannot be painted on.
    TPainterBackend* Painter();
    // The font's full description, computed again only when the font changed.
    const QString& FontKey();
    TPainterPen Pen() const { return {FPenColor, FPenStyle == TPenStyle::psDash, FPenWidth}; }
    void Record(TCanvasOp::TKind kind, std::vector<TPoint> pts, const QString& text = {});

    QPaintDevice* FDevice = nullptr;
    bool FDrawing = false;
    TRasterList FPending; // kept for bands, in order
    TPainterBackend FPainter;
    std::function<void()> FOnBeginDrawing;
    TColor FPenColor = clBlack;
    TPenStyle FPenStyle = TPenStyle::psSolid;
    int FPenWidth = 1;
    TColor FBrushColor = clWhite;
    TBrushStyle FBrushStyle = TBrushStyle::bsSolid;
    TFont FFont;
    QFont FKeyFont;
    QString FFontKey;
    TPoint FPenPos;
    bool FAntialiased = false;
    bool FRecording = false;
    std::vector<TCanvasOp> FOps;
};
