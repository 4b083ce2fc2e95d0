// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/form_fixture.h"
#include "ui/accessibility.h"
#include "ui/des_layout.h"

#include <QAccessible>

namespace bitlupe::testing {
namespace {

// Checks the names that assistive software gets for the controls of the form, asked through Qt's
// accessibility interface. One test covers a fresh form with its fixed controls and all cell
// grids, one a button whose caption changes, and one follows the cells through a lesson and its
// reset. AccessibleName gives an empty text where a control has no interface, so such a control
// fails by its name and does not crash the test.
QString AccessibleName(QObject* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

using AccessibilityTest = FormTest;

TEST_F(AccessibilityTest, EveryControlHasAName) {
    for (const layout::ControlSpec& spec : layout::FixedLayout) {
        auto* control = Form->findChild<QWidget*>(QString::fromUtf8(spec.Name));
        // Stops the test here, since the lines below use the control through this pointer.
        ASSERT_NE(control, nullptr) << spec.Name;
        const QString name = AccessibleName(control);
        EXPECT_FALSE(name.isEmpty()) << spec.Name;
        // In a caption, '&' marks the shortcut key; it does not belong in a spoken name.
        EXPECT_FALSE(name.contains('&')) << spec.Name;
        // A name equal to the object name would read an identifier of the code to the user.
        EXPECT_NE(name, control->objectName()) << spec.Name;
    }
    for (const CellGrid grid : AllCellGrids)
        for (int cell = 1; cell <= CellCount(grid); ++cell)
            EXPECT_TRUE(AccessibleName(Form->CellWidget(grid, cell)).endsWith(", noch leer"))
                << Form->CellWidget(grid, cell)->objectName().toStdString();
    // The label arrays count from 1 like the cells, so index 56 is the last PC-1 cell, with the
    // last table entry, 4.
    EXPECT_EQ(AccessibleName(Form->IPBitLabels[1]), "Positionsnummer 58 über IP-Zelle 1");
    EXPECT_EQ(AccessibleName(Form->KeyPermutationLabels[56]),
              "Positionsnummer 4 über PC-1-Zelle 56, Key-Block D");

    struct Expected {
        QWidget* Control;
        const char* Name;
    };
    for (const Expected& e : {
             Expected{Form->InputMemo, "Eingabetext"},
             Expected{Form->BinaryBitBtn, "Umwandeln in Binärmuster"},
             Expected{Form->CloseBitBtn, "Schließen"},
             Expected{Form->ParityRadioGroup, "Art des Paritätsbits"},
             Expected{Form->CharacterBlockUpDown->UpButton(), "Nächster Block"},
         })
        EXPECT_EQ(AccessibleName(e.Control), QString::fromUtf8(e.Name))
            << e.Control->objectName().toStdString();
}

TEST_F(AccessibilityTest, ButtonNamesFollowTheirCaptions) {
    // The second item gives the button another caption, and its name must follow.
    ChooseItem(Form->DirectionRadioGroup, 1);
    EXPECT_EQ(AccessibleName(Form->RandomKeyBitBtn), "56 Bit Key eintragen");
}

// The names say the bit a cell shows and go back to "noch leer" with the reset.
TEST_F(AccessibilityTest, CellNamesFollowTheCellTexts) {
    struct Case {
        CellGrid Grid;
        int Cell;
        const char* Title;
        // False for cells that stay empty through the lesson: only the first eight cells of the IP
        // and halves grids are filled, so cells 9 and 33 are not.
        bool FilledByTheLesson;
    };
    const Case cases[] = {
        // Its starting text "1" is not a bit.
        {CellGrid::KeyBitEdits, 1, "Schlüsselbit-Zelle 1, Position 1", true},
        {CellGrid::KeyBitEdits, 8, "Schlüsselbit-Zelle 8, Paritätsbit, Position 8", true},
        {CellGrid::KeyBitEdits, 13, "Schlüsselbit-Zelle 13, Position 13", true},
        {CellGrid::BlockBitPanels, 12, "Block-Zelle 12, Position 12", true},
        {CellGrid::IPBitPanels, 1, "IP-Zelle 1, Position 58", true},
        {CellGrid::IPBitPanels, 9, "IP-Zelle 9, Position 60", false},
        {CellGrid::HalvesPanels, 8, "Hälften-Zelle 8, linke Hälfte, Position 2", true},
        {CellGrid::HalvesPanels, 33, "Hälften-Zelle 33, rechte Hälfte, Position 57", false},
        {CellGrid::KeyPermutationPanels, 29, "PC-1-Zelle 29, Key-Block D, Position 63", true},
    };
    // The expected bit is read from the cell itself, because the key is drawn at random and its
    // bits are not known beforehand.
    const auto expectNames = [&](bool lessonDone, const char* stage) {
        for (const Case& c : cases) {
            const std::string text = Form->CellText(c.Grid, c.Cell);
            const QString state = lessonDone && c.FilledByTheLesson
                                      ? QStringLiteral(", Bit ") + QString::fromStdString(text)
                                      : QStringLiteral(", noch leer");
            EXPECT_EQ(AccessibleName(Form->CellWidget(c.Grid, c.Cell)),
                      QString::fromUtf8(c.Title) + state)
                << stage << ": " << c.Title;
        }
    };
    expectNames(false, "start");
    Convert();
    // The key has to be drawn before the parity button is pressed, since parity bits are added
    // only to a whole key.
    Click(Form->RandomKeyBitBtn);
    Click(Form->ParityBitBtn);
    expectNames(true, "lesson");
    // "V", the first character of the starting text, is 01010110; "b", the
    // first of block 2, is 01100010.
    EXPECT_EQ(AccessibleName(Form->BlockBitPanels[3]), "Block-Zelle 3, Position 3, Bit 0");
    // Moving to block 2 rewrites the same cells, so a name kept from block 1 would still say Bit
    // 0.
    PressUp();
    EXPECT_EQ(AccessibleName(Form->BlockBitPanels[3]), "Block-Zelle 3, Position 3, Bit 1");
    // After the reset, key cell 1 shows its starting text "1" again, and its name must not take
    // that for a bit.
    Click(Form->RetryBitBtn);
    expectNames(false, "reset");
}

} // namespace
} // namespace bitlupe::testing
