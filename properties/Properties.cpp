// The property table and the values read for it.
#include "properties/Properties.h"

#include "properties/ElementDataReader.h"

#include <QFileInfo>
#include <QStringList>

#include <utility>

const std::array<TPropertyInfo, PropertyCount> Properties = {{
    {TProperty::Boiling, "boiling", "Température d'ébullition", "K", "", "", THeightScale::FromZero, true, "",
     TValueKind::Kelvin},
    {TProperty::Melting, "melting", "Température de fusion", "K", "bo:meltingpoint", "siUnits:kelvin",
     THeightScale::FromZero, true, "", TValueKind::Kelvin},
    {TProperty::Mass, "mass", "Masse atomique", "u", "bo:mass", "units:atmass", THeightScale::FromZero, true, ""},
    {TProperty::Ionization, "ionization", "Énergie de première ionisation", "eV", "bo:ionization", "units:ev",
     THeightScale::FromZero, true, ""},
    {TProperty::Electronegativity, "electronegativity", "Électronégativité", "Pauling", "bo:electronegativityPauling",
     "boUnits:paulingScaleUnit", THeightScale::FromZero, true, "", TValueKind::Number, true},
    // Some elements release energy on taking an electron, some take it: values of
    // either sign, on the span of the values. The data set writes 0 for the elements that
    // form no stable anion (the noble gases, Be, Mg, Mn, Zn, Cd, Hf, Hg): a value, said
    // so. It writes 0.5 for every lanthanide Ce to Lu, one round figure for fourteen
    // elements, none with the uncertainty its measurements carry: a placeholder. No
    // measured affinity in it is exactly 0.5; they come with their digits (K's 0.501459,
    // Rb's 0.485916), so the exact figure tells the placeholder apart.
    {TProperty::Affinity, "affinity", "Affinité électronique", "eV", "bo:electronAffinity", "units:ev",
     THeightScale::Span, false, "", TValueKind::Number, false, "", "anion instable", 0.5},
    // The data set gives 2 Å to the 24 elements it has no radius for (Co, Ni, Cu, Rh, Os,
    // Ir, and Po to Lr but Th and U); none of its measured radii is exactly 2 (they run
    // from 1.2 to 3.0, the nearest being Kr's 2.02 and 2.05).
    {TProperty::RadiusVdw, "radius-vdw", "Rayon de van der Waals", "Å", "bo:radiusVDW", "units:ang",
     THeightScale::FromZero, true, "", TValueKind::Number, false, "", "", 2.0},
    {TProperty::RadiusCovalent, "radius-covalent", "Rayon covalent", "Å", "bo:radiusCovalent", "units:ang",
     THeightScale::FromZero, true, ""},
    // The years span three centuries, far from year 0, which the data set uses for the
    // elements known since antiquity.
    {TProperty::Discovery, "discovery", "Année de découverte", "", "bo:discoveryDate", "", THeightScale::Span, false,
     "connu depuis l'Antiquité", TValueKind::Year, false, "Antiquité"},
}};

const TPropertyInfo& PropertyInfo(TProperty property) { return Properties[size_t(property)]; }

std::optional<TProperty> FindProperty(QStringView name)
{
    for (const TPropertyInfo& info : Properties)
        if (name == QLatin1String(info.Name.data(), qsizetype(info.Name.size())))
            return info.Id;
    return std::nullopt;
}

QString PropertyNames()
{
    QStringList names;
    for (const TPropertyInfo& info : Properties)
        names << QString::fromLatin1(info.Name);
    return names.join(QStringLiteral(", "));
}

namespace {
// The values of a property read from the file, with their heights. A value that stands
// for a text (ZeroText) has no place on the scale of the others and takes the lowest
// height; the data set's placeholder is no value. `source` names the file.
TElementValues FromFile(const TPropertyInfo& info, const TValueArray& values, const std::string& source)
{
    TElementValues v;
    v.Name = std::string(info.FrenchName);
    v.Unit = info.PureNumber ? std::string() : std::string(info.Unit);
    v.UnitName = info.PureNumber ? std::string(info.Unit) : std::string();
    v.Kind = info.Kind;
    if (info.Id == TProperty::Melting)
        v.StateChange = TStateChange::Melting;
    v.Scale = info.Scale;
    // A number that is not positive by nature may be of either sign (a year is no such
    // number).
    v.Signed = !info.Positive && info.Kind == TValueKind::Number;
    v.ZeroText = std::string(info.ZeroText);
    v.ZeroLabel = std::string(info.ZeroLabel);
    v.ZeroNote = std::string(info.ZeroNote);
    v.Values = values;
    if (info.Placeholder)
        for (size_t i = 0; i < v.Values.size(); ++i)
            if (v.Values[i] == *info.Placeholder) {
                v.Values[i].reset();
                v.Unmeasured[i] = true;
            }
    v.Source = source;
    v.Heights = ScaleHeights(v);
    return v;
}

// How a picture names the file: Debian's data set by its name, another file by its own
// (not its folder, which is the user's affair).
std::string SourceName(const QString& path)
{
    const QFileInfo file(path);
    if (file.absoluteFilePath() == QString::fromUtf8(DefaultElementDataPath))
        return "Blue Obelisk Data Repository";
    return file.fileName().toStdString();
}
} // namespace

TPropertyValues::TPropertyValues(QString path) : FPath(std::move(path))
{
    FValues[size_t(TProperty::Boiling)] = BoilingValues();
}

bool TPropertyValues::Load()
{
    if (!FLoaded)
        Take(ReadElementData(FPath));
    return FFault.Kind == TDataFault::None;
}

void TPropertyValues::Take(const TElementData& data)
{
    if (FLoaded)
        return;
    FLoaded = true;
    FFault = data.Fault;
    if (!data.Ok())
        return;
    for (const TPropertyInfo& info : Properties)
        if (info.Id != TProperty::Boiling)
            FValues[size_t(info.Id)] = FromFile(info, data.Values[size_t(info.Id)], SourceName(FPath));
    FFacts.Melting = FValues[size_t(TProperty::Melting)].Values;
    FFacts.Boiling = data.Boiling;
    FFacts.Discovery = FValues[size_t(TProperty::Discovery)].Values;
    FFacts.Block = data.Block;
    FFacts.Family = data.Family;
}

const TElementValues* TPropertyValues::Values(TProperty property)
{
    if (property != TProperty::Boiling && !Load())
        return nullptr;
    return &FValues[size_t(property)];
}

const TElementFacts* TPropertyValues::Facts() { return Load() ? &FFacts : nullptr; }
