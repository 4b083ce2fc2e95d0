// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/static_text.h"

#include <QEvent>

TAutoSizeLabel::TAutoSizeLabel(QWidget* parent) : TAutoSizeLabel(QString(), parent) {}

TAutoSizeLabel::TAutoSizeLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    if (!text.isEmpty())
        SetText(text);
}

void TAutoSizeLabel::SetText(const QString& text) {
    QLabel::setText(text);
    adjustSize();
}

void TAutoSizeLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // Sizing lays the text out; the window builds hundreds of labels font
    // first and text second, so an empty label waits for its text.
    if (event->type() == QEvent::FontChange && !text().isEmpty())
        adjustSize();
}

TStaticText::TStaticText(QWidget* parent) : TStaticText(QString(), parent) {}

TStaticText::TStaticText(const QString& text, QWidget* parent) : TAutoSizeLabel(text, parent) {
    setFocusPolicy(Qt::NoFocus);
}

TLabel::TLabel(QWidget* parent) : TLabel(QString(), parent) {}

TLabel::TLabel(const QString& text, QWidget* parent) : TAutoSizeLabel(text, parent) {
    setAutoFillBackground(false);
}
