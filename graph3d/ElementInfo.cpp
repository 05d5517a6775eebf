// Element descriptions for the tooltip.
#include "graph3d/ElementInfo.h"

#include "elements/Elements.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {
constexpr double CelsiusOffset = 273.15;
}

QString FrenchNumber(double value, int decimals)
{
    static const QLocale French(QLocale::French);
    static const QRegularExpression NonZeroDigit(QStringLiteral("[1-9]"));
    const QString text = French.toString(value, 'f', decimals);
    // A negative value that rounds to zero reads "0", not "-0".
    if (value < 0 && !text.contains(NonZeroDigit))
        return French.toString(0.0, 'f', decimals);
    return text;
}

namespace {
// "Hélium (He), numéro atomique 2"; the index is a valid one.
QString Heading(int element)
{
    const QString name = QString::fromUtf8(ElementNames[element].data(), qsizetype(ElementNames[element].size()));
    const QString symbol =
        QString::fromLatin1(ElementSymbols[element].data(), qsizetype(ElementSymbols[element].size()));
    return QStringLiteral("%1 (%2), numéro atomique %3").arg(name, symbol).arg(element + 1);
}

// "4,22 K (-268,93 °C)", or "" for an element without a value.
QString Temperature(int element)
{
    const double kelvin = BoilingPoints[element];
    if (kelvin <= 0)
        return QString();
    // Temperatures are stored with at most one decimal; whole values are shown without.
    const bool whole = kelvin == std::floor(kelvin);
    return QStringLiteral("%1 K (%2 °C)")
        .arg(FrenchNumber(kelvin, whole ? 0 : 1), FrenchNumber(kelvin - CelsiusOffset, 2));
}
} // namespace

QString ElementTooltip(int element)
{
    if (element < 0 || element >= ElementCount)
        return QString();
    const QString temperature = Temperature(element);
    if (temperature.isEmpty())
        return Heading(element) + QStringLiteral("\nTempérature d'ébullition inconnue");
    return Heading(element) + QStringLiteral("\nTempérature d'ébullition : ") + temperature;
}

QString ElementSpokenName(int element)
{
    if (element < 0 || element >= ElementCount)
        return QString();
    QString temperature = Temperature(element);
    if (temperature.isEmpty())
        return Heading(element) + QStringLiteral(", température inconnue");
    temperature.replace(QLatin1Char('-'), QChar(0x2212));
    return Heading(element) + QStringLiteral(", ") + temperature;
}
