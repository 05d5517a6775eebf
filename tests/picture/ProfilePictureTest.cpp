// The profile: its elements in the order of the atomic numbers with their symbols, each
// value written in French style above its own bar, "?" and no bar where there is none, the
// axis titled with the property and its unit.
#include "picture/ProfilePicture.h"

#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <map>

namespace {
// Melting points of period 2 as the data set has them, but none for neon; the year of
// discovery with carbon known since antiquity.
TElementValues Melting()
{
    TElementValues v;
    v.Name = "Température de fusion";
    v.Unit = "K";
    v.Kind = TValueKind::Kelvin;
    v.StateChange = TStateChange::Melting;
    const double kelvin[] = {453.7, 1560, 2365, 3825, 63.15, 54.8, 53.55};
    for (int i = 0; i < 7; ++i)
        v.Values[size_t(2 + i)] = kelvin[i];
    v.Values[17] = 83.95; // Ar
    return v;
}

struct TDrawn {
    std::vector<QString> Texts;
    std::map<QString, TPoint> At; // each text's corner
    long Bars = 0;
};

TDrawn Draw(const TProfilePicture& profile)
{
    TBitmap b(profile.Width(), profile.Height());
    b.Canvas()->SetRecording(true);
    profile.Draw(b.Canvas());
    TDrawn d;
    for (const TCanvasOp& op : b.Canvas()->Ops()) {
        if (op.Kind == TCanvasOp::TextOut) {
            d.Texts.push_back(op.Text);
            d.At[op.Text] = op.Points[0];
        }
        if (op.Kind == TCanvasOp::Polygon && op.BrushStyle == TBrushStyle::bsSolid)
            ++d.Bars;
    }
    return d;
}

// The texts of `drawn` that are among `wanted`, in the order drawn.
std::vector<QString> Among(const TDrawn& drawn, const std::vector<QString>& wanted)
{
    std::vector<QString> found;
    for (const QString& t : drawn.Texts)
        if (std::find(wanted.begin(), wanted.end(), t) != wanted.end())
            found.push_back(t);
    return found;
}
} // namespace

TEST(Profile, APeriodInOrderWithItsValuesAndAQuestionMarkWhereNone)
{
    TProfilePicture profile;
    profile.SetValues(Melting());
    profile.SetSet(TElementSet::Period(2));
    const TDrawn d = Draw(profile);
    const std::vector<QString> symbols = {"Li", "Be", "B", "C", "N", "O", "F", "Ne"};
    EXPECT_EQ(Among(d, symbols), symbols);
    const std::vector<QString> values = {"453,7", "1\u202F560", "2\u202F365", "3\u202F825", "63,15", "54,8", "53,55", "?"};
    EXPECT_EQ(Among(d, values), values);
    EXPECT_EQ(d.Bars, 7) << "no bar for neon";
    EXPECT_EQ(Among(d, {"Période 2", "Température de fusion (K)"}).size(), 2u);
    // Each value over its own symbol, the bars rising to the left of the plot from zero.
    for (size_t i = 0; i < symbols.size(); ++i)
        EXPECT_NEAR(d.At.at(values[i]).X + 10, d.At.at(symbols[i]).X + 5, 25) << symbols[i].toStdString();
    EXPECT_LT(d.At.at("3\u202F825").Y, d.At.at("453,7").Y) << "the highest value stands highest";

    // In degrees Celsius, with the data's own decimals.
    profile.SetOptions({.Celsius = true});
    const TDrawn c = Draw(profile);
    EXPECT_EQ(Among(c, {"180,6", "1\u202F287", "-210,00", "Température de fusion (°C)"}).size(), 4u);
}

TEST(Profile, AGroupAndAntiquityAndWhatAScreenReaderHears)
{
    TProfilePicture profile;
    profile.SetValues(Melting());
    profile.SetSet(TElementSet::Group(18));
    const std::vector<TProfilePoint>& points = profile.Points();
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(points[0].Element, 1);   // He
    EXPECT_EQ(points[2].Element, 17);  // Ar
    EXPECT_EQ(profile.ValueText(points[2]), "83,95");
    EXPECT_EQ(profile.SpokenText(points[2]), "Argon (Ar), 83,95 K");
    EXPECT_EQ(profile.SpokenText(points[0]), "Hélium (He), valeur inconnue");
    EXPECT_EQ(Draw(profile).Bars, 1);

    TElementValues years;
    years.Name = "Année de découverte";
    years.Kind = TValueKind::Year;
    years.ZeroText = "connu depuis l'Antiquité";
    years.ZeroLabel = "Antiquité";
    years.Values[28] = 0;    // Cu
    years.Values[46] = 0;    // Ag
    years.Values[78] = 1200; // Au, made up: a year in the picture
    profile.SetValues(years);
    profile.SetSet(TElementSet::Group(11));
    const TDrawn d = Draw(profile);
    EXPECT_EQ(Among(d, {"Antiquité", "1200"}), (std::vector<QString>{"Antiquité", "Antiquité", "1200"}));
    EXPECT_EQ(d.Bars, 1) << "a point for the one year, none for antiquity";
    EXPECT_EQ(profile.SpokenText(profile.Points()[0]), "Cuivre (Cu), connu depuis l'Antiquité");
}
