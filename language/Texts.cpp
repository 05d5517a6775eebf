// The element table's and the property table's texts in the language in use.
#include "language/Texts.h"

#include <QByteArray>
#include <QCoreApplication>

QString ElementsText(std::string_view source) { return TranslatedText(ElementsContext, source); }

QString TranslatedText(const char* context, std::string_view source)
{
    if (source.empty())
        return QString();
    // translate() reads a text up to its end of string, which a view need not have.
    const QByteArray text(source.data(), qsizetype(source.size()));
    return QCoreApplication::translate(context, text.constData());
}
