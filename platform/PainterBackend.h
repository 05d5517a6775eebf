#pragma once
// The QPainter backend of TCanvas: the drawing operations on any paint device the raster
// core does not draw on (an SVG document, an image of another pixel ratio or format),
// and the ones it does not draw (wide pens, dashed outlines, very long polygons). Unless
// asked for anti-aliasing, edges land on the pixels QPainter computes for them. On a
// vector device (SVG, PDF) every line is one stroke, dashed by a dash pattern.
//
// The painter is opened on the first operation and stays open until End, so a redraw of
// hundreds of faces costs one QPainter::begin.

#include "platform/Color.h"
#include "platform/Point.h"

#include <QCache>
#include <QStaticText>
#include <QString>

#include <memory>

class QFont;
class QPaintDevice;
class QPainter;

// The pen of one operation.
struct TPainterPen {
    TColor Color;
    bool Dashed;
    int Width;
};

class TPainterBackend {
public:
    TPainterBackend();
    ~TPainterBackend();

    // The painter on the device, opened if need be; null when the device cannot be
    // painted on. `opened` is set when this call opened it. `antialiased` (read when the
    // painter opens) smooths the edges on an image: lines and outlines are then as wide
    // as the pen in logical pixels, their pixels centred on the points' pixels.
    QPainter* Begin(QPaintDevice* device, bool antialiased = false, bool* opened = nullptr);
    void End();
    bool Active() const { return FPainter != nullptr; }

    // On an image a one-pixel line as runs of pixels (the raster core's walk), or a wide
    // or anti-aliased line; on a vector device one stroke.
    void Line(TPoint from, TPoint to, const TPainterPen& pen, const TRect& clip);
    void Polygon(const TPoint* points, int count, const TPainterPen& pen, bool fill, TColor fillColor);
    void FillRect(const TRect& r, TColor color);
    // The text with its box (advance x height) filled first when `box` is set.
    void Text(int x, int y, const QString& text, const QFont& font, TColor color, bool box, TColor boxColor,
              int advance, int height);
    // The outline of the text's glyphs (top-left corner at x, y) stroked `radius` pixels
    // wide on each side, in `color`.
    void TextHalo(int x, int y, const QString& text, const QFont& font, TColor color, int radius);

private:
    void ApplyPen(const TPainterPen& pen);
    const QStaticText& Layout(const QString& text, const QFont& font);
    // The font as it is written: smoothed while anti-aliased.
    QFont TextFont(const QFont& font) const;

    std::unique_ptr<QPainter> FPainter;
    bool FAntialiased = false; // on an image, while the painter is open
    bool FVector = false;      // the open device is not an image
    // The layouts of the strings written through this backend, for its current font;
    // past the bound the least recently used goes first.
    QString FLayoutFont;
    QCache<QString, QStaticText> FLayouts;
};
