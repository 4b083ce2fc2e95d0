// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/form_fixture.h"
#include "ui/des_layout.h"

#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <initializer_list>
#include <vector>

// Found by GoogleTest through argument lookup; QRect lives in the global namespace.
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}
// Found by the same argument lookup as the printer above. Without a printer GoogleTest falls back
// to dumping the bytes of the object, and a failed position check would no longer show readable
// coordinates such as "35,20".
inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << point.x() << "," << point.y();
}

namespace bitlupe::testing {
namespace {

using StartupTest = FormTest;

// The lesson's windows that the application holds as top-level windows.
std::vector<QWidget*> LessonWindows() {
    // Qt lists hidden top-level widgets too, and ones of other classes, so the cast keeps those
    // that are a TForm1. The list is built anew on every call and its pointers own nothing: one
    // taken before a window is destroyed must not be used afterwards.
    std::vector<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<TForm1*>(widget) != nullptr)
            windows.push_back(widget);
    return windows;
}

TEST_F(StartupTest, WindowOpensWhereDesignedWithFocusInTheInputMemo) {
    EXPECT_EQ(Form->windowTitle(), "Bitlupe");
    // Position and size include the window frame, since they are compared with frameGeometry().
    // The window system may place the window and hand over the focus late, so both are awaited for
    // up to 2000 ms. The results of the waits are discarded because the expectation after each
    // repeats the comparison and prints what was found.
    const QRect designed(189, 157, 1343, 868);
    (void)QTest::qWaitFor([this, designed] { return Form->frameGeometry() == designed; }, 2000);
    EXPECT_EQ(Form->frameGeometry(), designed);
    (void)QTest::qWaitFor([this] { return QApplication::focusWidget() == Form->InputMemo; }, 2000);
    // The focus widget is null when no widget of the application has the focus, so the message
    // tests the pointer before it asks for a name.
    EXPECT_EQ(QApplication::focusWidget(), Form->InputMemo)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "no focus");
    EXPECT_EQ(Form->objectName(), "Form1");
    EXPECT_TRUE(Form->isWindow());
    EXPECT_EQ(std::ranges::count(LessonWindows(), Form.get()), 1);
    EXPECT_EQ(Form->State().CurrentBlock, 1);
    EXPECT_FALSE(Form->windowIcon().isNull());
}

TEST_F(StartupTest, StartingTextsAndCaptions) {
    const QString memo = Form->InputMemo->Text();
    // The count includes the line breaks, and every "\r\n" in it counts as two characters.
    EXPECT_EQ(memo.size(), 92);
    EXPECT_TRUE(memo.endsWith("\r\n"));
    EXPECT_TRUE(memo.startsWith("Verschiebe niemals auf morgen, was sich \r\nauch mühelos"));
    // As many bytes as characters: the encoding gives the ü of "mühelos" a single byte. In UTF-8
    // it would take two, and the size would be above 92.
    EXPECT_EQ(Form->InputMemo->EncodedText().Bytes.size(), 92u);

    // The controls are of different classes, so they are held as plain widgets and their text is
    // read through the Qt property of that name. An & in an expected caption is part of the
    // property's value.
    struct Expected {
        QWidget* Control;
        const char* Text;
    };
    for (const Expected& e : {
             Expected{Form->InputEdit, "93"},
             Expected{Form->BinaryEdit, "0"},
             Expected{Form->ASCIIEdit, ""},
             Expected{Form->AddittionalEdit, ""},
             Expected{Form->EightBitGroupsEdit, ""},
             Expected{Form->AchtBitGroupEdit, "1"},
             Expected{Form->CloseBitBtn, "S&chließen"},
             Expected{Form->RetryBitBtn, "&Wiederholen"},
             Expected{Form->BinaryBitBtn, "&Umwandeln in Binärmuster"},
             Expected{Form->StaticText18, "StaticText18"},
             Expected{Form->StaticText10, "... an jede 7-Bitgruppe wird ein \"ungerades "
                                          "Paritätsbit\" angefügt - dies wird aber nicht mit "
                                          "für den Schlüssel selbst benutzt"},
         })
        EXPECT_EQ(e.Control->property("text").toString(), QString::fromUtf8(e.Text))
            << e.Control->objectName().toStdString();

    // Captions and values alternate, so the order matters as much as the texts. The value after
    // "Anzahl Eingabezeichen:" starts empty although the memo already holds 92 characters, and the
    // matrix number "1" agrees with the up-down position below.
    EXPECT_EQ(Form->DESStatusBar->property("panelTexts").toStringList(),
              QStringList({"Arbeitsrichtung", "Encryption", "Anzahl Eingabezeichen:", "",
                           "Aktuelle 8-Zeichen-Matrix:", "1", "56 Bit Key gewählt:", "NEIN", ""}));
    EXPECT_EQ(Form->DirectionRadioGroup->property("itemIndex").toInt(), 0);
    EXPECT_EQ(Form->ParityRadioGroup->property("itemIndex").toInt(), 0);
    EXPECT_EQ(Form->CharacterBlockUpDown->property("position").toInt(), 1);
    EXPECT_EQ(Form->CharacterBlockUpDown->property("minimum").toInt(), 1);
    EXPECT_EQ(Form->CharacterBlockUpDown->property("maximum").toInt(), 100);
}

TEST_F(StartupTest, EveryFixedControlHasItsNamePlaceAndEnabledState) {
    for (const layout::ControlSpec& spec : layout::FixedLayout) {
        // The names are passed with their size because a string view need not end in a null
        // character.
        const QString name = QString::fromUtf8(spec.Name.data(), spec.Name.size());
        auto* control = Form->findChild<QWidget*>(name);
        // An assertion, not an expectation: the lines below dereference the control, so a missing
        // one has to end the test here.
        ASSERT_NE(control, nullptr) << spec.Name;
        EXPECT_EQ(control->pos(), QPoint(spec.Left, spec.Top)) << spec.Name;
        // Qt reports a control as disabled when one of its ancestors is, so the Enabled value of
        // the table has to be the effective state, not just the control's own flag.
        EXPECT_EQ(control->isEnabled(), spec.Enabled) << spec.Name;
        const QString parent = QString::fromUtf8(spec.Parent.data(), spec.Parent.size());
        // Controls that the table places directly on Form1 are held to their position but not to
        // their parent widget.
        if (parent != "Form1") {
            EXPECT_EQ(control->parentWidget()->objectName(), parent) << spec.Name;
        }
    }
}

TEST_F(StartupTest, StaticTextsFitBesideTheirNeighbours) {
    // Captions of the classic layout must not run into the edits beside them.
    struct Pair {
        // geometry() is relative to the parent widget, so a pair can be compared only if both
        // controls have the same parent. QRect::right() is the last column inside the rectangle,
        // left + width - 1.
        QWidget* Caption;
        QWidget* Neighbour;
    };
    for (const Pair& p :
         {Pair{Form->StaticText6, Form->InputEdit}, Pair{Form->StaticText12, Form->AddittionalEdit},
          Pair{Form->StaticText8, Form->ASCIIEdit}, Pair{Form->StaticText7, Form->BinaryEdit},
          Pair{Form->StaticText19, Form->EightBitGroupsEdit},
          Pair{Form->StaticText20, Form->EightBitGroupsEdit}})
        EXPECT_LE(p.Caption->geometry().right(), p.Neighbour->geometry().left())
            << p.Caption->objectName().toStdString();
    // The search goes through the whole tree of children, so a button added later is checked too.
    // Its caption has to fit the fixed width it was given, in the font that is really in use.
    for (TBitBtn* button : Form->findChildren<TBitBtn*>())
        EXPECT_LE(button->sizeHint().width(), button->width())
            << button->objectName().toStdString();
}

TEST_F(StartupTest, GridsStartWithTheirPlaceholdersAndNumbers) {
    // Cells and labels are counted from 1, in the arrays as in the object names, so index n
    // belongs to number n without an offset.
    for (int n = 1; n <= 64; ++n) {
        EXPECT_EQ(Form->CellText(CellGrid::BlockBitPanels, n), "X");
        EXPECT_EQ(Form->CellText(CellGrid::IPBitPanels, n), "X");
        EXPECT_EQ(Form->CellText(CellGrid::HalvesPanels, n), "X");
        // The key cells are the exception among the grids here: they start with their own number
        // and not with the placeholder "X".
        EXPECT_EQ(Form->CellText(CellGrid::KeyBitEdits, n), std::to_string(n));
        EXPECT_EQ(Form->KeyNumberLabels[n]->text(), QString::number(n));
        EXPECT_EQ(Form->BlockBitLabels[n]->text(), QString::number(n));
        EXPECT_FALSE(Form->KeyBitEdits[n]->isEnabled());
    }
    for (int n = 1; n <= 56; ++n)
        EXPECT_EQ(Form->CellText(CellGrid::KeyPermutationPanels, n), "X");
    // Numbers just outside 1 to 56 must not exist as widgets. This guards both ends of the loop
    // that makes the cells, which a look at the valid numbers alone would not.
    EXPECT_EQ(Form->findChild<QWidget*>("KeyPermutationPanels57"), nullptr);
    EXPECT_EQ(Form->findChild<QWidget*>("KeyPermutationPanels0"), nullptr);
    // Counts the widgets found, so that a grid missing from the table is noticed as well. Four
    // grids of 64 cells and one of 56 make 312; with a label for every cell that is 624.
    int generated = 0;
    for (const layout::WindowGrid& grid : layout::WindowGrids) {
        for (const std::string_view gridName : {grid.Cells.Name, grid.Labels.Name}) {
            for (int n = 1; n <= CellCount(grid.Grid); ++n) {
                const QString name =
                    QString::fromUtf8(gridName.data(), gridName.size()) + QString::number(n);
                auto* cell = Form->findChild<QWidget*>(name);
                ASSERT_NE(cell, nullptr) << name.toStdString();
                // A widget counts as visible only when its ancestors are shown too, so this also
                // fails if a group box is hidden.
                EXPECT_TRUE(cell->isVisible()) << name.toStdString();
                ++generated;
            }
        }
    }
    EXPECT_EQ(generated, 624);
}

// Rows of label numbers that count down by 8 from their starts, as many numbers as each row holds.
std::vector<int> CountDownRows(std::initializer_list<int> starts,
                               std::initializer_list<int> lengths) {
    // Both lists must have the same length, because the loop watches only the end of the starts. A
    // start of 60 with length 4 gives 60, 52, 44, 36.
    std::vector<int> numbers;
    for (auto start = starts.begin(), length = lengths.begin(); start != starts.end();
         ++start, ++length)
        for (int k = 0; k < *length; ++k)
            numbers.push_back(*start - 8 * k);
    return numbers;
}

TEST_F(StartupTest, LabelNumbersAreTheStandardTables) {
    // IP: a number that starts at 58 and is lowered by 8 after each label; at 0 or below it
    // goes on with the next row's start (-6 to 60, ..., 0 to 57, -7 to 59, ...).
    std::vector<int> ip;
    // The body advances v, and the loop ends on the number of entries. The first row runs 58, 50,
    // ..., 2; then v is -6 and becomes 60. The fourth row ends with 8; then v is 0 and becomes 57,
    // the start of the odd rows.
    for (int v = 58; ip.size() < 64;) {
        ip.push_back(v);
        v -= 8;
        if (v <= 0)
            v = v == 0 ? 57 : v + 66;
    }
    // The first four rows belong to cells 1 to 32, the last four to cells 33 to 64.
    const std::vector<int> halves =
        CountDownRows({58, 60, 62, 64, 57, 59, 61, 63}, {8, 8, 8, 8, 8, 8, 8, 8});
    // Each half has three full rows and a row of four, 28 numbers. The second half ends with 28,
    // 20, 12, 4, so its last start does not follow the pattern of 63, 62, 61. No multiple of 8
    // occurs in the result.
    const std::vector<int> pc1 =
        CountDownRows({57, 58, 59, 60, 63, 62, 61, 28}, {8, 8, 8, 4, 8, 8, 8, 4});
    for (int n = 1; n <= 64; ++n) {
        // Labels are counted from 1 and the vector from 0, hence n - 1.
        EXPECT_EQ(Form->IPBitLabels[n]->text().toStdString(), std::to_string(ip[n - 1])) << n;
        EXPECT_EQ(Form->HalvesLabels[n]->text().toStdString(), std::to_string(halves[n - 1])) << n;
    }
    for (int n = 1; n <= 56; ++n)
        EXPECT_EQ(Form->KeyPermutationLabels[n]->text().toStdString(), std::to_string(pc1[n - 1]))
            << n;
    // Two fixed points that do not depend on the computed tables: the end of the last row from 63,
    // and the end of the short row from 60.
    EXPECT_EQ(Form->IPBitLabels[64]->text(), "7");
    EXPECT_EQ(Form->KeyPermutationLabels[28]->text(), "36");
}

TEST_F(StartupTest, GeneratedCellsStandWhereTheCursorPutsThem) {
    struct Place {
        QWidget* Cell;
        int Left;
        int Top;
    };
    // Positions are written out as numbers for the places where a row, a half or a grid begins or
    // ends; the next test computes the rest. The last block cell, for example, is in column 7 of
    // row 7: 5 + 25 * 7 = 180 and 32 + 35 * 7 = 277.
    for (const Place& p : {
             Place{Form->KeyBitEdits[1], 5, 40},
             Place{Form->KeyBitEdits[33], 5, 90},
             Place{Form->KeyBitEdits[64], 5 + 25 * 31, 90},
             Place{Form->KeyNumberLabels[2], 35, 20},
             Place{Form->BlockBitPanels[1], 5, 32},
             Place{Form->BlockBitPanels[64], 180, 277},
             Place{Form->BlockBitLabels[9], 10, 55},
             Place{Form->IPBitLabels[1], 10, 22},
             Place{Form->HalvesPanels[33], 253, 30},
             Place{Form->HalvesLabels[33], 260, 15},
             Place{Form->HalvesPanels[64], 253 + 175, 135},
             Place{Form->KeyPermutationPanels[28], 80, 145},
             Place{Form->KeyPermutationPanels[29], 255, 40},
             Place{Form->KeyPermutationLabels[29], 260, 27},
             Place{Form->KeyPermutationPanels[53], 355, 145},
             Place{Form->KeyPermutationPanels[56], 430, 145},
             Place{Form->KeyPermutationLabels[56], 435, 132},
         })
        EXPECT_EQ(p.Cell->pos(), QPoint(p.Left, p.Top)) << p.Cell->objectName().toStdString();
    EXPECT_EQ(Form->BlockBitPanels[1]->size(), QSize(20, 20));
    EXPECT_EQ(Form->KeyBitEdits[1]->width(), 20);
    EXPECT_EQ(Form->KeyPermutationPanels[1]->parentWidget(), Form->KeyReductionGroupBox);
}

TEST_F(StartupTest, EveryCellAndLabelStandsWhereItsGridPutsIt) {
    // Left and top of cell n of each grid, in its group box, computed from the cell's row and
    // column; rows and columns are counted from 0, neighbours in a row stand 25 apart.
    struct Grid {
        const char* Name;
        int Count;
        // A plain function pointer is enough because the lambdas below capture nothing. The
        // argument n is counted from 1, as in the object names.
        QPoint (*Place)(int n);
    };
    const Grid grids[] = {
        {"KeyBitEdits", 64,
         [](int n) { return QPoint(5 + 25 * ((n - 1) % 32), 40 + 50 * ((n - 1) / 32)); }},
        {"KeyNumberLabels", 64,
         [](int n) { return QPoint(10 + 25 * ((n - 1) % 32), 20 + 50 * ((n - 1) / 32)); }},
        {"BlockBitPanels", 64,
         [](int n) { return QPoint(5 + 25 * ((n - 1) % 8), 32 + 35 * ((n - 1) / 8)); }},
        {"BlockBitLabels", 64,
         [](int n) { return QPoint(10 + 25 * ((n - 1) % 8), 20 + 35 * ((n - 1) / 8)); }},
        {"IPBitPanels", 64,
         [](int n) { return QPoint(5 + 25 * ((n - 1) % 8), 32 + 35 * ((n - 1) / 8)); }},
        {"IPBitLabels", 64,
         [](int n) { return QPoint(10 + 25 * ((n - 1) % 8), 22 + 35 * ((n - 1) / 8)); }},
        {"HalvesPanels", 64,
         [](int n) {
             // The position within the half, from 0 to 31. Cell 33 gives j = 0 and starts the
             // right half at 253, 30; cell 64 gives j = 31, column 7 of row 3, at 428, 135.
             const int j = (n - 1) % 32;
             return QPoint((n <= 32 ? 5 : 253) + 25 * (j % 8), 30 + 35 * (j / 8));
         }},
        {"HalvesLabels", 64,
         [](int n) {
             // The same split as for the panels, but the offset to them differs: a label stands 5
             // to the right of its panel in the left half and 7 in the right half.
             const int j = (n - 1) % 32;
             return QPoint((n <= 32 ? 10 : 260) + 25 * (j % 8), 15 + 35 * (j / 8));
         }},
        {"KeyPermutationPanels", 56,
         [](int n) {
             const int j = (n - 1) % 28;
             // The short last row of the right half starts four columns further in, at 255 + 100 =
             // 355. Its fourth cell then stands at 430, in line with the last cell of the full
             // rows above it, 255 + 175.
             const int left = n <= 28 ? 5 : (j / 8 < 3 ? 255 : 355);
             return QPoint(left + 25 * (j % 8), 40 + 35 * (j / 8));
         }},
        {"KeyPermutationLabels", 56,
         [](int n) {
             const int j = (n - 1) % 28;
             // The labels follow the shifted last row of their panels, 5 to the right of them and
             // 13 above.
             const int left = n <= 28 ? 10 : (j / 8 < 3 ? 260 : 360);
             return QPoint(left + 25 * (j % 8), 27 + 35 * (j / 8));
         }},
    };
    for (const Grid& grid : grids)
        for (int n = 1; n <= grid.Count; ++n) {
            const QString name = QString::fromLatin1(grid.Name) + QString::number(n);
            auto* control = Form->findChild<QWidget*>(name);
            ASSERT_NE(control, nullptr) << name.toStdString();
            EXPECT_EQ(control->pos(), grid.Place(n)) << name.toStdString();
        }
}

TEST_F(StartupTest, KeyBitCellColoursMarkTheParityPositions) {
    for (int n = 1; n <= 64; ++n) {
        // A palette keeps separate colours for active and disabled widgets. The colours given to
        // the cell are read from the active group, and what is shown from the disabled one.
        const QPalette palette = Form->KeyBitEdits[n]->palette();
        const QColor text = palette.color(QPalette::Disabled, QPalette::Text);
        if (n % 8 == 0) {
            EXPECT_EQ(text, QColor(255, 255, 255)) << n;
            // The cell's colour is the lesson's light blue; disabled, as the cell always is, it
            // is drawn in a darker shade of that blue, against which the white is legible.
            const QColor lightBlue(185, 209, 234);
            EXPECT_EQ(palette.color(QPalette::Active, QPalette::Base), lightBlue) << n;
            const QColor shown = palette.color(QPalette::Disabled, QPalette::Base);
            EXPECT_NEAR(shown.hslHueF(), lightBlue.hslHueF(), 0.02) << n;
            EXPECT_LT(shown.lightness(), lightBlue.lightness()) << n;
        } else {
            EXPECT_EQ(palette.color(QPalette::Active, QPalette::Text), QColor(0, 128, 0)) << n;
            // Only the hue is compared, because the disabled green may be of another shade. Hues
            // run from 0 to 1 here, so 0.02 is about 7 degrees.
            EXPECT_NEAR(text.hslHueF(), QColor(0, 128, 0).hslHueF(), 0.02) << n;
        }
    }
}

TEST_F(StartupTest, SmallerWindowScrollsWithoutMovingControls) {
    // Measured against Panel1 and not against the window, so that scrolling the panel does not
    // count as a movement of the button.
    const QPoint before = Form->BinaryBitBtn->mapTo(Form->Panel1, QPoint());
    Form->resize(600, 400);
    // The scroll area reacts to the new size through events; they have to be handled before the
    // scroll bars are looked at.
    QApplication::processEvents();
    auto* scroller = Form->findChild<QScrollArea*>("ClientScroller");
    ASSERT_NE(scroller, nullptr);
    EXPECT_TRUE(scroller->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
    EXPECT_EQ(Form->BinaryBitBtn->mapTo(Form->Panel1, QPoint()), before);
    EXPECT_EQ(Form->Panel1->size(), QSize(1321, 825));
}

TEST_F(StartupTest, StatusBarSpansThePanelWithItsPanelEdges) {
    // Panel1 is 1321 by 825, so the bar leaves one pixel free at the left, at the right (1 + 1319
    // = 1320) and below (805 + 19 = 824).
    EXPECT_EQ(Form->DESStatusBar->geometry(), QRect(1, 805, 1319, 19));
}

// The panels were laid out for the 8 pt window font; a larger status bar font, such as the
// desktop's, cuts their texts off.
TEST_F(StartupTest, StatusBarTextsFitTheirPanels) {
    // Measured in the bar's own font, the one its texts are drawn with, and not in the font of the
    // window.
    const QFontMetrics metrics = Form->DESStatusBar->fontMetrics();
    constexpr int FrameAndIndent = 6; // the gap between frames, the text's indent, the frame
    for (int i = 0; i < Form->DESStatusBar->PanelCount(); ++i) {
        const QString text = Form->DESStatusBar->PanelText(i);
        EXPECT_LE(metrics.horizontalAdvance(text) + FrameAndIndent,
                  Form->DESStatusBar->PanelRect(i).width())
            << text.toStdString();
    }
    EXPECT_LE(metrics.height(), Form->DESStatusBar->height() - 2);
}

TEST_F(StartupTest, CloseButtonClosesTheWindowWithoutAQuestion) {
    Click(Form->CloseBitBtn);
    // The window is asked after it was closed, so closing has to hide it without destroying it.
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(StartupTest, CloseEventIsNeverRefused) {
    // close() returns false when the window ignores its close event, which is how a refusal would
    // show.
    EXPECT_TRUE(Form->close());
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(StartupTest, WindowsCanBeMadeOneAfterAnother) {
    // Taken as a starting value, so that the checks below depend on the change and not on how many
    // windows there are.
    const std::size_t before = LessonWindows().size();
    auto second = std::make_unique<TForm1>();
    EXPECT_EQ(second->objectName(), "Form1");
    EXPECT_EQ(std::ranges::count(LessonWindows(), second.get()), 1);
    EXPECT_EQ(LessonWindows().size(), before + 1);
    // Compares addresses: two windows must not share one state, or a step in one lesson would
    // change the other. Their object names are equal, so windows are told apart by pointer.
    EXPECT_NE(&second->State(), &Form->State());
    second.reset();
    // Nothing of the second window is left behind: the first is the one that remains.
    EXPECT_EQ(LessonWindows().size(), before);
    EXPECT_EQ(std::ranges::count(LessonWindows(), Form.get()), 1);
}

} // namespace
} // namespace bitlupe::testing
