// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/memo_mark.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <utility>

namespace {

// Where the characters first and last (counted from 0, CR LF as two) of a memo's text stand
// in its document, which keeps a line break as one paragraph separator. A text without line
// breaks stands in the document as it is.
std::pair<int, int> DocumentPositions(const QTextDocument& document, int first, int last) {
    if (document.blockCount() == 1)
        return {first, last};
    const QString shown = document.toRawText();
    std::pair<int, int> positions{static_cast<int>(shown.size()), static_cast<int>(shown.size())};
    int character = 0;
    for (int position = 0; position < shown.size(); ++position) {
        const int width = shown[position] == QChar::ParagraphSeparator ? 2 : 1;
        if (first >= character && first < character + width)
            positions.first = position;
        if (last < character + width) {
            positions.second = position;
            break;
        }
        character += width;
    }
    return positions;
}

} // namespace

TMemoMark::TMemoMark(QPlainTextEdit* memo, const TColourPair& colours)
    : QObject(memo), Memo(memo), Shown(LegiblePair(colours)) {
    // The mark's updates ask the layout where characters stand; with its direction open, Qt
    // looks for it through the whole paragraph each time, and a paragraph of digits and blanks
    // has none. The lesson's texts read left to right.
    QTextOption option = memo->document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    memo->document()->setDefaultTextOption(option);
}

void TMemoMark::Mark(int first, int count) {
    QTextDocument& document = *Memo->document();
    const int length = document.characterCount() - 1;
    const auto [from, last] = DocumentPositions(document, first, first + count - 1);
    if (count <= 0 || from >= length) {
        Clear();
        return;
    }
    Marked = QTextCursor(&document);
    Marked.setPosition(from);
    Marked.setPosition(std::min(last + 1, length), QTextCursor::KeepAnchor);
    QTextEdit::ExtraSelection mark;
    mark.cursor = Marked;
    mark.format.setBackground(Shown.Background);
    mark.format.setForeground(Shown.Text);
    // A line break has no glyph: a mark over one runs on to the end of its line, and the line
    // after the break is marked from its very start.
    if (Marked.selectedText().contains(QChar::ParagraphSeparator))
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    KeepLayoutData();
    Memo->setExtraSelections({mark});
    ShowInView();
}

void TMemoMark::Clear() {
    if (!IsMarked() && Memo->extraSelections().isEmpty())
        return;
    Marked = QTextCursor();
    Memo->setExtraSelections({});
}

// Each move of the mark repaints the lines it leaves and the lines it reaches. Qt drops the
// analysis of a paragraph's characters after laying it out and makes it again, for the whole
// paragraph, for each paint; a memo of codes or bit patterns is one long paragraph.
void TMemoMark::KeepLayoutData() {
    for (QTextBlock block = Memo->document()->findBlock(Marked.selectionStart());
         block.isValid() && block.position() < Marked.selectionEnd(); block = block.next())
        if (block.layout() != nullptr)
            block.layout()->setCacheEnabled(true);
}

// The line of the memo's layout, counted from 0 over the whole document, that shows the
// position; the memo's scroll bar counts the same lines.
int TMemoMark::LineOf(int position) const {
    const QTextDocument& document = *Memo->document();
    const QTextBlock block = document.findBlock(position);
    if (!block.isValid())
        return 0;
    // A paragraph is laid out when its size is first asked for.
    document.documentLayout()->blockBoundingRect(block);
    const QTextLine line = block.layout() != nullptr
                               ? block.layout()->lineForTextPosition(position - block.position())
                               : QTextLine();
    return block.firstLineNumber() + (line.isValid() ? line.lineNumber() : 0);
}

// As a reader scrolls: not at all while the marked lines are in view, otherwise just far
// enough to bring them in, their first line at the top when they do not all fit.
void TMemoMark::ShowInView() {
    const int firstLine = LineOf(Marked.selectionStart());
    const int lastLine = LineOf(std::max(Marked.selectionStart(), Marked.selectionEnd() - 1));
    const QTextBlock block = Memo->document()->findBlock(Marked.selectionStart());
    const qreal lineHeight = block.layout() != nullptr && block.layout()->lineCount() > 0
                                 ? block.layout()->lineAt(0).height()
                                 : Memo->fontMetrics().lineSpacing();
    // Whole lines only, below the document's margin at the top.
    const qreal room = Memo->viewport()->height() - Memo->document()->documentMargin();
    const int linesInView = std::max(1, static_cast<int>(room / std::max(1.0, lineHeight)));
    QScrollBar* bar = Memo->verticalScrollBar();
    const int top = bar->value();
    if (firstLine < top)
        bar->setValue(firstLine);
    else if (lastLine >= top + linesInView)
        bar->setValue(std::min(firstLine, lastLine - linesInView + 1));
}
