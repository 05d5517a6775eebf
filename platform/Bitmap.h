#pragma once
// TBitmap: an in-memory picture with a width, a height and a drawing surface of its own
// (with the defaults of a new surface), saved as a standard Windows BMP file. Its width
// and height are in pixels; at a pixel ratio r its picture holds r x r device pixels for
// each of them, as a screen of that ratio shows it, and that is what a file holds.

#include "platform/Canvas.h"
#include "platform/SafeSave.h"

#include <QImage>
#include <QString>

class TBitmap {
public:
    TBitmap() = default;
    TBitmap(int width, int height);
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // Resizing keeps the top-left part of the picture and fills new area with white.
    void SetWidth(int w) { SetSize(w, Height()); }
    void SetHeight(int h) { SetSize(Width(), h); }
    void SetSize(int w, int h);
    // Device pixels per pixel (1 unless set). Changing it starts a new white picture.
    qreal PixelRatio() const { return FRatio; }
    void SetPixelRatio(qreal ratio);

    TCanvas* Canvas() { return &FCanvas; }
    // The picture (the canvas is closed first so that every drawing is in it).
    const QImage& Image();
    // Takes the size, pixel ratio and pixels of another bitmap.
    void Assign(TBitmap& other);
    // Takes the pixels of image, one pixel for each of them (pixel ratio 1).
    void AssignImage(const QImage& image);

    // Writes the whole picture as a 24-bit BMP file through SaveImage: the file is
    // replaced only once the new one is complete on disk, and a failure leaves any
    // existing file as it was and no partial file.
    TSaveResult SaveToFile(const QString& path);

private:
    int FWidth = 0;
    int FHeight = 0;
    qreal FRatio = 1;
    QImage FImage; // null while either side is 0
    TCanvas FCanvas;
};
