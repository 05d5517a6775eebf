// The element data set read with QXmlStreamReader.
#include "properties/ElementDataReader.h"

#include "properties/DataFile.h"
#include "properties/XmlPrescan.h"

#include <QXmlStreamReader>

#include <cmath>
#include <optional>
#include <string>

namespace {
const QString AtomicNumber = QStringLiteral("bo:atomicNumber");
// The facts beyond the properties' values: the data set's own boiling point (the chart's
// boiling property is the built-in table), the block and the family.
const QString BoilingPoint = QStringLiteral("bo:boilingpoint");
constexpr QLatin1String BoilingUnits("siUnits:kelvin");
const QString Block = QStringLiteral("bo:periodTableBlock");
const QString Family = QStringLiteral("bo:family");

// The data set could not be read: no value is taken.
TElementData Failed(TDataFault fault)
{
    TElementData data;
    data.Error = fault.English();
    data.Fault = std::move(fault);
    return data;
}

TElementData Failed(TDataFault::TKind kind, const QString& path, qint64 line, const QString& reason = QString(),
                    const QString& firstElement = QString())
{
    TDataFault fault;
    fault.Kind = kind;
    fault.Path = path;
    fault.Line = line;
    fault.Reason = reason;
    fault.FirstElement = firstElement;
    return Failed(std::move(fault));
}

// One value of one atom as the file writes it, before it is checked.
struct TScalar {
    int Seen = 0;
    QString Text;
    QString Units;
};

// What one <atom> holds for us.
struct TAtom {
    int NumberSeen = 0;
    QString Number;
    std::array<TScalar, PropertyCount> Scalars;
    TScalar Boiling, Block, Family;
};

std::optional<int> PropertyIndexOf(QStringView dictRef)
{
    for (int i = 0; i < PropertyCount; ++i)
        if (!Properties[i].DictRef.empty() &&
            dictRef == QLatin1String(Properties[i].DictRef.data(), qsizetype(Properties[i].DictRef.size())))
            return i;
    return std::nullopt;
}

// The walk through the document, within the bounds on how deep elements nest and how
// long a value is; where it crosses one, Crossed says which.
struct TWalk {
    QXmlStreamReader& Xml;
    TDataFault::TKind Crossed = TDataFault::None;

    // Reads up to the end tag of the element just started at `depth` (the document's
    // element is 1), its child elements passed over, keeping its own text in *text when
    // given; false where a bound is crossed or the document ends first (a fault of the
    // reader's).
    bool ReadElement(int depth, QString* text = nullptr)
    {
        int inner = 0;
        while (!Xml.atEnd()) {
            switch (Xml.readNext()) {
            case QXmlStreamReader::Characters:
                if (text && inner == 0) {
                    if (text->size() + Xml.text().size() > TDataFileBounds::MaxValueLength)
                        return Cross(TDataFault::ValueTooLong);
                    *text += Xml.text();
                }
                break;
            case QXmlStreamReader::StartElement:
                if (depth + ++inner > TDataFileBounds::MaxDepth)
                    return Cross(TDataFault::TooDeep);
                break;
            case QXmlStreamReader::EndElement:
                if (inner-- == 0)
                    return true;
                break;
            default: break;
            }
        }
        return false;
    }

    bool Cross(TDataFault::TKind bound)
    {
        Crossed = bound;
        return false;
    }
};

// The children of an <atom> (at depth 2), up to its end tag; its labels and arrays are
// not ours. False where the walk stops.
bool ReadAtom(TWalk& walk, TAtom& atom)
{
    QXmlStreamReader& xml = walk.Xml;
    while (xml.readNextStartElement()) {
        QString* text = nullptr;
        if (xml.name() == QLatin1String("scalar")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            const QStringView dictRef = attributes.value(QLatin1String("dictRef"));
            TScalar* scalar = nullptr;
            if (dictRef == AtomicNumber) {
                ++atom.NumberSeen;
                text = &atom.Number;
            } else if (const std::optional<int> p = PropertyIndexOf(dictRef)) {
                scalar = &atom.Scalars[size_t(*p)];
            } else if (dictRef == BoilingPoint) {
                scalar = &atom.Boiling;
            } else if (dictRef == Block) {
                scalar = &atom.Block;
            } else if (dictRef == Family) {
                scalar = &atom.Family;
            }
            if (scalar) {
                ++scalar->Seen;
                scalar->Units = attributes.value(QLatin1String("units")).toString();
                text = &scalar->Text;
            }
        }
        if (!walk.ReadElement(3, text))
            return false;
    }
    return !xml.hasError();
}

// The atomic number 1..103 of the atom, or none.
std::optional<int> ElementNumber(const TAtom& atom)
{
    if (atom.NumberSeen != 1)
        return std::nullopt;
    bool ok = false;
    const int z = atom.Number.trimmed().toInt(&ok);
    if (!ok || z < 1 || z > ElementCount)
        return std::nullopt;
    return z;
}

// A scalar's number, where it is one we can trust: given once, in `units`, finite, and
// above zero where the quantity is positive by nature.
std::optional<double> NumberOf(const TScalar& s, QLatin1String units, bool positive)
{
    if (s.Seen != 1)
        return std::nullopt;
    if (s.Units != units)
        return std::nullopt;
    // QString::toDouble reads the C locale's "1.5" whatever the process's locale.
    bool ok = false;
    const double v = s.Text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    if (positive && !(v > 0))
        return std::nullopt;
    return v;
}

// A scalar's value, where it is one we can trust for that property.
std::optional<double> ValueOf(const TScalar& s, const TPropertyInfo& info)
{
    return NumberOf(s, QLatin1String(info.FileUnits.data(), qsizetype(info.FileUnits.size())), info.Positive);
}

// A scalar's words, given once and with no unit, as the data set writes a name.
std::optional<std::string> WordOf(const TScalar& s)
{
    if (s.Seen != 1 || !s.Units.isEmpty())
        return std::nullopt;
    return s.Text.trimmed().toStdString();
}

std::optional<TBlock> BlockOf(const TScalar& s)
{
    const std::optional<std::string> word = WordOf(s);
    if (!word || word->size() != 1)
        return std::nullopt;
    return BlockOfLetter(word->front());
}

std::optional<TFamily> FamilyOf(const TScalar& s)
{
    const std::optional<std::string> word = WordOf(s);
    return word ? FamilyOfDataSetName(*word) : std::nullopt;
}
} // namespace

TElementData ReadElementData(const QString& path)
{
    TElementData data;
    const TDataFileBytes file = ReadDataFile(path);
    if (!file.Ok())
        return Failed(file.Fault);
    // Before the reader expands a single entity or adds a single default: a small file may
    // ask for gigabytes or hours.
    if (const TXmlPrescan cost = PrescanXml(file.Bytes); cost.Crossed != TDataFault::None)
        return Failed(cost.Crossed, path, cost.Line);
    QXmlStreamReader xml(file.Bytes);
    xml.setEntityExpansionLimit(TDataFileBounds::MaxEntityExpansion);
    if (xml.readNextStartElement() && xml.name() != QLatin1String("list"))
        return Failed(TDataFault::NotAList, path, xml.lineNumber(), QString(), xml.qualifiedName().toString());

    std::array<int, ElementCount> atoms{}; // how many atoms claim each atomic number
    std::array<TAtom, ElementCount> found;
    TWalk walk{xml};
    while (xml.readNextStartElement()) {
        const bool isAtom = xml.name() == QLatin1String("atom");
        TAtom atom;
        const bool read = isAtom ? ReadAtom(walk, atom) : walk.ReadElement(2);
        if (walk.Crossed != TDataFault::None)
            return Failed(walk.Crossed, path, xml.lineNumber());
        if (!read)
            break;
        if (!isAtom)
            continue;
        if (const std::optional<int> z = ElementNumber(atom)) {
            ++atoms[size_t(*z - 1)];
            found[size_t(*z - 1)] = std::move(atom);
        }
    }
    // The rest of the document, so that a fault after the list is found too.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        return Failed(TDataFault::Malformed, path, xml.lineNumber(), xml.errorString());

    for (int e = 0; e < ElementCount; ++e) {
        if (atoms[size_t(e)] != 1)
            continue;
        const TAtom& atom = found[size_t(e)];
        for (int p = 0; p < PropertyCount; ++p)
            if (!Properties[p].DictRef.empty())
                data.Values[size_t(p)][size_t(e)] = ValueOf(atom.Scalars[size_t(p)], Properties[p]);
        data.Boiling[size_t(e)] = NumberOf(atom.Boiling, BoilingUnits, true);
        data.Block[size_t(e)] = BlockOf(atom.Block);
        data.Family[size_t(e)] = FamilyOf(atom.Family);
    }
    return data;
}
