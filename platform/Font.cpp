// TFont.
#include "platform/Font.h"

#include "platform/Rounding.h"

namespace {
// Text lands on whole pixels like every other drawing: a label drawn again in the
// background colour then erases itself exactly, leaving no antialiased fringe.
void Aliased(QFont& f)
{
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
}
} // namespace

TFont::TFont()
{
    FFont.setFamily(QStringLiteral("MS Sans Serif"));
    FFont.setStyleHint(QFont::SansSerif);
    FFont.setPixelSize(11);
    Aliased(FFont);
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
        FFont.setPixelSize(RoundHalfEven(pt * 96.0 / 72.0));
    }
    Aliased(FFont);
}
