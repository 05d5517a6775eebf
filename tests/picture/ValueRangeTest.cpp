// The colour maps at their published points, a range of values on a linear and a log
// scale (held at its ends, centred on zero for a diverging map), the round values of a log
// scale, and the digits of the values written on the tops.
#include "picture/ColorMap.h"
#include "picture/ColorMapPoints.h"
#include "picture/ColorScale.h"
#include "picture/Contrast.h"
#include "picture/ValueLabel.h"
#include "picture/ValueRange.h"
#include "picture/ValuesDrawn.h"
#include "properties/Properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {
double Luma(TColor c) { return 0.2126 * RedOf(c) + 0.7152 * GreenOf(c) + 0.0722 * BlueOf(c); }

std::string Hex(TColor c)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
    return text;
}
} // namespace

TEST(ColorMaps, EachMapRunsFromItsPublishedEndsAndReadsBackByName)
{
    struct Case {
        TColorMap Map;
        double T;
        const char* Color;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {TColorMap::Viridis, 0, "#440154"},  {TColorMap::Viridis, 1, "#FDE725"},
        {TColorMap::Cividis, 0, "#00224E"},  {TColorMap::Cividis, 1, "#FEE838"},
        {TColorMap::Cividis, 0.5, "#7D7C78"}, {TColorMap::Magma, 0, "#000004"},
        {TColorMap::Magma, 1, "#FCFDBF"},    {TColorMap::Magma, 0.5, "#B73779"},
        {TColorMap::Coolwarm, 0, "#3B4CC0"}, {TColorMap::Coolwarm, 0.5, "#DDDDDD"},
        {TColorMap::Coolwarm, 1, "#B40426"}, {TColorMap::Coolwarm, -3, "#3B4CC0"},
        {TColorMap::Coolwarm, 7, "#B40426"}, {TColorMap::Magma, nan, "#000004"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(MapColor(c.Map, c.T)), c.Color) << ColorMapInfo(c.Map).Name << " at " << c.T;
    for (const TColorMapInfo& info : ColorMaps) {
        EXPECT_EQ(FindColorMap(info.Name), info.Id);
        EXPECT_EQ(&ColorMapInfo(info.Id), &info);
        EXPECT_EQ(info.Diverging, info.Id == TColorMap::Coolwarm);
    }
    EXPECT_EQ(FindColorMap("Viridis"), std::nullopt);
    EXPECT_EQ(FindColorMap("jet"), std::nullopt);
    // The default map is the one the charts always drew.
    for (int i = 0; i <= 1000; ++i)
        ASSERT_EQ(MapColor(TColorMap::Viridis, i / 1000.0), ViridisColor(i / 1000.0)) << i;
}

TEST(ColorMaps, ThePerceptualMapsLightenAlongTheValuesTheDivergingOneFromBothEndsToItsMiddle)
{
    for (TColorMap map : {TColorMap::Viridis, TColorMap::Cividis, TColorMap::Magma})
        for (int i = 1; i <= 200; ++i)
            ASSERT_GT(Luma(MapColor(map, i / 200.0)), Luma(MapColor(map, (i - 1) / 200.0)))
                << ColorMapInfo(map).Name << " at " << i;
    // Blue below its middle, red above, lightest at the middle and darker towards either
    // end (a twentieth of the map at a time: next to the middle the warm half is nearly flat).
    for (int i = 1; i <= 100; ++i) {
        EXPECT_GT(BlueOf(MapColor(TColorMap::Coolwarm, 0.5 - i / 200.0)),
                  RedOf(MapColor(TColorMap::Coolwarm, 0.5 - i / 200.0))) << i;
        EXPECT_GT(RedOf(MapColor(TColorMap::Coolwarm, 0.5 + i / 200.0)),
                  BlueOf(MapColor(TColorMap::Coolwarm, 0.5 + i / 200.0))) << i;
    }
    for (int i = 1; i <= 10; ++i)
        for (double side : {-1.0, 1.0})
            EXPECT_LT(RelativeLuminance(MapColor(TColorMap::Coolwarm, 0.5 + side * i / 20.0)),
                      RelativeLuminance(MapColor(TColorMap::Coolwarm, 0.5 + side * (i - 1) / 20.0)))
                << side * i;
}

TEST(ValueRange, ValuesLieOnTheRangeLinearlyOrByRatioAndBeyondItAreHeldAtItsEnds)
{
    struct Case {
        TValueRange Range;
        double Value, Fraction, Held;
        TBeyond Beyond;
    };
    const TValueRange boiling{0, 6000};
    const TValueRange en{0.5, 5, true};
    const Case cases[] = {
        {boiling, 3000, 0.5, 0.5, TBeyond::Within},
        {boiling, 0, 0, 0, TBeyond::Within},
        {boiling, 6000, 1, 1, TBeyond::Within},
        {boiling, 7500, 1.25, 1, TBeyond::Above},
        {boiling, -600, -0.1, 0, TBeyond::Below},
        {en, 0.5, 0, 0, TBeyond::Within},
        {en, std::sqrt(2.5), 0.5, 0.5, TBeyond::Within}, // the ratios' middle
        {en, 5, 1, 1, TBeyond::Within},
        {en, 50, 2, 1, TBeyond::Above},
        {en, 0.05, -1, 0, TBeyond::Below},
        {TValueRange{2, 2}, 2, 0, 0, TBeyond::Within}, // no spread
        {TValueRange{0, 5, true}, 1, 0, 0, TBeyond::Within}, // no log range from zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Range.Low << ".." << c.Range.High << (c.Range.Log ? " log" : "") << ": "
                                        << c.Value);
        EXPECT_NEAR(c.Range.Fraction(c.Value), c.Fraction, 1e-12);
        EXPECT_NEAR(c.Range.HeldFraction(c.Value), c.Held, 1e-12);
        EXPECT_EQ(c.Range.Beyond(c.Value), c.Beyond);
        if (c.Range.Spread()) {
            EXPECT_NEAR(c.Range.ValueAt(c.Range.Fraction(c.Value)), c.Value, 1e-9 * std::fabs(c.Value));
        }
    }
}

TEST(ValueRange, ADivergingMapPutsZeroInItsMiddleAndOppositesAsFarFromIt)
{
    // Electron affinities run from about -0.5 to 3.6 eV: zero in the middle, the largest
    // size at an end, and -x as far below the middle as x above it.
    const TValueRange affinity{-0.5, 3.6};
    EXPECT_DOUBLE_EQ(CentredFraction(affinity, 0), 0.5);
    EXPECT_DOUBLE_EQ(CentredFraction(affinity, 3.6), 1);
    EXPECT_DOUBLE_EQ(CentredFraction(affinity, 1.8), 0.75);
    EXPECT_DOUBLE_EQ(0.5 - CentredFraction(affinity, -0.5), CentredFraction(affinity, 0.5) - 0.5);
    // A fixed range holds a value beyond it at its end, which need not be the map's.
    const TValueRange fixed{-1, 2};
    EXPECT_DOUBLE_EQ(CentredFraction(fixed, -5), 0.25);
    EXPECT_DOUBLE_EQ(CentredFraction(fixed, 9), 1);
    EXPECT_DOUBLE_EQ(CentredFraction(TValueRange{0, 0}, 0), 0.5);
}

TEST(ValueRange, ALogScaleIsLabelledAtOneTwoAndFiveTimesAPowerOfTen)
{
    struct Case {
        double Low, High;
        std::vector<double> Ticks;
    };
    const Case cases[] = {
        {0.7, 3.98, {1, 2}},
        {0.5, 5, {0.5, 1, 2, 5}},
        {20.28, 5930, {50, 100, 200, 500, 1000, 2000, 5000}},
        {1, 60, {1, 2, 5, 10, 20, 50}},
        // More than ten: the powers of ten alone, then every second one.
        {1, 6000, {1, 10, 100, 1000}},
        {0.0015, 2e9, {0.01, 1, 100, 1e4, 1e6, 1e8}},
        // Fewer than two within the range: none.
        {3, 4.5, {}},
        {1.5, 2.5, {}},
        {0, 10, {}},
        {-1, 10, {}},
        {5, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Low << ".." << c.High);
        const std::vector<double> ticks = LogTicks(c.Low, c.High);
        ASSERT_EQ(ticks.size(), c.Ticks.size());
        for (size_t i = 0; i < ticks.size(); ++i)
            EXPECT_NEAR(ticks[i], c.Ticks[i], 1e-12 * c.Ticks[i]);
    }
}

TEST(ValueLabel, ATopWritesTheDataOwnDigitsUpToThreeSignificantOnesTheFrenchWay)
{
    struct Case {
        double Value;
        double Rounded;
        int Decimals;
    };
    const Case digits[] = {
        {3.98, 3.98, 2},   {0.7, 0.7, 1},       {1.00794, 1.01, 2}, {1811, 1810, 0}, {5930, 5930, 0},
        {20.28, 20.3, 1},  {0.0015, 0.0015, 4}, {9.996, 10, 1},     {-0.0745, -0.0745, 4},
        {183.84, 184, 0},  {2, 2, 0},           {0, 0, 0},
    };
    for (const Case& c : digits) {
        const TLabelDigits d = LabelDigits(c.Value);
        EXPECT_DOUBLE_EQ(d.Value, c.Rounded) << c.Value;
        EXPECT_EQ(d.Decimals, c.Decimals) << c.Value;
    }

    TElementValues en;
    en.Name = "Électronégativité";
    en.Values[8] = 3.98; // F
    en.Values[86] = 0.7; // Fr
    EXPECT_EQ(TopValueText(en, 8, false), QStringLiteral("3,98"));
    EXPECT_EQ(TopValueText(en, 86, false), QStringLiteral("0,7"));
    EXPECT_EQ(TopValueText(en, 1, false), QString());
    EXPECT_EQ(TopValueText(en, -1, false), QString());
    EXPECT_EQ(TopValueText(en, ElementCount, false), QString());

    TElementValues boiling = BoilingValues();
    EXPECT_EQ(TopValueText(boiling, 73, false), QStringLiteral("5\u202F930")); // W
    EXPECT_EQ(TopValueText(boiling, 0, false), QStringLiteral("20,4"));        // H, 20.4 K
    EXPECT_EQ(TopValueText(boiling, 0, true), QStringLiteral("-253"));
    EXPECT_EQ(TopValueText(boiling, 73, true), QStringLiteral("5\u202F660"));  // 5 656,85 °C

    TElementValues discovery;
    discovery.Kind = TValueKind::Year;
    discovery.ZeroText = "connu depuis l'Antiquité";
    discovery.ZeroLabel = "Antiquité";
    discovery.Values[0] = 1766; // H
    discovery.Values[25] = 0;   // Fe
    EXPECT_EQ(TopValueText(discovery, 0, false), QStringLiteral("1766"));
    EXPECT_EQ(TopValueText(discovery, 25, false), QStringLiteral("Antiquité"));
}

TEST(ColorScale, TheValuesOwnScaleAMapForSignedValuesAFixedRangeAndALogScale)
{
    // Without a choice: the bars' own scale on viridis, as the colours by value always were.
    const TColorScale boiling = ColorScaleFor(BoilingValues(), {});
    EXPECT_EQ(boiling.Map, TColorMap::Viridis);
    EXPECT_FALSE(boiling.Centred);
    for (int i = 0; i < ElementCount; ++i) {
        if (const std::optional<double> v = BoilingValues().OnScale(i)) {
            ASSERT_EQ(boiling.Color(*v), ViridisColor(*BoilingValuesDrawn().Fraction(i))) << i;
        }
    }

    // Values on both sides of zero: the diverging map, zero at its middle.
    TElementValues gap;
    gap.Scale = THeightScale::Span;
    gap.Values[0] = -0.5;
    gap.Values[1] = 0;
    gap.Values[2] = 3.6;
    const TColorScale signedScale = ColorScaleFor(gap, {});
    EXPECT_EQ(signedScale.Map, TColorMap::Coolwarm);
    EXPECT_TRUE(signedScale.Centred);
    EXPECT_EQ(signedScale.Color(0), MapColor(TColorMap::Coolwarm, 0.5));
    EXPECT_EQ(signedScale.Color(3.6), MapColor(TColorMap::Coolwarm, 1));
    EXPECT_DOUBLE_EQ(signedScale.Fraction(-0.5), 0.5 - 0.5 * 0.5 / 3.6);
    // A map chosen is kept, centred where it diverges.
    EXPECT_EQ(ColorScaleFor(gap, {.Map = TColorMap::Magma}).Map, TColorMap::Magma);
    EXPECT_FALSE(ColorScaleFor(gap, {.Map = TColorMap::Magma}).Centred);
    EXPECT_TRUE(ColorScaleFor(BoilingValues(), {.Map = TColorMap::Coolwarm}).Centred);
    EXPECT_EQ(ColorScaleFor(BoilingValues(), {.Map = TColorMap::Coolwarm}).Color(0),
              MapColor(TColorMap::Coolwarm, 0.5));

    // A fixed range: the colours move with it, and values beyond it take its ends' colours.
    const TColorScale fixed = ColorScaleFor(BoilingValues(), {.Range = TValueRange{1000, 3000}});
    EXPECT_EQ(fixed.Color(2000), ViridisColor(0.5));
    EXPECT_EQ(fixed.Color(5930), ViridisColor(1));
    EXPECT_EQ(fixed.Color(4.2), ViridisColor(0));
    EXPECT_EQ(fixed.Range.Beyond(5930), TBeyond::Above);

    // A log scale from the smallest value to the largest: equal ratios, equal steps.
    const TColorScale logScale = ColorScaleFor(BoilingValues(), {.Log = true});
    EXPECT_TRUE(logScale.Range.Log);
    EXPECT_DOUBLE_EQ(logScale.Range.Low, 4.2);  // He
    EXPECT_DOUBLE_EQ(logScale.Range.High, 5930); // W
    EXPECT_NEAR(logScale.Fraction(std::sqrt(4.2 * 5930)), 0.5, 1e-12);
    EXPECT_NEAR(logScale.Fraction(42), std::log(10) / std::log(5930 / 4.2), 1e-12);
}

TEST(ColorScale, TheElectronAffinityTakesTheDivergingMapZeroAtItsMiddle)
{
    // Debian's data set gives no negative affinity (a 0 says "no stable anion"), but an
    // affinity may be of either sign: the map is centred on zero all the same.
    TPropertyValues dataSet;
    const TElementValues* affinity = dataSet.Values(TProperty::Affinity);
    ASSERT_NE(affinity, nullptr) << dataSet.Error().toStdString();
    EXPECT_TRUE(affinity->Signed);
    // Helium's 0 keeps it off a log scale; boiling's elements without a value do not.
    EXPECT_EQ(FirstNotPositive(*affinity), 1);
    EXPECT_EQ(FirstNotPositive(BoilingValues()), std::nullopt);
    const TColorScale scale = ColorScaleFor(*affinity, {});
    EXPECT_EQ(scale.Map, TColorMap::Coolwarm);
    constexpr int Helium = 1, Chlorine = 16;
    EXPECT_EQ(affinity->Values[Helium], 0);
    EXPECT_EQ(scale.Color(*affinity->Values[Helium]), MapColor(TColorMap::Coolwarm, 0.5));
    EXPECT_EQ(scale.Color(*affinity->Values[Chlorine]), MapColor(TColorMap::Coolwarm, 1)); // the highest
    // No other property of the data set is of either sign.
    for (const TPropertyInfo& info : Properties)
        if (info.Id != TProperty::Affinity) {
            EXPECT_FALSE(dataSet.Values(info.Id)->Signed) << info.Name;
            EXPECT_EQ(ColorScaleFor(*dataSet.Values(info.Id), {}).Map, TColorMap::Viridis) << info.Name;
        }
}
