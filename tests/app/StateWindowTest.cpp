// The window of the state of matter and of the timeline: its sliders and field driven
// from the keyboard, the tools they turn on, the texts a reader sees and a screen reader
// hears.
#include "app/StateWindow.h"
#include "app/TeachingTexts.h"
#include "properties/Properties.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// Each test gets its own window over the real data set. FWindow is declared last and so destroyed
// first, while FPoints, whose address SetFacts was given, still exists.
class StateWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A null here means the data set could not be had; the fatal assertion ends SetUp, and the
        // test's body is then not run.
        const TElementFacts* facts = FValues.Facts();
        ASSERT_NE(facts, nullptr) << "scripts/deps.sh installs bodr";
        FPoints = {facts->Melting, facts->Boiling};
        FWindow.SetFacts(&FPoints, &facts->Discovery);
        FWindow.show();
    }
    // Presses key on widget, which takes the focus first.
    void Press(QWidget* widget, Qt::Key key)
    {
        widget->setFocus();
        QTest::keyClick(widget, key);
    }

    TPropertyValues FValues;
    TStatePoints FPoints;
    TfrmState FWindow;
};
} // namespace

TEST_F(StateWindow, TheTemperatureMovesByTenAndByAHundredKelvinAndTurnsTheStateOn)
{
    // The spy is connected before the first SetKelvin, so the count of 0 below covers that call
    // too.
    QSignalSpy changed(&FWindow, &TfrmState::Changed);
    FWindow.SetKelvin(std::nullopt);
    EXPECT_EQ(FWindow.Kelvin(), std::nullopt);
    EXPECT_EQ(FWindow.lbState->text(), QStringLiteral("État à 298 K (25 °C)"));
    EXPECT_EQ(changed.count(), 0) << "what the program sets is not the user's change";

    // Each key starts from where the one before it left the slider, so the order matters. The
    // first starts at 298 although the state is off: 298 + 10 = 308, + 10 = 318, + 100 = 418, - 10
    // = 408, - 100 = 308. PageUp at 6000 stays there.
    struct Step {
        Qt::Key Key;
        double Kelvin;
    } steps[] = {{Qt::Key_Right, 308}, {Qt::Key_Up, 318}, {Qt::Key_PageUp, 418}, {Qt::Key_Left, 408},
                 {Qt::Key_PageDown, 308}, {Qt::Key_End, 6000}, {Qt::Key_PageUp, 6000}, {Qt::Key_Home, 0}};
    for (const Step& s : steps) {
        Press(FWindow.tbTemperature, s.Key);
        EXPECT_EQ(FWindow.Kelvin(), s.Kelvin) << s.Key;
        EXPECT_EQ(FWindow.edTemperature->value(), int(s.Kelvin)) << s.Key;
    }
    // Eight keys but seven signals: the PageUp pressed at 6000 moves nothing.
    EXPECT_EQ(changed.count(), 7) << "one per move; none at the end of the range";
    EXPECT_EQ(FWindow.lbState->text(), QStringLiteral("État à 0 K (-273 °C)"));
    EXPECT_TRUE(FWindow.cbState->isChecked());

    // Typed in the field, taken at Return; the slider follows.
    FWindow.edTemperature->setFocus();
    // Selecting the field's text first makes the digits replace the 0 left by Home instead of
    // joining it.
    FWindow.edTemperature->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(FWindow.edTemperature, QStringLiteral("1808"));
    EXPECT_EQ(FWindow.Kelvin(), 0) << "not at each digit";
    QTest::keyClick(FWindow.edTemperature, Qt::Key_Return);
    EXPECT_EQ(FWindow.Kelvin(), 1808);
    EXPECT_EQ(FWindow.tbTemperature->value(), 1808);

    // The box was checked by the moves above, so this click clears it and the temperature goes
    // back to none.
    FWindow.cbState->click();
    EXPECT_EQ(FWindow.Kelvin(), std::nullopt);
}

TEST_F(StateWindow, InDegreesCelsiusTheFieldAndSliderCountDegrees)
{
    // 298.15 K is 25 °C exactly, but no whole number of kelvins: a switch of unit that read the
    // temperature back from the slider would lose the 0.15.
    FWindow.SetKelvin(298.15);
    FWindow.SetCelsius(true);
    EXPECT_EQ(FWindow.Kelvin(), 298.15) << "showing another unit changes no temperature";
    EXPECT_EQ(FWindow.tbTemperature->value(), 25);
    EXPECT_EQ(FWindow.edTemperature->suffix(), QStringLiteral(" °C"));
    EXPECT_EQ(FWindow.tbTemperature->minimum(), -273);
    // A screen reader hears the slider's position alone: its description gives the range
    // and the unit, as the labels at its ends show them.
    EXPECT_EQ(FWindow.tbTemperature->accessibleDescription(), QStringLiteral("de \u2212273 °C à 5\u202F727 °C"));
    // The unit goes to kelvins and back only to read the descriptions. The upper end is 6000 K, or
    // 5726.85 °C, given as 5727.
    FWindow.SetCelsius(false);
    EXPECT_EQ(FWindow.tbTemperature->accessibleDescription(), QStringLiteral("de 0 K à 6\u202F000 K"));
    EXPECT_EQ(FWindow.tbYear->accessibleDescription(), QStringLiteral("de l'Antiquité à 1961"));
    FWindow.SetCelsius(true);
    EXPECT_EQ(FWindow.lbState->text(), QStringLiteral("État à 25 °C (298 K)"));
    Press(FWindow.tbTemperature, Qt::Key_Right);
    // A step is ten degrees here: 25 + 10 = 35 °C, which is 308.15 K.
    EXPECT_DOUBLE_EQ(*FWindow.Kelvin(), 35 + 273.15);
    Press(FWindow.tbTemperature, Qt::Key_Home);
    // The slider's left end, -273 °C, lies just above absolute zero, at 0.15 K.
    EXPECT_GE(*FWindow.Kelvin(), 0) << "never below absolute zero";
}

// The screen reader hears the temperature with the count of each state, and the year with
// the count of the elements known and those the step adds or takes away.
TEST_F(StateWindow, EachStepOfASliderIsSpokenInWords)
{
    // One step of ten from 288 reaches 298 K. The four counts add up to all the elements: 84 + 2 +
    // 11 + 6 = 103.
    FWindow.SetKelvin(288);
    Press(FWindow.tbTemperature, Qt::Key_Right);
    EXPECT_EQ(FWindow.Announcement(),
              QStringLiteral("298 K (25 °C) : 84 solides, 2 liquides, 11 gazeux, 6 d'état inconnu"));

    // The year starts one before 1808, so a single step right adds four elements (41 to 45) and
    // the step back takes away the same four.
    FWindow.SetKnownIn(TKnownIn::In(1807));
    EXPECT_EQ(FWindow.KnownIn(), TKnownIn::In(1807));
    Press(FWindow.tbYear, Qt::Key_Right);
    EXPECT_EQ(FWindow.KnownIn(), TKnownIn::In(1808));
    EXPECT_EQ(FWindow.Announcement(),
              QStringLiteral("1808 : 45 éléments connus ; ajoutés : bore, magnésium, calcium, baryum"));
    EXPECT_EQ(FWindow.lbKnownIn->text(), QStringLiteral("1808 : 45 éléments connus"));
    Press(FWindow.tbYear, Qt::Key_Left);
    EXPECT_EQ(FWindow.Announcement(),
              QStringLiteral("1807 : 41 éléments connus ; retirés : bore, magnésium, calcium, baryum"));
    Press(FWindow.tbYear, Qt::Key_PageUp);
    EXPECT_EQ(FWindow.KnownIn(), TKnownIn::In(1817));
    // The left end is antiquity.
    Press(FWindow.tbYear, Qt::Key_Home);
    EXPECT_EQ(FWindow.KnownIn(), TKnownIn::Antiquity());
    EXPECT_EQ(FWindow.lbKnownIn->text(), QStringLiteral("Antiquité : 12 éléments connus"));
    // From antiquity to the last year 103 - 12 = 91 elements are added: the first 12 are named and
    // the other 79 only counted.
    Press(FWindow.tbYear, Qt::Key_End);
    EXPECT_EQ(FWindow.lbKnownIn->text(), QStringLiteral("1961 : 103 éléments connus"));
    EXPECT_EQ(FWindow.Announcement(), QStringLiteral("1961 : 103 éléments connus ; ajoutés : hydrogène, hélium, "
                                                     "lithium, béryllium, bore, azote, oxygène, fluor, néon, sodium, "
                                                     "magnésium, aluminium et 79 autres"));
}

TEST_F(StateWindow, WithoutTheDataSetBothToolsAreOffAndSayWhy)
{
    // A temperature is set first, so that finding none afterwards shows that losing the facts
    // turned the state off.
    FWindow.SetKelvin(500);
    FWindow.SetFacts(nullptr, nullptr, QStringLiteral("Impossible de lire « x.xml »"));
    EXPECT_EQ(FWindow.Kelvin(), std::nullopt);
    EXPECT_EQ(FWindow.KnownIn(), std::nullopt);
    // The list's type is written out because the widgets are of different classes, from which no
    // common type would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{FWindow.tbTemperature, FWindow.tbYear, FWindow.cbState}) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_EQ(w->toolTip(), QStringLiteral("Impossible de lire « x.xml »"));
    }
}

TEST(TeachingTexts, TemperaturesStatesAndSteps)
{
    // The unit asked for comes first and keeps its decimals; the one in brackets is rounded, as
    // 5930 - 273.15 = 5656.85 gives 5657.
    EXPECT_EQ(TemperatureText(298.15, false), QStringLiteral("298,15 K (25 °C)"));
    EXPECT_EQ(TemperatureText(5930, false), QStringLiteral("5\u202F930 K (5\u202F657 °C)"));
    EXPECT_EQ(TemperatureText(298.15, true), QStringLiteral("25 °C (298 K)"));
    EXPECT_EQ(Spoken(TemperatureText(0, true)), QStringLiteral("\u2212273,15 °C (0 K)"));
    std::array<TState, ElementCount> states;
    // Every element is a gas but the first, so 1 + 102 = 103. States that no element has are left
    // out of the text.
    states.fill(TState::Gas);
    states[0] = TState::Solid;
    EXPECT_EQ(StateCountsText(states), QStringLiteral("1 solide, 102 gazeux"));
}
