// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/contrast.h"

#include <gtest/gtest.h>

namespace {

TEST(ContrastTest, RatiosOfKnownPairs) {
    // The ratio has to come out within 0.01 of the given value. 21 for black on white and 1 for
    // equal colours are the two ends of the scale.
    struct Pair {
        QColor First;
        QColor Second;
        double Ratio;
    };
    for (const Pair& pair :
         {Pair{Qt::black, Qt::white, 21.0}, Pair{Qt::white, Qt::white, 1.0},
          Pair{QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
          Pair{QColor(190, 190, 190), Qt::white, 1.86},
          Pair{Qt::white, QColor(185, 209, 234), 1.57}, Pair{QColor(0, 128, 0), Qt::white, 5.14}}) {
        EXPECT_NEAR(ContrastRatio(pair.First, pair.Second), pair.Ratio, 0.01)
            << pair.First.name().toStdString();
        // Exchanging the colours must not change the ratio, so callers need not know which of the
        // two is the lighter.
        EXPECT_DOUBLE_EQ(ContrastRatio(pair.Second, pair.First),
                         ContrastRatio(pair.First, pair.Second));
    }
}

// Name becomes the last part of the test's name, so it has to be unique in its list and a valid
// identifier part. The two flags say which colour has to change; with both false the pair must
// come back as given.
struct Case {
    const char* Name;
    TColourPair Given;
    bool TextDarkened;
    bool BackgroundDarkened;
};

class LegiblePairTest : public ::testing::TestWithParam<Case> {};

TEST_P(LegiblePairTest, TheDarkerColourTakesTheLightestShadeOfItsHueThatIsLegible) {
    const Case& c = GetParam();
    const TColourPair legible = LegiblePair(c.Given);
    EXPECT_GE(ContrastRatio(legible.Text, legible.Background), LegibleContrast);
    EXPECT_EQ(legible.Text != c.Given.Text, c.TextDarkened);
    EXPECT_EQ(legible.Background != c.Given.Background, c.BackgroundDarkened);
    // Runs the same checks on the text and on the background, each as it was given and as it came
    // back. A colour that was kept is skipped, since there is no shade to judge.
    for (const auto& [given, now] : {std::pair{c.Given.Text, legible.Text},
                                     std::pair{c.Given.Background, legible.Background}}) {
        if (given == now)
            continue;
        const QColor hsl = now.toHsl();
        EXPECT_LT(hsl.lightness(), given.toHsl().lightness());
        // The same hue and saturation, up to the rounding of the darker shade to 8 bits.
        EXPECT_NEAR(hsl.hslHueF(), given.toHsl().hslHueF(), 0.02);
        // Saturation gets a wider tolerance than hue, because in dark shades one step of an 8-bit
        // channel changes it more.
        EXPECT_NEAR(hsl.hslSaturationF(), given.toHsl().hslSaturationF(), 0.05);
        // One step lighter would not be legible.
        const QColor lighter = QColor::fromHsl(given.toHsl().hslHue(),
                                               given.toHsl().hslSaturation(), hsl.lightness() + 1);
        // Finds the partner of the changed colour by value, which works because text and
        // background differ in every case of the list.
        const QColor other = given == c.Given.Text ? legible.Background : legible.Text;
        EXPECT_LT(ContrastRatio(lighter, other), LegibleContrast);
    }
}

TEST(ContrastTest, AHigherAimDarkensFurtherButLeavesLegiblePairsAsTheyAre) {
    const TColourPair grey{QColor(190, 190, 190), Qt::white};
    // The second argument is the contrast to aim for. The upper bound of 5.6 shows that the
    // darkening stops soon after the aim is reached.
    const TColourPair darkened = LegiblePair(grey, 5.5);
    EXPECT_GE(ContrastRatio(darkened.Text, darkened.Background), 5.5);
    EXPECT_LT(ContrastRatio(darkened.Text, darkened.Background), 5.6);
    // This green on white has a ratio of 5.14, less than the aim of 5.5, and is still kept: the
    // aim applies only to pairs that are not legible to begin with.
    const TColourPair green{QColor(0, 128, 0), Qt::white};
    EXPECT_EQ(LegiblePair(green, 5.5).Text, green.Text);
    // An aim below the legible contrast still reaches it.
    const TColourPair low = LegiblePair(grey, 2.0);
    // The grey starts at 1.86. Stopping at the aim of 2.0 would leave it illegible, so the legible
    // contrast is the lower limit of any aim.
    EXPECT_GE(ContrastRatio(low.Text, low.Background), LegibleContrast);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, LegiblePairTest,
    ::testing::Values(
        Case{"GreyTextOnWhite", {QColor(190, 190, 190), Qt::white}, true, false},
        Case{"GreyTextOnLightGrey", {QColor(190, 190, 190), QColor(239, 239, 239)}, true, false},
        Case{"WhiteTextOnLightBlue", {Qt::white, QColor(185, 209, 234)}, false, true},
        Case{"GreenTextOnWhiteIsKept", {QColor(0, 128, 0), Qt::white}, false, false},
        Case{"YellowTextOnNavyIsKept", {Qt::yellow, QColor(0, 0, 128)}, false, false},
        Case{"PinkTextOnLightBlue", {QColor(255, 0, 255), QColor(185, 209, 234)}, true, false}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

TEST(ContrastTest, ALightTextOnADarkBackgroundGrowsLighterAndKeepsTheBackground) {
    // The disabled text of a dark desktop on its fields.
    const TColourPair grey{QColor(0x80, 0x80, 0x80), QColor(0x3d, 0x3d, 0x3d)};
    const TColourPair legible = LegiblePair(grey, 5.5);
    // Here the text is the lighter colour and still has room to grow lighter, so the background
    // stays. White on light blue, in the cases above, has no lighter text left and darkens its
    // background instead.
    EXPECT_EQ(legible.Background, grey.Background);
    EXPECT_GT(legible.Text.lightness(), grey.Text.lightness());
    EXPECT_GE(ContrastRatio(legible.Text, legible.Background), 5.5);
    // darker(103) divides the brightness by 1.03. That small step back already misses the aim, so
    // the text was not lightened much further than needed.
    EXPECT_LT(ContrastRatio(legible.Text.darker(103), legible.Background), 5.5);
}

// ChosenFor is the background for which the text colour was picked, Background the one it is
// really shown on. Lightness is also used as a number: its sign gives the direction in which the
// test steps back.
struct FixedCase {
    const char* Name;
    QColor Text;
    QColor Background;
    QColor ChosenFor;
    int Lightness; // 0: kept as given; 1: lighter; -1: darker
};

class FixedTextOnTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedTextOnTest, KeptOnItsOwnBackgroundElseItsHueShiftedJustUntilLegible) {
    const FixedCase& c = GetParam();
    const QColor shown = FixedTextOn(c.Text, c.Background, c.ChosenFor);
    // A kept colour ends the test here, without a contrast check: it may be kept for the sake of
    // its own background although its ratio is low.
    if (c.Lightness == 0) {
        EXPECT_EQ(shown, c.Text);
        return;
    }
    EXPECT_GE(ContrastRatio(shown, c.Background), LegibleContrast) << shown.name().toStdString();
    const QColor given = c.Text.toHsl();
    const QColor now = shown.toHsl();
    if (c.Lightness > 0)
        EXPECT_GT(now.lightness(), given.lightness());
    else
        EXPECT_LT(now.lightness(), given.lightness());
    // Black, white and greys have no hue, so only coloured texts are compared.
    if (given.hslSaturation() > 0) {
        EXPECT_NEAR(now.hslHueF(), given.hslHueF(), 0.02);
    }
    // One step back towards the given colour would not be legible.
    const QColor back = QColor::fromHsl(given.hslHue(), given.hslSaturation(),
                                        now.lightness() - c.Lightness);
    // Subtracting the direction undoes one step: a text that was lightened becomes one darker, one
    // that was darkened becomes one lighter.
    EXPECT_LT(ContrastRatio(back, c.Background), LegibleContrast);
}

const QColor ButtonFace(239, 239, 239);
const QColor DarkFace(0x42, 0x42, 0x45);

// Red is kept on the face it was chosen for and on a nearly equal one, but darkened on white,
// where its contrast is higher. So nearness to the chosen background comes before legibility, and
// contrast decides only on other backgrounds.
INSTANTIATE_TEST_SUITE_P(
    Colours, FixedTextOnTest,
    ::testing::Values(
        FixedCase{"RedCaptionOnTheLightFaceItWasChosenFor", Qt::red, ButtonFace, ButtonFace, 0},
        FixedCase{"RedOnANearlyEqualFace", Qt::red, QColor(0xef, 0xf0, 0xf1), ButtonFace, 0},
        FixedCase{"GreenOnAWhiteFaceIsLegible", QColor(0, 128, 0), Qt::white, ButtonFace, 0},
        FixedCase{"WhiteOnAnotherDarkBlueIsLegible", Qt::white, QColor(0x12, 0x60, 0x8a),
                  QColor(0x30, 0x8c, 0xc6), 0},
        FixedCase{"RedOnAWhiteFaceDarkens", Qt::red, Qt::white, ButtonFace, -1},
        FixedCase{"MaroonOnADarkFaceLightens", QColor(128, 0, 0), DarkFace, ButtonFace, 1},
        FixedCase{"GreenOnADarkFaceLightens", QColor(0, 128, 0), DarkFace, ButtonFace, 1},
        FixedCase{"BlackOnBlackLightens", Qt::black, Qt::black, ButtonFace, 1},
        FixedCase{"WhiteOnYellowDarkens", Qt::white, Qt::yellow, QColor(0x30, 0x8c, 0xc6), -1}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ContrastTest, AFixedTextWithoutALegibleShadeOfItsHueTakesBlackOrWhite) {
    // No shade of pure yellow is dark enough on a mid grey, and none light enough.
    const QColor grey(0x76, 0x76, 0x76);
    // White has a ratio of 4.54 on this grey and black one of about 4.62, so neither reaches the
    // aim of 6.0. The better of the two is taken all the same, here black; in a tie the
    // expectation below takes white.
    const QColor shown = FixedTextOn(Qt::yellow, grey, Qt::white, 6.0);
    EXPECT_TRUE(shown == QColor(Qt::black) || shown == QColor(Qt::white)) << shown.name().toStdString();
    EXPECT_EQ(shown, ContrastRatio(Qt::white, grey) >= ContrastRatio(Qt::black, grey)
                         ? QColor(Qt::white)
                         : QColor(Qt::black));
}
