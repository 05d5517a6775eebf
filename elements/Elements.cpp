// The element table and NormalizeHeights.
#include "Elements.h"

#include "elements/Text.h"

#include <algorithm>

namespace {

// Holds the element table and turns its boiling temperatures into bar heights. Each row is written
// once here, then Column splits the table into the parallel arrays that other code reads, so one
// index means the same element in all of them. BoilingRange finds the ends of the temperatures,
// and HeightOnScale maps a value between two ends onto 1 to 101. NormalizeHeights applies that to
// the whole table and stores the result in ElementHeights, the one array here that changes; it
// holds zeros until that call.
struct ElementRow {
    std::string_view Symbol;
    std::string_view Name;
    // In rows 1 to 7 this is the group. In rows 8 and 9 it is only a place in the drawing, running
    // from 3 to 16, so Lu at 16 is not in group 16.
    double Column;
    // The period for 1 to 7; 8 holds Ce to Lu and 9 holds Th to Lr. ElementPeriod compares with 8
    // and 9 exactly, so these must stay whole numbers.
    double Row;
    // In kelvin; 0 where there is no value, as from Cm to Lr.
    double Boiling;
};

// The order is by atomic number, and an element's index is that number minus one: H is 0, Fe (26)
// is 25. Moving a row would shift the element in each array made from the table and break the
// match with values indexed elsewhere the same way. A row left out would not stop the build: the
// last entry would be filled with empty texts and zeros.
constexpr std::array<ElementRow, ElementCount> Table = {{
    {"H", G3D_TEXT("Elements", "Hydrogène"), 1, 1, 20.4},
    {"He", G3D_TEXT("Elements", "Hélium"), 18, 1, 4.2},
    {"Li", G3D_TEXT("Elements", "Lithium"), 1, 2, 1620.0},
    {"Be", G3D_TEXT("Elements", "Béryllium"), 2, 2, 2775.0},
    {"B", G3D_TEXT("Elements", "Bore"), 13, 2, 3931.0},
    {"C", G3D_TEXT("Elements", "Carbone"), 14, 2, 5100.2},
    {"N", G3D_TEXT("Elements", "Azote"), 15, 2, 77.4},
    {"O", G3D_TEXT("Elements", "Oxygène"), 16, 2, 90.2},
    {"F", G3D_TEXT("Elements", "Fluor"), 17, 2, 85.1},
    {"Ne", G3D_TEXT("Elements", "Néon"), 18, 2, 27.1},
    {"Na", G3D_TEXT("Elements", "Sodium"), 1, 3, 1154.6},
    {"Mg", G3D_TEXT("Elements", "Magnésium"), 2, 3, 1378.0},
    {"Al", G3D_TEXT("Elements", "Aluminium"), 13, 3, 2740.0},
    {"Si", G3D_TEXT("Elements", "Silicium"), 14, 3, 2950.0},
    {"P", G3D_TEXT("Elements", "Phosphore"), 15, 3, 553.7},
    {"S", G3D_TEXT("Elements", "Soufre"), 16, 3, 717.9},
    {"Cl", G3D_TEXT("Elements", "Chlore"), 17, 3, 239.2},
    {"Ar", G3D_TEXT("Elements", "Argon"), 18, 3, 87.3},
    {"K", G3D_TEXT("Elements", "Potassium"), 1, 4, 1047.0},
    {"Ca", G3D_TEXT("Elements", "Calcium"), 2, 4, 1767.0},
    {"Sc", G3D_TEXT("Elements", "Scandium"), 3, 4, 3020.0},
    {"Ti", G3D_TEXT("Elements", "Titane"), 4, 4, 3560.0},
    {"V", G3D_TEXT("Elements", "Vanadium"), 5, 4, 3620.0},
    {"Cr", G3D_TEXT("Elements", "Chrome"), 6, 4, 2950.0},
    {"Mn", G3D_TEXT("Elements", "Manganèse"), 7, 4, 2330.0},
    {"Fe", G3D_TEXT("Elements", "Fer"), 8, 4, 3020.0},
    {"Co", G3D_TEXT("Elements", "Cobalt"), 9, 4, 3370.0},
    {"Ni", G3D_TEXT("Elements", "Nickel"), 10, 4, 3190.0},
    {"Cu", G3D_TEXT("Elements", "Cuivre"), 11, 4, 2840.0},
    {"Zn", G3D_TEXT("Elements", "Zinc"), 12, 4, 1180.0},
    {"Ga", G3D_TEXT("Elements", "Gallium"), 13, 4, 2676.0},
    {"Ge", G3D_TEXT("Elements", "Germanium"), 14, 4, 3120.0},
    {"As", G3D_TEXT("Elements", "Arsenic"), 15, 4, 1090.2},
    {"Se", G3D_TEXT("Elements", "Sélénium"), 16, 4, 958.0},
    {"Br", G3D_TEXT("Elements", "Brome"), 17, 4, 332.7},
    {"Kr", G3D_TEXT("Elements", "Krypton"), 18, 4, 119.7},
    {"Rb", G3D_TEXT("Elements", "Rubidium"), 1, 5, 961.0},
    {"Sr", G3D_TEXT("Elements", "Strontium"), 2, 5, 1657.0},
    {"Y", G3D_TEXT("Elements", "Yttrium"), 3, 5, 3540.0},
    {"Zr", G3D_TEXT("Elements", "Zirconium"), 4, 5, 4470.0},
    {"Nb", G3D_TEXT("Elements", "Niobium"), 5, 5, 5030.0},
    {"Mo", G3D_TEXT("Elements", "Molybdène"), 6, 5, 4920.0},
    {"Tc", G3D_TEXT("Elements", "Technétium"), 7, 5, 4840.0},
    {"Ru", G3D_TEXT("Elements", "Ruthénium"), 8, 5, 4320.0},
    {"Rh", G3D_TEXT("Elements", "Rhodium"), 9, 5, 4030.0},
    {"Pd", G3D_TEXT("Elements", "Palladium"), 10, 5, 3210.0},
    {"Ag", G3D_TEXT("Elements", "Argent"), 11, 5, 2485.0},
    {"Cd", G3D_TEXT("Elements", "Cadmium"), 12, 5, 1038.0},
    {"In", G3D_TEXT("Elements", "Indium"), 13, 5, 2350.0},
    {"Sn", G3D_TEXT("Elements", "Étain"), 14, 5, 2890.0},
    {"Sb", G3D_TEXT("Elements", "Antimoine"), 15, 5, 1910.0},
    {"Te", G3D_TEXT("Elements", "Tellure"), 16, 5, 1263.0},
    {"I", G3D_TEXT("Elements", "Iode"), 17, 5, 458.4},
    {"Xe", G3D_TEXT("Elements", "Xénon"), 18, 5, 165.0},
    {"Cs", G3D_TEXT("Elements", "Césium"), 1, 6, 978.0},
    {"Ba", G3D_TEXT("Elements", "Baryum"), 2, 6, 1910.0},
    {"La", G3D_TEXT("Elements", "Lanthane"), 3, 6, 3690.0},
    {"Ce", G3D_TEXT("Elements", "Cérium"), 3, 8, 3740.0},
    {"Pr", G3D_TEXT("Elements", "Praséodyme"), 4, 8, 3790.0},
    {"Nd", G3D_TEXT("Elements", "Néodyme"), 5, 8, 3340.0},
    {"Pm", G3D_TEXT("Elements", "Prométhium"), 6, 8, 3485.0},
    {"Sm", G3D_TEXT("Elements", "Samarium"), 7, 8, 2070.0},
    {"Eu", G3D_TEXT("Elements", "Europium"), 8, 8, 1870.0},
    {"Gd", G3D_TEXT("Elements", "Gadolinium"), 9, 8, 3530.0},
    {"Tb", G3D_TEXT("Elements", "Terbium"), 10, 8, 3370.0},
    {"Dy", G3D_TEXT("Elements", "Dysprosium"), 11, 8, 2835.0},
    {"Ho", G3D_TEXT("Elements", "Holmium"), 12, 8, 2970.0},
    {"Er", G3D_TEXT("Elements", "Erbium"), 13, 8, 3170.0},
    {"Tm", G3D_TEXT("Elements", "Thulium"), 14, 8, 2220.0},
    {"Yb", G3D_TEXT("Elements", "Ytterbium"), 15, 8, 1466.0},
    {"Lu", G3D_TEXT("Elements", "Lutécium"), 16, 8, 3670.0},
    {"Hf", G3D_TEXT("Elements", "Hafnium"), 4, 6, 5470.0},
    {"Ta", G3D_TEXT("Elements", "Tantale"), 5, 6, 5700.0},
    {"W", G3D_TEXT("Elements", "Tungstène"), 6, 6, 5930.0},
    {"Re", G3D_TEXT("Elements", "Rhénium"), 7, 6, 5900.0},
    {"Os", G3D_TEXT("Elements", "Osmium"), 8, 6, 5300.0},
    {"Ir", G3D_TEXT("Elements", "Iridium"), 9, 6, 4403.0},
    {"Pt", G3D_TEXT("Elements", "Platine"), 10, 6, 4100.0},
    {"Au", G3D_TEXT("Elements", "Or"), 11, 6, 3080.0},
    {"Hg", G3D_TEXT("Elements", "Mercure"), 12, 6, 630.0},
    {"Tl", G3D_TEXT("Elements", "Thallium"), 13, 6, 1730.0},
    {"Pb", G3D_TEXT("Elements", "Plomb"), 14, 6, 2015.0},
    {"Bi", G3D_TEXT("Elements", "Bismuth"), 15, 6, 1835.0},
    {"Po", G3D_TEXT("Elements", "Polonium"), 16, 6, 1235.0},
    {"At", G3D_TEXT("Elements", "Astate"), 17, 6, 610.0},
    {"Rn", G3D_TEXT("Elements", "Radon"), 18, 6, 211.0},
    {"Fr", G3D_TEXT("Elements", "Francium"), 1, 7, 950.2},
    {"Ra", G3D_TEXT("Elements", "Radium"), 2, 7, 1413.0},
    {"Ac", G3D_TEXT("Elements", "Actinium"), 3, 7, 2743.0},
    {"Th", G3D_TEXT("Elements", "Thorium"), 3, 9, 5120.0},
    {"Pa", G3D_TEXT("Elements", "Protactinium"), 4, 9, 4300.0},
    {"U", G3D_TEXT("Elements", "Uranium"), 5, 9, 4020.0},
    {"Np", G3D_TEXT("Elements", "Neptunium"), 6, 9, 4175.0},
    {"Pu", G3D_TEXT("Elements", "Plutonium"), 7, 9, 3500.0},
    {"Am", G3D_TEXT("Elements", "Américium"), 8, 9, 2870.0},
    {"Cm", G3D_TEXT("Elements", "Curium"), 9, 9, 0.0},
    {"Bk", G3D_TEXT("Elements", "Berkélium"), 10, 9, 0.0},
    {"Cf", G3D_TEXT("Elements", "Californium"), 11, 9, 0.0},
    {"Es", G3D_TEXT("Elements", "Einsteinium"), 12, 9, 0.0},
    {"Fm", G3D_TEXT("Elements", "Fermium"), 13, 9, 0.0},
    {"Md", G3D_TEXT("Elements", "Mendélévium"), 14, 9, 0.0},
    {"No", G3D_TEXT("Elements", "Nobélium"), 15, 9, 0.0},
    {"Lr", G3D_TEXT("Elements", "Lawrencium"), 16, 9, 0.0},
}};

// Picks one field from each row through a pointer to member, so that the arrays below share the
// table's order without a loop for each. T is given by the caller and must be a type the field
// converts to.
template <typename T, typename Field>
constexpr std::array<T, ElementCount> Column(Field field)
{
    std::array<T, ElementCount> out{};
    for (int i = 0; i < ElementCount; ++i)
        out[i] = Table[i].*field;
    return out;
}

} // namespace

// Copying a string_view copies a pointer and a length, not the characters, so these names refer to
// the same text as the table.
const std::array<std::string_view, ElementCount> ElementSymbols = Column<std::string_view>(&ElementRow::Symbol);
const std::array<std::string_view, ElementCount> ElementNames = Column<std::string_view>(&ElementRow::Name);
const std::array<double, ElementCount> ElementColumns = Column<double>(&ElementRow::Column);
const std::array<double, ElementCount> ElementRows = Column<double>(&ElementRow::Row);
// Keeps the table's zeros. Code that wants only known temperatures has to test for them, as
// MakeBoilingValues does, while BoilingRange counts them in.
const std::array<double, ElementCount> BoilingPoints = Column<double>(&ElementRow::Boiling);
// Not const, unlike its neighbours: NormalizeHeights writes it. Reading it earlier gives heights
// of 0, below the scale's lowest height of 1.
std::array<double, ElementCount> ElementHeights{};

namespace {
struct TRange {
    double Minimum;
    double Maximum;
};

// The lowest and highest boiling temperature of the table, the zeros included.
TRange BoilingRange()
{
    // Both ends come from one pass over the array. With the present table they are 0, from the
    // elements without a value, and 5930, from W. If each element had a temperature, the minimum
    // would rise above 0 and bar heights would no longer be in proportion to kelvin.
    const auto [minimum, maximum] = std::ranges::minmax(BoilingPoints);
    return {minimum, maximum};
}
} // namespace

// Gives 0 at low and 1 at high. The ends must differ, since equal ones divide by zero;
// ScaleHeights checks this before it calls HeightOnScale. Nothing is clamped, so a value outside
// the ends gives a fraction below 0 or above 1.
double ScaleFraction(double value, double low, double high) { return (value - low) / (high - low); }

// The added 1 leaves the lowest value a bar of height 1 rather than a flat one. Between 0 and
// 5930, a value of 2965 gives 0.5 * 100 + 1 = 51.
double HeightOnScale(double value, double low, double high) { return ScaleFraction(value, low, high) * 100 + 1; }

// Overwrites all the heights from BoilingPoints, which never changes, so calling it again gives
// the same result.
void NormalizeHeights()
{
    // Taken once before the loop, as each call to BoilingRange scans the whole table.
    const TRange range = BoilingRange();
    for (int i = 0; i < ElementCount; ++i)
        ElementHeights[i] = HeightOnScale(BoilingPoints[i], range.Minimum, range.Maximum);
}

// Places any temperature on the same scale as the bars, without reading ElementHeights, so it
// works before NormalizeHeights has run. A temperature above the table's highest goes past 101:
// 11860 K gives 201.
double NormalizedHeight(double kelvin)
{
    const TRange range = BoilingRange();
    return HeightOnScale(kelvin, range.Minimum, range.Maximum);
}

// Scans the table on each call; a caller that needs it in a loop can keep the result, since the
// temperatures are constant.
double HighestBoilingPoint() { return BoilingRange().Maximum; }
