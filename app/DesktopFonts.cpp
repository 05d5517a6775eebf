// Font substitutes for the windows' face.
#include "app/DesktopFonts.h"

#include <QFont>
#include <QStringList>

// Registers, on the first call only, the faces Qt tries in this order when the requested one is
// missing; later calls return at once.
void UseDesktopFontSubstitutes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
}
