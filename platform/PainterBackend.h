#pragma once
// The QPainter backend of TCanvas: the drawing operations on any paint device the raster
// cores do not draw on (an SVG document, an image of another pixel ratio or format),
// and the ones they do not draw (wide pens, dashed outlines, very long polygons, and
// anti-aliased, polygons that are not convex). Unless asked for anti-aliasing, edges
// land on the pixels QPainter computes for them. On a vector device (SVG, PDF) every
// line is one stroke, dashed by a dash pattern.
//
// The painter is opened on the first operation and stays open until End, so a redraw of
// hundreds of faces costs one QPainter::begin; the pen and the brush are handed to it
// only when they change. One painter draws the whole device, so that a picture does not
// depend on how many threads the machine has.
//
// Anti-aliased on an image, each text is written once into a small transparent picture
// of its own (kept for the next frames) and the picture is laid on the image.

#include "platform/Color.h"
#include "platform/Point.h"

#include <QCache>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QStaticText>
#include <QString>

#include <memory>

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

    // Opens the painter on the device if need be; false when the device cannot be
    // painted on. `opened` is set when this call opened it. `antialiased` (read when the
    // painter opens) smooths the edges on an image: lines and outlines are then as wide
    // as the pen in logical pixels, their pixels centred on the points' pixels.
    bool Begin(QPaintDevice* device, bool antialiased = false, bool* opened = nullptr);
    // Completes the drawing and closes the painter.
    void End();
    bool Active() const { return FPainter != nullptr; }

    // On an image a one-pixel line as runs of pixels (the raster core's walk), or a wide
    // or anti-aliased line; on a vector device one stroke.
    void Line(TPoint from, TPoint to, const TPainterPen& pen, const TRect& clip);
    void Polygon(const TPoint* points, int count, const TPainterPen& pen, bool fill, TColor fillColor);
    // The polygon's inside (even-odd) in `color` at an opacity of alpha/255, with no outline.
    void BlendPolygon(const TPoint* points, int count, TColor color, int alpha);
    void FillRect(const TRect& r, TColor color);
    // The text with its box (advance x height) filled first when `box` is set.
    void Text(int x, int y, const QString& text, const QFont& font, TColor color, bool box, TColor boxColor,
              int advance, int height);
    // The outline of the text's glyphs (top-left corner at x, y) stroked `radius` pixels
    // wide on each side, in `color`.
    void TextHalo(int x, int y, const QString& text, const QFont& font, TColor color, int radius);

private:
    // A text's picture and where its top-left corner goes for a text at (x, y).
    struct TTextPicture {
        QImage Image;
        TPoint Corner;
    };

    bool Open(QPaintDevice* device, bool antialiased);
    void ApplyPen(const TPainterPen& pen);
    void ApplyBrush(bool fill, TColor color);
    // A polygon anti-aliased, in the pen and brush set.
    void SmoothPolygon(const QPointF* points, int count);
    // A polygon of n points (at most the core's), smoothed or plain, in the pen and brush set.
    void DrawPolygon(const TPoint* points, int n);
    // No pen, and a brush of the colour at that opacity (0..255).
    void SetTranslucentBrush(TColor color, int alpha);
    const QStaticText& Layout(const QString& text, const QFont& font);
    // The text's glyphs (radius 0) or its halo of that radius, smoothed, in `color`, as a
    // picture for `device`'s pixel ratio and resolution.
    TTextPicture TextPicture(int x, int y, const QString& text, const QFont& font, TColor color, int radius,
                             const QPaintDevice* device);
    // Lays a text's picture on the image.
    void Picture(const TTextPicture& picture);

    std::unique_ptr<QPainter> FPainter;
    QPaintDevice* FDevice = nullptr; // open or kept for
    bool FAntialiased = false;       // on an image, while the painter is open
    bool FVector = false;            // the open device is not an image
    // What the open painter holds, so that it is handed only what changed.
    bool FPenSet = false;
    TPainterPen FPen{};
    bool FBrushSet = false;
    bool FBrushFill = false;
    TColor FBrushColor = 0;
    // The layouts of the strings written through this backend, for its current font;
    // past the bound the least recently used goes first.
    QFont FLayoutFont;
    QCache<QString, QStaticText> FLayouts;
    // The pictures of the smoothed texts, by font, device, colour and string.
    QFont FPictureFont;
    QString FPictureFontKey;
    QCache<QString, QImage> FPictures;
};
