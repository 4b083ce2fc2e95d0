// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/form_fixture.h"
#include "ui/announcer.h"
#include "ui/widgets/status_bar.h"

#include <QAccessible>

#include <vector>

namespace bitlupe::testing {
namespace {

// Longer than the announcer waits for quiet, with room for a slow machine.
constexpr int HearingMilliseconds = TAnnouncer::QuietMilliseconds + 3000;

struct Command {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};

constexpr Command AltU{Qt::Key_U, Qt::AltModifier};
constexpr Command CtrlPageDown{Qt::Key_PageDown, Qt::ControlModifier};
constexpr Command CtrlPageUp{Qt::Key_PageUp, Qt::ControlModifier};
constexpr Command AltK{Qt::Key_K, Qt::AltModifier};
constexpr Command AltG{Qt::Key_G, Qt::AltModifier};
constexpr Command AltP{Qt::Key_P, Qt::AltModifier};
constexpr Command CtrlShiftC{Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier};
constexpr Command AltW{Qt::Key_W, Qt::AltModifier};
constexpr Command F7{Qt::Key_F7, Qt::NoModifier};
constexpr Command ShiftF7{Qt::Key_F7, Qt::ShiftModifier};
constexpr Command F8{Qt::Key_F8, Qt::NoModifier};
constexpr Command ShiftF8{Qt::Key_F8, Qt::ShiftModifier};
constexpr Command Zero{Qt::Key_0, Qt::NoModifier};

class AnnouncerTest : public FormTest {
protected:
    void SetUp() override {
        // A blinking cursor would tell two pictures of the same lesson apart.
        FlashTime = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        FormTest::SetUp();
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000));
        QObject::connect(&Form->Announcer(), &TAnnouncer::Spoken, Form.get(),
                         [this](const QString& text) { Heard.push_back(text); });
    }

    void TearDown() override { QApplication::setCursorFlashTime(FlashTime); }

    void Press(Command command) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : Form.get(), command.Key, command.Modifiers);
        // A mnemonic clicks its button a moment later, as the button shows the press.
        QTest::qWait(250);
    }

    // Waits until the announcer has spoken, then as long again: what it said meanwhile.
    std::vector<QString> HearAll() {
        (void)QTest::qWaitFor([this] { return !Heard.empty(); }, HearingMilliseconds);
        QTest::qWait(TAnnouncer::QuietMilliseconds + 500);
        return std::exchange(Heard, {});
    }

    // The notice that the screen reader is shown: the one notification of the window.
    QAccessibleInterface* Notice() const {
        QAccessibleInterface* found = nullptr;
        int count = 0;
        for (QWidget* widget : Form->findChildren<QWidget*>()) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            if (face != nullptr && face->role() == QAccessible::Notification) {
                found = face;
                ++count;
            }
        }
        EXPECT_EQ(count, 1);
        return found;
    }

    std::vector<QString> Heard;
    int FlashTime = 0;
};

struct AnnouncedCase {
    const char* Name;
    std::vector<Command> Before;
    Command Run;
    const char* Spoken;
    friend void PrintTo(const AnnouncedCase& c, std::ostream* out) { *out << c.Name; }
};

class AnnouncedTest : public AnnouncerTest, public ::testing::WithParamInterface<AnnouncedCase> {};

// Each command is heard once, in its own words, from a notice that takes no focus and has
// nothing to paint; the focus stays where the command left it, and the lesson looks the same
// before and after the notice.
TEST_P(AnnouncedTest, IsHeardOnceWithoutMovingTheFocusOrChangingThePicture) {
    for (const Command& command : GetParam().Before)
        Press(command);
    HearAll();
    Press(GetParam().Run);
    QWidget* focus = QApplication::focusWidget();
    const QImage before = Form->grab().toImage();

    EXPECT_EQ(HearAll(), std::vector<QString>{QString::fromUtf8(GetParam().Spoken)});

    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_EQ(Form->grab().toImage(), before);
    QAccessibleInterface* notice = Notice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(QAccessible::Name), QString::fromUtf8(GetParam().Spoken));
    EXPECT_FALSE(notice->state().invisible);
    EXPECT_FALSE(notice->state().focusable);
    EXPECT_TRUE(notice->rect().isEmpty());
    // In the status bar, where Orca leaves out the role's name, but not among its panels, which
    // Orca reads out when asked for the status bar.
    ASSERT_NE(notice->parent(), nullptr);
    EXPECT_EQ(notice->parent()->role(), QAccessible::StatusBar);
    EXPECT_EQ(notice->parent()->childCount(), Form->DESStatusBar->PanelCount());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, AnnouncedTest,
    ::testing::Values(
        AnnouncedCase{"Conversion", {}, AltU, "96 Zeichen, 12 Blöcke"},
        AnnouncedCase{"NextBlock", {AltU}, CtrlPageDown, "Block 2 von 12"},
        AnnouncedCase{
            "PreviousBlock", {AltU, CtrlPageDown, CtrlPageDown}, CtrlPageUp, "Block 2 von 12"},
        AnnouncedCase{"Key", {}, AltK, "56-Bit-Schlüssel erzeugt"},
        AnnouncedCase{"Groups", {AltK}, AltG, "Schlüssel in Sieben-Bit-Gruppen"},
        AnnouncedCase{"GroupsBack", {AltK, AltG}, AltG, "Schlüssel als Blocktext"},
        AnnouncedCase{"Parity",
                      {AltK},
                      AltP,
                      "Paritätsbits angefügt, ungerade Parität; Key-Blöcke C und D gefüllt"},
        AnnouncedCase{
            "Picture", {AltU}, CtrlShiftC, "Lektion als Bild in die Zwischenablage kopiert"},
        AnnouncedCase{"Reset", {AltU, AltK, AltP}, AltW, "Alles zurückgesetzt"},
        AnnouncedCase{"PracticeOnBeforeALesson", {}, F7,
                      "Übungsmodus an, alle abgeleiteten Bits: 0 Bits verdeckt"},
        AnnouncedCase{"PracticeOnOverALesson", {AltU, AltK, AltP}, F7,
                      "Übungsmodus an, alle abgeleiteten Bits: 80 Bits verdeckt"},
        AnnouncedCase{"PracticeOff", {AltU, F7}, F7, "Übungsmodus aus, alle Bits aufgedeckt"},
        AnnouncedCase{"Part", {AltU, AltK, AltP, F7}, ShiftF7,
                      "Geübt: IP-Zeile und L0, 16 Bits verdeckt"},
        AnnouncedCase{"Prediction", {F7, AltU, F8}, Zero, "vorhergesagt 0"},
        AnnouncedCase{"RevealAll", {F7, AltU}, ShiftF8,
                      "Alle Bits aufgedeckt. Übung fertig: IP 0 von 8, L0 0 von 8 richtig"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AnnouncerTest, TheUpperArrowIsHeardAsTheBlockKey) {
    Press(AltU);
    HearAll();
    PressUp();
    EXPECT_EQ(HearAll(), std::vector<QString>{"Block 2 von 12"});
}

TEST_F(AnnouncerTest, EvenParityIsHeardAsEven) {
    Press(AltK);
    ChooseItem(Form->ParityRadioGroup, 1);
    HearAll();
    Press(AltP);
    EXPECT_EQ(HearAll(), std::vector<QString>{
                             "Paritätsbits angefügt, gerade Parität; Key-Blöcke C und D gefüllt"});
}

// Block keys pressed in quick succession, as when one is held down, are heard as the block
// they end on.
TEST_F(AnnouncerTest, QuickCommandsAreHeardAsTheLast) {
    Press(AltU);
    HearAll();
    for (int i = 0; i < 3; ++i)
        Press(CtrlPageDown);
    EXPECT_EQ(HearAll(), std::vector<QString>{"Block 4 von 12"});
}

// A student who reads on with Tab right after a command hears the Tab stop, not the command.
TEST_F(AnnouncerTest, AFocusMovedBeforeTheTextIsSpokenDropsIt) {
    Press(AltU);
    Press({Qt::Key_Tab, Qt::NoModifier});
    EXPECT_EQ(HearAll(), std::vector<QString>{});
}

// The first block has none before it: nothing changes, and nothing is said.
TEST_F(AnnouncerTest, ACtrlPageUpOnTheFirstBlockIsSilent) {
    Press(AltU);
    HearAll();
    Press(CtrlPageUp);
    EXPECT_EQ(HearAll(), std::vector<QString>{});
}

// The box that refuses the input speaks for itself.
TEST_F(AnnouncerTest, AnEmptyInputIsHeardFromItsBoxOnly) {
    SetInput(QString());
    const SeenMessageBox seen = Convert();
    ExpectEmptyInputBox(seen);
    EXPECT_EQ(HearAll(), std::vector<QString>{});
}

// A reveal is heard with its bit, where it came from and the verdict, the running count and
// the rule; the last one of the exercise with the summary.
TEST_F(AnnouncerTest, ARevealIsHeardWithItsSourceVerdictCountAndRule) {
    Press(F7);
    Press(AltU);
    Press(F8);
    HearAll();
    const QString bit = QString::fromStdString(Form->CellText(CellGrid::IPBitPanels, 1));
    Press(bit == "1" ? Zero : Command{Qt::Key_1, Qt::NoModifier});
    HearAll();
    Press(F8);
    const std::vector<QString> heard = HearAll();
    ASSERT_EQ(heard.size(), 1U);
    const QString guessed = bit == "1" ? "0" : "1";
    EXPECT_TRUE(heard[0].startsWith("Bit " + bit + ", aus Block-Zelle 58, falsch vorhergesagt: " +
                                    guessed + "; 0 von 1 richtig. IP-Zelle 1 ← Position 58 "))
        << heard[0].toStdString();
    EXPECT_TRUE(heard[0].endsWith("→ " + bit)) << heard[0].toStdString();
}

TEST_F(AnnouncerTest, TheLastRevealOfTheExerciseIsHeardWithTheSummary) {
    for (const Command& command : {AltK, AltP, F7, ShiftF7, ShiftF7})
        Press(command);
    HearAll();
    for (int parity = 1; parity <= 8; ++parity) {
        Press(F8);
        Press(F8);
    }
    const std::vector<QString> heard = HearAll();
    ASSERT_FALSE(heard.empty());
    EXPECT_TRUE(heard.back().endsWith("Übung fertig: Parität 0 von 8 richtig"))
        << heard.back().toStdString();
    EXPECT_TRUE(heard.back().startsWith("Bit ")) << heard.back().toStdString();
}

// The reset moves the focus off the revealed cell it rewrites, to the input memo; that is
// the command's own step and keeps what it says.
TEST_F(AnnouncerTest, AResetThatMovesTheFocusToTheInputMemoIsStillHeard) {
    for (const Command& command : {AltK, AltP, F7, F8, F8})
        Press(command);
    ASSERT_EQ(QApplication::focusWidget(), Form->CellWidget(CellGrid::KeyBitEdits, 8));
    HearAll();
    Press(AltW);
    EXPECT_EQ(HearAll(), std::vector<QString>{"Alles zurückgesetzt"});
    EXPECT_EQ(QApplication::focusWidget(), Form->InputMemo);
}

} // namespace
} // namespace bitlupe::testing
