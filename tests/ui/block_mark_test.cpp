// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/form_fixture.h"
#include "tests/ui/widgets/painted_text.h"
#include "ui/widgets/windows1252.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <string>
#include <vector>

namespace bitlupe::testing {
namespace {

// What a memo's mark covers: where it starts in the memo's document and the marked text, a
// line break written as CR LF.
struct TMarked {
    int Start = -1;
    QString Text;
    bool operator==(const TMarked&) const = default;
};

void PrintTo(const TMarked& marked, std::ostream* out) {
    *out << "from " << marked.Start << ": \"" << marked.Text.toStdString() << "\"";
}

TMarked MarkOf(const QPlainTextEdit* memo) {
    const QList<QTextEdit::ExtraSelection> marks = memo->extraSelections();
    if (marks.size() != 1 || !marks.front().cursor.hasSelection())
        return {};
    const QTextCursor& cursor = marks.front().cursor;
    return {cursor.selectionStart(),
            cursor.selectedText().replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"))};
}

bool Unmarked(const QPlainTextEdit* memo) {
    for (const QTextEdit::ExtraSelection& mark : memo->extraSelections())
        if (mark.cursor.hasSelection())
            return false;
    return true;
}

// The rule: block b covers the characters 8b-7 to 8b of the converted text, counted from 1 with
// a line break as the two characters CR LF. Where the block holds only one half of a line
// break, the memo marks the whole break, which it shows as one paragraph end.
TMarked ExpectedInputMark(const QString& text, int block) {
    qsizetype first = 8 * (block - 1);
    qsizetype last = 8 * block - 1;
    if (first > 0 && text[first] == u'\n' && text[first - 1] == u'\r')
        --first;
    if (last + 1 < text.size() && text[last] == u'\r' && text[last + 1] == u'\n')
        ++last;
    const QString before = text.left(first);
    return {static_cast<int>(before.size() - before.count(QStringLiteral("\r\n"))),
            text.mid(first, last - first + 1)};
}

// The codes or bit patterns of the block's characters, one blank between them.
TMarked ExpectedCodeMark(const QString& text, int block, bool bits) {
    const std::string bytes = ToWindows1252(text).Bytes;
    QStringList parts;
    for (int i = 8 * (block - 1); i < 8 * block; ++i) {
        const auto code = static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
        parts << (bits ? QString::number(code, 2).rightJustified(8, u'0')
                       : QString::number(code).rightJustified(3, u'0'));
    }
    return {8 * (block - 1) * (bits ? 9 : 4), parts.join(u' ')};
}

QString LongText() {
    // Lines of different lengths with umlauts, so that line breaks fall at every place of a
    // block, 65528 characters in all.
    const QString line = QStringLiteral("Grüße aus Köln, öfter übermorgen; ");
    QString text;
    for (int n = 0; text.size() < 65528; ++n)
        text += line.left(5 + n % 29) + QStringLiteral("\r\n");
    return text.left(65528);
}

struct MarkCase {
    const char* Name;
    QString Input;
    std::vector<int> Blocks;
};

void PrintTo(const MarkCase& c, std::ostream* out) {
    *out << c.Name;
}

class BlockMarkTest : public FormTest, public ::testing::WithParamInterface<MarkCase> {
protected:
    void ChooseBlock(int block) {
        if (Form->CharacterBlockUpDown->Position() == block)
            return;
        // Set beside the block without a command, then an arrow press chooses it.
        if (block > 1) {
            Form->CharacterBlockUpDown->SetPosition(block - 1);
            PressUp();
        } else {
            Form->CharacterBlockUpDown->SetPosition(block + 1);
            PressDown();
        }
    }
    void ExpectMarks(int block) {
        const QString text = Form->InputMemo->Text();
        SCOPED_TRACE("block " + std::to_string(block));
        EXPECT_EQ(MarkOf(Form->InputMemo), ExpectedInputMark(text, block));
        EXPECT_EQ(MarkOf(Form->ASCIIInputMemo), ExpectedCodeMark(text, block, false));
        EXPECT_EQ(MarkOf(Form->BinaryInputMemo), ExpectedCodeMark(text, block, true));
        for (const QPlainTextEdit* memo :
             {Form->InputMemo, Form->ASCIIInputMemo, Form->BinaryInputMemo}) {
            // The first marked line is in view.
            QTextCursor start(memo->document());
            start.setPosition(MarkOf(memo).Start);
            const QRect shown = memo->cursorRect(start);
            EXPECT_TRUE(memo->viewport()->rect().contains(shown))
                << memo->objectName().toStdString() << " shows it at " << shown.y() << " of "
                << memo->viewport()->height() << ", scrolled to line "
                << memo->verticalScrollBar()->value();
        }
    }
};

TEST_P(BlockMarkTest, TheCurrentBlockIsMarkedInTheThreeMemos) {
    const MarkCase& c = GetParam();
    SetInput(c.Input);
    Convert();
    const QString converted = Form->InputMemo->Text();
    ASSERT_TRUE(converted.startsWith(c.Input));
    ExpectMarks(1);
    Form->ASCIIInputMemo->setFocus();
    const QTextCursor cursor = Form->InputMemo->textCursor();
    const bool undo = Form->InputMemo->document()->isUndoAvailable();
    for (const int block : c.Blocks) {
        ChooseBlock(block);
        ASSERT_EQ(Form->State().CurrentBlock, block);
        ExpectMarks(block);
    }
    // A mark is no edit and no selection, and it takes no focus.
    EXPECT_EQ(Form->InputMemo->Text(), converted);
    EXPECT_EQ(Form->InputMemo->textCursor().position(), cursor.position());
    EXPECT_EQ(Form->InputMemo->textCursor().anchor(), cursor.anchor());
    EXPECT_EQ(Form->InputMemo->document()->isUndoAvailable(), undo);
    EXPECT_EQ(QApplication::focusWidget(), Form->ASCIIInputMemo);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BlockMarkTest,
    ::testing::Values(
        MarkCase{"Plain", QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX"), {2, 3, 1}},
        // The starting text: its line breaks lie inside blocks 6, 11 and 12.
        MarkCase{"LineBreaks",
                 QStringLiteral("Verschiebe niemals auf morgen, was sich \r\nauch mühelos auf "
                                "übermorgen verschieben \r\nlässt.\r\n"),
                 {6, 11, 12, 2}},
        // Blocks 1 and 2 share a line break: block 1 ends with its CR, block 2 starts with its LF.
        MarkCase{"SplitLineBreak", QStringLiteral("Zeile 1\r\nZeile 2\r\n\r\nEnde"), {2, 3, 1}},
        MarkCase{"Umlauts", QStringLiteral("Äpfel, Öl, Übel – größer, schön, süß; «€»"), {2, 5}},
        MarkCase{"AddedCharacters", QStringLiteral("Hallo Welt!"), {2}},
        MarkCase{"Largest", LongText(), {2, 4096, 8190, 8191}}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return info.param.Name; });

class BlockMarkLifeTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        SetInput(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX"));
        Convert();
        PressUp();
    }
    std::vector<QPlainTextEdit*> Memos() const {
        return {Form->InputMemo, Form->ASCIIInputMemo, Form->BinaryInputMemo};
    }
};

TEST_F(BlockMarkLifeTest, TheResetRemovesEveryMark) {
    for (QPlainTextEdit* memo : Memos())
        ASSERT_FALSE(Unmarked(memo)) << memo->objectName().toStdString();
    Click(Form->RetryBitBtn);
    for (QPlainTextEdit* memo : Memos())
        EXPECT_TRUE(Unmarked(memo)) << memo->objectName().toStdString();
    // A text typed after the reset is not marked.
    Form->InputMemo->setFocus();
    QTest::keyClicks(Form->InputMemo, QStringLiteral("neu"));
    EXPECT_TRUE(Unmarked(Form->InputMemo));
}

TEST_F(BlockMarkLifeTest, TheClearingCommandRemovesEveryMark) {
    // The button is disabled after a conversion; the command itself is run.
    Form->DeleteBitBtnClick(Form->DeleteBitBtn);
    for (QPlainTextEdit* memo : Memos())
        EXPECT_TRUE(Unmarked(memo)) << memo->objectName().toStdString();
}

TEST_F(BlockMarkLifeTest, AnEditOfTheInputRemovesItsMarkAndTheCodesKeepTheirs) {
    Form->InputMemo->setFocus();
    QTest::keyClick(Form->InputMemo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(Form->InputMemo, Qt::Key_Z);
    EXPECT_TRUE(Unmarked(Form->InputMemo));
    EXPECT_EQ(MarkOf(Form->ASCIIInputMemo).Start, 32);
    EXPECT_EQ(MarkOf(Form->BinaryInputMemo).Start, 72);
    // The next block is marked in the codes only: the input is no longer the converted text.
    PressUp();
    EXPECT_TRUE(Unmarked(Form->InputMemo));
    EXPECT_EQ(MarkOf(Form->ASCIIInputMemo).Start, 64);
    EXPECT_EQ(MarkOf(Form->BinaryInputMemo).Start, 144);
}

TEST_F(BlockMarkLifeTest, TheMarksSurviveZoomAndPresentationMode) {
    std::vector<TMarked> before;
    for (QPlainTextEdit* memo : Memos())
        before.push_back(MarkOf(memo));
    QTest::keyClick(Form.get(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(Form.get(), Qt::Key_F11);
    ASSERT_TRUE(Form->isFullScreen());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(MarkOf(Memos()[i]), before[i]) << Memos()[i]->objectName().toStdString();
    QTest::keyClick(Form.get(), Qt::Key_F11);
    QTest::keyClick(Form.get(), Qt::Key_0, Qt::ControlModifier);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(MarkOf(Memos()[i]), before[i]) << Memos()[i]->objectName().toStdString();
}

// The marked text as its pixels show it: the first three marked characters of each memo, beside
// the first three characters of the memo, which lie before the mark.
TEST_F(BlockMarkLifeTest, TheMarkedTextIsLegibleOnTheMarkInEachMemo) {
    for (QPlainTextEdit* memo : Memos()) {
        SCOPED_TRACE(memo->objectName().toStdString());
        QApplication::processEvents();
        QTextCursor start(memo->document());
        start.setPosition(MarkOf(memo).Start);
        QTextCursor third = start;
        third.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, 3);
        const QRect first = memo->cursorRect(start);
        const QRect area(first.left() + 1, first.top(),
                         memo->cursorRect(third).left() - first.left() - 2, first.height());
        ASSERT_GT(area.width(), 10);
        const QImage image = memo->viewport()->grab().toImage();
        const TPaintedText marked = MeasureImage(image, area);
        // Block 1, before the mark, is not marked.
        const QRect top = memo->cursorRect(QTextCursor(memo->document()));
        const TPaintedText plain =
            MeasureImage(image, area.translated(top.topLeft() - first.topLeft()));
        EXPECT_GE(marked.Contrast(), LegibleContrast)
            << marked.Text.name().toStdString() << " on " << marked.Background.name().toStdString();
        // The mark stands out from the memo's own background.
        EXPECT_NE(marked.Background, plain.Background);
        EXPECT_EQ(plain.Background, memo->palette().color(QPalette::Base));
    }
}

// A line break has no glyph. Marked, it shows as the mark running on to the end of its line; the
// end of a line whose break lies outside the block keeps the memo's own background.
using BlockMarkLineBreakTest = FormTest;

TEST_F(BlockMarkLineBreakTest, AMarkedLineBreakShowsAtTheEndOfItsLine) {
    // Block 2 is "r", the line break and "in Mü".
    SetInput(QStringLiteral("Hallo Uhr\r\nin Münster\r\nBonn"));
    Convert();
    PressUp();
    ASSERT_EQ(MarkOf(Form->InputMemo).Text, QStringLiteral("r\r\nin Mü"));
    const QColor mark = Form->InputMemo->extraSelections().front().format.background().color();
    Form->InputMemo->setFocus();
    QApplication::processEvents();
    const QImage image = Form->InputMemo->viewport()->grab().toImage();
    const QTextDocument* document = Form->InputMemo->document();
    // Right of each line's last character, to the memo's right edge.
    const auto lineTail = [&](int line) {
        const QTextBlock block = document->findBlockByNumber(line);
        QTextCursor end(block);
        end.movePosition(QTextCursor::EndOfBlock);
        const QRect at = Form->InputMemo->cursorRect(end);
        return QRect(at.right() + 3, at.top() + 1, image.width() - at.right() - 8,
                     at.height() - 2);
    };
    const QRect first = lineTail(0);
    ASSERT_GT(first.width(), 20);
    EXPECT_EQ(MeasureImage(image, first).Background.name().toStdString(),
              mark.name().toStdString())
        << "the line break after \"Hallo Uhr\" does not show as marked";
    for (const int line : {1, 2})
        EXPECT_EQ(MeasureImage(image, lineTail(line)).Background.name().toStdString(),
                  Form->InputMemo->palette().color(QPalette::Base).name().toStdString())
            << "the end of line " << line + 1 << " shows as marked";
}

} // namespace
} // namespace bitlupe::testing
