// The teaching tools' names in the language in use.
#include "picture/TeachingNames.h"

#include "elements/ElementFacts.h"
#include "language/Texts.h"

#include <QCoreApplication>

// Names kept in the element tables go through ElementsText, while wording that carries a number or
// letter is a pattern translated whole, then filled by arg; KnownInCaptionText builds on
// KnownInText, so both name a moment alike.
QString StateText(TState state) { return ElementsText(StateName(state)); }

QString SetNameText(const TElementSet& set, bool capital)
{
    // Kind decides how Index is read: as a plain number, a TBlock or a TFamily.
    switch (set.Kind) {
    case TSetKind::Group: return (capital ? QCoreApplication::translate("Elements", "Groupe %1") : QCoreApplication::translate("Elements", "groupe %1")).arg(set.Index);
    case TSetKind::Period: return (capital ? QCoreApplication::translate("Elements", "Période %1") : QCoreApplication::translate("Elements", "période %1")).arg(set.Index);
    case TSetKind::Block:
        return (capital ? QCoreApplication::translate("Elements", "Bloc %1") : QCoreApplication::translate("Elements", "bloc %1")).arg(QLatin1Char(BlockLetter(TBlock(set.Index))));
    case TSetKind::Family: break;
    }
    QString name = ElementsText(FamilyInfo(TFamily(set.Index)).FrenchName);
    // Only the first letter changes, "gaz nobles" to "Gaz nobles"; an empty name has no name[0] to
    // write.
    if (capital && !name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

QString KnownInText(TKnownIn when) { return when.Year ? QString::number(*when.Year) : ElementsText(KnownInName(when)); }

// translate puts the count in place of %n, then arg fills %1.
QString KnownInCaptionText(TKnownIn when, int count)
{
    // French takes the plural above one; the translation has its own forms for each.
    return (count > 1 ? QCoreApplication::translate("Elements", "%1 : %n éléments connus", nullptr, count) : QCoreApplication::translate("Elements", "%1 : %n élément connu", nullptr, count))
        .arg(KnownInText(when));
}
