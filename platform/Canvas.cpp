// TCanvas: the state machine that hands each drawing operation to the raster core or
// to QPainter.
#include "platform/Canvas.h"

#include "platform/GlyphCache.h"
#include "platform/RasterCore.h"
#include "platform/Rounding.h"
#include "platform/SmoothRaster.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QTextBoundaryFinder>

namespace {
// The raster core drawing each operation at once over the whole target, with the calls
// of the list that keeps them for bands.
struct TRasterNow {
    TRasterTarget Target;

    TBand Whole() const { return {0, Target.Height}; }
    void FillRect(const TRect& r, uint32_t color) { RasterCore::FillRect(Target, Whole(), r, color); }
    void Line(TPoint from, TPoint to, bool dashed, const TRect& clip, uint32_t color)
    {
        RasterCore::Line(Target, Whole(), from, to, dashed, clip, color);
    }
    void Polygon(const TPoint* points, int count, bool fill, uint32_t fillColor, uint32_t penColor)
    {
        RasterCore::Polygon(Target, Whole(), points, count, fill, fillColor, penColor);
    }
    void BlendPolygon(const TPoint* points, int count, uint32_t color, int alpha)
    {
        RasterCore::BlendPolygon(Target, Whole(), points, count, color, alpha);
    }
    void SmoothLine(TPoint from, TPoint to, bool dashed, const TRect& clip, uint32_t color)
    {
        SmoothRaster::Line(Target, Whole(), from, to, dashed, clip, color);
    }
    void SmoothPolygon(const TPoint* points, int count, bool fill, uint32_t fillColor, uint32_t penColor)
    {
        SmoothRaster::Polygon(Target, Whole(), points, count, fill, fillColor, penColor);
    }
    void Glyphs(int x, int y, const std::shared_ptr<const TGlyphMask>& mask, uint32_t color)
    {
        if (mask->Coverage.empty())
            RasterCore::Glyphs(Target, Whole(), x, y, *mask, color);
        else
            SmoothRaster::Glyphs(Target, Whole(), x, y, *mask, color);
    }
};

// Whether any character of text is written right to left, or opens an embedding that
// may reorder what follows.
bool HasRightToLeft(const QString& text)
{
    for (const QChar c : text)
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
        case QChar::DirFSI:
            return true;
        default:
            break;
        }
    return false;
}

// The part of text that can show when it starts `room` pixels before the surface's right
// edge. A caption of thousands of characters in large type would otherwise be laid out
// and rasterised whole, far past the edge, at a cost that grows faster than its length
// (seconds to minutes at 70 pixels and more). The cut falls on a character boundary
// more than two line heights beyond the edge, so every glyph that shows keeps its place;
// a short text, and one with any part written right to left, is kept whole.
QString VisiblePart(const QString& text, const QFont& font, int64_t room)
{
    constexpr qsizetype LongText = 64;
    if (text.size() <= LongText || HasRightToLeft(text))
        return text;
    const QFontMetrics metrics(font);
    const int64_t limit = room + 2 * int64_t(metrics.height());
    if (metrics.horizontalAdvance(text) <= limit)
        return text;
    // The shortest start of the text that reaches past the limit.
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (metrics.horizontalAdvance(text.left(middle)) > limit)
            high = middle;
        else
            low = middle + 1;
    }
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(low);
    if (!graphemes.isAtBoundary())
        graphemes.toNextBoundary();
    const qsizetype end = graphemes.position() < 0 ? text.size() : graphemes.position();
    return text.left(end);
}
} // namespace

TCanvas::TCanvas(QPaintDevice* device) : FDevice(device) {}

TCanvas::~TCanvas() { EndPaint(); }

void TCanvas::SetDevice(QPaintDevice* device)
{
    EndPaint();
    FDevice = device;
}

void TCanvas::EndPaint()
{
    FlushBands();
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

int TCanvas::RasterRatio() const
{
    return FAntialiased ? SmoothRaster::Ratio(FDevice) : RasterCore::Ratio(FDevice);
}

template <typename Raster, typename Paint>
void TCanvas::Draw(bool coreDraws, Raster raster, Paint paint)
{
    if (!BeginDrawing())
        return;
    if (coreDraws && RasterRatio() != 0) {
        if (TRasterList::Banded(int64_t(FDevice->width()) * FDevice->height())) {
            raster(FPending);
            return;
        }
        // A list kept under another thread setting is drawn first.
        FlushBands();
        // The pixels are taken for each operation: a copy of the image made meanwhile
        // keeps its own.
        TRasterNow now{RasterCore::Attach(FDevice, RasterRatio())};
        raster(now);
        return;
    }
    if (TPainterBackend* p = Painter())
        paint(*p);
}

void TCanvas::FlushBands()
{
    if (FPending.Empty())
        return;
    // The pixels are taken when they are written: a copy of the image made meanwhile
    // keeps its own.
    FPending.Draw(RasterCore::Attach(FDevice, RasterRatio()));
}

TPainterBackend* TCanvas::Painter()
{
    FlushBands();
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
    op.FontHeight = FFont.Height();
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
    const TPoint to = FPenPos;
    const bool dashed = FPenStyle == TPenStyle::psDash;
    const TRect clip = ClipRect();
    Draw(
        FPenWidth == 1,
        [&](auto& core) {
            if (FAntialiased)
                core.SmoothLine(from, to, dashed, clip, RasterCore::Pixel(FPenColor));
            else
                core.Line(from, to, dashed, clip, RasterCore::Pixel(FPenColor));
        },
        [&](TPainterBackend& p) { p.Line(from, to, Pen(), clip); });
}

void TCanvas::Polygon(const TPoint* points, int count)
{
    if (count <= 0)
        return;
    if (FRecording)
        Record(TCanvasOp::Polygon, std::vector<TPoint>(points, points + count));
    const bool solid = FBrushStyle == TBrushStyle::bsSolid;
    const bool coreDraws = count >= 3 && count <= RasterCore::MaxPolygonPoints && FPenWidth == 1 &&
                           FPenStyle == TPenStyle::psSolid && (!FAntialiased || SmoothRaster::Draws(points, count));
    Draw(
        coreDraws,
        [&](auto& core) {
            const uint32_t fill = RasterCore::Pixel(FBrushColor), pen = RasterCore::Pixel(FPenColor);
            if (FAntialiased)
                core.SmoothPolygon(points, count, solid, fill, pen);
            else
                core.Polygon(points, count, solid, fill, pen);
        },
        [&](TPainterBackend& p) { p.Polygon(points, count, Pen(), solid, FBrushColor); });
}

void TCanvas::BlendPolygon(const TPoint* points, int count, TColor color, int alpha)
{
    if (count <= 0)
        return;
    if (FRecording) {
        Record(TCanvasOp::BlendPolygon, std::vector<TPoint>(points, points + count));
        FOps.back().BrushColor = color;
        FOps.back().BrushStyle = TBrushStyle::bsSolid;
        FOps.back().Alpha = alpha;
    }
    if (count < 3 || alpha <= 0)
        return;
    // Anti-aliased, the blend's edges are QPainter's; the core lays it with hard edges.
    Draw(
        count <= RasterCore::MaxPolygonPoints && !FAntialiased,
        [&](auto& core) { core.BlendPolygon(points, count, RasterCore::Pixel(color), alpha); },
        [&](TPainterBackend& p) { p.BlendPolygon(points, count, color, alpha); });
}

void TCanvas::FillRect(const TRect& r)
{
    if (FRecording)
        Record(TCanvasOp::FillRect, {{r.Left, r.Top}, {r.Right, r.Bottom}});
    if (FBrushStyle != TBrushStyle::bsSolid || r.Right <= r.Left || r.Bottom <= r.Top)
        return;
    Draw(
        true, [&](auto& core) { core.FillRect(r, RasterCore::Pixel(FBrushColor)); },
        [&](TPainterBackend& p) { p.FillRect(r, FBrushColor); });
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    if (FRecording)
        Record(TCanvasOp::TextOut, {{x, y}}, text);
    if (text.isEmpty() || !BeginDrawing())
        return;
    // Text that starts beyond the surface cannot show; a start far outside it would
    // also overflow the coordinates below.
    const TRect area = ClipRect();
    if (x >= area.Right || y >= area.Bottom)
        return;
    const QString shown = VisiblePart(text, FFont.QtFont(), int64_t(area.Right) - x);
    // The glyph masks are made for the ratio the core draws at, grey when anti-aliased;
    // QPainter needs the box alone.
    const TTextLayout layout = GlyphLayout(FFont.QtFont(), FontKey(), RasterRatio(), shown, FAntialiased);
    if (int64_t(y) + layout.Height < area.Top || int64_t(x) + layout.Advance < area.Left)
        return;
    const bool box = FBrushStyle == TBrushStyle::bsSolid;
    Draw(
        true,
        [&](auto& core) {
            if (box)
                core.FillRect({x, y, x + layout.Advance, y + layout.Height}, RasterCore::Pixel(FBrushColor));
            core.Glyphs(x, y, layout.Mask, RasterCore::Pixel(FFont.Color()));
        },
        [&](TPainterBackend& p) {
            p.Text(x, y, shown, FFont.QtFont(), FFont.Color(), box, FBrushColor, layout.Advance, layout.Height);
        });
}

void TCanvas::TextOutHalo(int x, int y, const QString& text, TColor halo, int radius)
{
    const TBrushStyle brush = FBrushStyle;
    FBrushStyle = TBrushStyle::bsClear;
    if (radius > 0 && !text.isEmpty() && BeginDrawing()) {
        if (FAntialiased && RasterRatio() != 0) {
            // The grey mask of the halo around the smoothed glyphs, where it can show.
            const TRect area = ClipRect();
            const QString shown = x < area.Right ? VisiblePart(text, FFont.QtFont(), int64_t(area.Right) - x + radius) : text;
            const TTextLayout box = GlyphLayout(FFont.QtFont(), FontKey(), 0, shown);
            if (int64_t(x) - radius < area.Right && int64_t(y) - radius < area.Bottom &&
                int64_t(y) + box.Height + radius >= area.Top && int64_t(x) + box.Advance + radius >= area.Left) {
                const auto mask = HaloMask(FFont.QtFont(), FontKey(), RasterRatio(), shown, radius);
                Draw(
                    true, [&](auto& core) { core.Glyphs(x, y, mask, RasterCore::Pixel(halo)); },
                    [](TPainterBackend&) {});
            }
        } else if (RasterRatio() != 0) {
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
    // Halves round up here, not to even as elsewhere: an image of an odd number of
    // device pixels at ratio 2 ends in half a logical pixel, and that pixel must stay
    // inside the clip, or its last device column (or row) would never be drawn.
    const double dpr = FDevice->devicePixelRatioF();
    return {0, 0, int(FDevice->width() / dpr + 0.5), int(FDevice->height() / dpr + 0.5)};
}
