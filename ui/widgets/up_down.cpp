// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/up_down.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace {
// Limits instead of wrapping: 40000 becomes 32767, where a plain cast would give -25536.
std::int16_t ToInt16(int value) {
    using Limits = std::numeric_limits<std::int16_t>;
    return static_cast<std::int16_t>(std::clamp<int>(value, Limits::min(), Limits::max()));
}

// A spin box to assistive technology: its value is the position, and increase and decrease
// press the arrows, so each step raises the click as a press does.
class TUpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TUpDownAccessible(TUpDown* upDown) : QAccessibleWidget(upDown, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return UpDown()->Position(); }
    QVariant minimumValue() const override { return UpDown()->Min(); }
    QVariant maximumValue() const override { return UpDown()->Max(); }
    QVariant minimumStepSize() const override { return 1; }
    // As holding an arrow down until the position is reached.
    void setCurrentValue(const QVariant& value) override {
        // The clamp keeps the target within the range that the arrows can reach. Each round is one
        // press with its own Click(), so going from 3 to 7 raises four. isEnabled() is asked every
        // round because a handler of Click() may disable the control.
        const int wanted = std::clamp(value.toInt(), int{UpDown()->Min()}, int{UpDown()->Max()});
        while (UpDown()->isEnabled() && UpDown()->Position() != wanted)
            UpDown()->PressArrow(wanted > UpDown()->Position() ? TUDBtnType::btNext
                                                               : TUDBtnType::btPrev);
    }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
    }
    void doAction(const QString& action) override {
        if (action == increaseAction())
            UpDown()->PressArrow(TUDBtnType::btNext);
        else if (action == decreaseAction())
            UpDown()->PressArrow(TUDBtnType::btPrev);
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        // Another action, or an arrow for which SetArrowKeys() has set no key, falls back to the
        // base class.
        const QKeySequence key = action == increaseAction() ? UpDown()->ArrowKey(TUDBtnType::btNext)
                                 : action == decreaseAction()
                                     ? UpDown()->ArrowKey(TUDBtnType::btPrev)
                                     : QKeySequence();
        if (key.isEmpty())
            return QAccessibleWidget::keyBindingsForAction(action);
        return {key.toString(QKeySequence::NativeText)};
    }

private:
    TUpDown* UpDown() const { return static_cast<TUpDown*>(widget()); }
};

} // namespace

QAccessibleInterface* UpDownAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("TUpDown") && object != nullptr && object->isWidgetType())
        return new TUpDownAccessible(static_cast<TUpDown*>(object));
    return nullptr;
}

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    for (auto [button, arrow, name] :
         {std::tuple{TUDBtnType::btNext, Qt::UpArrow, "UpButton"},
          std::tuple{TUDBtnType::btPrev, Qt::DownArrow, "DownButton"}}) {
        auto* arrowButton = new QToolButton(this);
        arrowButton->setObjectName(QString::fromLatin1(name));
        arrowButton->setArrowType(arrow);
        arrowButton->setFocusPolicy(Qt::NoFocus);
        // The step comes on press, not on release; the repeat is ours, since QAbstractButton's
        // own auto-repeat would add one more click on release.
        connect(arrowButton, &QAbstractButton::pressed, this,
                [this, button] { ArrowPressed(button); });
        connect(arrowButton, &QAbstractButton::released, &RepeatTimer, &QTimer::stop);
        (button == TUDBtnType::btNext ? Up : Down) = arrowButton;
    }
    // The first timeout comes after RepeatDelayMs and shortens the interval for those that follow;
    // ArrowPressed() sets the long delay again. An arrow held for 750 ms steps at 0, 400, 500, 600
    // and 700 ms, five times.
    connect(&RepeatTimer, &QTimer::timeout, this, [this] {
        RepeatTimer.setInterval(RepeatIntervalMs);
        RepeatHeldArrow();
    });
}

void TUpDown::SetPosition(int position) {
    const std::int16_t previous = CurrentPosition;
    // Two limits in turn: 40000 becomes 32767 and then, with a maximum of 100, 100. Setting the
    // same position again tells nobody.
    CurrentPosition = std::clamp(ToInt16(position), Minimum, Maximum);
    if (CurrentPosition != previous)
        TellPosition();
}

void TUpDown::SetMin(int minimum) {
    Minimum = ToInt16(minimum);
    // The other bound moves first, because std::clamp() in SetPosition() needs a Minimum not above
    // Maximum. From 0 to 100, SetMin(150) gives 150 to 150 and pulls the position to 150.
    Maximum = std::max(Maximum, Minimum);
    SetPosition(CurrentPosition);
}

void TUpDown::SetMax(int maximum) {
    Maximum = ToInt16(maximum);
    Minimum = std::min(Minimum, Maximum);
    SetPosition(CurrentPosition);
}

QToolButton* TUpDown::ArrowButton(TUDBtnType button) const {
    return button == TUDBtnType::btNext ? Up : Down;
}

void TUpDown::ArrowPressed(TUDBtnType button) {
    // Remembered for the timer, whose timeout does not say which arrow started it. The timer
    // starts after the step, so the delay counts from the end of directly connected Click()
    // handlers.
    HeldArrow = button;
    Step(button);
    RepeatTimer.start(RepeatDelayMs);
}

void TUpDown::RepeatHeldArrow() {
    // HeldArrow keeps its value after the release, so isDown() has to tell whether the arrow is
    // still held.
    if (isEnabled() && ArrowButton(HeldArrow)->isDown())
        Step(HeldArrow);
}

void TUpDown::PressArrow(TUDBtnType button) {
    // Leaves HeldArrow and the timer alone: one step and no repeat.
    if (isEnabled())
        Step(button);
}

void TUpDown::SetArrowKeys(const QKeySequence& next, const QKeySequence& previous) {
    NextKey = next;
    PreviousKey = previous;
}

void TUpDown::Step(TUDBtnType button) {
    // Checked before the step, so the position neither leaves the range nor overflows 16 bits at
    // 32767.
    if (button == TUDBtnType::btNext ? CurrentPosition >= Maximum : CurrentPosition <= Minimum)
        return;
    // The new position is stored before anyone is told, so that assistive technology and the
    // handlers of Click() read the new value. From 99 with a maximum of 100, one press reaches 100
    // and raises Click(); the next raises nothing.
    CurrentPosition += button == TUDBtnType::btNext ? 1 : -1;
    TellPosition();
    emit Click(button);
}

void TUpDown::TellPosition() {
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, int{CurrentPosition});
        QAccessible::updateAccessibility(&changed);
    }
}

void TUpDown::resizeEvent(QResizeEvent*) {
    // The lower arrow takes the odd pixel: a height of 25 gives 12 and 13.
    const int upHeight = height() / 2;
    Up->setGeometry(0, 0, width(), upHeight);
    Down->setGeometry(0, upHeight, width(), height() - upHeight);
}
