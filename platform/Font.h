#pragma once
// A drawing surface's font: face, character height in pixels, weight and colour.

#include "platform/Color.h"

#include <QFont>
#include <QString>

class TFont {
public:
    // "MS Sans Serif" at an 11-pixel character height in the window-text colour, the
    // desktop's default font; fontconfig substitutes a sans face where it is missing.
    TFont();

    QString Name() const { return FFont.family(); }
    void SetName(const QString& name) { FFont.setFamily(name); }
    int Height() const { return FFont.pixelSize(); }
    void SetHeight(int pixels) { FFont.setPixelSize(pixels > 0 ? pixels : 1); }
    bool Bold() const { return FFont.bold(); }
    void SetBold(bool bold) { FFont.setBold(bold); }
    TColor Color() const { return FColor; }
    void SetColor(TColor c) { FColor = c; }

    // Copies every attribute of another font object into this one.
    void Assign(const TFont& other);
    // Takes face, size and weight from a Qt font (pixel sizes are kept as pixels).
    void AssignQFont(const QFont& f);
    const QFont& QtFont() const { return FFont; }

private:
    QFont FFont;
    TColor FColor = clWindowText;
};
