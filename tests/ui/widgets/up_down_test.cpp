// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/up_down.h"

#include <QAccessible>
#include <QLineEdit>
#include <QShortcut>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>
#include <vector>

namespace {

// Moves an up-down control by arrow button, window shortcut, accessible action, accessible value
// and setter, and records each Click with the position seen at that moment. The fixtures' handler
// fills Steps, and the tests compare it with the expected start, button and end. A user's step
// must change the position first and then signal once, while setters, disabled controls and
// presses at an end of the range must signal nothing. The same table of presses runs through the
// mouse and the other ways, so they are held to one behaviour.
struct TStep {
    TUDBtnType Button;
    int PositionSeen;
};

// End equal to Start stands for a press that cannot move, for which no click is expected.
struct TPress {
    int Start;
    TUDBtnType Button;
    int End;
};

// The range is 1 to 3, so the middle position can move both ways and each end only one. Window
// owns UpDown and deletes it.
class UpDownTest : public ::testing::Test {
protected:
    UpDownTest() {
        UpDown->setGeometry(16, 320, 17, 25);
        UpDown->SetMin(1);
        UpDown->SetMax(3);
        UpDown->SetPosition(1);
        // Position is read inside the handler, so a signal sent before the change would record the
        // old value.
        QObject::connect(UpDown, &TUpDown::Click, &Window, [this](TUDBtnType button) {
            Steps.push_back({button, UpDown->Position()});
        });
        Window.show();
    }

    QToolButton* Arrow(TUDBtnType button) const {
        return button == TUDBtnType::btNext ? UpDown->UpButton() : UpDown->DownButton();
    }

    // The press ended at its position, with one click after the change, or none without one.
    void ExpectOneClickOrNone(const TPress& press) const {
        EXPECT_EQ(UpDown->Position(), press.End);
        if (press.End == press.Start) {
            EXPECT_TRUE(Steps.empty());
            return;
        }
        // This must be fatal, since the lines below read the first element.
        ASSERT_EQ(Steps.size(), 1u);
        EXPECT_EQ(Steps[0].Button, press.Button);
        EXPECT_EQ(Steps[0].PositionSeen, press.End);
    }

    QWidget Window;
    TUpDown* UpDown = new TUpDown(&Window);
    std::vector<TStep> Steps;
};

void PrintTo(const TPress& press, std::ostream* out) {
    *out << (press.Button == TUDBtnType::btNext ? "up" : "down") << " at " << press.Start;
}

class UpDownPressTest : public UpDownTest, public ::testing::WithParamInterface<TPress> {};

TEST_P(UpDownPressTest, ClickAfterEachChangeAndNoneAtTheEnds) {
    const TPress press = GetParam();
    // The setter raises no click, so Steps is still empty when the press comes.
    UpDown->SetPosition(press.Start);
    QTest::mouseClick(Arrow(press.Button), Qt::LeftButton);
    ExpectOneClickOrNone(press);
}

// Both directions from each of the three positions. Up at 3 and down at 1 stay where they are.
const TPress Presses[] = {TPress{1, TUDBtnType::btNext, 2}, TPress{2, TUDBtnType::btNext, 3},
                          TPress{3, TUDBtnType::btNext, 3}, TPress{3, TUDBtnType::btPrev, 2},
                          TPress{2, TUDBtnType::btPrev, 1}, TPress{1, TUDBtnType::btPrev, 1}};

INSTANTIATE_TEST_SUITE_P(Presses, UpDownPressTest, ::testing::ValuesIn(Presses));

// The ways without a mouse: a key of the window, wherever the focus is, and the actions that
// assistive technology is offered.
enum class TWay { Key, Action };

// The base fixture has already shown the window when this constructor runs. Keys go to a separate
// line edit that holds the focus, so a press succeeds only if it works from outside the control.
class UpDownWithoutMouseTest : public UpDownTest {
protected:
    UpDownWithoutMouseTest() {
        // The window's key table binds its block keys to the arrows, and names them, the same way.
        UpDown->SetArrowKeys(QKeySequence(Qt::CTRL | Qt::Key_PageDown),
                             QKeySequence(Qt::CTRL | Qt::Key_PageUp));
        // Page Down belongs to btNext, the upward step, and Page Up to btPrev. The order matches
        // the two arguments of SetArrowKeys, whose first sequence is read back below as the key of
        // the increase action.
        for (const auto& [key, button] : {std::pair{Qt::Key_PageDown, TUDBtnType::btNext},
                                          std::pair{Qt::Key_PageUp, TUDBtnType::btPrev}}) {
            auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | key), &Window);
            shortcut->setContext(Qt::WindowShortcut);
            // The handler goes through PressArrow rather than the setter, because the setter
            // raises no click. The connection ends with UpDown, its context object.
            QObject::connect(shortcut, &QShortcut::activated, UpDown,
                             [this, button = button] { UpDown->PressArrow(button); });
        }
        // Made after the window was shown, it is shown by hand.
        Focus->move(40, 0);
        Focus->show();
        Window.activateWindow();
        // A constructor cannot hold a fatal assertion, so a failure here is reported and the test
        // goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
        Focus->setFocus();
    }
    // Sends one press by the chosen way. The fatal checks leave only this helper, so callers judge
    // the outcome by position and Steps.
    void Press(TWay way, TUDBtnType button) {
        if (way == TWay::Key) {
            QTest::keyClick(Focus, button == TUDBtnType::btNext ? Qt::Key_PageDown : Qt::Key_PageUp,
                            Qt::ControlModifier);
            return;
        }
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(UpDown);
        ASSERT_NE(face, nullptr);
        ASSERT_NE(face->actionInterface(), nullptr);
        face->actionInterface()->doAction(button == TUDBtnType::btNext
                                              ? QAccessibleActionInterface::increaseAction()
                                              : QAccessibleActionInterface::decreaseAction());
    }
    QLineEdit* Focus = new QLineEdit(&Window);
};

class UpDownWayTest : public UpDownWithoutMouseTest,
                      public ::testing::WithParamInterface<std::tuple<TWay, TPress>> {};

TEST_P(UpDownWayTest, PressesAsTheArrowDoes) {
    const auto [way, press] = GetParam();
    UpDown->SetPosition(press.Start);
    Press(way, press.Button);
    ExpectOneClickOrNone(press);
    // The edit must keep the focus and receive no text, whichever way the press came.
    EXPECT_TRUE(Focus->hasFocus());
    EXPECT_TRUE(Focus->text().isEmpty());
}

// Two ways with six presses make twelve tests. Names such as KeyUpAt1 stay unique because way,
// direction and start differ between any two of them.
INSTANTIATE_TEST_SUITE_P(Ways, UpDownWayTest,
                         ::testing::Combine(::testing::Values(TWay::Key, TWay::Action),
                                            ::testing::ValuesIn(Presses)),
                         [](const auto& info) {
                             const TPress& press = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param) == TWay::Key ? "Key"
                                                                                     : "Action") +
                                    (press.Button == TUDBtnType::btNext ? "Up" : "Down") + "At" +
                                    std::to_string(press.Start);
                         });

TEST_F(UpDownWithoutMouseTest, DisabledNeitherKeysNorActionsMoveIt) {
    // From 2 both directions have room, so only the disabled state can hold the position.
    UpDown->SetPosition(2);
    UpDown->setEnabled(false);
    for (const TWay way : {TWay::Key, TWay::Action})
        for (const auto button : {TUDBtnType::btNext, TUDBtnType::btPrev})
            Press(way, button);
    QAccessibleValueInterface* value =
        QAccessible::queryAccessibleInterface(UpDown)->valueInterface();
    ASSERT_NE(value, nullptr);
    // The value interface is a third way in, and 3 lies within the range, so the refusal is not
    // due to clamping.
    value->setCurrentValue(3);
    EXPECT_EQ(UpDown->Position(), 2);
    EXPECT_TRUE(Steps.empty());
}

TEST_F(UpDownWithoutMouseTest, AssistiveTechnologyReadsAndStepsTheValue) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(UpDown);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::SpinBox);
    QAccessibleValueInterface* value = face->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toInt(), 1);
    EXPECT_EQ(value->maximumValue().toInt(), 3);
    EXPECT_EQ(value->currentValue().toInt(), 1);
    const QStringList actions = face->actionInterface()->actionNames();
    EXPECT_TRUE(actions.contains(QAccessibleActionInterface::increaseAction()));
    EXPECT_TRUE(actions.contains(QAccessibleActionInterface::decreaseAction()));
    // The key text is compared in native form, which differs between platforms.
    EXPECT_EQ(
        face->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::increaseAction()),
        QStringList{QKeySequence(Qt::CTRL | Qt::Key_PageDown).toString(QKeySequence::NativeText)});
    // Setting the value steps to it as a held arrow does, a click for each step.
    value->setCurrentValue(7);
    // Asking for 7 stops at the maximum: 1 to 2 to 3, two clicks. Going back to 2 adds the third.
    EXPECT_EQ(UpDown->Position(), 3);
    ASSERT_EQ(Steps.size(), 2u);
    EXPECT_EQ(Steps[1].PositionSeen, 3);
    value->setCurrentValue(2);
    EXPECT_EQ(value->currentValue().toInt(), 2);
    EXPECT_EQ(Steps.size(), 3u);
    EXPECT_EQ(Steps[2].Button, TUDBtnType::btPrev);
}

// Pressing moves the control at once, from 1 to 2. Of the four repeats, two reach 3 and 4 and the
// others do nothing at the maximum, which makes three clicks.
TEST_F(UpDownTest, HeldArrowStepsOncePerRepeatUntilTheEnd) {
    UpDown->SetMax(4);
    QTest::mousePress(UpDown->UpButton(), Qt::LeftButton);
    EXPECT_EQ(UpDown->Position(), 2);
    for (int repeat = 0; repeat < 4; ++repeat)
        UpDown->RepeatHeldArrow();
    EXPECT_EQ(UpDown->Position(), 4);
    EXPECT_EQ(Steps.size(), 3u);
    QTest::mouseRelease(UpDown->UpButton(), Qt::LeftButton);
    UpDown->RepeatHeldArrow();
    EXPECT_EQ(UpDown->Position(), 4);
    ASSERT_EQ(Steps.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Steps[i].Button, TUDBtnType::btNext);
        EXPECT_EQ(Steps[i].PositionSeen, 2 + i);
    }

    // Steps is not cleared, so the press to 3 and the repeat to 2 bring the total to five.
    QTest::mousePress(UpDown->DownButton(), Qt::LeftButton);
    UpDown->RepeatHeldArrow();
    QTest::mouseRelease(UpDown->DownButton(), Qt::LeftButton);
    EXPECT_EQ(UpDown->Position(), 2);
    ASSERT_EQ(Steps.size(), 5u);
    EXPECT_EQ(Steps[4].Button, TUDBtnType::btPrev);
}

// The limits are themselves clamped to the signed 16-bit range, -32768 to 32767, and the position
// then to the limits. The cases share one control, so each starts from the range that the one
// before it left.
TEST_F(UpDownTest, ProgramSettersClampAndRaiseNothing) {
    const struct {
        int Min, Max, Position;
        int WantMin, WantMax, WantPosition;
    } cases[] = {
        {1, 100, 1, 1, 100, 1},
        {1, 12, 50, 1, 12, 12},
        {1, 12, -3, 1, 12, 1},
        {1, 40000, 40000, 1, 32767, 32767},
        {-40000, 5, -40000, -32768, 5, -32768},
    };
    for (const auto& c : cases) {
        UpDown->SetMin(c.Min);
        UpDown->SetMax(c.Max);
        UpDown->SetPosition(c.Position);
        EXPECT_EQ(UpDown->Min(), c.WantMin);
        EXPECT_EQ(UpDown->Max(), c.WantMax);
        EXPECT_EQ(UpDown->Position(), c.WantPosition);
    }
    UpDown->SetMin(1);
    UpDown->SetMax(20);
    UpDown->SetPosition(12);
    // Lowering the maximum below the current 12 pulls the position down to 5, still without a
    // click.
    UpDown->SetMax(5);
    EXPECT_EQ(UpDown->Position(), 5);
    UpDown->setProperty("position", 3);
    UpDown->setProperty("maximum", 4);
    EXPECT_EQ(UpDown->property("position").toInt(), 3);
    EXPECT_EQ(UpDown->property("maximum").toInt(), 4);
    EXPECT_TRUE(Steps.empty());
}

TEST_F(UpDownTest, DisabledArrowsAreInert) {
    UpDown->SetPosition(2);
    UpDown->setEnabled(false);
    // Both a mouse event and a direct click() are tried, since the second does not pass through
    // mouse handling.
    for (const auto button : {TUDBtnType::btNext, TUDBtnType::btPrev}) {
        QTest::mouseClick(Arrow(button), Qt::LeftButton);
        Arrow(button)->click();
    }
    EXPECT_EQ(UpDown->Position(), 2);
    EXPECT_TRUE(Steps.empty());
}

} // namespace
