// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/memo.h"

#include <QKeyEvent>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <initializer_list>

namespace {

// A CR or LF on its own is shown as a private-use character; the document would otherwise
// turn it into a line break and lose the difference to CR LF.
constexpr char16_t LoneCr = 0xE00D;
constexpr char16_t LoneLf = 0xE00A;

bool HasAny(QStringView text, std::initializer_list<char16_t> characters) {
    return std::any_of(characters.begin(), characters.end(),
                       [text](char16_t c) { return text.contains(QChar(c)); });
}

bool IsDigitsAndBlanks(QStringView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c == u' ' || (c >= u'0' && c <= u'9');
    });
}

QString ToDocumentText(const QString& text) {
    // The long code and bit-pattern lines have no CR or LF; they are shared, not copied.
    if (!HasAny(text, {u'\r', u'\n'}))
        return text;
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            shown += QChar::ParagraphSeparator;
            ++i;
        } else if (c == u'\r') {
            shown += QChar(LoneCr);
        } else if (c == u'\n') {
            shown += QChar(LoneLf);
        } else {
            shown += c;
        }
    }
    return shown;
}

} // namespace

// A long memo text is one paragraph, and the plain-text layout lays a paragraph out whole as
// soon as anything asks for its size: after a change of width, to set the scroll bar, and
// after a change of font. A zoom step changes the frame, the width and the font one after the
// other, and so laid the text out three times. Held, the layout only notes that the font
// changed and gives no size of a paragraph it would have to lay out; released, it drops
// every stale line and reports a new size, and the memo lays the text out once, for its
// scroll bar, at its final width and font.
class TMemoLayout : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    void Hold() { Holding = true; }

    void Release() {
        Holding = false;
        // Every paragraph's lines go, for the width and the font may both have changed; their
        // counts stay as the estimate until a paragraph is laid out again, as after any change
        // of font.
        for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
            block.clearLayout();
            if (block.isVisible() ? block.lineCount() == 0 : block.lineCount() > 0)
                block.setLineCount(block.isVisible() ? 1 : 0);
        }
        requestUpdate();
        emit documentSizeChanged(documentSize());
    }

    QRectF blockBoundingRect(const QTextBlock& block) const override {
        if (Holding && block.isValid() && block.layout()->lineCount() == 0)
            return {};
        return QPlainTextDocumentLayout::blockBoundingRect(block);
    }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override {
        // Only a change of the whole document's format (a new default font) waits; a change
        // of text is laid out as always.
        const bool wholeFormat =
            from == 0 && charsRemoved == 0 && charsAdded == document()->characterCount();
        if (Holding && wholeFormat)
            return;
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    }

private:
    bool Holding = false;
};

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    auto* text = new QTextDocument(this);
    Layout = new TMemoLayout(text);
    text->setDocumentLayout(Layout);
    setDocument(text);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &TMemo::KeepShapingForLetters);
}

// toPlainText() would turn NBSP into a blank; the raw text keeps every character.
QString TMemo::Text() const {
    const QString raw = document()->toRawText();
    if (!HasAny(raw, {QChar::ParagraphSeparator, LoneCr, LoneLf}))
        return raw;
    QString text;
    text.reserve(raw.size() + blockCount());
    for (const QChar c : raw) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
            text += u"\r\n";
            break;
        case LoneCr:
            text += u'\r';
            break;
        case LoneLf:
            text += u'\n';
            break;
        default:
            text += c;
        }
    }
    return text;
}

// Set in one go: building a long text piece by piece makes the document re-lay out its
// paragraph again and again.
void TMemo::SetText(const QString& text) {
    const bool shaping = !IsDigitsAndBlanks(text);
    if (shaping != Shaping && !document()->isEmpty())
        clear(); // the old text is not laid out again in the other font
    UseShaping(shaping);
    setPlainText(ToDocumentText(text));
}

void TMemo::SelectCharacter(qsizetype place) {
    // The document keeps CR LF as one paragraph separator, every other character as it is.
    const QString text = Text();
    const auto unitsAt = [&text](qsizetype i) -> qsizetype {
        return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()
                   ? 2
                   : 1;
    };
    qsizetype i = 0;
    int position = 0;
    for (qsizetype counted = 1; counted < place && i < text.size(); ++counted) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            i += 2;
            ++counted;
            ++position;
            continue;
        }
        const qsizetype units = unitsAt(i);
        i += units;
        position += static_cast<int>(units);
    }
    if (place < 1 || i >= text.size())
        return;
    QTextCursor cursor(document());
    cursor.setPosition(position);
    cursor.setPosition(position + static_cast<int>(unitsAt(i)), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TMemo::AppendText(const QString& text) {
    if (text.isEmpty())
        return;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    QString added = text;
    // A CR left alone at the end and an LF at the start of the addition form a line break.
    if (text.front() == u'\n' && cursor.position() > 0 &&
        document()->characterAt(cursor.position() - 1) == QChar(LoneCr)) {
        cursor.deletePreviousChar();
        added.prepend(u'\r');
    }
    cursor.insertText(ToDocumentText(added));
    cursor.endEditBlock();
    // Text the program writes is no step the user can undo, as with SetText.
    document()->clearUndoRedoStacks();
}

void TMemo::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange && !Shaping) {
        // The document takes the new font without shaping in one step: QPlainTextEdit would
        // first give it the font with shaping and so lay the whole text out once for nothing.
        QAbstractScrollArea::changeEvent(event); // NOLINT(bugprone-parent-virtual-call)
        Shaping = true;
        UseShaping(false);
        return;
    }
    QPlainTextEdit::changeEvent(event);
}

// A long line of digits and blanks is laid out whole when it is set, and OpenType shaping is
// most of that time; for digits and blanks the memo's font looks the same without it (other
// characters may not), so it is switched off only while the text is nothing else.
void TMemo::UseShaping(bool shaping) {
    if (shaping == Shaping)
        return;
    Shaping = shaping;
    QFont shown = font();
    if (!shaping)
        shown.setStyleStrategy(
            QFont::StyleStrategy(shown.styleStrategy() | QFont::PreferNoShaping));
    document()->setDefaultFont(shown);
}

void TMemo::HoldLayout() {
    Layout->Hold();
}

void TMemo::ReleaseLayout() {
    Layout->Release();
}

void TMemo::KeepShapingForLetters() {
    if (!Shaping && !IsDigitsAndBlanks(document()->toRawText()))
        UseShaping(true);
}

void TMemo::keyPressEvent(QKeyEvent* event) {
    // Shift+Enter would insert U+2028, which has no Windows-1252 code; make it a line break.
    if (event->matches(QKeySequence::InsertLineSeparator)) {
        QKeyEvent plain(event->type(), event->key(),
                        event->modifiers() & ~(Qt::ShiftModifier | Qt::MetaModifier), event->text(),
                        event->isAutoRepeat(), event->count());
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
