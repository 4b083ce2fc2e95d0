// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/form_fixture.h"
#include "ui/des_layout.h"

#include <QSignalSpy>

namespace bitlupe::testing {
namespace {

// Sends key events to the window and checks their effect: tab order, Enter and Esc, letter
// accelerators, undo, the focus after a command and the block keys. KeyboardTest starts with the
// focus in InputMemo, and Press aims at whichever widget has the focus at that moment, so a test
// places the focus first and then reads texts, status panels and State(). The parameterized
// fixtures build on it and take rows of a starting place, keys or commands, and the expected
// outcome. Where a test closes the window, it does so last, since the keys need it open.
class KeyboardTest : public FormTest {
protected:
    // The base SetUp must run first because it creates and shows the form. Focus can arrive a
    // little after the window appears, hence the wait of up to 2000 ms before the assertion.
    void SetUp() override {
        FormTest::SetUp();
        (void)QTest::qWaitFor([this] { return QApplication::focusWidget() == Form->InputMemo; },
                              2000);
        ASSERT_EQ(Focus(), Form->InputMemo) << FocusName();
    }
    QWidget* Focus() const { return QApplication::focusWidget(); }
    // Copes with no focus at all, so a failure message can be built even when Focus() is null.
    std::string FocusName() const {
        return Focus() != nullptr ? Focus()->objectName().toStdString() : "no focus";
    }
    // Needs a focused widget, since Focus() is handed straight to keyClick. With no focus, send
    // the key to the form instead, as BlockKey does. Processing events afterwards lets queued work
    // finish before the test looks at the result.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Focus(), key, modifiers);
        QApplication::processEvents();
    }
    // The assertion catches a widget that refuses the focus, for example because it is disabled. A
    // failing ASSERT returns only from this helper, so the calling test still runs on, with the
    // failure recorded.
    void FocusOn(QWidget* widget) {
        widget->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(Focus(), widget);
    }
};

// The walk starts in InputMemo and the last entry is InputMemo again, so the list proves that the
// order is a closed ring. Each radio group appears once, through its item 0. EncryptBitBtn and
// ParityBitBtn are not stops in the starting state; the latter joins the ring once there is a key,
// as WholeLessonByKeyboard shows.
TEST_F(KeyboardTest, TabWalksEachContainerInItsOrder) {
    const std::vector<QWidget*> expected = {
        Form->BinaryBitBtn,    Form->DeleteBitBtn,   Form->BinaryInputMemo,
        Form->CloseBitBtn,     Form->ASCIIInputMemo, Form->DirectionRadioGroup->Item(0),
        Form->RandomKeyBitBtn, Form->KeyEdit,        Form->SevenBitGroupsBitBtn,
        Form->ParityEdit,      Form->RetryBitBtn,    Form->ParityRadioGroup->Item(0),
        Form->InputMemo};
    for (QWidget* next : expected) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focus(), next) << (Focus() ? Focus()->objectName().toStdString() : "none")
                                 << " instead of " << next->objectName().toStdString();
    }
    // One step back from InputMemo must land on the entry before it, which checks the ring in the
    // other direction across its seam.
    Press(Qt::Key_Backtab);
    EXPECT_EQ(Focus(), Form->ParityRadioGroup->Item(0));
}

// A radio group is a single tab stop, and the stop moves with the choice: after item 1 is chosen,
// Tab from RetryBitBtn lands on item 1 and not on item 0.
TEST_F(KeyboardTest, TabReachesTheChosenRadioItem) {
    ChooseItem(Form->ParityRadioGroup, 1);
    FocusOn(Form->RetryBitBtn);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), Form->ParityRadioGroup->Item(1));
}

// Text() reports the line break as CR LF. Panel 7 still reading NEIN shows that the memo kept the
// key and no default button made a key.
TEST_F(KeyboardTest, EnterInAMemoStartsANewLine) {
    Form->InputMemo->SetText("ab");
    Form->InputMemo->moveCursor(QTextCursor::End);
    Press(Qt::Key_Return);
    EXPECT_EQ(Form->InputMemo->Text(), "ab\r\n");
    EXPECT_EQ(Panel(7), "NEIN");
}

// The same key in the same edit has different results, depending on which default button is the
// first enabled one. At the start that is the key command, so Enter yields 56 key bits and panel 7
// turns to JA.
TEST_F(KeyboardTest, EnterElsewhereClicksTheFirstEnabledDefaultButton) {
    FocusOn(Form->KeyEdit);
    Press(Qt::Key_Return);
    EXPECT_EQ(Panel(7), "JA");
    EXPECT_EQ(Form->State().Key56.size(), 56u);

    Click(Form->RetryBitBtn);
    // Going to item 1 and back to item 0 leaves EncryptBitBtn enabled, so it comes ahead of the
    // key command for the next Enter.
    ChooseItem(Form->DirectionRadioGroup, 1);
    ChooseItem(Form->DirectionRadioGroup, 0);
    ASSERT_TRUE(Form->EncryptBitBtn->isEnabled());
    FocusOn(Form->KeyEdit);
    // Key_Enter is the keypad key, whereas Key_Return above is the main one; both have to reach
    // the default button.
    Press(Qt::Key_Enter);
    EXPECT_EQ(Panel(7), "NEIN"); // EncryptBitBtn took it and does nothing

    FocusOn(Form->KeyEdit);
    Press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(Panel(7), "NEIN");
}

// The changed caption proves that the focused button was clicked. NEIN in panel 7 proves that
// Enter did not go to the default key command as well.
TEST_F(KeyboardTest, EnterOnAButtonClicksIt) {
    FocusOn(Form->SevenBitGroupsBitBtn);
    Press(Qt::Key_Return);
    EXPECT_EQ(Form->SevenBitGroupsBitBtn->text(), "Blocktext schalten");
    EXPECT_EQ(Panel(7), "NEIN");
}

// The focus is in InputMemo at first, so Esc leaves the 92 characters of the starting text alone.
TEST_F(KeyboardTest, EscapeClearsUnlessInAMemo) {
    Press(Qt::Key_Escape);
    EXPECT_EQ(Form->InputMemo->Text().size(), 92);

    struct Where {
        QWidget* Widget;
    };
    // Covers an edit, a button and a radio item. The text is set again on each pass because the
    // previous pass ended with it cleared.
    for (QWidget* widget :
         {static_cast<QWidget*>(Form->KeyEdit), static_cast<QWidget*>(Form->RetryBitBtn),
          static_cast<QWidget*>(Form->ParityRadioGroup->Item(0))}) {
        Form->InputMemo->SetText("abc");
        FocusOn(widget);
        // Ctrl+Esc goes first: it must leave abc in place, which also shows that the plain Esc
        // after it does the clearing.
        Press(Qt::Key_Escape, Qt::ControlModifier);
        EXPECT_EQ(Form->InputMemo->Text(), "abc");
        Press(Qt::Key_Escape);
        EXPECT_EQ(Form->InputMemo->Text(), "") << widget->objectName().toStdString();
    }
}

// "DES 1977" has exactly 8 characters, one full block, so the conversion counts 8 and leaves the
// memo text unchanged.
TEST_F(KeyboardTest, AltLetterClicksTheMarkedButton) {
    Form->InputMemo->SetText("DES 1977");
    Press(Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(Form->State().CharCount, 8);
    EXPECT_EQ(Form->InputMemo->Text(), "DES 1977");
    Press(Qt::Key_S, Qt::AltModifier); // BitBtn is never enabled
    EXPECT_TRUE(Form->isVisible());
    // The conversion disabled BinaryBitBtn, so finding it enabled again shows that Alt+W performed
    // the reset.
    Press(Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(Form->BinaryBitBtn->isEnabled());
    Press(Qt::Key_C, Qt::AltModifier);
    EXPECT_FALSE(Form->isVisible());
}

// In KeyEdit the u is typed and BinaryBitBtn stays enabled, so no conversion ran. On a radio item
// the same key converts, which disables that button.
TEST_F(KeyboardTest, LetterAloneActsOnlyOnButtonsAndRadioItems) {
    FocusOn(Form->KeyEdit);
    Press(Qt::Key_U);
    EXPECT_EQ(Form->KeyEdit->text(), "u");
    EXPECT_TRUE(Form->BinaryBitBtn->isEnabled());

    FocusOn(Form->ParityRadioGroup->Item(0));
    Press(Qt::Key_U);
    EXPECT_FALSE(Form->BinaryBitBtn->isEnabled());

    FocusOn(Form->RetryBitBtn);
    Press(Qt::Key_C);
    EXPECT_FALSE(Form->isVisible());
}

// Letters are matched whatever their case: Shift or Caps Lock on a button or a radio item, and
// Alt with Shift anywhere. Ctrl makes a letter no accelerator, and in an edit a letter is typed.
struct AcceleratorCase {
    const char* Name;
    // A function and not a widget pointer, because the rows are built without a form; each test
    // calls it on its own form.
    QWidget* (*Where)(const TForm1&);
    char Letter; // the character the key carries: upper case with Shift or Caps Lock
    Qt::KeyboardModifiers Modifiers;
    enum { Closes, Converts, Nothing } Effect;
    friend void PrintTo(const AcceleratorCase& c, std::ostream* out) { *out << c.Name; }
};

// Inherits the focus handling and adds one AcceleratorCase per test, read through GetParam().
class AcceleratorCaseTest : public KeyboardTest,
                            public ::testing::WithParamInterface<AcceleratorCase> {};

TEST_P(AcceleratorCaseTest, MatchesTheLetterWhateverItsCase) {
    const AcceleratorCase& c = GetParam();
    FocusOn(c.Where(*Form));
    // The overload taking a char carries the letter exactly as given, which lets the Caps Lock row
    // send an upper case C with no modifier. Press takes a Qt::Key, and its plain U arrives as a
    // lower case u.
    QTest::keyClick(Focus(), c.Letter, c.Modifiers);
    QApplication::processEvents();
    // Both effects are checked for every row, so a row that converts must also leave the window
    // open, and a Nothing row must show neither. CharCount starts at 0 and becomes nonzero through
    // the conversion of the starting text.
    EXPECT_EQ(!Form->isVisible(), c.Effect == AcceleratorCase::Closes) << "window closed";
    EXPECT_EQ(Form->State().CharCount != 0, c.Effect == AcceleratorCase::Converts)
        << "text converted";
}

QWidget* OnRetryButton(const TForm1& form) {
    return form.RetryBitBtn;
}
QWidget* OnParityItem(const TForm1& form) {
    return form.ParityRadioGroup->Item(0);
}
QWidget* InInputMemo(const TForm1& form) {
    return form.InputMemo;
}
QWidget* InKeyEdit(const TForm1& form) {
    return form.KeyEdit;
}

// The first two C rows differ only in the modifier, as Shift and Caps Lock both give an upper case
// letter. The last two rows are the counterparts that must do nothing: Ctrl held on a button, and
// a letter typed into an edit.
INSTANTIATE_TEST_SUITE_P(
    Letters, AcceleratorCaseTest,
    ::testing::Values(AcceleratorCase{"ShiftCOnAButton", OnRetryButton, 'C', Qt::ShiftModifier,
                                      AcceleratorCase::Closes},
                      AcceleratorCase{"CapsLockCOnAButton", OnRetryButton, 'C', Qt::NoModifier,
                                      AcceleratorCase::Closes},
                      AcceleratorCase{"AltShiftCOnAButton", OnRetryButton, 'C',
                                      Qt::AltModifier | Qt::ShiftModifier, AcceleratorCase::Closes},
                      AcceleratorCase{"ShiftUOnARadioItem", OnParityItem, 'U', Qt::ShiftModifier,
                                      AcceleratorCase::Converts},
                      AcceleratorCase{"AltShiftUInTheMemo", InInputMemo, 'U',
                                      Qt::AltModifier | Qt::ShiftModifier,
                                      AcceleratorCase::Converts},
                      AcceleratorCase{"CtrlCOnAButton", OnRetryButton, 'c', Qt::ControlModifier,
                                      AcceleratorCase::Nothing},
                      AcceleratorCase{"ShiftUInAnEdit", InKeyEdit, 'U', Qt::ShiftModifier,
                                      AcceleratorCase::Nothing}),
    [](const auto& info) { return std::string(info.param.Name); });

// Ctrl+Z never takes back text that a command wrote into a memo or an edit; what the user
// types after it stays undoable.
class UndoTest;

// Commands makes the program write its text, and Control then names the widget whose undo history
// is tested. Commands takes the fixture so that captureless lambdas can serve as plain function
// pointers.
struct UndoCase {
    const char* Name;
    void (*Commands)(UndoTest&);
    QWidget* (*Control)(const TForm1&);
    friend void PrintTo(const UndoCase& c, std::ostream* out) { *out << c.Name; }
};

// The using-declarations make the protected helpers public, since the lambdas in the rows are not
// members of the fixture and could not call them otherwise.
class UndoTest : public KeyboardTest, public ::testing::WithParamInterface<UndoCase> {
public:
    TForm1& Window() { return *Form; }
    using FormTest::Click;
    using FormTest::Convert;
    using FormTest::SetInput;
    using KeyboardTest::FocusOn;
    using KeyboardTest::Press;
};

// Works in two halves. Ctrl+Z straight after the commands must change nothing; then a typed 7 must
// be undone back to exactly the program's text, so that the undo history starts right after the
// program's write.
TEST_P(UndoTest, UndoStopsAtWhatTheProgramWrote) {
    const UndoCase& c = GetParam();
    c.Commands(*this);
    QWidget* control = c.Control(*Form);
    // Reading the Qt property "text" lets one lambda serve both the memos and the edits.
    const auto text = [control] { return control->property("text").toString().toStdString(); };
    const std::string written = text();

    FocusOn(control);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), written) << "Ctrl+Z took back the program's text";

    // Moves the cursor to the end so that the 7 is appended. The static_cast relies on each
    // control being a TMemo or a TEdit; a row with another kind of widget would make it undefined
    // behaviour.
    if (auto* memo = qobject_cast<TMemo*>(control))
        memo->moveCursor(QTextCursor::End);
    else
        static_cast<TEdit*>(control)->end(false);
    Press(Qt::Key_7);
    // Stops here if the key was not typed, since the undo check below would then pass without
    // proving anything.
    ASSERT_EQ(text(), written + "7");
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), written) << "typing is not undoable";
}

QWidget* TheCodeMemo(const TForm1& form) {
    return form.ASCIIInputMemo;
}
QWidget* TheParityEdit(const TForm1& form) {
    return form.ParityEdit;
}

INSTANTIATE_TEST_SUITE_P(
    WrittenTexts, UndoTest,
    ::testing::Values(UndoCase{"ConversionPadsTheInput",
                               [](UndoTest& t) {
                                   // Three characters do not fill a block of 8, so the conversion
                                   // has to pad them.
                                   t.SetInput("DES");
                                   t.Convert();
                               },
                               InInputMemo},
                      UndoCase{"ConversionWritesTheCodes", [](UndoTest& t) { t.Convert(); },
                               TheCodeMemo},
                      UndoCase{"ClearingEmptiesTheInput",
                               [](UndoTest& t) { t.Click(t.Window().DeleteBitBtn); }, InInputMemo},
                      UndoCase{"ResetEmptiesTheInput",
                               [](UndoTest& t) {
                                   t.Convert();
                                   t.Click(t.Window().RetryBitBtn);
                               },
                               InInputMemo},
                      UndoCase{"KeyCommandReplacesTypedText",
                               [](UndoTest& t) {
                                   // Typing first gives the edit an undo history of its own, which
                                   // the key command's write must cut off too.
                                   QTest::keyClicks(t.Window().KeyEdit, "101");
                                   t.Click(t.Window().RandomKeyBitBtn);
                               },
                               InKeyEdit},
                      UndoCase{"KeyViewShowsTheGroups",
                               [](UndoTest& t) {
                                   // A key has to exist before the view can show its groups.
                                   t.Click(t.Window().RandomKeyBitBtn);
                                   t.Click(t.Window().SevenBitGroupsBitBtn);
                               },
                               InKeyEdit},
                      UndoCase{"ResetEmptiesTheKey",
                               [](UndoTest& t) {
                                   t.Click(t.Window().RandomKeyBitBtn);
                                   t.Click(t.Window().RetryBitBtn);
                               },
                               InKeyEdit},
                      UndoCase{"ResetEmptiesTheParityLine",
                               [](UndoTest& t) {
                                   // The parity command needs a key first. The reset then has a
                                   // filled parity line to empty.
                                   t.Click(t.Window().RandomKeyBitBtn);
                                   t.Click(t.Window().ParityBitBtn);
                                   t.Click(t.Window().RetryBitBtn);
                               },
                               TheParityEdit}),
    [](const auto& info) { return std::string(info.param.Name); });

// A command that disables the control with the focus passes the focus on to the next control in
// tab order, and the window's keys go on working.
struct FocusCase {
    const char* Name;
    QWidget* (*Start)(const TForm1&);
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    // An empty input makes the conversion open its message box, and the test expects a box exactly
    // in that case.
    QString Input;
    QWidget* (*Next)(const TForm1&);
    friend void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.Name; }
};

class FocusCaseTest : public KeyboardTest, public ::testing::WithParamInterface<FocusCase> {};

// Starts the conversion by key from a control that the conversion disables, then checks where the
// focus went and that Alt+W and Alt+C still work from there.
TEST_P(FocusCaseTest, FocusMovesOnAndKeysKeepWorking) {
    const FocusCase& c = GetParam();
    SetInput(c.Input);
    FocusOn(c.Start(*Form));
    SeenMessageBox seen;
    {
        // The timer must be running before the key press, because a modal box holds Press until it
        // is answered. The inner scope then destroys the timer, so it cannot answer a later box.
        const auto answer = AnswerNextMessageBox(seen);
        Press(c.Key, c.Modifiers);
    }
    // Holds for the empty input too: the button is disabled after the box has been answered.
    ASSERT_FALSE(Form->BinaryBitBtn->isEnabled()) << "no conversion ran";
    EXPECT_EQ(seen.Seen, c.Input.isEmpty());
    if (seen.Seen) {
        // A window manager activates the window again when the box closes; offscreen does not.
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
    // Compared only after the window is active again, since focusWidget() reports the focus of the
    // active window.
    EXPECT_EQ(Focus(), c.Next(*Form))
        << FocusName() << " instead of " << c.Next(*Form)->objectName().toStdString();

    Press(Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(Form->BinaryBitBtn->isEnabled()) << "Alt+W after the conversion";
    Press(Qt::Key_C, Qt::AltModifier);
    EXPECT_FALSE(Form->isVisible()) << "Alt+C after the conversion";
}

QWidget* OnTheEncryptItem(const TForm1& form) {
    return form.DirectionRadioGroup->Item(0);
}
QWidget* OnTheConversionButton(const TForm1& form) {
    return form.BinaryBitBtn;
}
QWidget* OnTheKeyButton(const TForm1& form) {
    return form.RandomKeyBitBtn;
}
// In the tab walk DeleteBitBtn stands between BinaryBitBtn and this memo. The row that starts on
// the conversion button expects the focus to pass over it.
QWidget* InTheBitPatternMemo(const TForm1& form) {
    return form.BinaryInputMemo;
}

// Passes the length explicitly, so the conversion from UTF-8 does not depend on a terminating
// null.
const QString StartingText = QString::fromUtf8(
    layout::InputMemoText.data(), static_cast<qsizetype>(layout::InputMemoText.size()));

INSTANTIATE_TEST_SUITE_P(
    DisabledFocus, FocusCaseTest,
    ::testing::Values(FocusCase{"AltUOnTheEncryptItem", OnTheEncryptItem, Qt::Key_U,
                                Qt::AltModifier, StartingText, OnTheKeyButton},
                      FocusCase{"UOnTheEncryptItem", OnTheEncryptItem, Qt::Key_U, Qt::NoModifier,
                                StartingText, OnTheKeyButton},
                      FocusCase{"AltUOnTheEncryptItemWithoutInput", OnTheEncryptItem, Qt::Key_U,
                                Qt::AltModifier, QString(), OnTheKeyButton},
                      FocusCase{"EnterOnTheConversionButton", OnTheConversionButton, Qt::Key_Return,
                                Qt::NoModifier, StartingText, InTheBitPatternMemo}),
    [](const auto& info) { return std::string(info.param.Name); });

// Keys go to the form itself because Press would hand keyClick a null widget. The order matters:
// Enter makes a key and panel 7 shows JA, so that Alt+W has something to take back to NEIN, and
// Alt+C closes the window last.
TEST_F(KeyboardTest, WindowKeysWorkWhileNoControlHasTheFocus) {
    Focus()->clearFocus();
    ASSERT_EQ(Focus(), nullptr);
    const auto pressOnTheWindow = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(Form.get(), key, modifiers);
        QApplication::processEvents();
    };
    pressOnTheWindow(Qt::Key_Escape);
    EXPECT_EQ(Form->InputMemo->Text().toStdString(), "") << "Esc";
    pressOnTheWindow(Qt::Key_Return);
    EXPECT_EQ(Panel(7).toStdString(), "JA") << "Enter";
    pressOnTheWindow(Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(Panel(7).toStdString(), "NEIN") << "Alt+W";
    pressOnTheWindow(Qt::Key_C, Qt::AltModifier);
    EXPECT_FALSE(Form->isVisible()) << "Alt+C";
}

// One continuous run in which each step builds on the state left by the one before, so the steps
// cannot be reordered. The 92 characters of the starting text are padded to 96, the next multiple
// of 8.
TEST_F(KeyboardTest, WholeLessonByKeyboard) {
    // Convert the starting text from the memo.
    Press(Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(Form->State().CharCount, 96);
    EXPECT_EQ(Panel(3), "96");

    // Tab to the key command and make a key.
    FocusOn(Form->ASCIIInputMemo);
    // In the starting state the direction group would come next. After the conversion Tab skips it
    // and goes straight to the key command.
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), Form->RandomKeyBitBtn);
    Press(Qt::Key_Return);
    ASSERT_EQ(Form->State().Key56.size(), 56u);

    // Show the groups.
    Press(Qt::Key_Tab);
    // Two steps, because KeyEdit lies between the key command and the group view button.
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), Form->SevenBitGroupsBitBtn);
    Press(Qt::Key_Space);
    // 56 bits in eight groups of seven need seven separators: 56 + 7 = 63.
    EXPECT_EQ(Form->KeyEdit->text().size(), 63);

    // Choose even parity with the arrow keys in the parity group.
    while (Focus() != Form->ParityRadioGroup->Item(0))
        Press(Qt::Key_Tab);
    // Arrow keys move the choice inside the group, so this selects item 1 without a Tab.
    Press(Qt::Key_Down);
    EXPECT_EQ(Form->ParityRadioGroup->ItemIndex(), 1);

    // Back to the parity command, which now follows in tab order.
    Press(Qt::Key_Backtab);
    Press(Qt::Key_Backtab);
    Press(Qt::Key_Backtab);
    ASSERT_EQ(Focus(), Form->ParityEdit) << Focus()->objectName().toStdString();
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), Form->ParityBitBtn) << Focus()->objectName().toStdString();
    Press(Qt::Key_Return);
    ASSERT_EQ(Form->State().Key64.size(), 64u);
    EXPECT_EQ(Form->ParityEdit->text().size(), 72);
    // The reset below brings the X back to this cell, so another value here means that it was
    // filled.
    EXPECT_NE(Form->CellText(CellGrid::KeyPermutationPanels, 56), "X");
    // Each group of 8 characters in Key64 must hold an even number of ones. Seven key bits with
    // three ones, for example, need a 1 as parity bit to make four.
    for (int g = 0; g < 8; ++g)
        EXPECT_EQ(std::count(Form->State().Key64.begin() + 8 * g,
                             Form->State().Key64.begin() + 8 * g + 8, '1') %
                      2,
                  0);

    // Reset and close.
    Press(Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(Form->CellText(CellGrid::KeyPermutationPanels, 56), "X");
    Press(Qt::Key_C, Qt::AltModifier);
    EXPECT_FALSE(Form->isVisible());
}

// Ctrl+Page Down and Ctrl+Page Up press the block choice's arrows, wherever the focus is.
struct BlockKeyPlace {
    const char* Name;
    QWidget* (*Focus)(const TForm1&); // none: no control has the focus
};

class BlockKeyTest : public KeyboardTest, public ::testing::WithParamInterface<BlockKeyPlace> {
protected:
    // A snapshot of what the block choice affects. The defaulted comparison checks all fields at
    // once, so the result of the keys can be held against that of the arrows.
    struct Shown {
        std::string Block, IP, Halves;
        QString Number, Panel5;
        int Current;
        bool operator==(const Shown&) const = default;
    };
    // The values must stand in the order of the fields in Shown. The first three are strings of
    // the same type, so swapping them would still compile. Each Row call reads 64 cells, starting
    // at cell 1.
    Shown Take() const {
        return {Row(CellGrid::BlockBitPanels, 1, 64),
                Row(CellGrid::IPBitPanels, 1, 64),
                Row(CellGrid::HalvesPanels, 1, 64),
                Form->AchtBitGroupEdit->text(),
                Panel(5),
                Form->State().CurrentBlock};
    }
    // Falls back to the form when no control has the focus, which the row with a null Focus needs.
    void BlockKey(Qt::Key key) {
        QTest::keyClick(Focus() != nullptr ? Focus() : Form.get(), key, Qt::ControlModifier);
        QApplication::processEvents();
    }
};

// The choice is disabled before a conversion, so Convert comes first. Its 12 blocks leave room for
// two steps forward from block 1.
TEST_P(BlockKeyTest, TheKeysChooseTheBlockAsTheArrowsDoAndNothingElse) {
    Convert();
    if (GetParam().Focus != nullptr) {
        FocusOn(GetParam().Focus(*Form));
    } else {
        Focus()->clearFocus();
        ASSERT_EQ(Focus(), nullptr);
    }
    // May be null, in the row without focus; the comparison at the end then checks that the keys
    // gave the focus to nothing.
    QWidget* const focus = Focus();
    const QString memo = Form->InputMemo->Text();
    QSignalSpy clicks(Form->CharacterBlockUpDown, &TUpDown::Click);

    BlockKey(Qt::Key_PageDown);
    BlockKey(Qt::Key_PageDown);
    ASSERT_EQ(clicks.count(), 2);
    // Page Down counts as btNext and raises the block number, so it matches PressUp and not
    // PressDown. The first index picks the second signal, the other its first argument.
    EXPECT_EQ(clicks[1][0].value<TUDBtnType>(), TUDBtnType::btNext);
    const Shown byKeys = Take();
    EXPECT_EQ(byKeys.Number, "3");
    BlockKey(Qt::Key_PageUp);
    BlockKey(Qt::Key_PageUp);
    ASSERT_EQ(clicks.count(), 4);
    EXPECT_EQ(clicks[3][0].value<TUDBtnType>(), TUDBtnType::btPrev);
    EXPECT_EQ(Form->CharacterBlockUpDown->Position(), 1);
    // The keys have gone from block 1 to 3 and back, so two arrow clicks must lead to the same
    // block 3 and the same snapshot. The focus check below covers these mouse clicks as well.
    PressUp();
    PressUp();
    EXPECT_EQ(Take(), byKeys);

    // The keys reach no control: the focus, the texts and the parity choice stay.
    EXPECT_EQ(Focus(), focus);
    EXPECT_EQ(Form->InputMemo->Text(), memo);
    EXPECT_EQ(Form->KeyEdit->text(), "");
    EXPECT_EQ(Form->ParityRadioGroup->ItemIndex(), 0);
    EXPECT_EQ(Form->DirectionRadioGroup->ItemIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Places, BlockKeyTest,
    ::testing::Values(
        BlockKeyPlace{"InTheInputMemo", [](const TForm1& f) -> QWidget* { return f.InputMemo; }},
        BlockKeyPlace{"InTheKeyEdit", [](const TForm1& f) -> QWidget* { return f.KeyEdit; }},
        BlockKeyPlace{"OnTheKeyButton",
                      [](const TForm1& f) -> QWidget* { return f.RandomKeyBitBtn; }},
        BlockKeyPlace{"OnAParityItem",
                      [](const TForm1& f) -> QWidget* { return f.ParityRadioGroup->Item(0); }},
        BlockKeyPlace{"NowhereInTheWindow", nullptr}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(KeyboardTest, BlockKeysDoNothingAtTheEndsNorWhileTheChoiceIsDisabled) {
    // Counts over the whole test, so the checks of 0 and later 11 also cover the presses that must
    // have no effect.
    QSignalSpy clicks(Form->CharacterBlockUpDown, &TUpDown::Click);
    const auto blockKey = [this](Qt::Key key) { Press(key, Qt::ControlModifier); };
    blockKey(Qt::Key_PageDown);
    EXPECT_EQ(Form->CharacterBlockUpDown->Position(), 1) << "before the conversion";
    EXPECT_EQ(Panel(5), "1");

    Convert();
    FocusOn(Form->InputMemo);
    blockKey(Qt::Key_PageUp);
    EXPECT_EQ(clicks.count(), 0) << "at block 1";
    // Eleven presses lead from block 1 to block 12, the last block of the 96 characters. The press
    // after them must leave both the position and the count of 11 unchanged.
    for (int block = 2; block <= 12; ++block)
        blockKey(Qt::Key_PageDown);
    ASSERT_EQ(Form->AchtBitGroupEdit->text(), "12");
    blockKey(Qt::Key_PageDown);
    EXPECT_EQ(Form->CharacterBlockUpDown->Position(), 12) << "at the last block";
    EXPECT_EQ(clicks.count(), 11);

    // The reset returns the position to 1 and disables the choice, so Page Down has no effect
    // although the input has just had 12 blocks.
    Click(Form->RetryBitBtn);
    FocusOn(Form->InputMemo);
    blockKey(Qt::Key_PageDown);
    EXPECT_EQ(Form->CharacterBlockUpDown->Position(), 1) << "after the reset";
    EXPECT_EQ(Panel(5), "");
    EXPECT_EQ(clicks.count(), 11);
}

} // namespace
} // namespace bitlupe::testing
