// Counting pixels by colour.
#include "tests/support/Pixels.h"

#include <QImage>

int CountPixels(const QImage& image, const QColor& colour)
{
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    // The top byte of an RGB32 pixel carries no colour, so it is set to 0xFF on both sides: a
    // wanted colour with alpha 0x80 still matches on red, green and blue alone.
    const QRgb want = colour.rgb() | 0xFF000000u;
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            n += (row[x] | 0xFF000000u) == want;
    }
    return n;
}

int CountPixelsOtherThan(const QImage& image, const QColor& colour)
{
    return image.width() * image.height() - CountPixels(image, colour);
}
