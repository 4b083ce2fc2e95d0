// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/widgets/windows1252.h"

#include <QPlainTextEdit>

class TMemoLayout;

// Multi-line edit whose text is its lines joined by CR LF. It holds any Windows-1252 text
// unchanged: a CR or LF that is not part of a CR LF pair stays a character of its own and
// does not break the line.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText)

public:
    explicit TMemo(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);
    void AppendText(const QString& text);
    void Clear() { clear(); }

    TEncodeResult EncodedText() const { return ToWindows1252(Text()); }
    // Selects the character at this place of Text(), counted from 1 in whole characters as
    // EncodedText counts them (CR LF as two), and shows it; the text stays as it is.
    void SelectCharacter(qsizetype place);

    // Between these two calls the memo may take a new size, frame and font in several steps:
    // its text is laid out once, at the end, instead of after each step. Nothing of the memo
    // is to be read in between.
    void HoldLayout();
    void ReleaseLayout();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UseShaping(bool shaping);
    void KeepShapingForLetters();

    bool Shaping = true;
    TMemoLayout* Layout = nullptr;
};
