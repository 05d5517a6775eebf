// The words of the teaching tools.
#include "app/TeachingTexts.h"

#include "elements/Elements.h"

#include <QStringList>

#include <algorithm>

QString StateCountsText(const std::array<TState, ElementCount>& states)
{
    struct TWords {
        TState State;
        const char* One;
        const char* Many;
    };
    static constexpr TWords Words[] = {
        {TState::Solid, "solide", "solides"},
        {TState::Liquid, "liquide", "liquides"},
        {TState::Gas, "gazeux", "gazeux"},
        {TState::Unknown, "d'état inconnu", "d'état inconnu"},
    };
    QStringList parts;
    for (const TWords& w : Words) {
        const auto n = std::count(states.begin(), states.end(), w.State);
        if (n > 0)
            parts << QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n > 1 ? w.Many : w.One));
    }
    return parts.join(QStringLiteral(", "));
}

QString KnownInAnnouncement(const TValueArray& discovery, TKnownIn from, TKnownIn to)
{
    QString text = QString::fromStdString(KnownInCaption(to, KnownCount(discovery, to)));
    const std::vector<int> changed = ChangedBetween(discovery, from, to);
    if (changed.empty())
        return text;
    // A long step (to an end of the slider) names the first of them and counts the rest.
    constexpr size_t MostNamed = 12;
    QStringList names;
    for (size_t i = 0; i < changed.size() && i < MostNamed; ++i) {
        const std::string_view name = ElementNames[size_t(changed[i])];
        names << QString::fromUtf8(name.data(), qsizetype(name.size())).toLower();
    }
    if (changed.size() > MostNamed)
        names.back() += QStringLiteral(" et %1 autres").arg(changed.size() - MostNamed);
    const bool added = KnownCount(discovery, to) > KnownCount(discovery, from);
    return text + (added ? QStringLiteral(" ; ajoutés : ") : QStringLiteral(" ; retirés : ")) +
           names.join(QStringLiteral(", "));
}

QString Spoken(QString text) { return text.replace(QLatin1Char('-'), QChar(0x2212)); }
