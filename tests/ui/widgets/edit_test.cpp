// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/widgets/painted_text.h"
#include "ui/widgets/edit.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using bitlupe::testing::MeasurePaintedText;
using bitlupe::testing::TPaintedText;

// One pixel is enough. The differences of the three channels are added and must stay below 40,
// which allows for smoothed glyph edges: (10, 140, 10) matches (0, 128, 0) with 10 + 12 + 10 = 32.
bool HasColour(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) +
                    qAbs(c.blue() - colour.blue()) <
                40)
                return true;
        }
    return false;
}

TEST(EditTest, HeightFollowsTheFont) {
    TEdit edit;
    edit.setGeometry(152, 144, 49, 40);
    // The sizes go down and up again, so the height has to follow in both directions. The 40 set
    // above does not survive the first font: the height is the line height of the font plus 8.
    for (const int pixels : {16, 11, 13}) {
        QFont font("Courier New");
        font.setPixelSize(pixels);
        font.setBold(true);
        edit.setFont(font);
        EXPECT_EQ(edit.height(), QFontMetrics(font).height() + 8) << pixels;
        EXPECT_EQ(edit.pos(), QPoint(152, 144));
        EXPECT_EQ(edit.width(), 49);
    }
}

// A scaled text is drawn in a larger font, in the height that the given font gives the edit, and
// keeps its scale when another font is given, until the scale is set back.
TEST(EditTest, AScaledTextKeepsTheHeightOfTheGivenFont) {
    // On the second pass the scale is already 1.4 when the 12 point font arrives, and it is then
    // set again. The result must be 12 * 1.4 = 16.8, so the scale is applied to the given font and
    // not to the enlarged one.
    TEdit edit;
    edit.setGeometry(5, 40, 20, 40);
    for (const double points : {9.0, 12.0}) {
        QFont font("Liberation Mono");
        font.setPointSizeF(points);
        font.setBold(true);
        edit.setFont(font);
        edit.SetTextScale(1.4);
        EXPECT_DOUBLE_EQ(edit.font().pointSizeF(), points * 1.4);
        EXPECT_TRUE(edit.font().bold());
        // Measured with the given font, not with the edit's own, which is 1.4 times as large by
        // now.
        EXPECT_EQ(edit.height(), QFontMetrics(font).height() + 8) << points;
        EXPECT_EQ(edit.width(), 20);
    }
    edit.SetTextScale(1);
    // Scale 1 brings back the font given last, 12 points, without it being set again.
    EXPECT_DOUBLE_EQ(edit.font().pointSizeF(), 12.0);
    EXPECT_EQ(edit.height(), edit.fontMetrics().height() + 8);
}

TEST(EditTest, SetTextShowsTheStart) {
    TEdit edit;
    // Too narrow for the 16 digits, so the cursor decides which part is visible. QLineEdit puts it
    // at the end of a new text; at position 0 the start is shown.
    edit.resize(30, 26);
    edit.SetText("0110100101101001");
    EXPECT_EQ(edit.text(), "0110100101101001");
    EXPECT_EQ(edit.cursorPosition(), 0);
}

TEST(EditTest, DisabledTakesNeitherFocusNorTyping) {
    QWidget window;
    TEdit edit(&window);
    edit.SetText("93");
    edit.setEnabled(false);
    window.show();
    edit.setFocus();
    // The key events are sent straight to the edit, whether it has the focus or not, so the text
    // is protected by the disabled state itself.
    QTest::keyClicks(&edit, "17");
    EXPECT_FALSE(edit.hasFocus());
    EXPECT_EQ(edit.text(), "93");
}

TEST(EditTest, DisabledCellKeepsItsColoursOnlyWhenAsked) {
    const QColor green(0, 128, 0);
    for (const bool keep : {false, true}) {
        QWidget window;
        TEdit edit(&window);
        edit.SetKeepColoursWhenDisabled(keep);
        // Text and base are set for the active and inactive groups, and the disabled group is left
        // alone. Green in the picture of the disabled edit therefore shows that the colours were
        // carried over.
        QPalette pal = edit.palette();
        pal.setColor(QPalette::Active, QPalette::Text, green);
        pal.setColor(QPalette::Inactive, QPalette::Text, green);
        pal.setColor(QPalette::Active, QPalette::Base, Qt::white);
        pal.setColor(QPalette::Inactive, QPalette::Base, Qt::white);
        edit.setPalette(pal);
        QFont font = edit.font();
        font.setPixelSize(14);
        font.setBold(true);
        edit.setFont(font);
        edit.SetText("88");
        // Only the width is chosen here; the height is the one that the font has set.
        edit.resize(40, edit.height());
        edit.setEnabled(false);
        window.show();
        const QImage image = edit.grab().toImage();
        EXPECT_EQ(HasColour(image, green), keep) << keep;
    }
}

// A disabled edit in a window, coloured as the lesson colours its cells and fields.
struct TColouredEdit {
    // The text colour is set for the active and inactive groups, but the background for every
    // group, disabled included. How the disabled text looks is thus left to the edit. The font
    // comes before the resize, which reads the height it results in.
    TColouredEdit(const QColor& text, const QColor& background, bool keep, const QString& shown) {
        edit->SetKeepColoursWhenDisabled(keep);
        QPalette pal = edit->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive})
            pal.setColor(group, QPalette::Text, text);
        pal.setColor(QPalette::Base, background);
        edit->setPalette(pal);
        QFont font("Liberation Mono");
        font.setPixelSize(16);
        font.setBold(true);
        edit->setFont(font);
        edit->SetText(shown);
        edit->resize(60, edit->height());
        window.show();
    }
    // Leaves the edit in the state that was asked for, so one object can be measured enabled and
    // then disabled.
    TPaintedText Painted(bool enabled) {
        edit->setEnabled(enabled);
        return MeasurePaintedText(*edit);
    }
    // Has to stand before the edit, whose initialiser takes its address. As the parent it also
    // owns the edit and deletes it.
    QWidget window;
    TEdit* edit = new TEdit(&window);
};

TEST(EditTest, DisabledTextIsLegibleAndStillLooksDisabled) {
    for (const QColor& background : {QColor(Qt::white), QColor(239, 239, 239)}) {
        TColouredEdit field(Qt::black, background, false, "9999");
        const TPaintedText enabled = field.Painted(true);
        const TPaintedText disabled = field.Painted(false);
        EXPECT_EQ(disabled.Background, background);
        EXPECT_GE(disabled.Contrast(), LegibleContrast) << disabled.Text.name().toStdString();
        // Greyed: clearly lighter than the enabled field's text.
        EXPECT_EQ(enabled.Text, QColor(Qt::black));
        EXPECT_GE(ContrastRatio(disabled.Text, enabled.Text), 2.0);
        // The ratio above is the same in both directions; only the luminance tells that the
        // disabled text is the lighter one.
        EXPECT_GT(RelativeLuminance(disabled.Text), RelativeLuminance(enabled.Text));
    }
}

TEST(EditTest, KeptColoursWithoutContrastGetADarkerBackgroundOfTheirHue) {
    const QColor lightBlue(185, 209, 234);
    TColouredEdit cell(Qt::white, lightBlue, true, "64");
    const TPaintedText painted = cell.Painted(false);
    // White cannot become lighter, so the contrast has to come from the background alone.
    EXPECT_EQ(painted.Text, QColor(Qt::white));
    EXPECT_GE(painted.Contrast(), LegibleContrast);
    EXPECT_LT(painted.Background.toHsl().lightness(), lightBlue.toHsl().lightness());
    EXPECT_NEAR(painted.Background.hslHueF(), lightBlue.hslHueF(), 0.02);
    // Colours that are legible as they are stay as they are.
    TColourPair green{QColor(0, 128, 0), Qt::white};
    TColouredEdit readable(green.Text, green.Background, true, "64");
    const TPaintedText kept = readable.Painted(false);
    EXPECT_EQ(kept.Text, green.Text);
    EXPECT_EQ(kept.Background, green.Background);
}

// Width and font size are in pixels. The width stays fixed in the test, while the height follows
// from the font.
struct TWholeText {
    int Width;
    int PixelSize;
    const char* Text;
    bool NeedsRoom; // the text does not fit between the toolkit's inner margins
};

class WholeTextTest : public ::testing::TestWithParam<TWholeText> {};

TEST_P(WholeTextTest, TheTextFitsAndItsInkIsWhole) {
    const TWholeText& c = GetParam();
    QWidget window;
    TEdit edit(&window);
    QFont font("Liberation Mono");
    font.setPixelSize(c.PixelSize);
    font.setBold(true);
    edit.setFont(font);
    edit.resize(c.Width, edit.height());
    // Switched on before the text is set, with the final font and width already in place.
    edit.SetShowWholeText(true);
    edit.SetText(c.Text);
    window.show();
    EXPECT_TRUE(bitlupe::testing::TextFits(edit))
        << "room " << bitlupe::testing::TextRoom(edit) << " for "
        << QFontMetricsF(edit.font()).horizontalAdvance(edit.text());
    const TPaintedText painted = MeasurePaintedText(edit);
    // Text cut off at an edge would leave less ink than the same text drawn with enough room. One
    // pixel of difference is allowed for rounding.
    EXPECT_NEAR(painted.InkWidth, bitlupe::testing::UnclippedInkWidth(edit, painted), 1);
    // Text that fits as the toolkit lays it out is drawn as the toolkit draws it.
    EXPECT_EQ(edit.textMargins().isNull(), !c.NeedsRoom);
    if (!c.NeedsRoom) {
        EXPECT_EQ(edit.font(), font);
    }
    // Back to a short text, the edit looks as it did.
    edit.SetText("1");
    EXPECT_TRUE(edit.textMargins().isNull());
    EXPECT_EQ(edit.font(), font);
}

// The cases lie on both sides of the limit. In the 16 pixel font two digits fit a width of 49 and
// five do not; six digits fit 65 but not 57. The others repeat the tight case with smaller and
// much larger fonts.
INSTANTIATE_TEST_SUITE_P(
    Texts, WholeTextTest,
    ::testing::Values(TWholeText{49, 16, "93", false}, TWholeText{49, 16, "65528", true},
                      TWholeText{57, 16, "196584", true}, TWholeText{65, 16, "524224", false},
                      TWholeText{33, 13, "8191", true}, TWholeText{43, 12, "196584", true},
                      TWholeText{171, 48, "196584", true}));

} // namespace
