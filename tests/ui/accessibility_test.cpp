// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/form_fixture.h"
#include "ui/accessibility.h"
#include "ui/des_layout.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <functional>

namespace bitlupe::testing {
namespace {

// A control without an accessible interface yields an empty name, so the caller's expectation
// fails with its own message instead of a null access.
QString AccessibleName(QObject* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

using AccessibilityTest = FormTest;

// Screen readers take an object with the role of a window (Window, and Border, which reaches
// them as a frame too) for a window of its own, and ignore the focus inside one that is not
// active. The window is the only one and is active while it has the focus; every control that
// shows has a name to be read by. Containers and the scroll area are named only where they
// group controls, and a status text that shows nothing yet has nothing to say.
TEST_F(AccessibilityTest, TheWindowIsTheOnlyFrameAndEveryShowingControlIsNamed) {
    // The window system activates a window some time after it is shown, so the active state is
    // waited for before it is asserted.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Form->isActiveWindow(); }, 2000));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Form.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_TRUE(window->state().active);
    EXPECT_EQ(window->text(QAccessible::Name), "Bitlupe");

    // These roles may go without a name, but the walk still descends into them, so the controls
    // inside are checked.
    constexpr QAccessible::Role unnamedRoles[] = {QAccessible::Client, QAccessible::Pane,
                                                  QAccessible::Grouping, QAccessible::ScrollBar};
    // The totals guard against a walk that ends early: without them, a tree with no children would
    // pass every check in the loop.
    int objects = 0;
    int cells = 0;
    // A std::function because the lambda calls itself through the captured name. It returns void,
    // as ASSERT_NE requires; a null child ends only the current level of the walk, and the levels
    // above go on.
    const std::function<void(QAccessibleInterface*, const QString&)> walk =
        [&](QAccessibleInterface* parent, const QString& path) {
            for (int i = 0; i < parent->childCount(); ++i) {
                QAccessibleInterface* child = parent->child(i);
                ASSERT_NE(child, nullptr) << path.toStdString() << " child " << i;
                ++objects;
                const QString name = child->text(QAccessible::Name);
                // The path from the window down serves the failure messages. Not every accessible
                // child has a QObject behind it; such a child appears as "?".
                const QString here =
                    path + " / " +
                    (child->object() ? child->object()->objectName() : QStringLiteral("?")) +
                    " \"" + name + "\"";
                EXPECT_NE(child->role(), QAccessible::Window) << here.toStdString();
                EXPECT_NE(child->role(), QAccessible::Border) << here.toStdString();
                const bool showing = !child->state().invisible;
                // The exception is narrow: a static text whose text interface reports no
                // characters. Any other showing control without a name fails, unless its role is
                // listed above.
                const bool emptyText = child->role() == QAccessible::StaticText &&
                                       child->textInterface() != nullptr &&
                                       child->textInterface()->characterCount() == 0;
                if (showing && !emptyText &&
                    std::find(std::begin(unnamedRoles), std::end(unnamedRoles), child->role()) ==
                        std::end(unnamedRoles)) {
                    EXPECT_FALSE(name.isEmpty()) << here.toStdString() << " role "
                                                 << child->role();
                }
                // A position label names its cell too, as in "Positionsnummer 58 über IP-Zelle 1",
                // so the prefix keeps labels out of the count of cells.
                if (name.contains(QStringLiteral("-Zelle ")) && !name.startsWith("Positions")) {
                    ++cells;
                    // A cell drawn as a panel must be announced as text. Cells of another widget
                    // type are counted without this check.
                    if (qobject_cast<TPanel*>(child->object())) {
                        EXPECT_EQ(child->role(), QAccessible::StaticText) << here.toStdString();
                    }
                }
                // Children of a hidden control are skipped, while the hidden control itself has
                // already been counted and checked for its role.
                if (showing)
                    walk(child, here);
            }
        };
    walk(window, QStringLiteral("Form1"));
    // A loose lower bound, enough to show that the walk went through the form; the exact
    // comparison is the one of the cells below.
    EXPECT_GT(objects, 700);
    int allCells = 0;
    for (const CellGrid grid : AllCellGrids)
        allCells += CellCount(grid);
    // Equal only if the walk met every cell of every grid, so a cell that lost its name or sits in
    // a hidden container shows up here.
    EXPECT_EQ(cells, allCells);
    // A panel that groups controls keeps the role of a container, unlike the cell panels, which
    // must be static text.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Form->Panel1)->role(), QAccessible::Pane);
}

TEST_F(AccessibilityTest, EveryControlHasAName) {
    // Looks each control up by its object name, so an entry of the table that was never created,
    // or was named differently, fails here as well.
    for (const layout::ControlSpec& spec : layout::FixedLayout) {
        auto* control = Form->findChild<QWidget*>(QString::fromUtf8(spec.Name));
        ASSERT_NE(control, nullptr) << spec.Name;
        const QString name = AccessibleName(control);
        EXPECT_FALSE(name.isEmpty()) << spec.Name;
        // The '&' marks a mnemonic in a caption and would be read out or shown if it were copied
        // into the name.
        EXPECT_FALSE(name.contains('&')) << spec.Name;
        // An object name is an identifier of the code and tells a listener nothing, so it does not
        // count as a name.
        EXPECT_NE(name, control->objectName()) << spec.Name;
    }
    // Before any command every cell has to say that it is empty, even one that already shows a
    // starting text.
    for (const CellGrid grid : AllCellGrids)
        for (int cell = 1; cell <= CellCount(grid); ++cell)
            EXPECT_TRUE(AccessibleName(Form->CellWidget(grid, cell)).endsWith(", noch leer"))
                << Form->CellWidget(grid, cell)->objectName().toStdString();
    // The label arrays count from 1 like the cells: IP takes its first bit from position 58, and
    // PC-1 takes its last, the 56th, from position 4.
    EXPECT_EQ(AccessibleName(Form->IPBitLabels[1]), "Positionsnummer 58 über IP-Zelle 1");
    EXPECT_EQ(AccessibleName(Form->KeyPermutationLabels[56]),
              "Positionsnummer 4 über PC-1-Zelle 56, Key-Block D");

    // The names are UTF-8 literals with umlauts, hence the explicit conversion before comparing.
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
    // Choosing the other direction gives the button a new caption, and its accessible name must
    // change along with it, not keep the text set at the start.
    ChooseItem(Form->DirectionRadioGroup, 1);
    EXPECT_EQ(AccessibleName(Form->RandomKeyBitBtn), "56 Bit Key eintragen");
}

// The names say the bit a cell shows and go back to "noch leer" with the reset.
TEST_F(AccessibilityTest, CellNamesFollowTheCellTexts) {
    // Title is the fixed part of the name; the state after it is added by expectNames.
    // FilledByTheLesson is false for cells beyond the first IP row, which the lesson leaves empty.
    struct Case {
        CellGrid Grid;
        int Cell;
        const char* Title;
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
    // Takes the bit from the cell itself, since the key is random. This proves that name and cell
    // agree; the fixed values of block cell 3 further down prove the bit.
    const auto expectNames = [&](bool lessonDone, const char* stage) {
        for (const Case& c : cases) {
            const std::string text = Form->CellText(c.Grid, c.Cell);
            // A cell the lesson does not fill, such as IP cell 9, must still say "noch leer" at
            // the lesson stage.
            const QString state = lessonDone && c.FilledByTheLesson
                                      ? QStringLiteral(", Bit ") + QString::fromStdString(text)
                                      : QStringLiteral(", noch leer");
            EXPECT_EQ(AccessibleName(Form->CellWidget(c.Grid, c.Cell)),
                      QString::fromUtf8(c.Title) + state)
                << stage << ": " << c.Title;
        }
    };
    expectNames(false, "start");
    // The order matters: the parity step works on the key made just before, and the key cells and
    // PC-1 cells are filled from the key with its parity bits.
    Convert();
    Click(Form->RandomKeyBitBtn);
    Click(Form->ParityBitBtn);
    expectNames(true, "lesson");
    // "V", the first character of the starting text, is 01010110; "b", the
    // first of block 2, is 01100010.
    EXPECT_EQ(AccessibleName(Form->BlockBitPanels[3]), "Block-Zelle 3, Position 3, Bit 0");
    // Selecting another block rewrites the cells without a new conversion, and the names have to
    // follow that path too.
    PressUp();
    EXPECT_EQ(AccessibleName(Form->BlockBitPanels[3]), "Block-Zelle 3, Position 3, Bit 1");
    // The reset must take back the names together with the texts, or a screen reader would go on
    // reading bits that are gone.
    Click(Form->RetryBitBtn);
    expectNames(false, "reset");
}

} // namespace
} // namespace bitlupe::testing
