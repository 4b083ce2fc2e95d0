// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/form_fixture.h"
#include "tests/ui/widgets/painted_text.h"
#include "ui/des_layout.h"

#include <iomanip>
#include <iostream>
#include <vector>

namespace bitlupe::testing {
namespace {

class LegibilityTest : public FormTest {
protected:
    // Every edit whose text the lesson writes, the 64 key bit cells last.
    std::vector<TEdit*> LessonTexts() const {
        std::vector<TEdit*> edits{Form->InputEdit,       Form->BinaryEdit,
                                  Form->ASCIIEdit,       Form->EightBitGroupsEdit,
                                  Form->AddittionalEdit, Form->AchtBitGroupEdit};
        // The cells are numbered from 1, so the loop runs from 1 to 64 inclusive; with the six
        // fields above the list has 70 entries.
        for (int n = 1; n <= 64; ++n)
            edits.push_back(Form->KeyBitEdits[n]);
        return edits;
    }
};

// The colours of each text as its pixels show them; an empty field is measured by the colours
// of the palette group that it paints with.
TEST_F(LegibilityTest, EveryTextOfTheLessonHasAContrastOfAtLeast4_5AtStartAndAfterALesson) {
    // The start has to be measured first, since RunLesson fills the fields of the same window and
    // the second pass then sees them written.
    for (const char* phase : {"start", "lesson"}) {
        if (phase == std::string("lesson"))
            RunLesson();
        std::cout << phase << ":\n";
        for (TEdit* edit : LessonTexts()) {
            SCOPED_TRACE(edit->objectName().toStdString() + " at " + phase);
            // The colours below are read from the palette's Disabled group, which is the one a
            // field paints with only while it is disabled.
            ASSERT_FALSE(edit->isEnabled());
            const TPaintedText painted = MeasurePaintedText(*edit);
            const QPalette& palette = edit->palette();
            const QColor text = palette.color(QPalette::Disabled, QPalette::Text);
            // Ties the pixels to the palette: the measured background must be the Disabled base
            // colour, so the ratio of palette text to this background also speaks for a field
            // without ink.
            EXPECT_EQ(painted.Background, palette.color(QPalette::Disabled, QPalette::Base));
            // The darkest pixel of the text: its colour where a stroke covers whole pixels.
            if (edit->text().isEmpty())
                EXPECT_EQ(painted.InkWidth, 0);
            else
                EXPECT_GE(painted.Contrast(), LegibleContrast);
            // Checked for empty fields too, whose pixels show no text yet: the colour that a later
            // text would take must already be legible.
            EXPECT_GE(ContrastRatio(text, painted.Background), LegibleContrast);
            // The precision and the fixed notation stay set on the stream, while a width holds for
            // the next item alone and is therefore given again for each column.
            std::cout << "  " << std::left << std::setw(20) << edit->objectName().toStdString()
                      << std::setw(8) << ("\"" + edit->text().toStdString() + "\"")
                      << text.name().toStdString() << " on "
                      << painted.Background.name().toStdString() << "  " << std::fixed
                      << std::setprecision(2) << std::setw(6)
                      << ContrastRatio(text, painted.Background) << " : 1";
            if (!edit->text().isEmpty())
                std::cout << "   darkest pixel " << painted.Text.name().toStdString() << "  "
                          << std::setw(6) << painted.Contrast() << " : 1";
            std::cout << "\n";
        }
    }
}

// A count and a key field share one background, so the difference between disabled and enabled
// must show in the text colours, which have to stand at least 2 : 1 apart.
TEST_F(LegibilityTest, DisabledCountsStayGreyedBesideTheEnabledKeyFields) {
    RunLesson();
    const TPaintedText count = MeasurePaintedText(*Form->InputEdit);
    const TPaintedText key = MeasurePaintedText(*Form->KeyEdit);
    ASSERT_TRUE(Form->KeyEdit->isEnabled());
    EXPECT_EQ(count.Background, key.Background);
    EXPECT_GE(ContrastRatio(count.Text, key.Text), 2.0)
        << count.Text.name().toStdString() << " and " << key.Text.name().toStdString();
}

TEST_F(LegibilityTest, TheKeyBitCellsKeepTheirHues) {
    RunLesson();
    const QColor lightBlue(185, 209, 234);
    for (int n = 1; n <= 64; ++n) {
        SCOPED_TRACE(n);
        const TPaintedText painted = MeasurePaintedText(*Form->KeyBitEdits[n]);
        // Cells 8, 16 and so on up to 64 carry white text on a blue ground; the other 56 are
        // judged by their green text.
        if (n % 8 == 0) {
            EXPECT_EQ(painted.Text, QColor(Qt::white));
            // hslHueF runs from 0 to 1, so 0.02 allows about 7 degrees. This light blue has a hue
            // of about 0.585; the ground must keep it but be darker.
            EXPECT_NEAR(painted.Background.hslHueF(), lightBlue.hslHueF(), 0.02);
            EXPECT_LT(painted.Background.lightness(), lightBlue.lightness());
        } else {
            // Green on the toolkit's grey: kept where legible, else a darker green.
            const QColor green(0, 128, 0);
            EXPECT_NEAR(painted.Text.hslHueF(), green.hslHueF(), 0.02);
            EXPECT_LE(painted.Text.lightness(), green.lightness());
        }
    }
}

// The widest count of each field: the largest input has 65,528 characters, 524,224 bits,
// 196,584 code digits and 8,191 blocks.
struct TLargestCount {
    // A pointer to member, so that the table can be built before any window exists; each test
    // binds it to its own form with ->*.
    TEdit* TForm1::*Field;
    const char* Text;
};

// From 65,528 characters: times 8 gives the bits, times 3 the code digits, divided by 8 the
// blocks. The last field is tested with the same 8,191 as the block count.
const TLargestCount LargestCounts[] = {
    {&TForm1::InputEdit, "65528"},       {&TForm1::BinaryEdit, "524224"},
    {&TForm1::ASCIIEdit, "196584"},      {&TForm1::EightBitGroupsEdit, "8191"},
    {&TForm1::AchtBitGroupEdit, "8191"},
};

// Checks the text in two ways: by the room that the font's measures call for, and by the painted
// ink, which may differ from its unclipped width by one pixel at most.
void ExpectWhole(TEdit& edit) {
    SCOPED_TRACE(edit.objectName().toStdString() + " " + edit.text().toStdString());
    EXPECT_TRUE(TextFits(edit)) << "room " << TextRoom(edit) << " for "
                                << QFontMetricsF(edit.font()).horizontalAdvance(edit.text());
    const TPaintedText painted = MeasurePaintedText(edit);
    EXPECT_NEAR(painted.InkWidth, UnclippedInkWidth(edit, painted), 1);
}

TEST_F(LegibilityTest, TheLargestInputsCountsAreShownWhole) {
    SetInput(QString(static_cast<qsizetype>(MaxCharCount), QLatin1Char('x')));
    Convert();
    PressUp();
    for (const TLargestCount& count : LargestCounts) {
        TEdit& edit = *(Form.get()->*count.Field);
        // After a single PressUp this field's text is not compared with the table's 8191, but
        // whatever it holds must still be whole. The zoom test below writes the widest value into
        // it directly.
        if (&edit != Form->AchtBitGroupEdit) {
            EXPECT_EQ(edit.text(), count.Text);
        }
        ExpectWhole(edit);
    }
}

class WholeCountZoomTest : public LegibilityTest, public ::testing::WithParamInterface<int> {};

TEST_P(WholeCountZoomTest, TheWidestCountsAreWholeAtEveryZoomStep) {
    for (const TLargestCount& count : LargestCounts)
        (Form.get()->*count.Field)->SetText(count.Text);
    // Steps up or down towards the wanted percentage and ends on equality alone, so the parameter
    // must be a zoom that the keys can reach; the values come from layout::ZoomSteps for that
    // reason.
    while (Form->ZoomPercent() != GetParam())
        QTest::keyClick(Form->InputMemo,
                        Form->ZoomPercent() < GetParam() ? Qt::Key_Plus : Qt::Key_Minus,
                        Qt::ControlModifier);
    QApplication::processEvents();
    for (const TLargestCount& count : LargestCounts)
        ExpectWhole(*(Form.get()->*count.Field));
}

INSTANTIATE_TEST_SUITE_P(Steps, WholeCountZoomTest, ::testing::ValuesIn(layout::ZoomSteps));

} // namespace
} // namespace bitlupe::testing
