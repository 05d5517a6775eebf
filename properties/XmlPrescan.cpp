// What an XML document would cost a reader, looked at on its own bytes.
#include "properties/XmlPrescan.h"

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

int64_t LineOf(QByteArrayView text, qsizetype at) { return 1 + text.first(at).count('\n'); }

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

// The first `close` from text[from] on, or the next '<' (which neither a quoted value nor
// a list of names may hold), or the end.
qsizetype Until(QByteArrayView text, qsizetype from, char close)
{
    while (from < text.size() && text[from] != close && text[from] != '<')
        ++from;
    return from;
}

// The attributes that the attribute lists in text declare: every declaration has one
// type, a keyword or a list of names in parentheses. A list ends at its '>' or at the
// next '<', which no list may hold, so that each byte is looked at once.
int64_t AttributeDeclarations(QByteArrayView text)
{
    static const QByteArrayView types[] = {"CDATA", "ID", "IDREF", "IDREFS", "ENTITY", "ENTITIES",
                                           "NMTOKEN", "NMTOKENS", "NOTATION"};
    const QByteArrayView list("<!ATTLIST");
    int64_t n = 0;
    for (qsizetype at = text.indexOf(list); at >= 0; at = text.indexOf(list, at + 1)) {
        for (qsizetype i = at + list.size(); i < text.size() && text[i] != '>' && text[i] != '<';) {
            const char c = text[i];
            if (IsSpace(c)) {
                ++i;
            } else if (c == '"' || c == '\'') {
                i = Until(text, i + 1, c) + 1;
            } else if (c == '(') {
                ++n;
                i = Until(text, i + 1, ')') + 1;
            } else {
                const qsizetype word = i;
                while (i < text.size() && !IsSpace(text[i]) && text[i] != '>' && text[i] != '<' && text[i] != '(' &&
                       text[i] != '"' && text[i] != '\'')
                    ++i;
                const QByteArrayView w = text.sliced(word, i - word);
                n += std::count(std::begin(types), std::end(types), w);
                i = std::max(i, word + 1);
            }
        }
    }
    return n;
}

// The entities that a document declares, and what a reference to each gives the reader:
// its text, and the attribute declarations it brings into the DTD.
class TEntities {
public:
    explicit TEntities(QByteArrayView text) : FText(text) { ReadDeclarations(); }

    bool Any() const { return !FValues.isEmpty(); }

    // The characters a reference to key produces, nested references included, at most
    // the expansion limit (a reader refuses more from one reference).
    int64_t Text(QByteArrayView key, int depth = 0)
    {
        return Cost(key, depth, FTextCosts, [this](QByteArrayView value, int inner) {
            int64_t cost = 0;
            for (qsizetype i = 0; i < value.size() && cost < TDataFileBounds::MaxEntityExpansion;) {
                if (const std::optional<TReference> r = ReferenceAt(value, i)) {
                    cost += Text(r->Key, inner);
                    i += r->Length;
                } else {
                    ++cost;
                    ++i;
                }
            }
            return std::min<int64_t>(cost, TDataFileBounds::MaxEntityExpansion);
        });
    }

    // The attribute declarations that a reference to key brings, nested references
    // included.
    int64_t Declarations(QByteArrayView key, int depth = 0)
    {
        return Cost(key, depth, FDeclarations, [this](QByteArrayView value, int inner) {
            int64_t n = AttributeDeclarations(value);
            for (qsizetype i = 0; i < value.size() && n <= TDataFileBounds::MaxAttributeDeclarations; ++i)
                if (const std::optional<TReference> r = ReferenceAt(value, i))
                    n += Declarations(r->Key, inner);
            return n;
        });
    }

private:
    // The most that the values of key give by `of`, worked out once. Beyond MaxNesting, or
    // for a reference to itself met while it is worked out, the most that any may give.
    template <typename TOf>
    int64_t Cost(QByteArrayView key, int depth, QHash<QByteArray, int64_t>& known, TOf of)
    {
        const QByteArray k = key.toByteArray();
        const auto values = FValues.constFind(k);
        if (values == FValues.cend())
            return 0; // not declared here: the reader expands nothing for it
        if (const auto found = known.constFind(k); found != known.cend())
            return *found;
        constexpr int64_t Most = TDataFileBounds::MaxEntityText + 1;
        if (depth >= MaxNesting)
            return Most;
        known.insert(k, Most);
        int64_t most = 0;
        for (QByteArrayView value : *values)
            most = std::max(most, of(value, depth + 1));
        known.insert(k, most);
        return most;
    }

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
    QHash<QByteArray, QList<QByteArrayView>> FValues;
    QHash<QByteArray, int64_t> FTextCosts;
    QHash<QByteArray, int64_t> FDeclarations;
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

// The references to declared entities: the text they produce, and the attribute
// declarations that parameter entities bring into the DTD, on top of the document's own.
TXmlPrescan CountReferences(QByteArrayView text)
{
    int64_t declarations = AttributeDeclarations(text);
    if (declarations > TDataFileBounds::MaxAttributeDeclarations)
        return {TDataFault::TooManyAttributeDeclarations, LineOf(text, text.indexOf("<!ATTLIST"))};
    TEntities entities(text);
    if (!entities.Any())
        return {};
    int64_t produced = 0;
    for (qsizetype i = 0; i < text.size();) {
        const std::optional<TReference> r = ReferenceAt(text, i);
        if (!r) {
            ++i;
            continue;
        }
        produced += entities.Text(r->Key);
        if (produced > TDataFileBounds::MaxEntityText)
            return {TDataFault::TooMuchEntityText, LineOf(text, i)};
        declarations += entities.Declarations(r->Key);
        if (declarations > TDataFileBounds::MaxAttributeDeclarations)
            return {TDataFault::TooManyAttributeDeclarations, LineOf(text, i)};
        i += r->Length;
    }
    return {};
}

// Every attribute of a tag has its '=' between the tag's '<' and the next one (no '<' may
// stand within a tag): counting them all bounds the attributes of any element.
TXmlPrescan CountAttributes(QByteArrayView text)
{
    qsizetype stretch = 0; // where the current count began
    int signs = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            stretch = i;
            signs = 0;
        } else if (text[i] == '=' && ++signs > TDataFileBounds::MaxAttributes) {
            return {TDataFault::TooManyAttributes, LineOf(text, stretch)};
        }
    }
    return {};
}

TXmlPrescan CountNamespaces(QByteArrayView text)
{
    const QByteArrayView declaration("xmlns");
    int n = 0;
    for (qsizetype at = text.indexOf(declaration); at >= 0; at = text.indexOf(declaration, at + 1))
        if (++n > TDataFileBounds::MaxNamespaces)
            return {TDataFault::TooManyNamespaces, LineOf(text, at)};
    return {};
}
} // namespace

TXmlPrescan PrescanXml(const QByteArray& document)
{
    const QByteArray bytes = AsciiMarkup(document);
    const QByteArrayView text(bytes);
    for (TXmlPrescan (*count)(QByteArrayView) : {CountReferences, CountAttributes, CountNamespaces})
        if (const TXmlPrescan found = count(text); found.Crossed != TDataFault::None)
            return found;
    return {};
}
