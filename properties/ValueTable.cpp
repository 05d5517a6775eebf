// Reading a table of values: its dialect, its fields, its header and its rows of elements.
#include "properties/ValueTable.h"

#include "elements/Elements.h"
#include "language/Numbers.h"
#include "properties/Properties.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace {
// A fault's field is quoted in its message at most this long, so that one line stays one
// line that a person can read.
constexpr qsizetype QuotedFieldLength = 40;

// The bytes are not decoded yet, and the quotes around a quoted field are already gone. Each field
// has its own line because a quoted field may hold line breaks, which puts the fields after it on
// a later line than the first.
struct TField {
    QByteArray Bytes;
    int64_t Line = 0;
};

// A tab is a blank only where it does not separate fields. Skipped as a blank in a tab-separated
// table, it would swallow the empty field of "Fe<tab><tab>7" and shift the 7 one column to the
// left.
bool IsBlank(char c, char separator) { return c == ' ' || (c == '\t' && separator != '\t'); }

// The records of the text, one at a time: fields split at the separator outside quotes,
// each with the line where it starts.
class TRecordReader {
public:
    // Works on raw bytes: in UTF-8 no byte of a multibyte character equals a separator, a quote or
    // a line end. The bytes are held by reference and must outlive the reader.
    TRecordReader(const QByteArray& bytes, qsizetype start, char separator)
        : FBytes(bytes), FAt(start), FSeparator(separator)
    {
    }

    // The next record's fields, at most `keep` of them (the others counted in *count);
    // false at the end of the text or on a fault, which is then set.
    bool Next(std::vector<TField>& fields, int* count, int keep, TTableFault& fault)
    {
        fields.clear();
        *count = 0;
        FEmpty = true;
        // The end of the text returns false with the fault untouched, so the caller has to look at
        // the fault to tell the two endings apart. A final line break adds no record.
        if (FAt >= FBytes.size())
            return false;
        for (;;) {
            TField field;
            if (!ReadField(field, *count + 1, fault))
                return false;
            FEmpty &= field.Bytes.isEmpty();
            // Fields past the bound are still read, so that the count is right and their faults
            // are found, but they are not stored.
            if (*count < keep)
                fields.push_back(std::move(field));
            ++*count;
            if (FAt >= FBytes.size())
                return true;
            const char c = FBytes[FAt];
            // After a separator the loop always reads another field, even at the end of the text:
            // "Fe," gives two fields, the second one empty.
            if (c == FSeparator) {
                ++FAt;
                continue;
            }
            // ReadField stops at a separator, a line end or the end of the text, so what is left
            // here is a line end.
            EndOfLine();
            return true;
        }
    }

    int64_t Line() const { return FLine; }
    // Whether every field of the record read last is empty (a blank line, or separators
    // alone).
    bool Empty() const { return FEmpty; }

private:
    bool AtEndOfField() const
    {
        if (FAt >= FBytes.size())
            return true;
        const char c = FBytes[FAt];
        return c == FSeparator || c == '\n' || c == '\r';
    }

    // Expects FAt on a line end. CR LF is passed as one line, and a CR or an LF alone counts as
    // one too.
    void EndOfLine()
    {
        if (FBytes[FAt] == '\r' && FAt + 1 < FBytes.size() && FBytes[FAt + 1] == '\n')
            ++FAt;
        ++FAt;
        ++FLine;
    }

    bool Fail(TTableFault& fault, TTableFault::TKind kind, int64_t line, int column)
    {
        fault.Kind = kind;
        fault.Line = line;
        fault.Column = column;
        return false;
    }

    // Counts what the field holds in characters (the bytes that start one) as it goes, and
    // stops at the first past the bound.
    bool Take(QByteArray& out, char c, int64_t line, int column, TTableFault& fault)
    {
        // In UTF-8 the bytes that continue a character have 10 as their top bits. "é" is C3 A9: C3
        // is counted and A9 is not, so it makes one character. A field of exactly MaxValueLength
        // characters is still accepted.
        if ((uchar(c) & 0xC0) != 0x80 && ++FChars > TDataFileBounds::MaxValueLength)
            return Fail(fault, TTableFault::FieldTooLong, line, column);
        out += c;
        return true;
    }

    // Leaves FAt on the separator or line end that closes the field, or at the end of the text,
    // for Next to handle. Blanks around a field are dropped, while those within quotes are kept.
    bool ReadField(TField& field, int column, TTableFault& fault)
    {
        FChars = 0;
        while (FAt < FBytes.size() && IsBlank(FBytes[FAt], FSeparator))
            ++FAt;
        field.Line = FLine;
        if (FAt < FBytes.size() && FBytes[FAt] == '"') {
            ++FAt;
            for (;;) {
                if (FAt >= FBytes.size())
                    return Fail(fault, TTableFault::UnclosedQuote, field.Line, column);
                const char c = FBytes[FAt++];
                if (c == '"') {
                    // Two quotes in a row within a quoted field stand for one: "a ""b""" reads as
                    // a "b". A single one closes the field.
                    if (FAt < FBytes.size() && FBytes[FAt] == '"') {
                        ++FAt;
                    } else {
                        break;
                    }
                } else if (c == '\n' || (c == '\r' && !(FAt < FBytes.size() && FBytes[FAt] == '\n'))) {
                    ++FLine;
                }
                if (!Take(field.Bytes, c, field.Line, column, fault))
                    return false;
            }
            while (FAt < FBytes.size() && IsBlank(FBytes[FAt], FSeparator))
                ++FAt;
            // Only blanks may stand between the closing quote and the separator, so "Fe"x is a
            // fault rather than a field of Fe or Fex.
            if (!AtEndOfField())
                return Fail(fault, TTableFault::StrayQuote, field.Line, column);
            return true;
        }
        while (!AtEndOfField()) {
            const char c = FBytes[FAt++];
            if (c == '"')
                return Fail(fault, TTableFault::StrayQuote, field.Line, column);
            if (!Take(field.Bytes, c, field.Line, column, fault))
                return false;
        }
        // Trailing blanks can only be told from inner ones once the field has ended, so they went
        // through Take and count towards the length bound.
        while (!field.Bytes.isEmpty() && IsBlank(field.Bytes.back(), FSeparator))
            field.Bytes.chop(1);
        return true;
    }

    const QByteArray& FBytes;
    qsizetype FAt;
    char FSeparator;
    int64_t FLine = 1;
    int FChars = 0;
    bool FEmpty = true;
};

// The separator the header row uses: the first line with something on it, its quotes
// passed over.
char DetectSeparator(const QByteArray& bytes, qsizetype start)
{
    // The flags describe the current line and are cleared at the end of one without content. A tab
    // alone is not content, but a semicolon is. A doubled quote toggles twice and so changes
    // nothing.
    bool quoted = false, tab = false, semicolon = false, content = false;
    for (qsizetype i = start; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '"')
            quoted = !quoted;
        if (quoted) {
            content = true;
            continue;
        }
        if (c == '\n' || c == '\r') {
            if (content)
                break;
            tab = semicolon = false;
            continue;
        }
        tab |= c == '\t';
        semicolon |= c == ';';
        content |= c != ' ' && c != '\t';
    }
    // The order settles a header that holds several candidates: a tab wins over a semicolon, and a
    // semicolon over a comma. "Symbol;Ratio a,b" is therefore split at the semicolon. A header
    // with neither tab nor semicolon falls back to the comma.
    return tab ? '\t' : semicolon ? ';' : ',';
}

TTableDialect DialectOf(char separator)
{
    return separator == '\t' ? TTableDialect::Tab : separator == ';' ? TTableDialect::Semicolon : TTableDialect::Comma;
}

std::optional<QString> Decoded(const QByteArray& bytes)
{
    // Stateless makes a character cut off at the end of the field an error, where a stateful
    // decoder would wait for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding takes place on the conversion to QString, so hasError means something only
    // after this line.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// ASCII digits only, unlike QChar::isDigit, which takes those of other scripts too. ParseNumber
// relies on this when it narrows a digit to char.
bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
// The spaces a spreadsheet puts between groups of thousands.
bool IsGroupSpace(QChar c) { return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F); }

// A number as a table writes it, in its dialect's decimal sign; none for anything else.
std::optional<double> ParseNumber(QStringView text, TTableDialect dialect)
{
    // Where the comma separates fields it is never a decimal sign, even in a quoted "1,5", and
    // groups of thousands are refused as well. The point is a decimal sign in all three dialects.
    const bool frenchStyle = dialect != TTableDialect::Comma;
    std::string ascii;
    qsizetype i = 0;
    const qsizetype n = text.size();
    // The number is rebuilt in the form std::from_chars reads. It knows no U+2212 minus sign, so
    // that becomes a hyphen, and it refuses a leading plus sign, so that one is dropped.
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QChar(0x2212))) {
        ascii += '-';
        ++i;
    } else if (i < n && text[i] == QLatin1Char('+')) {
        ++i;
    }
    // The whole part: digits, in the French style grouped by three after the first group.
    int digits = 0, group = 0;
    bool grouped = false;
    for (; i < n; ++i) {
        if (IsDigit(text[i])) {
            ascii += char(text[i].unicode());
            ++digits;
            ++group;
        } else if (frenchStyle && IsGroupSpace(text[i]) && digits > 0 && (grouped ? group == 3 : group <= 3) &&
                   i + 1 < n && IsDigit(text[i + 1])) {
            // The first group may have one to three digits and the later ones exactly three. "12
            // 345,6" closes a group of 2, then one of 3, and becomes "12345.6". With "1234 567"
            // the space is refused after four digits, the loop stops there, and the check for
            // unread text rejects the field.
            grouped = true;
            group = 0;
        } else {
            break;
        }
    }
    // The loop checks a group only when another follows, so the last one is checked here: "1 23"
    // ends with a group of 2 and is no number.
    if (grouped && group != 3)
        return std::nullopt;
    if (i < n && (text[i] == QLatin1Char('.') || (frenchStyle && text[i] == QLatin1Char(',')))) {
        ascii += '.';
        // Digits after the decimal sign add to the same count, so ".5" and "5." both pass, while a
        // sign or a point alone has no digit and is refused below.
        for (++i; i < n && IsDigit(text[i]); ++i, ++digits)
            ascii += char(text[i].unicode());
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ascii += 'e';
        ++i;
        if (i < n && (text[i] == QLatin1Char('-') || text[i] == QChar(0x2212) || text[i] == QLatin1Char('+'))) {
            ascii += text[i] == QLatin1Char('+') ? '+' : '-';
            ++i;
        }
        int exponentDigits = 0;
        for (; i < n && IsDigit(text[i]); ++i, ++exponentDigits)
            ascii += char(text[i].unicode());
        if (exponentDigits == 0)
            return std::nullopt;
    }
    // Anything left over, such as a unit in "7.87 g", makes the whole field no number instead of
    // being cut off.
    if (i != n)
        return std::nullopt;
    double value = 0;
    // std::from_chars ignores the locale, which is why the decimal sign was turned into a point
    // above. "1e999" is out of range and gives no number rather than infinity.
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value))
        return std::nullopt;
    return value + 0.0; // "-0" is zero
}

// The element a row's first field names: its symbol in any case ("Fe", "fe") or its atomic
// number ("26"); index in the element table.
std::optional<int> ParseElement(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    bool number = true;
    for (QChar c : text)
        number &= IsDigit(c);
    if (number) {
        // Up to three digits are enough for any atomic number here, and leading zeros fit within
        // them: "026" is 26, index 25, while "0026" is refused.
        if (text.size() > 3)
            return std::nullopt;
        const int z = text.toInt();
        return z >= 1 && z <= ElementCount ? std::optional<int>(z - 1) : std::nullopt;
    }
    for (int i = 0; i < ElementCount; ++i)
        if (text.compare(QLatin1String(ElementSymbols[i].data(), qsizetype(ElementSymbols[i].size())),
                         Qt::CaseInsensitive) == 0)
            return i;
    return std::nullopt;
}

// "Densité (g/cm3)": the name and the unit in the parentheses that end it.
std::pair<QString, QString> SplitHeader(const QString& header)
{
    if (!header.endsWith(QLatin1Char(')')))
        return {header, QString()};
    // Walks back from the closing parenthesis to the one that matches it, so that nested pairs
    // stay in the unit: "Flux (W/(m2))" gives "Flux" and "W/(m2)". If none matches, the whole
    // header is the name and there is no unit. "(K)" gives an empty name, which Header refuses.
    int depth = 0;
    for (qsizetype i = header.size() - 1; i >= 0; --i) {
        if (header[i] == QLatin1Char(')'))
            ++depth;
        else if (header[i] == QLatin1Char('(') && --depth == 0)
            return {header.left(i).trimmed(), header.mid(i + 1, header.size() - i - 2).trimmed()};
    }
    return {header, QString()};
}

// The command line's name of a column: its ASCII letters and digits in lower case, accents
// left off, every other run of characters one hyphen.
std::string CommandName(const QString& name, int column)
{
    std::string out;
    bool gap = false;
    // KD splits an accented letter into the letter and its mark, and turns forms such as "²" into
    // plain ones. The mark is skipped without opening a gap, so "Densité" becomes "densite" and
    // not "densite" cut in two.
    for (QChar c : name.normalized(QString::NormalizationForm_KD)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const ushort u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')) {
            // The hyphen is written only when a further letter or digit comes, so a name neither
            // begins nor ends with one.
            if (gap && !out.empty())
                out += '-';
            gap = false;
            out += char(u >= 'A' && u <= 'Z' ? u - 'A' + 'a' : u);
        } else {
            gap = true;
        }
    }
    // A header without an ASCII letter or digit, in Greek for example, is named by its place in
    // the file, where the element column is 1.
    return out.empty() ? "column-" + std::to_string(column) : out;
}

// A header as a title shows it: every run of whitespace (a line break within quotes too)
// one space, other control characters left out.
QString Simplified(const QString& header)
{
    // Whitespace goes first: a line break is a control character too, and removing it before it
    // became a space would join two words.
    QString text = header.simplified();
    text.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
    return text;
}

QString Quoted(const QString& field)
{
    QString text = field.left(QuotedFieldLength);
    // A control character in a message could move a terminal's cursor or end the line.
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QChar(0xFFFD);
    // Tests the whole field, as text is already cut to the bound.
    if (field.size() > QuotedFieldLength)
        text += QChar(0x2026);
    return text;
}

// Serves for one reading, since Result moves the table out. Header runs once, on the first record
// that is not empty, and fixes the columns and the field count that Row then relies on. The path
// is stored in the fault from the start, so that every fault names its file.
class TTableReader {
public:
    TTableReader(const QByteArray& bytes, const QString& path) : FBytes(bytes) { FTable.Fault.Path = path; }

    TValueTable Read()
    {
        if (FBytes.startsWith("\xFF\xFE") || FBytes.startsWith("\xFE\xFF")) {
            Fault(TTableFault::Utf16, 1, 0);
            return Result();
        }
        // With the UTF-8 mark left in, a quoted first header would not start with its quote, and
        // that quote would be taken for a stray one.
        const qsizetype start = FBytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        const char separator = DetectSeparator(FBytes, start);
        FTable.Dialect = DialectOf(separator);
        TRecordReader records(FBytes, start, separator);
        std::vector<TField> fields;
        int count = 0;
        bool header = false;
        // For the header the bound leaves room for the element field, MaxColumns columns and one
        // too many. A row needs no more fields than the header has, as a longer one is refused on
        // its count alone.
        while (records.Next(fields, &count, header ? FExpected : TTableBounds::MaxColumns + 2, FTable.Fault)) {
            if (records.Empty())
                continue;
            if (!header) {
                if (!Header(fields, count))
                    return Result();
                header = true;
                continue;
            }
            if (!Row(fields, count))
                return Result();
        }
        // The loop also ends when the record reader sets a fault, which the check for a header
        // must not overwrite. A header with no rows after it is accepted and gives columns without
        // values.
        if (!FTable.Ok())
            return Result();
        if (!header)
            Fault(TTableFault::NoHeader, records.Line(), 0);
        return Result();
    }

private:
    TValueTable Result()
    {
        // A fault anywhere drops every column, so a caller never gets a table read halfway.
        if (!FTable.Ok())
            FTable.Columns.clear();
        return std::move(FTable);
    }

    // Returns false so that a caller can report and stop in one statement. The extra numbers of a
    // fault (OtherLine, OtherColumn, Count, Expected) are set by the caller beforehand and are
    // left alone here.
    bool Fault(TTableFault::TKind kind, int64_t line, int column, const QString& field = QString())
    {
        FTable.Fault.Kind = kind;
        FTable.Fault.Line = line;
        FTable.Fault.Column = column;
        FTable.Fault.Field = Quoted(field);
        return false;
    }

    std::optional<QString> Text(const TField& field, int column)
    {
        // Decoding field by field is what lets the fault name the column.
        std::optional<QString> text = Decoded(field.Bytes);
        if (!text)
            Fault(TTableFault::NotUtf8, field.Line, column);
        return text;
    }

    bool Header(const std::vector<TField>& fields, int count)
    {
        const int64_t line = fields.front().Line;
        if (count < 2)
            return Fault(TTableFault::NoColumns, line, 0);
        // This check comes before any field is read by index, since Next stored only the first
        // MaxColumns + 2 of them. The column reported is the first one too many.
        if (count - 1 > TTableBounds::MaxColumns)
            return Fault(TTableFault::TooManyColumns, line, TTableBounds::MaxColumns + 2);
        if (!Text(fields[0], 1))
            return false;
        const QString source = QFileInfo(FTable.Fault.Path).fileName();
        for (int c = 1; c < count; ++c) {
            const std::optional<QString> text = Text(fields[size_t(c)], c + 1);
            if (!text)
                return false;
            // A number here means that the first row already holds values: in "Fe;7,87" the second
            // field parses, so the table has no header.
            if (ParseNumber(*text, FTable.Dialect))
                return Fault(TTableFault::MissingHeader, line, c + 1, *text);
            const auto [name, unit] = SplitHeader(Simplified(*text));
            if (name.isEmpty())
                return Fault(TTableFault::UnnamedColumn, line, c + 1, *text);
            TTableColumn column;
            column.Name = CommandName(name, c + 1);
            // The catalog looks names up with the data set first, so a column named "mass" could
            // never be found by its name.
            if (IsReservedPropertyName(column.Name))
                return Fault(TTableFault::ReservedName, line, c + 1, QString::fromStdString(column.Name));
            for (size_t other = 0; other < FTable.Columns.size(); ++other)
                if (FTable.Columns[other].Name == column.Name) {
                    // Columns hold no entry for the element field, so index 0 is the file's column
                    // 2. The comparison is on command names: "Densité" and "densite (g/l)" clash.
                    FTable.Fault.OtherColumn = int(other) + 2;
                    return Fault(TTableFault::DuplicateColumn, line, c + 1, QString::fromStdString(column.Name));
                }
            column.Values.Name = name.toStdString();
            column.Values.Unit = unit.toStdString();
            column.Values.Kind = unit == QLatin1String("K") ? TValueKind::Kelvin : TValueKind::Number;
            column.Values.Source = source.toStdString();
            FTable.Columns.push_back(std::move(column));
        }
        FExpected = count;
        return true;
    }

    bool Row(const std::vector<TField>& fields, int count)
    {
        const int64_t line = fields.front().Line;
        // Checked before the fields are used by index, as a short row has fewer. The column
        // reported is the first missing or the first extra one: with 4 expected, a row of 3 gives
        // 4 and a row of 6 gives 5.
        if (count != FExpected) {
            FTable.Fault.Count = count;
            FTable.Fault.Expected = FExpected;
            return Fault(TTableFault::RaggedRow, line, std::min(count, FExpected) + 1);
        }
        const std::optional<QString> key = Text(fields[0], 1);
        if (!key)
            return false;
        const std::optional<int> element = ParseElement(*key);
        if (!element)
            return Fault(TTableFault::UnknownElement, line, 1, *key);
        // Lines count from 1, so 0 marks an element without a row yet. The index is compared and
        // not the text, so a row "Fe" and a row "26" are duplicates.
        if (FRowOf[size_t(*element)] != 0) {
            FTable.Fault.OtherLine = FRowOf[size_t(*element)];
            return Fault(TTableFault::DuplicateElement, line, 1, QString::fromLatin1(ElementSymbols[*element]));
        }
        FRowOf[size_t(*element)] = line;
        for (int c = 1; c < count; ++c) {
            const std::optional<QString> text = Text(fields[size_t(c)], c + 1);
            if (!text)
                return false;
            // An empty field means no value for this element, which is not the same as zero.
            if (text->isEmpty())
                continue;
            const std::optional<double> value = ParseNumber(*text, FTable.Dialect);
            // Uses the field's own line, which is later than the row's when a quoted field before
            // it holds a line break.
            if (!value)
                return Fault(TTableFault::NotANumber, fields[size_t(c)].Line, c + 1, *text);
            FTable.Columns[size_t(c - 1)].Values.Values[size_t(*element)] = *value;
        }
        return true;
    }

    const QByteArray& FBytes;
    TValueTable FTable;
    int FExpected = 0;
    std::array<int64_t, ElementCount> FRowOf{};
};
} // namespace

bool IsReservedPropertyName(const std::string& name)
{
    // The comparison is exact, which suits the lower-case names that CommandName makes.
    return name == "value" || FindProperty(QString::fromStdString(name)).has_value();
}

TValueTable ParseValueTable(const QByteArray& bytes, const QString& path)
{
    TValueTable table = TTableReader(bytes, path).Read();
    // The scale depends on the whole column, so it is settled once all rows are read. Values of -5
    // and 3 give Span and a signed column, 0 and 3 give FromZero. After a fault there are no
    // columns and the loop does nothing.
    for (TTableColumn& column : table.Columns) {
        TElementValues& v = column.Values;
        bool negative = false;
        for (const std::optional<double>& value : v.Values)
            negative |= value && *value < 0;
        v.Scale = negative ? THeightScale::Span : THeightScale::FromZero;
        v.Signed = negative;
        v.Heights = ScaleHeights(v);
    }
    return table;
}

bool IsValueTablePath(const QString& path)
{
    for (const char* extension : {".csv", ".tsv", ".txt"})
        if (path.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    return false;
}

TValueTable ReadValueTable(const QString& path)
{
    TDataFileBytes file = ReadDataFile(path);
    if (!file.Ok()) {
        // The file's own fault is wrapped whole, and both wordings pass it on for the kind File.
        TValueTable table;
        table.Fault.Kind = TTableFault::File;
        table.Fault.Path = path;
        table.Fault.FileFault = std::move(file.Fault);
        return table;
    }
    return ParseValueTable(file.Bytes, path);
}

QString TTableFault::English() const
{
    const QString file = QLatin1Char('\'') + Path + QLatin1Char('\'');
    // Here and below, arg applies to the literal alone and the path is joined on afterwards, so a
    // "%1" in a file name is not replaced.
    QString at = file + QStringLiteral(", line %1").arg(Line);
    if (Column > 0)
        at += QStringLiteral(", column %1").arg(Column);
    at += QStringLiteral(": ");
    const QString field = QLatin1Char('\'') + Field + QLatin1Char('\'');
    switch (Kind) {
    case None: break;
    case File: return FileFault.English();
    case Utf16: return file + QStringLiteral(": UTF-16 text; a table is read as UTF-8");
    case NotUtf8: return at + QStringLiteral("not UTF-8 text");
    case NoHeader: return file + QStringLiteral(": no header row, and no row of values");
    case MissingHeader:
        return at + QStringLiteral("no header row: %1 is a number where a column's name is expected").arg(field);
    case NoColumns:
        return at + QStringLiteral("the header names no column of values after the first (fields are separated "
                                   "by a comma, a tab or a semicolon)");
    case UnnamedColumn: return at + QStringLiteral("a column without a name");
    case DuplicateColumn:
        return at + QStringLiteral("a second column named %1, as column %2 is").arg(field).arg(OtherColumn);
    case ReservedName: return at + QStringLiteral("%1 is the name of a property of the data set").arg(field);
    case TooManyColumns:
        return at + QStringLiteral("more than %1 columns of values").arg(TTableBounds::MaxColumns);
    case FieldTooLong:
        return at + QStringLiteral("a field longer than %1 characters").arg(TDataFileBounds::MaxValueLength);
    case UnclosedQuote: return at + QStringLiteral("a quote that is not closed");
    case StrayQuote: return at + QStringLiteral("a quote within a field that is not quoted");
    case RaggedRow:
        return at + QStringLiteral("%1 fields where the header has %2").arg(Count).arg(Expected);
    case UnknownElement:
        return at + QStringLiteral("%1 is neither the symbol nor the atomic number of an element from H to Lr")
                        .arg(field);
    case DuplicateElement: return at + QStringLiteral("%1 already has a row, line %2").arg(Field).arg(OtherLine);
    case NotANumber: return at + QStringLiteral("%1 is not a number").arg(field);
    }
    return QString();
}

QString TTableFault::Text() const
{
    // Whole sentences, so that a translation may order its words as its language does.
    const auto whole = [this](const QString& reason) { return tr("« %1 » : %2").arg(Path, reason); };
    // The path and the reason go into a single arg call, which replaces all markers in one pass.
    // Chained calls would also fill a "%2" that belongs to the path.
    const auto at = [this](const QString& reason) {
        return Column > 0 ? tr("« %1 », ligne %2, colonne %3 : %4")
                                .arg(Path, QString::number(Line), QString::number(Column), reason)
                          : tr("« %1 », ligne %2 : %3").arg(Path, QString::number(Line), reason);
    };
    // Follows the same kinds as English, so a new kind needs a case in both; without one the
    // message is empty.
    switch (Kind) {
    case None: break;
    case File: return FileFault.Text();
    case Utf16: return whole(tr("texte en UTF-16 ; un tableau se lit en UTF-8"));
    case NotUtf8: return at(tr("ce texte n'est pas en UTF-8"));
    case NoHeader: return whole(tr("ni ligne d'en-tête, ni ligne de valeurs"));
    case MissingHeader:
        return at(tr("pas de ligne d'en-tête : « %1 » est un nombre là où le nom d'une colonne est attendu").arg(Field));
    case NoColumns:
        return at(tr("l'en-tête ne nomme aucune colonne de valeurs après la première (champs séparés par une "
                     "virgule, une tabulation ou un point-virgule)"));
    case UnnamedColumn: return at(tr("une colonne sans nom"));
    case DuplicateColumn:
        // Chaining is harmless here, as Field is a command name of letters, digits and hyphens and
        // can hold no marker.
        return at(tr("une deuxième colonne nommée « %1 », comme la colonne %2").arg(Field).arg(OtherColumn));
    case ReservedName: return at(tr("« %1 » est le nom d'une propriété des données").arg(Field));
    case TooManyColumns: return at(tr("plus de %1 colonnes de valeurs").arg(TTableBounds::MaxColumns));
    case FieldTooLong:
        return at(tr("un champ de plus de %1 caractères").arg(IntegerText(TDataFileBounds::MaxValueLength)));
    case UnclosedQuote: return at(tr("un guillemet qui n'est pas fermé"));
    case StrayQuote: return at(tr("un guillemet dans un champ qui n'est pas entre guillemets"));
    case RaggedRow: return at(tr("%1 champs alors que l'en-tête en a %2").arg(Count).arg(Expected));
    case UnknownElement:
        return at(tr("« %1 » n'est ni le symbole ni le numéro atomique d'un élément de H à Lr").arg(Field));
    case DuplicateElement: return at(tr("%1 a déjà une ligne, la ligne %2").arg(Field).arg(OtherLine));
    case NotANumber: return at(tr("« %1 » n'est pas un nombre").arg(Field));
    }
    return QString();
}
