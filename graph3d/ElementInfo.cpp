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

QString ElementTooltip(int element)
{
    if (element < 0 || element >= ElementCount)
        return QString();
    const QString name = QString::fromUtf8(ElementNames[element].data(), qsizetype(ElementNames[element].size()));
    const QString symbol =
        QString::fromLatin1(ElementSymbols[element].data(), qsizetype(ElementSymbols[element].size()));
    QString text = QStringLiteral("%1 (%2), numéro atomique %3\n").arg(name, symbol).arg(element + 1);
    const double kelvin = BoilingPoints[element];
    if (kelvin <= 0)
        return text + QStringLiteral("Température d'ébullition inconnue");
    // Temperatures are stored with at most one decimal; whole values are shown without.
    const bool whole = kelvin == std::floor(kelvin);
    return text + QStringLiteral("Température d'ébullition : %1 K (%2 °C)")
                      .arg(FrenchNumber(kelvin, whole ? 0 : 1), FrenchNumber(kelvin - CelsiusOffset, 2));
}
