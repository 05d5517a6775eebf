// Counting the text of entity references on the document's own bytes.
#include "properties/EntityText.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QStringConverter>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {
// Beyond this depth of entities within entities a reference counts as the most one may
// give, so that a long chain of declarations needs no deep recursion.
constexpr int MaxNesting = 64;

bool IsNameByte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == ':' || c == '.' || c == '-';
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A reference at text[at] ("&name;" or "%name;"): its key (the '&' or '%' and the name)
// and its length; none when there is none there.
struct TReference {
    QByteArrayView Key;
    qsizetype Length = 0;
};
std::optional<TReference> ReferenceAt(QByteArrayView text, qsizetype at)
{
    if (text[at] != '&' && text[at] != '%')
        return std::nullopt;
    qsizetype end = at + 1;
    while (end < text.size() && IsNameByte(text[end]))
        ++end;
    if (end == at + 1 || end >= text.size() || text[end] != ';')
        return std::nullopt;
    return TReference{text.sliced(at, end - at), end + 1 - at};
}

class TEntityCounter {
public:
    TEntityCounter(QByteArrayView text, int perReference) : FText(text), FPerReference(perReference)
    {
        ReadDeclarations();
    }

    bool Declares() const { return !FValues.isEmpty(); }

    // The characters a reference to key produces, at most FPerReference.
    int64_t Cost(QByteArrayView key, int depth = 0)
    {
        const QByteArray k = key.toByteArray();
        const auto values = FValues.constFind(k);
        if (values == FValues.cend())
            return 0; // not declared here: the reader expands nothing for it
        if (const auto known = FCosts.constFind(k); known != FCosts.cend())
            return *known;
        if (depth >= MaxNesting)
            return FPerReference;
        // A reference to itself, met while its cost is worked out, counts as the most.
        FCosts.insert(k, FPerReference);
        int64_t most = 0;
        for (QByteArrayView value : *values) {
            int64_t cost = 0;
            for (qsizetype i = 0; i < value.size() && cost < FPerReference;) {
                if (const std::optional<TReference> r = ReferenceAt(value, i)) {
                    cost += Cost(r->Key, depth + 1);
                    i += r->Length;
                } else {
                    ++cost;
                    ++i;
                }
            }
            most = std::max(most, std::min<int64_t>(cost, FPerReference));
        }
        FCosts.insert(k, most);
        return most;
    }

private:
    // Every <!ENTITY name "value"> and <!ENTITY % name "value">; an external one (SYSTEM,
    // PUBLIC) is never read and has no value. A name declared twice counts as the larger.
    void ReadDeclarations()
    {
        const QByteArrayView tag("<!ENTITY");
        for (qsizetype at = FText.indexOf(tag); at >= 0; at = FText.indexOf(tag, at + 1)) {
            qsizetype i = at + tag.size();
            const auto skipSpace = [&] {
                while (i < FText.size() && IsSpace(FText[i]))
                    ++i;
            };
            skipSpace();
            char kind = '&';
            if (i < FText.size() && FText[i] == '%') {
                kind = '%';
                ++i;
                skipSpace();
            }
            const qsizetype name = i;
            while (i < FText.size() && IsNameByte(FText[i]))
                ++i;
            if (i == name)
                continue;
            QByteArray key = kind + FText.sliced(name, i - name).toByteArray();
            skipSpace();
            if (i >= FText.size() || (FText[i] != '"' && FText[i] != '\''))
                continue;
            const qsizetype close = FText.indexOf(FText[i], i + 1);
            if (close < 0)
                continue;
            FValues[key].append(FText.sliced(i + 1, close - i - 1));
        }
    }

    QByteArrayView FText;
    int FPerReference;
    QHash<QByteArray, QList<QByteArrayView>> FValues;
    QHash<QByteArray, int64_t> FCosts;
};

// The document as bytes whose markup is ASCII: UTF-16 and UTF-32 become UTF-8.
QByteArray AsciiMarkup(const QByteArray& document)
{
    const std::optional<QStringConverter::Encoding> e = QStringConverter::encodingForData(document, u'<');
    if (!e)
        return document;
    switch (*e) {
    case QStringConverter::Utf16:
    case QStringConverter::Utf16LE:
    case QStringConverter::Utf16BE:
    case QStringConverter::Utf32:
    case QStringConverter::Utf32LE:
    case QStringConverter::Utf32BE: {
        QStringDecoder decode(*e);
        const QString text = decode(document);
        return text.toUtf8();
    }
    default: return document;
    }
}
} // namespace

TEntityTextCount CountEntityText(const QByteArray& document, int64_t limit, int perReference)
{
    const QByteArray bytes = AsciiMarkup(document);
    const QByteArrayView text(bytes);
    TEntityCounter counter(text, perReference);
    TEntityTextCount count;
    if (!counter.Declares())
        return count;
    int64_t total = 0;
    for (qsizetype i = 0; i < text.size();) {
        const std::optional<TReference> r = ReferenceAt(text, i);
        if (!r) {
            ++i;
            continue;
        }
        total += counter.Cost(r->Key);
        if (total > limit) {
            count.Exceeded = true;
            count.Line = 1 + text.first(i).count('\n');
            return count;
        }
        i += r->Length;
    }
    return count;
}
