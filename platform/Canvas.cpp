// TCanvas: the state machine that hands each drawing operation to the raster core or
// to QPainter.
#include "platform/Canvas.h"

#include "platform/GlyphCache.h"
#include "platform/RasterCore.h"
#include "platform/Rounding.h"

#include <QImage>
#include <QPaintDevice>

TCanvas::TCanvas(QPaintDevice* device) : FDevice(device) {}

TCanvas::~TCanvas() { EndPaint(); }

void TCanvas::SetDevice(QPaintDevice* device)
{
    EndPaint();
    FDevice = device;
}

void TCanvas::EndPaint()
{
    FlushRaster();
    FPending.Clear();
    FPainter.End();
    FDrawing = false;
}

bool TCanvas::Painting() const { return FDrawing; }

bool TCanvas::BeginDrawing()
{
    if (FDrawing)
        return true;
    if (!FDevice || FDevice->width() <= 0 || FDevice->height() <= 0)
        return false;
    FDrawing = true;
    if (FOnBeginDrawing)
        FOnBeginDrawing();
    return true;
}

const TRasterTarget* TCanvas::Raster()
{
    if (FAntialiased || !RasterCore::Drawable(FDevice) || !BeginDrawing())
        return nullptr;
    const QImage* image = static_cast<const QImage*>(FDevice);
    FTarget.Ratio = image->devicePixelRatio() == 2.0 ? 2 : 1;
    return &FTarget;
}

bool TCanvas::Deferring()
{
    if (TRasterList::Banded(int64_t(FDevice->width()) * FDevice->height()))
        return true;
    FlushRaster(); // kept under another thread setting, so that the order holds
    FTarget = RasterCore::Attach(FDevice);
    return false;
}

void TCanvas::FlushRaster()
{
    if (FPending.Empty())
        return;
    // The pixels are taken when they are written: a copy of the image made meanwhile
    // keeps its own.
    FPending.Draw(RasterCore::Attach(FDevice));
}

TPainterBackend* TCanvas::Painter()
{
    FlushRaster();
    if (!BeginDrawing())
        return nullptr;
    return FPainter.Begin(FDevice, FAntialiased) ? &FPainter : nullptr;
}

void TCanvas::SetAntialiased(bool on)
{
    if (on == FAntialiased)
        return;
    EndPaint();
    FAntialiased = on;
}

const QString& TCanvas::FontKey()
{
    if (FFontKey.isEmpty() || !(FFont.QtFont() == FKeyFont)) {
        FKeyFont = FFont.QtFont();
        FFontKey = FKeyFont.key();
    }
    return FFontKey;
}

void TCanvas::SetBrushColor(TColor c)
{
    FBrushColor = c;
    FBrushStyle = TBrushStyle::bsSolid;
}

void TCanvas::Record(TCanvasOp::TKind kind, std::vector<TPoint> pts, const QString& text)
{
    TCanvasOp op;
    op.Kind = kind;
    op.Points = std::move(pts);
    op.Text = text;
    op.PenColor = FPenColor;
    op.PenStyle = FPenStyle;
    op.PenWidth = FPenWidth;
    op.BrushColor = FBrushColor;
    op.BrushStyle = FBrushStyle;
    op.FontColor = FFont.Color();
    FOps.push_back(std::move(op));
}

void TCanvas::MoveTo(int x, int y)
{
    FPenPos = {x, y};
    if (FRecording)
        Record(TCanvasOp::MoveTo, {FPenPos});
}

void TCanvas::LineTo(int x, int y)
{
    const TPoint from = FPenPos;
    FPenPos = {x, y};
    if (FRecording)
        Record(TCanvasOp::LineTo, {FPenPos});
    if (!BeginDrawing() || from == FPenPos)
        return;
    if (FPenWidth == 1) {
        if (Raster()) {
            const bool dashed = FPenStyle == TPenStyle::psDash;
            const uint32_t pen = RasterCore::Pixel(FPenColor);
            if (Deferring())
                FPending.Line(from, FPenPos, dashed, ClipRect(), pen);
            else
                RasterCore::Line(FTarget, {0, FTarget.Height}, from, FPenPos, dashed, ClipRect(), pen);
            return;
        }
    }
    if (TPainterBackend* p = Painter())
        p->Line(from, FPenPos, Pen(), ClipRect());
}

void TCanvas::Polygon(const TPoint* points, int count)
{
    if (count <= 0)
        return;
    if (FRecording)
        Record(TCanvasOp::Polygon, std::vector<TPoint>(points, points + count));
    if (!BeginDrawing())
        return;
    const bool solid = FBrushStyle == TBrushStyle::bsSolid;
    if (count >= 3 && count <= RasterCore::MaxPolygonPoints && FPenWidth == 1 &&
        FPenStyle == TPenStyle::psSolid && Raster()) {
        const uint32_t fill = RasterCore::Pixel(FBrushColor), pen = RasterCore::Pixel(FPenColor);
        if (Deferring())
            FPending.Polygon(points, count, solid, fill, pen);
        else
            RasterCore::Polygon(FTarget, {0, FTarget.Height}, points, count, solid, fill, pen);
        return;
    }
    if (TPainterBackend* p = Painter())
        p->Polygon(points, count, Pen(), solid, FBrushColor);
}

void TCanvas::FillRect(const TRect& r)
{
    if (FRecording)
        Record(TCanvasOp::FillRect, {{r.Left, r.Top}, {r.Right, r.Bottom}});
    if (FBrushStyle != TBrushStyle::bsSolid || r.Right <= r.Left || r.Bottom <= r.Top)
        return;
    if (Raster()) {
        const uint32_t brush = RasterCore::Pixel(FBrushColor);
        if (Deferring())
            FPending.FillRect(r, brush);
        else
            RasterCore::FillRect(FTarget, {0, FTarget.Height}, r, brush);
        return;
    }
    if (TPainterBackend* p = Painter())
        p->FillRect(r, FBrushColor);
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    if (FRecording)
        Record(TCanvasOp::TextOut, {{x, y}}, text);
    if (text.isEmpty() || !BeginDrawing())
        return;
    const TRasterTarget* raster = Raster();
    const TTextLayout layout = GlyphLayout(FFont.QtFont(), FontKey(), raster ? raster->Ratio : 0, text);
    // Text that starts beyond the surface cannot show; a start far outside it would
    // also overflow the coordinates below.
    const TRect area = ClipRect();
    if (x >= area.Right || y >= area.Bottom || int64_t(y) + layout.Height < area.Top ||
        int64_t(x) + layout.Advance < area.Left)
        return;
    const bool box = FBrushStyle == TBrushStyle::bsSolid;
    if (raster) {
        const TRect boxRect{x, y, x + layout.Advance, y + layout.Height};
        const uint32_t brush = RasterCore::Pixel(FBrushColor), ink = RasterCore::Pixel(FFont.Color());
        if (Deferring()) {
            if (box)
                FPending.FillRect(boxRect, brush);
            FPending.Glyphs(x, y, layout.Mask, ink);
        } else {
            if (box)
                RasterCore::FillRect(FTarget, {0, FTarget.Height}, boxRect, brush);
            RasterCore::Glyphs(FTarget, {0, FTarget.Height}, x, y, *layout.Mask, ink);
        }
        return;
    }
    if (TPainterBackend* p = Painter())
        p->Text(x, y, text, FFont.QtFont(), FFont.Color(), box, FBrushColor, layout.Advance, layout.Height);
}

void TCanvas::TextOutHalo(int x, int y, const QString& text, TColor halo, int radius)
{
    const TBrushStyle brush = FBrushStyle;
    FBrushStyle = TBrushStyle::bsClear;
    if (radius > 0 && !text.isEmpty() && BeginDrawing()) {
        if (Raster()) {
            // The glyphs' mask at every offset within the radius, in the halo colour.
            const bool recording = FRecording;
            const TColor ink = FFont.Color();
            FRecording = false;
            FFont.SetColor(halo);
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                    if ((dx || dy) && dx * dx + dy * dy <= radius * radius + radius)
                        TextOut(SaturatingAdd(x, dx), SaturatingAdd(y, dy), text);
            FFont.SetColor(ink);
            FRecording = recording;
        } else if (TPainterBackend* p = Painter()) {
            p->TextHalo(x, y, text, FFont.QtFont(), halo, radius);
        }
    }
    TextOut(x, y, text);
    FBrushStyle = brush;
}

TRect TCanvas::ClipRect() const
{
    if (!FDevice)
        return {};
    const double dpr = FDevice->devicePixelRatioF();
    return {0, 0, int(FDevice->width() / dpr + 0.5), int(FDevice->height() / dpr + 0.5)};
}
