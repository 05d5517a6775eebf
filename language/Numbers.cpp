// Numbers in the language in use.
#include "language/Numbers.h"

#include "language/Language.h"

#include <QLocale>
#include <QRegularExpression>

QString NumberText(double value, int decimals, bool grouped)
{
    static const QRegularExpression NonZeroDigit(QStringLiteral("[1-9]"));
    QLocale locale = TextLocale();
    if (!grouped)
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    const QString text = locale.toString(value, 'f', decimals);
    // A negative value that rounds to zero reads "0", not "-0".
    if (value < 0 && !text.contains(NonZeroDigit))
        return locale.toString(0.0, 'f', decimals);
    return text;
}

QString IntegerText(qint64 value) { return TextLocale().toString(value); }
