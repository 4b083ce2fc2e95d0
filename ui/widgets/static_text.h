// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A label that keeps its top-left corner and takes the size of its text whenever the text or
// the font changes. Text is always plain, never interpreted as HTML.
class TAutoSizeLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE SetText)

public:
    explicit TAutoSizeLabel(QWidget* parent = nullptr);
    explicit TAutoSizeLabel(const QString& text, QWidget* parent = nullptr);

    void SetText(const QString& text);
    // Hides QLabel::setText so that callers holding this type cannot skip the resizing.
    void setText(const QString& text) { SetText(text); }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Sizes the label to its text, as adjustSize() does.
    void FitToText();
    // Whether the label draws its text as QLabel would, from a layout made once per text and
    // font: a plain, enabled, unframed line in the toolkit's own style.
    bool DrawsLaidOutText() const;
};

// One-line caption that never takes the focus.
class TStaticText : public TAutoSizeLabel {
    Q_OBJECT

public:
    explicit TStaticText(QWidget* parent = nullptr);
    explicit TStaticText(const QString& text, QWidget* parent = nullptr);
};

// Small caption without a background of its own: its parent's colour shows through.
class TLabel : public TAutoSizeLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);
    explicit TLabel(const QString& text, QWidget* parent = nullptr);
};
