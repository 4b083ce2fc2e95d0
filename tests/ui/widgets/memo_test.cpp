// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/memo.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Checks that TMemo gives text back exactly as it was set, as a string and as Windows-1252 bytes,
// and that only CR LF starts a new line. Editing tests send keys or append text and then read it
// back in the same way. Layout tests put a plain QPlainTextEdit beside the memo, give both the
// same geometry, fonts and text, and demand identical pixels. HeldLayoutTest does this around
// HoldLayout and ReleaseLayout, which must enclose the changes.
class MemoTest : public ::testing::Test {
protected:
    TMemo Memo;
};

TEST_F(MemoTest, HoldsEveryCodeAloneUnchanged) {
    for (int code = 0; code < 256; ++code) {
        const char byte = static_cast<char>(code);
        // Each code is tried alone and between two letters, since a control character might
        // survive in one place and not in the other. Both strings carry their length, so code 0
        // doesn't end them.
        for (const std::string& bytes : {std::string(1, byte), std::string{'a', byte, 'b'}}) {
            Memo.SetText(FromWindows1252(bytes));
            EXPECT_EQ(Memo.EncodedText().Bytes, bytes) << "code " << code;
            // One character per byte: "a", CR, "b" must stay three characters, even though a lone
            // CR is no line break.
            EXPECT_EQ(Memo.Text().size(), qsizetype(bytes.size())) << "code " << code;
        }
    }
}

TEST_F(MemoTest, HoldsAllCodesInOneTextUnchanged) {
    std::string bytes;
    // The second round also puts code 0 right after 255. Codes ascend, so 13 is followed by 14 and
    // no CR LF arises.
    for (int round = 0; round < 2; ++round)
        for (int code = 0; code < 256; ++code)
            bytes.push_back(static_cast<char>(code));
    Memo.SetText(FromWindows1252(bytes));
    const TEncodeResult back = Memo.EncodedText();
    EXPECT_TRUE(back.Ok);
    EXPECT_EQ(back.Bytes, bytes);
}

TEST_F(MemoTest, OnlyCrLfBreaksTheLine) {
    const struct {
        QString Text;
        // Counts paragraphs, so an empty text has 1 and a final CR LF adds an empty one. In
        // "\r\r\n\n" only the middle pair breaks, giving 2, while the outer CR and LF remain
        // characters.
        int Lines;
    } cases[] = {
        {"", 1},
        {"\r\n", 2},
        {"a\r\nb", 2},
        {"a\rb", 1},
        {"a\nb", 1},
        {"a\n\rb", 1},
        {"\r\r\n\n", 2},
        {"a\r\n\r\nb\r\n", 4},
        {"\r", 1},
        {"x\r\n\r", 2},
        {"Verschiebe niemals \r\nauch m\u00FChelos \r\nl\u00E4sst.\r\n", 4},
    };
    for (const auto& c : cases) {
        Memo.SetText(c.Text);
        EXPECT_EQ(Memo.Text(), c.Text) << c.Text.toStdString();
        EXPECT_EQ(Memo.blockCount(), c.Lines) << c.Text.toStdString();
    }
}

TEST_F(MemoTest, KeepsNoBreakSpace) {
    Memo.SetText(QString::fromUtf16(u"a\u00A0b"));
    // QPlainTextEdit's toPlainText turns a no-break space into an ordinary one, so Text can't
    // simply pass that result on.
    EXPECT_EQ(Memo.Text(), QString::fromUtf16(u"a\u00A0b"));
    EXPECT_EQ(Memo.EncodedText().Bytes, "a\240b");
}

TEST_F(MemoTest, ClearEmptiesTheText) {
    Memo.SetText("abc\r\ndef");
    Memo.Clear();
    EXPECT_EQ(Memo.Text(), QString());
}

TEST_F(MemoTest, EnterAndShiftEnterStartNewLineWithCrLf) {
    for (const auto modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
        Memo.SetText("ab");
        QTextCursor cursor = Memo.textCursor();
        cursor.setPosition(1);
        // textCursor returns a copy, so the moved cursor has to be handed back before the key is
        // pressed.
        Memo.setTextCursor(cursor);
        QTest::keyClick(&Memo, Qt::Key_Return, modifier);
        EXPECT_EQ(Memo.Text(), QString("a\r\nb")) << modifier;
        // Qt normally answers Shift+Enter with a line separator, U+2028, which Windows-1252 can't
        // encode; Ok would then be false.
        EXPECT_TRUE(Memo.EncodedText().Ok);
    }
}

TEST_F(MemoTest, TabMovesFocusInsteadOfTyping) {
    QWidget window;
    Memo.setParent(&window);
    QLineEdit next(&window);
    window.show();
    Memo.setFocus();
    Memo.SetText("ab");
    QTest::keyClick(&Memo, Qt::Key_Tab);
    EXPECT_EQ(Memo.Text(), QString("ab"));
    // The memo is a member of the fixture, but the window deletes its children. It must be
    // detached before the window goes out of scope, or it would be destroyed twice.
    Memo.setParent(nullptr);
}

TEST_F(MemoTest, AppendTextAddsAtTheEnd) {
    const struct {
        QString Start;
        QString Added;
        QString Text;
        int Lines;
    } cases[] = {
        {"abc\r\n", "wxyz", "abc\r\nwxyz", 2},
        {"abc", "\r\nd\re", "abc\r\nd\re", 2},
        {"", "a\r\nb", "a\r\nb", 2},
        {"abc", "", "abc", 1},
        // A CR at the end and an LF added after it are one line break.
        {"x\r", "\ny", "x\r\ny", 2},
        {"x\n", "\ry", "x\n\ry", 1},
    };
    for (const auto& c : cases) {
        Memo.SetText(c.Start);
        // The join matters: "x\r" is one paragraph, and adding "\ny" must make it two, so the
        // added text can't be split into lines on its own.
        Memo.AppendText(c.Added);
        EXPECT_EQ(Memo.Text(), c.Text) << c.Start.toStdString() << "+" << c.Added.toStdString();
        EXPECT_EQ(Memo.blockCount(), c.Lines)
            << c.Start.toStdString() << "+" << c.Added.toStdString();
    }
}

TEST_F(MemoTest, HoldsVeryLongParagraph) {
    QString text;
    // There is no blank or line break in these 600,000 digits, so the memo must wrap within a
    // single paragraph and not split it to make layout easier.
    for (int i = 0; i < 600'000; ++i)
        text += QChar(u'0' + i % 2);
    Memo.resize(300, 100);
    Memo.SetText(text);
    EXPECT_EQ(Memo.Text(), text);
    EXPECT_EQ(Memo.blockCount(), 1);
}

// Lines of digits and blanks are laid out without OpenType shaping; whatever the memo holds,
// set or inserted by the user, it must look exactly as a plain Qt edit with full shaping shows it.
TEST_F(MemoTest, LooksAsWithFullShaping) {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPointSize(12);
    font.setBold(true);
    QString everyCode;
    // Control codes and 127 are left out, which leaves 223 characters.
    for (int code = 32; code < 256; ++code)
        if (code != 127)
            everyCode += FromWindows1252(static_cast<unsigned char>(code));
    const struct {
        QString Set;
        QString Inserted;
    } cases[] = {
        {"065 066 013 010 255 ", ""},
        {"01000001 01000010 00001101 00001010 11111111 ", ""},
        {everyCode, ""},
        {"Verschiebe niemals auf morgen, was sich \r\nauch m\u00FChelos", ""},
        {"01000001 01000010 ", "fi Ta"},
        {"", "01 fi"},
        {"01000001 ", everyCode},
    };
    QPlainTextEdit plain;
    // Both edits need identical settings, because a difference in any of them would show up in the
    // pixel comparison.
    for (QPlainTextEdit* edit : {static_cast<QPlainTextEdit*>(&Memo), &plain}) {
        edit->setFont(font);
        edit->setGeometry(0, 0, 345, 113);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        edit->setCursorWidth(0); // an edit shows the cursor
    }
    for (const auto& c : cases) {
        Memo.SetText(c.Set);
        // insertPlainText works at the cursor, so it has to stand at the end for the result to
        // equal Set followed by Inserted.
        Memo.moveCursor(QTextCursor::End);
        Memo.insertPlainText(c.Inserted);    // as typing or pasting does
        Memo.moveCursor(QTextCursor::Start); // scrolled to the top, as the plain edit is
        // The plain edit gets LF for each CR LF, so both show the same paragraphs.
        plain.setPlainText(QString(c.Set + c.Inserted).replace("\r\n", "\n"));
        EXPECT_EQ(Memo.Text(), c.Set + c.Inserted);
        EXPECT_EQ(Memo.viewport()->grab().toImage(), plain.viewport()->grab().toImage())
            << (c.Set + c.Inserted).toStdString();
    }
}

// A new font, as a zoom step gives, reaches a memo of digits in one step, still without shaping.
TEST_F(MemoTest, DigitsTakeANewFontWithoutShaping) {
    const QString digits = QStringLiteral("065 066 013 010 255 048 049 ").repeated(20);
    QPlainTextEdit plain;
    for (QPlainTextEdit* edit : {static_cast<QPlainTextEdit*>(&Memo), &plain}) {
        edit->setGeometry(0, 0, 345, 113);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setCursorWidth(0);
    }
    Memo.SetText(digits);
    plain.setPlainText(digits);
    QFont larger(QStringLiteral("Liberation Mono"));
    larger.setPointSizeF(15);
    larger.setBold(true);
    for (QPlainTextEdit* edit : {static_cast<QPlainTextEdit*>(&Memo), &plain})
        edit->setFont(larger);
    EXPECT_EQ(Memo.document()->defaultFont().pointSizeF(), 15);
    // The font passed in lacks this flag, so the memo has to add it itself when a new font
    // arrives.
    EXPECT_TRUE(Memo.document()->defaultFont().styleStrategy() & QFont::PreferNoShaping);
    EXPECT_EQ(Memo.viewport()->grab().toImage(), plain.viewport()->grab().toImage());
}

struct HeldChange {
    const char* Name;
    bool NewFont;
    bool NewWidth;
    bool Digits;
};

// MemoTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class HeldLayoutTest : public MemoTest, public ::testing::WithParamInterface<HeldChange> {};

TEST_P(HeldLayoutTest, ReleasedMemoIsLaidOutAsAPlainEditGivenTheSameChanges) {
    const HeldChange& change = GetParam();
    const QString text =
        change.Digits
            ? QStringLiteral("065 066 013 010 255 048 049 ").repeated(40)
            : QStringLiteral("Verschiebe niemals auf morgen, was sich lohnt.\r\n").repeated(12);
    QPlainTextEdit plain;
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPointSizeF(12);
    font.setBold(true);
    for (QPlainTextEdit* edit : {static_cast<QPlainTextEdit*>(&Memo), &plain}) {
        edit->setGeometry(0, 0, 345, 113);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setCursorWidth(0);
        edit->setFont(font);
        // Shown, so that a new size reaches the memo at once and not when it is painted.
        edit->show();
    }
    Memo.SetText(text);
    plain.setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (change.Digits)
        font.setStyleStrategy(QFont::PreferNoShaping);

    // Copied after the style strategy is set, so with digits both edits receive a larger font
    // without shaping.
    QFont larger = font;
    larger.setPointSizeF(15);
    const auto changeEdit = [&](QPlainTextEdit* edit) {
        if (change.NewWidth)
            edit->resize(431, 141);
        if (change.NewFont)
            edit->setFont(larger);
    };
    Memo.HoldLayout();
    changeEdit(&Memo);
    Memo.ReleaseLayout();
    // The reference gets the same changes in the same order but without a hold, so the hold may
    // save work but must not alter the result.
    changeEdit(&plain);
    // Lets posted layout and scroll bar events run before the two edits are compared.
    QApplication::processEvents();

    // Counts wrapped lines, not paragraphs: the 1120 characters of the digits text are one
    // paragraph, so blockCount would miss a wrong wrap width.
    EXPECT_EQ(Memo.document()->lineCount(), plain.document()->lineCount());
    EXPECT_EQ(Memo.verticalScrollBar()->maximum(), plain.verticalScrollBar()->maximum());
    EXPECT_EQ(Memo.viewport()->grab().toImage(), plain.viewport()->grab().toImage());
}

INSTANTIATE_TEST_SUITE_P(Changes, HeldLayoutTest,
                         ::testing::Values(HeldChange{"FontOfDigits", true, false, true},
                                           HeldChange{"WidthOfDigits", false, true, true},
                                           HeldChange{"BothOfDigits", true, true, true},
                                           HeldChange{"FontOfLines", true, false, false},
                                           HeldChange{"BothOfLines", true, true, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MemoTest, PaintsWithPaletteColours) {
    QPalette pal = Memo.palette();
    pal.setColor(QPalette::Base, QColor(0, 0, 128));
    pal.setColor(QPalette::Text, QColor(255, 255, 0));
    Memo.setPalette(pal);
    Memo.resize(200, 100);
    Memo.SetText("WWWW");
    const QImage image = Memo.grab().toImage();
    const QRect viewport = Memo.viewport()->geometry();
    // Sampled near the lower right corner, away from the text, so the background must match
    // exactly.
    EXPECT_EQ(image.pixelColor(viewport.right() - 5, viewport.bottom() - 5), QColor(0, 0, 128));
    bool yellow = false;
    for (int y = viewport.top(); y < viewport.top() + 30 && !yellow; ++y)
        for (int x = viewport.left(); x < viewport.left() + 60 && !yellow; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Smoothed letter edges mix both colours, so a nearly pure yellow pixel is enough. The
            // navy background fails on all three channels.
            yellow = c.red() > 200 && c.green() > 200 && c.blue() < 80;
        }
    EXPECT_TRUE(yellow);
}

} // namespace
