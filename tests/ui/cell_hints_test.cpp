// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/form_fixture.h"
#include "ui/accessibility.h"
#include "ui/source_outline.h"

#include <QToolTip>

namespace bitlupe::testing {
namespace {

// Checks what a cell tells a reader when the pointer rests on it: the tooltip text, and the
// outline around the cell its bit is taken from. The tooltip tests send the help event straight to
// the cell and read the text back, first on an untouched window and then after a fixed lesson run
// once for each parity kind. The outline test moves the mouse instead, since that is what brings
// the outline up. It compares a snapshot of every cell from before and after, so that a hint which
// altered a cell would show.
class CellHintsTest : public FormTest {
protected:
    // The tooltip the cell shows when the pointer has rested on it.
    QString ToolTipOf(CellGrid grid, int cell) {
        QWidget* widget = Form->CellWidget(grid, cell);
        const QPoint local = widget->rect().center();
        // The event is sent by hand, so no hover delay has to pass. It is handled before sendEvent
        // returns, and the text can be read at once.
        QHelpEvent help(QEvent::ToolTip, local, widget->mapToGlobal(local));
        QApplication::sendEvent(widget, &help);
        return QToolTip::text();
    }

    // Two blocks, the second being D, E, S, blank, 1, 9, 7, 7; a key of all
    // ones, so that every group has seven ones.
    void RunLesson(int parityItem) {
        // Sixteen characters fill exactly two blocks. Converting selects block 1, and the step up
        // then selects block 2, on which the expected hints rest.
        SetInput("ABCDEFGHDES 1977");
        Convert();
        PressUp();
        // The draws are replaced and rewound before the click that uses them. The parity kind
        // likewise has to be chosen before the parity button is clicked.
        Random->Draws = {1};
        Random->Position = 0;
        Click(Form->RandomKeyBitBtn);
        ChooseItem(Form->ParityRadioGroup, parityItem);
        Click(Form->ParityBitBtn);
    }
};

TEST_F(CellHintsTest, BeforeTheLessonEveryGridSaysWhatWillComeAndThatItIsEmpty) {
    struct Case {
        CellGrid Grid;
        int Cell;
        const char* Hint;
    };
    // Cell numbers count from 1, eight to a character or key group: block cell 12 = 8 + 4 is bit 4
    // of character 2. Key position 57 = 7 * 8 + 1 is bit 1 of group 8, and without the seven
    // parity bits before it, it is bit 50 of the 56-bit key.
    const Case cases[] = {
        {CellGrid::BlockBitPanels, 12,
         "Block-Zelle 12\nHierher kommt Bit 4 von Zeichen 2 des gewählten Blocks.\n"
         "Noch leer: „Umwandeln in Binärmuster“ füllt das Gitter."},
        {CellGrid::IPBitPanels, 1,
         "IP-Zelle 1\nHierher kommt nach IP die Blockposition 58 = Zeichen 8, Bit 2.\n"
         "Noch leer: „Umwandeln in Binärmuster“ füllt die erste Zeile."},
        {CellGrid::KeyBitEdits, 1,
         "Schlüsselbit-Zelle 1\nHierher kommt: Gruppe 1, Bit 1 (Bit 1 des 56-Bit-Schlüssels).\n"
         "Noch leer: die Zelle zeigt ihre Nummer, bis „Generierung Parity-Bit“ den "
         "64-Bit-Schlüssel einträgt."},
        {CellGrid::KeyBitEdits, 16,
         "Schlüsselbit-Zelle 16, Paritätsbit\nHierher kommt: Paritätsbit der Gruppe 2.\n"
         "Noch leer: die Zelle zeigt ihre Nummer, bis „Generierung Parity-Bit“ den "
         "64-Bit-Schlüssel einträgt."},
        {CellGrid::KeyPermutationPanels, 1,
         "PC-1-Zelle 1, Key-Block C\nSchlüsselposition 57 = Gruppe 8, Bit 1 (Bit 50 des "
         "56-Bit-Schlüssels)\nNoch leer: „Generierung Parity-Bit“ füllt die Key-Blöcke C und D."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToolTipOf(c.Grid, c.Cell), QString::fromUtf8(c.Hint)) << c.Hint;
}

// The parameter is the index of the item in the parity radio group: 0 for odd, 1 for even.
class LessonHintsTest : public CellHintsTest, public ::testing::WithParamInterface<int> {};

TEST_P(LessonHintsTest, EachGridTellsWhereItsBitComesFrom) {
    const bool odd = GetParam() == 0;
    RunLesson(GetParam());
    struct Case {
        CellGrid Grid;
        int Cell;
        // A QString rather than a plain literal, because the parity cell's hint is put together
        // from the parameter. Seven ones are already odd, so the parity bit is 0 and the count
        // stays 7; even parity adds a one and makes it 8.
        QString Hint;
    };
    // Characters are numbered within the block and within the whole text: character 2 of block 2
    // is 8 + 2 = 10, the "E". Halves cell 33 lies beyond the first row, so its hint names the
    // source position but no character or code.
    const Case cases[] = {
        {CellGrid::BlockBitPanels, 12,
         "Block-Zelle 12\nBit 4 von Zeichen 2 des Blocks 2\nZeichen 10 des Textes: „E“\n"
         "Code 69 = 01000101"},
        {CellGrid::IPBitPanels, 1,
         "IP-Zelle 1\nBlockposition 58 = Zeichen 8, Bit 2\nZeichen 16 des Textes: „7“\n"
         "Code 55 = 00110111"},
        {CellGrid::HalvesPanels, 5,
         "Hälften-Zelle 5, linke Hälfte\nBlockposition 26 = Zeichen 4, Bit 2\n"
         "Zeichen 12 des Textes: Leerzeichen\nCode 32 = 00100000"},
        {CellGrid::HalvesPanels, 33,
         "Hälften-Zelle 33, rechte Hälfte\nHierher kommt nach IP die Blockposition 57 = "
         "Zeichen 8, Bit 1.\nBleibt leer: die Lektion füllt nur die erste Zeile."},
        {CellGrid::KeyBitEdits, 13,
         "Schlüsselbit-Zelle 13\nSchlüsselbit: Gruppe 2, Bit 5 (Bit 12 des 56-Bit-Schlüssels)"},
        {CellGrid::KeyBitEdits, 16,
         QString("Schlüsselbit-Zelle 16, Paritätsbit\nParitätsbit der Gruppe 2, %1 Parität:\n"
                 "die Gruppe hat damit %2 Einsen.\nPC-1 lässt die Paritätsbits weg.")
             .arg(odd ? "ungerade" : "gerade")
             .arg(odd ? 7 : 8)},
        {CellGrid::KeyPermutationPanels, 29,
         "PC-1-Zelle 29, Key-Block D\nSchlüsselposition 63 = Gruppe 8, Bit 7 (Bit 56 des "
         "56-Bit-Schlüssels)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToolTipOf(c.Grid, c.Cell), c.Hint) << c.Hint.toStdString();
}

INSTANTIATE_TEST_SUITE_P(ParityKinds, LessonHintsTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "odd" : "even"; });

// All that a hint must leave alone in a cell. The defaulted comparison covers each field, so a
// field added here is checked too.
struct CellLook {
    QString Text;
    QPalette Palette;
    QRect Geometry;
    bool Enabled;
    bool operator==(const CellLook&) const = default;
};

// Walks grids and cells in a fixed order, so two snapshots can be compared entry by entry.
std::vector<CellLook> LookOfEveryCell(const TForm1& form) {
    std::vector<CellLook> looks;
    for (const CellGrid grid : AllCellGrids)
        for (int cell = 1; cell <= CellCount(grid); ++cell) {
            const QWidget* widget = form.CellWidget(grid, cell);
            looks.push_back({QString::fromStdString(form.CellText(grid, cell)), widget->palette(),
                             widget->geometry(), widget->isEnabled()});
        }
    return looks;
}

TEST_F(CellHintsTest, RestingOnACellOutlinesItsSourceAndChangesNoCell) {
    Convert();
    Click(Form->RandomKeyBitBtn);
    Click(Form->ParityBitBtn);
    auto* outline = Form->findChild<TSourceOutline*>("SourceOutline");
    ASSERT_NE(outline, nullptr);

    // IP cell 9 and halves cell 40 lie outside the row the lesson fills, yet their source is
    // expected to be outlined.
    struct Case {
        CellGrid Grid;
        int Cell;
        // Null where no outline may appear: a block cell is where bits come from, not a derived
        // one.
        QWidget* Source;
    };
    // IP(9) = 60, IP(40) = 1 and PC-1(29) = 63 in the tables of the standard.
    const Case cases[] = {
        {CellGrid::IPBitPanels, 9, Form->BlockBitPanels[60]},
        {CellGrid::HalvesPanels, 40, Form->BlockBitPanels[1]},
        {CellGrid::KeyPermutationPanels, 29, Form->KeyBitEdits[63]},
        {CellGrid::BlockBitPanels, 5, nullptr},
    };
    // Taken after the lesson has filled the grids, so only the pointer's moves lie between the two
    // snapshots.
    const std::vector<CellLook> before = LookOfEveryCell(*Form);
    for (const Case& c : cases) {
        SCOPED_TRACE(Form->CellWidget(c.Grid, c.Cell)->objectName().toStdString());
        // A grab paints the source widget alone, without the outline lying over it, so a
        // difference would mean that the source itself had changed.
        const QImage sourceBefore = c.Source ? c.Source->grab().toImage() : QImage();

        QWidget* cell = Form->CellWidget(c.Grid, c.Cell);
        QTest::mouseMove(cell, cell->rect().center());
        QApplication::processEvents();
        if (c.Source == nullptr) {
            EXPECT_FALSE(outline->isVisible());
        } else {
            ASSERT_TRUE(outline->isVisible());
            // The outline's geometry is relative to its parent, so the source's corner is mapped
            // into that widget first.
            const QRect source(c.Source->mapTo(outline->parentWidget(), QPoint(0, 0)),
                               c.Source->size());
            EXPECT_EQ(outline->geometry(),
                      source.adjusted(-TSourceOutline::Margin, -TSourceOutline::Margin,
                                      TSourceOutline::Margin, TSourceOutline::Margin));
            EXPECT_EQ(c.Source->grab().toImage(), sourceBefore);
        }

        // Moves the pointer off the cell to the top right corner of the output box, which has to
        // hide the outline. Each case thus starts without one left over from the case before.
        QTest::mouseMove(Form->OutputBox, QPoint(Form->OutputBox->width() - 4, 4));
        QApplication::processEvents();
        EXPECT_FALSE(outline->isVisible());
    }
    EXPECT_TRUE(LookOfEveryCell(*Form) == before);
}

} // namespace
} // namespace bitlupe::testing
