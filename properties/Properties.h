#pragma once
// The properties a chart can show: boiling from the built-in table, the others from the
// Blue Obelisk data set (Debian's bodr), read once, the first time one of them is wanted.

#include "elements/ElementFacts.h"
#include "elements/ElementValues.h"
#include "properties/DataFile.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <string_view>

struct TElementData;

enum class TProperty {
    Boiling,
    Melting,
    Mass,
    Ionization,
    Electronegativity,
    Affinity,
    RadiusVdw,
    RadiusCovalent,
    Discovery,
};
inline constexpr int PropertyCount = 9;

// What a property is and where its values come from.
struct TPropertyInfo {
    TProperty Id;
    std::string_view Name;       // ASCII, as the command line takes it ("radius-vdw")
    std::string_view FrenchName; // UTF-8, as a person reads it ("Rayon de van der Waals")
    std::string_view Unit;       // UTF-8, written after a value ("Å"); empty for a year
    std::string_view DictRef;    // the data set's name of the value; empty for boiling
    std::string_view FileUnits;  // the data set's unit of the value; empty where it gives none
    THeightScale Scale;
    // A quantity that is positive by nature (a temperature in kelvin, a mass, an energy
    // to remove an electron, a radius): zero or less in the data set is not a value.
    bool Positive;
    // Where not empty, a value of 0 in the data set stands for this text rather than for
    // a number, and for the lowest height ("connu depuis l'Antiquité").
    std::string_view ZeroText;
    TValueKind Kind = TValueKind::Number;
    // The unit names the scale of a pure number (Pauling's): listed with the property,
    // not written after its values ("Électronégativité : 2,36").
    bool PureNumber = false;
    // The short name of the value ZeroText stands for, in a legend and on a scale
    // ("Antiquité").
    std::string_view ZeroLabel = {};
    // Where not empty, a value of 0 is a value, and this text says what it means
    // ("anion instable").
    std::string_view ZeroNote = {};
    // The value the data set gives where it has no measurement: an element with exactly
    // this value has none.
    std::optional<double> Placeholder = std::nullopt;
};

// The properties in the order a list or a menu shows them, boiling first.
extern const std::array<TPropertyInfo, PropertyCount> Properties;

const TPropertyInfo& PropertyInfo(TProperty property);
// The property of that ASCII name, exactly as written ("melting"), or none.
std::optional<TProperty> FindProperty(QStringView name);
// The ASCII names, comma-separated, for a message that lists them.
QString PropertyNames();

// Where Debian's bodr package puts the data set.
inline constexpr std::string_view DefaultElementDataPath = "/usr/share/bodr/elements.xml";

// The values of every property for the 103 elements. Boiling comes from the built-in
// table and never touches the file; the first request for any other property reads the
// whole file once, and later requests answer from what that reading gave, a failure
// included.
class TPropertyValues {
public:
    explicit TPropertyValues(QString path = QString::fromUtf8(DefaultElementDataPath));

    const QString& Path() const { return FPath; }
    // Reads the file unless it was read already; false when it could not be read, with
    // the reason in Error().
    bool Load();
    // Whether the file was read already (or found unreadable).
    bool Loaded() const { return FLoaded; }
    // A reading of the file made elsewhere (on another thread) taken as Load's own; nothing
    // once the file was read.
    void Take(const TElementData& data);
    // What went wrong with the file: its path and the system's reason, or its path and
    // the line of the fault. Empty while nothing went wrong, or before the first reading.
    QString Error() const { return FFault.English(); }
    // The same fault in its parts, to be worded in the window's language.
    const TDataFault& Fault() const { return FFault; }
    // The values of the property, or nullptr when the file they come from cannot be read.
    // They describe themselves (name, unit, kind of number, scale), so that a chart
    // shows the property with TGraph3D::SetElementValues(*values) alone.
    const TElementValues* Values(TProperty property);
    // What the teaching tools read of each element (melting and boiling points, year of
    // discovery, block, family), from the file, or nullptr when it cannot be read.
    const TElementFacts* Facts();

private:
    QString FPath;
    bool FLoaded = false;
    TDataFault FFault;
    std::array<TElementValues, PropertyCount> FValues;
    TElementFacts FFacts;
};

