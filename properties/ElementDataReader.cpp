// The element data set read with QXmlStreamReader.
#include "properties/ElementDataReader.h"

#include "properties/DataFile.h"
#include "properties/EntityText.h"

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

// The text of the element just started, up to its end tag, its child elements passed
// over; none as soon as it is longer than a value may be, before the rest is read.
std::optional<QString> ReadValue(QXmlStreamReader& xml)
{
    QString text;
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            if (depth == 0) {
                if (text.size() + xml.text().size() > TDataFileBounds::MaxValueLength)
                    return std::nullopt;
                text += xml.text();
            }
            break;
        case QXmlStreamReader::StartElement: ++depth; break;
        case QXmlStreamReader::EndElement:
            if (depth-- == 0)
                return text;
            break;
        default: break;
        }
    }
    return text; // the reader's error, which the caller finds
}

// The children of an <atom>, up to its end tag; its labels and arrays are not ours. False
// at a value longer than a value may be.
bool ReadAtom(QXmlStreamReader& xml, TAtom& atom)
{
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("scalar")) {
            xml.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringView dictRef = attributes.value(QLatin1String("dictRef"));
        const QString units = attributes.value(QLatin1String("units")).toString();
        QString* text = nullptr;
        if (dictRef == AtomicNumber) {
            ++atom.NumberSeen;
            text = &atom.Number;
        } else if (const std::optional<int> p = PropertyIndexOf(dictRef)) {
            TScalar& s = atom.Scalars[size_t(*p)];
            ++s.Seen;
            s.Units = units;
            text = &s.Text;
        } else {
            xml.skipCurrentElement();
            continue;
        }
        std::optional<QString> value = ReadValue(xml);
        if (!value)
            return false;
        *text = std::move(*value);
    }
    return true;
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
    // Before the reader expands a single entity: a small file may ask for gigabytes.
    const TEntityTextCount entities =
        CountEntityText(file.Bytes, TDataFileBounds::MaxEntityText, TDataFileBounds::MaxEntityExpansion);
    if (entities.Exceeded)
        return Failed(TDataFault::TooMuchEntityText, path, entities.Line);
    QXmlStreamReader xml(file.Bytes);
    xml.setEntityExpansionLimit(TDataFileBounds::MaxEntityExpansion);
    if (xml.readNextStartElement() && xml.name() != QLatin1String("list"))
        return Failed(TDataFault::NotAList, path, xml.lineNumber(), QString(), xml.qualifiedName().toString());

    std::array<int, ElementCount> atoms{}; // how many atoms claim each atomic number
    std::array<TAtom, ElementCount> found;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("atom")) {
            xml.skipCurrentElement();
            continue;
        }
        TAtom atom;
        if (!ReadAtom(xml, atom))
            return Failed(TDataFault::ValueTooLong, path, xml.lineNumber());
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
