// The words of the teaching tools.
#include "app/TeachingTexts.h"

#include "elements/Elements.h"
#include "language/Texts.h"
#include "picture/TeachingNames.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

// Puts the steps of the teaching sliders into sentences: how many elements are in each state, and
// which elements a move along the timeline gained or lost. The functions keep no state and look
// their words up at each call, so a text follows the translation installed at that moment.
QString StateCountsText(const std::array<TState, ElementCount>& states)
{
    // French takes the plural above one; the translation has its own forms for each.
    struct TWords {
        TState State;
        const char* One;
        // Null where the French words do not change with the number; One then serves for any
        // count.
        const char* Many;
    };
    // The order of the rows is the order of the sentence. The macros only mark the texts for
    // translation; the lookup happens in the loop.
    static constexpr TWords Words[] = {
        {TState::Solid, QT_TRANSLATE_N_NOOP("TeachingTexts", "%n solide"), QT_TRANSLATE_N_NOOP("TeachingTexts", "%n solides")},
        {TState::Liquid, QT_TRANSLATE_N_NOOP("TeachingTexts", "%n liquide"), QT_TRANSLATE_N_NOOP("TeachingTexts", "%n liquides")},
        {TState::Gas, QT_TRANSLATE_N_NOOP("TeachingTexts", "%n gazeux"), nullptr},
        {TState::Unknown, QT_TRANSLATE_N_NOOP("TeachingTexts", "%n d'état inconnu"), nullptr},
    };
    QStringList parts;
    for (const TWords& w : Words) {
        const int n = int(std::count(states.begin(), states.end(), w.State));
        // n is passed as well, to replace %n and let a translation choose its own plural.
        if (n > 0)
            parts << QCoreApplication::translate("TeachingTexts", n > 1 && w.Many ? w.Many : w.One, nullptr, n);
    }
    return parts.join(QStringLiteral(", "));
}

QString KnownInAnnouncement(const TValueArray& discovery, TKnownIn from, TKnownIn to)
{
    QString text = KnownInCaptionText(to, KnownCount(discovery, to));
    const std::vector<int> changed = ChangedBetween(discovery, from, to);
    if (changed.empty())
        return text;
    // A long step (to an end of the slider) names the first of them and counts the rest.
    constexpr size_t MostNamed = 12;
    QStringList names;
    for (size_t i = 0; i < changed.size() && i < MostNamed; ++i) {
        names << ElementsText(ElementNames[size_t(changed[i])]).toLower();
    }
    // With 15 changes, twelve are named and the twelfth becomes "... et 3 autres".
    if (changed.size() > MostNamed)
        names.back() = QCoreApplication::translate("TeachingTexts", "%1 et %2 autres").arg(names.back()).arg(changed.size() - MostNamed);
    // The list of changes does not tell the direction, so the two totals are compared.
    const bool added = KnownCount(discovery, to) > KnownCount(discovery, from);
    return text + (added ? QCoreApplication::translate("TeachingTexts", " ; ajoutés : %1")
                         : QCoreApplication::translate("TeachingTexts", " ; retirés : %1"))
                      .arg(names.join(QStringLiteral(", ")));
}

QString Spoken(QString text) { return text.replace(QLatin1Char('-'), QChar(0x2212)); }
