// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_keyboard.h"

#include "ui/widgets/memo.h"
#include "ui/widgets/radio_group.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace bitlupe {

TFormKeyboard::TFormKeyboard(QWidget* window, TBitBtn* cancelButton)
    : QObject(window), Window(window), CancelButton(cancelButton) {
    FocusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            Watch(now);
            // Disabling a container drops the focus of the control inside it instead of passing
            // it on. It is passed on once the command has finished its other changes.
            if (now == nullptr && old != nullptr && old->window() == Window && !old->isEnabled())
                QMetaObject::invokeMethod(
                    this, [this, old = QPointer<QWidget>(old)] { FocusNextAfter(old); },
                    Qt::QueuedConnection);
        });
    Watch(QApplication::focusWidget());
}

// Only the control with the focus receives keys, and it has taken the focus before the first
// one comes. They are taken before the control sees them: a memo or an edit would otherwise
// take Alt+letter as text, and a button Enter for itself. Watching a control twice keeps one
// watch.
void TFormKeyboard::Watch(QWidget* focused) {
    if (focused != nullptr && focused->window() == Window)
        focused->installEventFilter(this);
}

TFormKeyboard::~TFormKeyboard() {
    disconnect(FocusWatch);
}

bool TFormKeyboard::HandleWindowKey(const QKeyEvent& key) {
    // A key that a control let through reaches the window too; it was the control's to handle.
    if (QApplication::focusWidget() != nullptr)
        return false;
    return HandleKey(Window, key);
}

bool TFormKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
        auto* target = static_cast<QWidget*>(watched);
        if (target->window() == Window && HandleKey(target, *static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

// The window's buttons depth first in creation order, the order in which the keys search them.
QList<TBitBtn*> TFormKeyboard::Buttons() const {
    return Window->findChildren<TBitBtn*>();
}

TBitBtn* TFormKeyboard::AcceleratorButton(QChar letter) const {
    for (TBitBtn* button : Buttons())
        if (button->isEnabled() && button->KeyLetter() == letter.toLower())
            return button;
    return nullptr;
}

TBitBtn* TFormKeyboard::FirstEnabledDefaultButton() const {
    for (TBitBtn* button : Buttons())
        if (button->IsDefaultKind() && button->isEnabled())
            return button;
    return nullptr;
}

bool TFormKeyboard::HandleKey(QWidget* target, const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool inMemo = qobject_cast<TMemo*>(target) != nullptr;
    auto* onButton = qobject_cast<TBitBtn*>(target);
    const bool onRadioItem = qobject_cast<TRadioGroup*>(target->parentWidget()) != nullptr;

    const auto clickIfAny = [](TBitBtn* button) {
        if (button != nullptr)
            button->click();
        return true;
    };

    if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && modifiers == 0) {
        if (inMemo)
            return false;
        if (onButton != nullptr)
            return clickIfAny(onButton);
        return clickIfAny(FirstEnabledDefaultButton());
    }
    if (key.key() == Qt::Key_Escape && modifiers == 0) {
        if (inMemo)
            return true;
        return clickIfAny(CancelButton->isEnabled() ? CancelButton : nullptr);
    }
    if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) {
        const QChar letter = QChar(key.key()).toLower();
        const bool withAlt = (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier);
        // Shift only changes the letter's case, which does not count.
        const bool alone =
            (modifiers & ~Qt::ShiftModifier) == 0 && (onButton != nullptr || onRadioItem);
        if (withAlt || alone) {
            if (TBitBtn* button = AcceleratorButton(letter))
                return clickIfAny(button);
            return withAlt;
        }
    }
    return false;
}

void TFormKeyboard::FocusNextAfter(QWidget* disabled) {
    if (disabled == nullptr || Window->focusWidget() != nullptr)
        return;
    for (QWidget* next = disabled->nextInFocusChain(); next != disabled;
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() &&
            next->isVisibleTo(Window) && next->focusProxy() == nullptr) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace bitlupe
