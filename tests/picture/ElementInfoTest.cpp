// The texts that name an element: French numbers, the tooltip of any property and the
// name a screen reader reads, in French and in English.
#include "picture/ElementInfo.h"

#include "language/Numbers.h"
#include "tests/support/LanguageScope.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(ElementInfo, FrenchNumbersAndTooltips)
{
    // French groups thousands with a narrow no-break space, U+202F.
    struct Case {
        double value;
        int decimals;
        const char* text;
    } numbers[] = {{5930, 0, "5\u202F930"},          {5656.85, 2, "5\u202F656,85"}, {20.4, 1, "20,4"},
                   {-252.75, 2, "-252,75"},          {1234567.5, 1, "1\u202F234\u202F567,5"},
                   {-1000.5, 1, "-1\u202F000,5"},    {999, 0, "999"},                {999.996, 2, "1\u202F000,00"},
                   {-0.001, 2, "0,00"},              {0, 0, "0"}};
    for (const Case& c : numbers)
        EXPECT_EQ(NumberText(c.value, c.decimals).toStdString(), c.text);

    EXPECT_EQ(ElementTooltip(73).toStdString(),
              "Tungstène (W), numéro atomique 74\nTempérature d'ébullition : 5\u202F930 K (5\u202F656,85 °C)");
    EXPECT_EQ(ElementTooltip(0).toStdString(),
              "Hydrogène (H), numéro atomique 1\nTempérature d'ébullition : 20,4 K (-252,75 °C)");
    EXPECT_EQ(ElementTooltip(95).toStdString(), "Curium (Cm), numéro atomique 96\nTempérature d'ébullition inconnue");
    EXPECT_TRUE(ElementTooltip(-1).isEmpty());
    EXPECT_TRUE(ElementTooltip(103).isEmpty());

    TLanguageScope english(QStringLiteral("en"));
    EXPECT_EQ(ElementTooltip(73).toStdString(), "Tungsten (W), atomic number 74\nBoiling point: 5,930 K (5,656.85 °C)");
    EXPECT_EQ(ElementTooltip(95).toStdString(), "Curium (Cm), atomic number 96\nBoiling point unknown");
    EXPECT_EQ(ElementSpokenName(0).toStdString(), "Hydrogen (H), atomic number 1, 20.4 K (\u2212252.75 °C)");
    EXPECT_EQ(ElementSpokenName(95).toStdString(), "Curium (Cm), atomic number 96, temperature unknown");
}

// Any property's value, named, in French, with its unit; a temperature in degrees
// Celsius too; a year as a year; a value that stands for a text gives the text, a value
// with a note the note; the data set's placeholder says it is no measurement.
TEST(ElementInfo, TooltipsOfAnyProperty)
{
    const auto values = [](const char* name, const char* unit, TValueKind kind, std::optional<double> value) {
        TElementValues v;
        v.Name = name;
        v.Unit = unit;
        v.Kind = kind;
        v.Values[8] = value; // fluorine
        return v;
    };
    TElementValues discovery = values("Année de découverte", "", TValueKind::Year, 0);
    discovery.ZeroText = "connu depuis l'Antiquité";
    TElementValues noAnion = values("Affinité électronique", "eV", TValueKind::Number, 0);
    noAnion.ZeroNote = "anion instable";
    TElementValues placeholder = values("Rayon de van der Waals", "Å", TValueKind::Number, std::nullopt);
    placeholder.Unmeasured[8] = true;
    const struct {
        TElementValues Values;
        const char* Line;    // the second line of fluorine's tooltip
        const char* English; // the same in English
    } cases[] = {
        {values("Électronégativité", "", TValueKind::Number, 3.98), "Électronégativité : 3,98",
         "Electronegativity: 3.98"},
        {values("Température de fusion", "K", TValueKind::Kelvin, 3695),
         "Température de fusion : 3\u202F695 K (3\u202F421,85 °C)", "Melting point: 3,695 K (3,421.85 °C)"},
        {values("Température de fusion", "K", TValueKind::Kelvin, 14.01),
         "Température de fusion : 14,01 K (-259,14 °C)", "Melting point: 14.01 K (-259.14 °C)"},
        {values("Masse atomique", "u", TValueKind::Number, 18.9984032), "Masse atomique : 18,9984032 u",
         "Atomic mass: 18.9984032 u"},
        {values("Affinité électronique", "eV", TValueKind::Number, -0.07), "Affinité électronique : -0,07 eV",
         "Electron affinity: -0.07 eV"},
        {values("Année de découverte", "", TValueKind::Year, 1886), "Année de découverte : 1886",
         "Year of discovery: 1886"},
        {discovery, "Année de découverte : connu depuis l'Antiquité", "Year of discovery: known since antiquity"},
        {values("Rayon covalent", "Å", TValueKind::Number, std::nullopt), "Rayon covalent : valeur inconnue",
         "Covalent radius: value unknown"},
        {values("Masse atomique", "u", TValueKind::Number, 0), "Masse atomique : 0 u", "Atomic mass: 0 u"},
        {noAnion, "Affinité électronique : 0 eV (anion instable)", "Electron affinity: 0 eV (unstable anion)"},
        {placeholder, "Rayon de van der Waals : valeur inconnue (pas de mesure dans les données)",
         "Van der Waals radius: value unknown (no measurement in the data)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ElementTooltip(8, c.Values).toStdString(), std::string("Fluor (F), numéro atomique 9\n") + c.Line);
    EXPECT_TRUE(ElementTooltip(103, cases[0].Values).isEmpty());
    // A screen reader hears the same value on one line, with a true minus sign.
    EXPECT_EQ(ElementSpokenName(8, cases[0].Values).toStdString(), "Fluor (F), numéro atomique 9, Électronégativité : 3,98");
    EXPECT_EQ(ElementSpokenName(8, cases[4].Values).toStdString(),
              "Fluor (F), numéro atomique 9, Affinité électronique : \u22120,07 eV");
    EXPECT_EQ(ElementSpokenName(8, discovery).toStdString(),
              "Fluor (F), numéro atomique 9, Année de découverte : connu depuis l'Antiquité");
    EXPECT_EQ(ElementSpokenName(8, placeholder).toStdString(),
              "Fluor (F), numéro atomique 9, Rayon de van der Waals : valeur inconnue (pas de mesure dans les données)");

    // In English, every word and every number: the element's name, the property's, its
    // unit, the texts that stand for a value.
    TLanguageScope english(QStringLiteral("en"));
    for (const auto& c : cases)
        EXPECT_EQ(ElementTooltip(8, c.Values).toStdString(), std::string("Fluorine (F), atomic number 9\n") + c.English);
    EXPECT_EQ(ElementSpokenName(8, cases[4].Values).toStdString(),
              "Fluorine (F), atomic number 9, Electron affinity: \u22120.07 eV");
}
