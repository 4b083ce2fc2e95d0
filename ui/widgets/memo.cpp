#include "ui/widgets/memo.h"

#include <QKeyEvent>
#include <QTextCursor>

namespace {

// A CR or LF on its own is shown as a private-use character; the document would otherwise
// turn it into a line break and lose the difference to CR LF.
constexpr char16_t LoneCr = 0xE00D;
constexpr char16_t LoneLf = 0xE00A;

QString ToDocumentText(QStringView text) {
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

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

// toPlainText() would turn NBSP into a blank; the raw text keeps every character.
QString TMemo::Text() const {
    const QString raw = document()->toRawText();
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
    setPlainText(ToDocumentText(text));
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
