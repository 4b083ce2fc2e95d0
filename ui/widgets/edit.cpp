// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/edit.h"

#include <QEvent>

namespace {
constexpr int BorderHeight = 8;
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    AdjustHeightToFont();
}

void TEdit::SetText(const QString& text) {
    QLineEdit::setText(text);
    setCursorPosition(0);
}

void TEdit::AdjustHeightToFont() {
    resize(width(), fontMetrics().height() + BorderHeight);
}

void TEdit::SetKeepColoursWhenDisabled(bool keep) {
    KeepColours = keep;
    if (keep)
        CopyEnabledColoursToDisabled();
}

void TEdit::CopyEnabledColoursToDisabled() {
    QPalette pal = palette();
    bool changed = false;
    for (const auto role : {QPalette::Text, QPalette::Base, QPalette::Window}) {
        const QBrush& enabled = pal.brush(QPalette::Active, role);
        if (pal.brush(QPalette::Disabled, role) != enabled) {
            pal.setBrush(QPalette::Disabled, role, enabled);
            changed = true;
        }
    }
    if (changed)
        setPalette(pal);
}

void TEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AdjustHeightToFont();
    else if (event->type() == QEvent::PaletteChange && KeepColours)
        CopyEnabledColoursToDisabled();
}
