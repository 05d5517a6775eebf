// Element descriptions for the tooltip.
#include "graph3d/ElementInfo.h"

#include "elements/Elements.h"

#include <QRegularExpression>

#include <cmath>

namespace {
constexpr double CelsiusOffset = 273.15;
}

QString FrenchNumber(double value, int decimals)
{
    const QString plain = QString::number(std::fabs(value), 'f', decimals);
    const qsizetype dot = plain.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? plain : plain.left(dot);
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += QLatin1Char(' ');
        grouped += whole.at(i);
    }
    if (dot >= 0)
        grouped += QLatin1Char(',') + plain.mid(dot + 1);
    const bool negative = value < 0 && plain.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return negative ? QLatin1Char('-') + grouped : grouped;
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
