// TFont.
#include "platform/Font.h"

TFont::TFont()
{
    FFont.setFamily(QStringLiteral("MS Sans Serif"));
    FFont.setStyleHint(QFont::SansSerif);
    FFont.setPixelSize(11);
}

void TFont::Assign(const TFont& other)
{
    FFont = other.FFont;
    FColor = other.FColor;
}

void TFont::AssignQFont(const QFont& f)
{
    FFont = f;
    if (FFont.pixelSize() <= 0) {
        // A point size at 96 pixels per inch, as the windows are designed for.
        const double pt = f.pointSizeF() > 0 ? f.pointSizeF() : 8.0;
        FFont.setPixelSize(int(pt * 96.0 / 72.0 + 0.5));
    }
}
