// The property table and the values read for it.
#include "properties/Properties.h"

#include "properties/ElementDataReader.h"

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
    // either sign, on the span of the values.
    {TProperty::Affinity, "affinity", "Affinité électronique", "eV", "bo:electronAffinity", "units:ev",
     THeightScale::Span, false, ""},
    {TProperty::RadiusVdw, "radius-vdw", "Rayon de van der Waals", "Å", "bo:radiusVDW", "units:ang",
     THeightScale::FromZero, true, ""},
    {TProperty::RadiusCovalent, "radius-covalent", "Rayon covalent", "Å", "bo:radiusCovalent", "units:ang",
     THeightScale::FromZero, true, ""},
    // The years span three centuries, far from year 0, which the data set uses for the
    // elements known since antiquity.
    {TProperty::Discovery, "discovery", "Année de découverte", "", "bo:discoveryDate", "", THeightScale::Span, false,
     "connu depuis l'Antiquité", TValueKind::Year},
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
// height.
TElementValues FromFile(const TPropertyInfo& info, const TValueArray& values)
{
    TElementValues v;
    v.Name = std::string(info.FrenchName);
    v.Unit = info.PureNumber ? std::string() : std::string(info.Unit);
    v.Kind = info.Kind;
    v.Scale = info.Scale;
    v.ZeroText = std::string(info.ZeroText);
    v.Values = values;
    v.Heights = ScaleHeights(v);
    return v;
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
    if (data.Ok())
        for (const TPropertyInfo& info : Properties)
            if (info.Id != TProperty::Boiling)
                FValues[size_t(info.Id)] = FromFile(info, data.Values[size_t(info.Id)]);
}

const TElementValues* TPropertyValues::Values(TProperty property)
{
    if (property != TProperty::Boiling && !Load())
        return nullptr;
    return &FValues[size_t(property)];
}
