#pragma once
// Counting pixels of a picture by colour, for tests that read what was drawn. Alpha is
// ignored: a surface and a bitmap may carry it differently.

#include <QColor>

class QImage;

// How many pixels of image have exactly this colour.
int CountPixels(const QImage& image, const QColor& colour);
// How many pixels of image have any other colour.
int CountPixelsOtherThan(const QImage& image, const QColor& colour);
