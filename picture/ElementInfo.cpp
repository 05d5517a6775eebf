// Element descriptions for the tooltip.
#include "picture/ElementInfo.h"

#include "elements/Elements.h"
#include "language/Numbers.h"
#include "language/Texts.h"
#include "picture/ElementLooks.h"
#include "picture/Picture.h"
#include "picture/TeachingNames.h"
#include "picture/ValuesDrawn.h"

#include <QCoreApplication>
#include <QLocale>

namespace {
// Degrees Celsius with two decimals, as 273.15 has them.
constexpr int CelsiusDecimals = 2;

} // namespace

QString NumberOfKind(double value, int decimals, TValueKind kind)
{
    return NumberText(value, decimals, kind != TValueKind::Year);
}

namespace {
// "Hélium (He), numéro atomique 2"; the index is a valid one.
QString Heading(int element)
{
    const QString name = ElementsText(ElementNames[element]);
    const QString symbol = QString::fromLatin1(ElementSymbols[element]);
    return QCoreApplication::translate("ElementInfo", "%1 (%2), numéro atomique %3")
        .arg(name, symbol, QString::number(element + 1));
}

// The element's value alone: "2,36", "3 695 K (3 421,85 °C)", "connu depuis l'Antiquité";
// "" for an element without one. The index is a valid one.
QString ValueAlone(int element, const TElementValues& values)
{
    const std::optional<double>& value = values.Values[size_t(element)];
    if (!value)
        return QString();
    if (!values.ZeroText.empty() && *value == 0)
        return ElementsText(values.ZeroText);
    // The shortest decimals that read back as the value: the digits the data gives ("2,36",
    // "1,00794", "3 695"), where a fixed count would cut some and pad others.
    QString text = NumberOfKind(*value, QLocale::FloatingPointShortest, values.Kind);
    if (!values.Unit.empty())
        text += QLatin1Char(' ') + ElementsText(values.Unit);
    if (values.Kind == TValueKind::Kelvin)
        text += QStringLiteral(" (%1 °C)").arg(NumberText(*value - CelsiusOffset, CelsiusDecimals));
    if (!values.ZeroNote.empty() && *value == 0)
        text += QStringLiteral(" (%1)").arg(ElementsText(values.ZeroNote));
    return text;
}
} // namespace

QString ElementValueText(int element, const TElementValues& values)
{
    if (element < 0 || element >= ElementCount)
        return QString();
    const QString name = ElementsText(values.Name);
    const QString value = ValueAlone(element, values);
    if (!value.isEmpty())
        return QCoreApplication::translate("ElementInfo", "%1 : %2").arg(name, value);
    QString unknown = values.NoValueText.empty()
                          ? QCoreApplication::translate("ElementInfo", "%1 : valeur inconnue").arg(name)
                          : ElementsText(values.NoValueText);
    // The data set's placeholder is no value, but a reader may know the figure: the
    // reason it is not shown.
    if (values.Unmeasured[size_t(element)])
        unknown = QCoreApplication::translate("ElementInfo", "%1 (pas de mesure dans les données)").arg(unknown);
    return unknown;
}

QString ElementTooltip(int element, const TElementValues& values, const TElementValues* colours)
{
    if (element < 0 || element >= ElementCount)
        return QString();
    QString text = Heading(element) + QLatin1Char('\n') + ElementValueText(element, values);
    if (colours)
        text += QLatin1Char('\n') + ElementValueText(element, *colours);
    return text;
}

QString ElementTooltip(int element) { return ElementTooltip(element, BoilingValues()); }

QString ElementSpokenName(int element, const TElementValues& values, const TElementValues* colours)
{
    if (element < 0 || element >= ElementCount)
        return QString();
    // The boiling chart's own name says what its values are: its elements read with the
    // temperature alone. Other properties name themselves.
    const bool boiling = values.Name == BoilingValues().Name;
    QString value = boiling ? ValueAlone(element, values) : ElementValueText(element, values);
    if (value.isEmpty())
        value = QCoreApplication::translate("ElementInfo", "température inconnue");
    if (colours)
        value += QStringLiteral(", ") + ElementValueText(element, *colours);
    value.replace(QLatin1Char('-'), QChar(0x2212));
    return Heading(element) + QStringLiteral(", ") + value;
}

QString ElementSpokenName(int element) { return ElementSpokenName(element, BoilingValues()); }

QStringList ElementLooksPhrases(int element, const TPicture& picture)
{
    QStringList phrases;
    if (element < 0 || element >= ElementCount)
        return phrases;
    const TPictureOptions& o = picture.Options();
    const TElementLooks& looks = picture.Looks();
    if (o.StateAt) {
        const double shown = o.Celsius ? *o.StateAt - CelsiusOffset : *o.StateAt;
        phrases << QCoreApplication::translate("ElementInfo", "%1 à %2")
                       .arg(StateText(looks.State[size_t(element)]),
                            NumberText(shown, QLocale::FloatingPointShortest) +
                                (o.Celsius ? QStringLiteral(" °C") : QStringLiteral(" K")));
    }
    if (o.KnownIn && !looks.Known[size_t(element)])
        phrases << (o.KnownIn->Year ? QCoreApplication::translate("ElementInfo", "découvert après %1").arg(*o.KnownIn->Year)
                                    : QCoreApplication::translate("ElementInfo", "découvert après l'Antiquité"));
    return phrases;
}

QString ElementTooltip(int element, const TPicture& picture, const TElementValues* colours)
{
    QString text = ElementTooltip(element, picture.Values(), colours);
    for (QString phrase : ElementLooksPhrases(element, picture)) {
        phrase[0] = phrase[0].toUpper();
        text += QLatin1Char('\n') + phrase;
    }
    return text;
}

QString ElementSpokenName(int element, const TPicture& picture, const TElementValues* colours)
{
    QString text = ElementSpokenName(element, picture.Values(), colours);
    for (const QString& phrase : ElementLooksPhrases(element, picture))
        text += QStringLiteral(", ") + phrase;
    text.replace(QLatin1Char('-'), QChar(0x2212));
    return text;
}
