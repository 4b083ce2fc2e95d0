// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/up_down.h"

#include <QToolButton>

#include <algorithm>
#include <limits>

namespace {
std::int16_t ToInt16(int value) {
    using Limits = std::numeric_limits<std::int16_t>;
    return static_cast<std::int16_t>(std::clamp<int>(value, Limits::min(), Limits::max()));
}
} // namespace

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
    connect(&RepeatTimer, &QTimer::timeout, this, [this] {
        RepeatTimer.setInterval(RepeatIntervalMs);
        RepeatHeldArrow();
    });
}

void TUpDown::SetPosition(int position) {
    CurrentPosition = std::clamp(ToInt16(position), Minimum, Maximum);
}

void TUpDown::SetMin(int minimum) {
    Minimum = ToInt16(minimum);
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
    HeldArrow = button;
    Step(button);
    RepeatTimer.start(RepeatDelayMs);
}

void TUpDown::RepeatHeldArrow() {
    if (isEnabled() && ArrowButton(HeldArrow)->isDown())
        Step(HeldArrow);
}

void TUpDown::Step(TUDBtnType button) {
    if (button == TUDBtnType::btNext ? CurrentPosition >= Maximum : CurrentPosition <= Minimum)
        return;
    CurrentPosition += button == TUDBtnType::btNext ? 1 : -1;
    emit Click(button);
}

void TUpDown::resizeEvent(QResizeEvent*) {
    const int upHeight = height() / 2;
    Up->setGeometry(0, 0, width(), upHeight);
    Down->setGeometry(0, upHeight, width(), height() - upHeight);
}
