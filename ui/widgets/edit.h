// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// Single-line edit whose height follows its font, as a Windows edit with a 3D border does:
// the font's height plus 8 pixels, reapplied whenever the font changes.
//
// Disabled, it shows its text greyed in a shade that still has legible contrast against its
// background.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    // Shows the text from its start and starts the undo history afresh, as a Windows edit
    // does when its text is set.
    void SetText(const QString& text);
    // Hides QLineEdit::setText, which leaves the cursor, and so the view, at the end.
    void setText(const QString& text) { SetText(text); }
    // Empties the edit and its undo history; hides QLineEdit::clear, which the user could undo.
    void Clear() { SetText(QString()); }
    void clear() { Clear(); }
    void AdjustHeightToFont();

    // Disabled cells keep the text and background colours of their palette instead of
    // being greyed; a pair without legible contrast is made legible as LegiblePair makes it.
    void SetKeepColoursWhenDisabled(bool keep);
    bool KeepColoursWhenDisabled() const { return KeepColours; }
    // An edit that stands in for a disabled one while it takes the focus (enabled and read-only)
    // keeps the colours it shows disabled. Switched off, it shows its own colours once they are
    // set again.
    void SetLookOfDisabled(bool on);

    // The text is shown whole in the edit's size: when it does not fit between the inner
    // margins that the toolkit keeps beside it, it takes that room too, and when it still
    // does not fit, its letters are drawn narrower.
    void SetShowWholeText(bool whole);

    // Draws the text at this multiple of the font's size, in the height that the font gives the
    // edit: a sparse sign standing among digits needs a larger glyph to carry as much ink.
    void SetTextScale(qreal scale);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateDisabledColours();
    void FitText();
    // The font as it was given, at the text's scale; shown fitted when the whole text is shown.
    QFont ScaledFont() const;
    void ShowScaledFont();
    bool Fits(const QFont& font, int sideMargin) const;

    bool KeepColours = false;
    bool LookOfDisabled = false;
    bool WholeText = false;
    bool Fitting = false;
    qreal TextScale = 1;
    // The font as it was set from outside, before any narrowing or scaling.
    QFont GivenFont;
};
