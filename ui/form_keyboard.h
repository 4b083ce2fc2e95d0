// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/widgets/bit_btn.h"

#include <QList>
#include <QObject>

class QKeyEvent;
class QWidget;

namespace bitlupe {

// The window's keys besides typing: Enter clicks the button with the focus or the first enabled
// default button, Esc the cancel button, Alt+letter (and a letter alone on a button or a radio
// item) the enabled button whose key letter it is (TBitBtn::KeyLetter). Memos keep Enter for a new
// line and swallow Esc.
//
// The keys are taken from the control with the focus, before it sees them, and from the window
// itself while no control has the focus. A control is watched from the moment it first takes the
// focus, so one made after the window was built has the keys like all others; the buttons are
// searched as they are when the key comes. When a command disables the control with the focus,
// the focus moves on to the next control in tab order.
//
// The window's other keys are shortcuts made from its key table (window_keys.h), which Qt matches
// before any control sees the key.
class TFormKeyboard : public QObject {
    Q_OBJECT

public:
    TFormKeyboard(QWidget* window, TBitBtn* cancelButton);
    ~TFormKeyboard() override;

    // A key that reached the window itself; true if it was one of the window's keys.
    bool HandleWindowKey(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HandleKey(QWidget* target, const QKeyEvent& key);
    QList<TBitBtn*> Buttons() const;
    TBitBtn* AcceleratorButton(QChar letter) const;
    TBitBtn* FirstEnabledDefaultButton() const;
    void FocusNextAfter(QWidget* disabled);
    void Watch(QWidget* focused);

    QWidget* Window;
    TBitBtn* CancelButton;
    QMetaObject::Connection FocusWatch;
};

} // namespace bitlupe
