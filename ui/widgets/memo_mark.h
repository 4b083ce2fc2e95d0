// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/widgets/contrast.h"

#include <QObject>
#include <QTextCursor>

class QPlainTextEdit;

// A background mark on a run of a memo's characters, as a highlighter pen would draw it. It is
// not the selection: the text, the cursor, the selection and the undo steps stay as they are,
// and the memo keeps its focus. The marked text is drawn in a colour that is legible on the
// mark's background.
class TMemoMark : public QObject {
    Q_OBJECT

public:
    // Colours: the memo's text colour and the mark's background; the text colour is darkened
    // where the pair would not be legible.
    TMemoMark(QPlainTextEdit* memo, const TColourPair& colours);

    // Marks count characters from first (counted from 0) of the memo's text, in which a line
    // break is the two characters CR LF; a line break of which the run holds one half is marked
    // whole, and shown by the mark running to the end of its line. Only what the text holds is
    // marked, nothing when first lies beyond its end. The memo scrolls as little as it takes to
    // show the marked lines.
    void Mark(int first, int count);
    void Clear();

    bool IsMarked() const { return Marked.hasSelection(); }
    TColourPair Colours() const { return Shown; }

private:
    void KeepLayoutData();
    void ShowInView();
    int LineOf(int position) const;

    QPlainTextEdit* Memo;
    TColourPair Shown;
    QTextCursor Marked;
};
