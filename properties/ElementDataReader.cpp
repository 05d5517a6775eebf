// The element data set read with QXmlStreamReader.
#include "properties/ElementDataReader.h"

#include "properties/DataFile.h"
#include "properties/XmlPrescan.h"

#include <QXmlStreamReader>

#include <cmath>
#include <optional>

namespace {
const QString AtomicNumber = QStringLiteral("bo:atomicNumber");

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
            if (dictRef == AtomicNumber) {
                ++atom.NumberSeen;
                text = &atom.Number;
            } else if (const std::optional<int> p = PropertyIndexOf(dictRef)) {
                TScalar& s = atom.Scalars[size_t(*p)];
                ++s.Seen;
                s.Units = attributes.value(QLatin1String("units")).toString();
                text = &s.Text;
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

// A scalar's value, where it is one we can trust for that property.
std::optional<double> ValueOf(const TScalar& s, const TPropertyInfo& info)
{
    if (s.Seen != 1)
        return std::nullopt;
    if (s.Units != QLatin1String(info.FileUnits.data(), qsizetype(info.FileUnits.size())))
        return std::nullopt;
    // QString::toDouble reads the C locale's "1.5" whatever the process's locale.
    bool ok = false;
    const double v = s.Text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    if (info.Positive && !(v > 0))
        return std::nullopt;
    return v;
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
        for (int p = 0; p < PropertyCount; ++p)
            if (!Properties[p].DictRef.empty())
                data.Values[size_t(p)][size_t(e)] = ValueOf(found[size_t(e)].Scalars[size_t(p)], Properties[p]);
    }
    return data;
}
