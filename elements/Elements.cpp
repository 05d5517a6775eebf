// The element table and NormalizeHeights.
#include "Elements.h"

#include <algorithm>

namespace {

struct ElementRow {
    std::string_view Symbol;
    std::string_view Name;
    double Column;
    double Row;
    double Boiling;
};

constexpr std::array<ElementRow, ElementCount> Table = {{
    {"H", "Hydrogène", 1, 1, 20.4},       {"He", "Hélium", 18, 1, 4.2},
    {"Li", "Lithium", 1, 2, 1620.0},      {"Be", "Béryllium", 2, 2, 2775.0},
    {"B", "Bore", 13, 2, 3931.0},         {"C", "Carbone", 14, 2, 5100.2},
    {"N", "Azote", 15, 2, 77.4},          {"O", "Oxygène", 16, 2, 90.2},
    {"F", "Fluor", 17, 2, 85.1},          {"Ne", "Néon", 18, 2, 27.1},
    {"Na", "Sodium", 1, 3, 1154.6},       {"Mg", "Magnésium", 2, 3, 1378.0},
    {"Al", "Aluminium", 13, 3, 2740.0},   {"Si", "Silicium", 14, 3, 2950.0},
    {"P", "Phosphore", 15, 3, 553.7},     {"S", "Soufre", 16, 3, 717.9},
    {"Cl", "Chlore", 17, 3, 239.2},       {"Ar", "Argon", 18, 3, 87.3},
    {"K", "Potassium", 1, 4, 1047.0},     {"Ca", "Calcium", 2, 4, 1767.0},
    {"Sc", "Scandium", 3, 4, 3020.0},     {"Ti", "Titane", 4, 4, 3560.0},
    {"V", "Vanadium", 5, 4, 3620.0},      {"Cr", "Chrome", 6, 4, 2950.0},
    {"Mn", "Manganèse", 7, 4, 2330.0},    {"Fe", "Fer", 8, 4, 3020.0},
    {"Co", "Cobalt", 9, 4, 3370.0},       {"Ni", "Nickel", 10, 4, 3190.0},
    {"Cu", "Cuivre", 11, 4, 2840.0},      {"Zn", "Zinc", 12, 4, 1180.0},
    {"Ga", "Gallium", 13, 4, 2676.0},     {"Ge", "Germanium", 14, 4, 3120.0},
    {"As", "Arsenic", 15, 4, 1090.2},     {"Se", "Sélénium", 16, 4, 958.0},
    {"Br", "Brome", 17, 4, 332.7},        {"Kr", "Krypton", 18, 4, 119.7},
    {"Rb", "Rubidium", 1, 5, 961.0},      {"Sr", "Strontium", 2, 5, 1657.0},
    {"Y", "Yttrium", 3, 5, 3540.0},       {"Zr", "Zirconium", 4, 5, 4470.0},
    {"Nb", "Niobium", 5, 5, 5030.0},      {"Mo", "Molybdène", 6, 5, 4920.0},
    {"Tc", "Technétium", 7, 5, 4840.0},   {"Ru", "Ruthénium", 8, 5, 4320.0},
    {"Rh", "Rhodium", 9, 5, 4030.0},      {"Pd", "Palladium", 10, 5, 3210.0},
    {"Ag", "Argent", 11, 5, 2485.0},      {"Cd", "Cadmium", 12, 5, 1038.0},
    {"In", "Indium", 13, 5, 2350.0},      {"Sn", "Étain", 14, 5, 2890.0},
    {"Sb", "Antimoine", 15, 5, 1910.0},   {"Te", "Tellure", 16, 5, 1263.0},
    {"I", "Iode", 17, 5, 458.4},          {"Xe", "Xénon", 18, 5, 165.0},
    {"Cs", "Césium", 1, 6, 978.0},        {"Ba", "Baryum", 2, 6, 1910.0},
    {"La", "Lanthane", 3, 6, 3690.0},     {"Ce", "Cérium", 3, 8, 3740.0},
    {"Pr", "Praséodyme", 4, 8, 3790.0},   {"Nd", "Néodyme", 5, 8, 3340.0},
    {"Pm", "Prométhium", 6, 8, 3485.0},   {"Sm", "Samarium", 7, 8, 2070.0},
    {"Eu", "Europium", 8, 8, 1870.0},     {"Gd", "Gadolinium", 9, 8, 3530.0},
    {"Tb", "Terbium", 10, 8, 3370.0},     {"Dy", "Dysprosium", 11, 8, 2835.0},
    {"Ho", "Holmium", 12, 8, 2970.0},     {"Er", "Erbium", 13, 8, 3170.0},
    {"Tm", "Thulium", 14, 8, 2220.0},     {"Yb", "Ytterbium", 15, 8, 1466.0},
    {"Lu", "Lutécium", 16, 8, 3670.0},    {"Hf", "Hafnium", 4, 6, 5470.0},
    {"Ta", "Tantale", 5, 6, 5700.0},      {"W", "Tungstène", 6, 6, 5930.0},
    {"Re", "Rhénium", 7, 6, 5900.0},      {"Os", "Osmium", 8, 6, 5300.0},
    {"Ir", "Iridium", 9, 6, 4403.0},      {"Pt", "Platine", 10, 6, 4100.0},
    {"Au", "Or", 11, 6, 3080.0},          {"Hg", "Mercure", 12, 6, 630.0},
    {"Tl", "Thallium", 13, 6, 1730.0},    {"Pb", "Plomb", 14, 6, 2015.0},
    {"Bi", "Bismuth", 15, 6, 1835.0},     {"Po", "Polonium", 16, 6, 1235.0},
    {"At", "Astate", 17, 6, 610.0},       {"Rn", "Radon", 18, 6, 211.0},
    {"Fr", "Francium", 1, 7, 950.2},      {"Ra", "Radium", 2, 7, 1413.0},
    {"Ac", "Actinium", 3, 7, 2743.0},     {"Th", "Thorium", 3, 9, 5120.0},
    {"Pa", "Protactinium", 4, 9, 4300.0}, {"U", "Uranium", 5, 9, 4020.0},
    {"Np", "Neptunium", 6, 9, 4175.0},    {"Pu", "Plutonium", 7, 9, 3500.0},
    {"Am", "Américium", 8, 9, 2870.0},    {"Cm", "Curium", 9, 9, 0.0},
    {"Bk", "Berkélium", 10, 9, 0.0},      {"Cf", "Californium", 11, 9, 0.0},
    {"Es", "Einsteinium", 12, 9, 0.0},    {"Fm", "Fermium", 13, 9, 0.0},
    {"Md", "Mendélévium", 14, 9, 0.0},    {"No", "Nobélium", 15, 9, 0.0},
    {"Lr", "Lawrencium", 16, 9, 0.0},
}};

template <typename T, typename Field>
constexpr std::array<T, ElementCount> Column(Field field)
{
    std::array<T, ElementCount> out{};
    for (int i = 0; i < ElementCount; ++i)
        out[i] = Table[i].*field;
    return out;
}

} // namespace

const std::array<std::string_view, ElementCount> ElementSymbols = Column<std::string_view>(&ElementRow::Symbol);
const std::array<std::string_view, ElementCount> ElementNames = Column<std::string_view>(&ElementRow::Name);
const std::array<double, ElementCount> ElementColumns = Column<double>(&ElementRow::Column);
const std::array<double, ElementCount> ElementRows = Column<double>(&ElementRow::Row);
const std::array<double, ElementCount> BoilingPoints = Column<double>(&ElementRow::Boiling);
std::array<double, ElementCount> ElementHeights{};

namespace {
struct TRange {
    double Minimum;
    double Maximum;
};

// The lowest and highest boiling temperature of the table, the zeros included.
TRange BoilingRange()
{
    const auto [minimum, maximum] = std::ranges::minmax(BoilingPoints);
    return {minimum, maximum};
}
} // namespace

double ScaleFraction(double value, double low, double high) { return (value - low) / (high - low); }

double HeightOnScale(double value, double low, double high) { return ScaleFraction(value, low, high) * 100 + 1; }

void NormalizeHeights()
{
    const TRange range = BoilingRange();
    for (int i = 0; i < ElementCount; ++i)
        ElementHeights[i] = HeightOnScale(BoilingPoints[i], range.Minimum, range.Maximum);
}

double NormalizedHeight(double kelvin)
{
    const TRange range = BoilingRange();
    return HeightOnScale(kelvin, range.Minimum, range.Maximum);
}

double HighestBoilingPoint() { return BoilingRange().Maximum; }
