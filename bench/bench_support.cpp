// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/bench_support.h"

#include "core/des_state.h"
#include "tests/support/test_random.h"
#include "ui/des_layout.h"
#include "ui/widgets/windows1252.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace bitlupe::bench {
namespace {

// Supplies the bench programs with memory readings, event-loop waits, input texts and a floor
// window of plain Qt controls. The probes show a window through ShowAndReportFirstPaint, which
// spins a local event loop until a filter sees the first paint, lets the window rest and then
// prints its memory. StartingText feeds InputOfLength, and ConvertedTexts runs the core on such a
// text so that TBareMemos can show the same output without the window's own work.
long long StatusValueKiB(const QByteArray& status, const QByteArray& key) {
    const qsizetype at = status.indexOf(key);
    if (at < 0)
        return 0;
    const qsizetype end = status.indexOf('\n', at);
    // For a line "VmRSS:   5120 kB" this cuts out "   5120 kB", trims it and takes the part before
    // the space, 5120.
    return status.mid(at + key.size(), end - at - key.size())
        .trimmed()
        .split(' ')
        .first()
        .toLongLong();
}

QFont MemoFont() {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPointSize(12);
    font.setBold(true);
    return font;
}

QPlainTextEdit* BareMemo(QWidget* parent, QRect geometry) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setFont(MemoFont());
    memo->setGeometry(geometry);
    // Same viewport width as the real memo, so that the lines wrap alike.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

// Reports once, after the whole first paint of the window: all its widgets are painted in one
// repaint-manager sync, and a queued call runs only after that sync.
class FirstPaintReporter final : public QObject {
public:
    // The window owns the reporter as its QObject parent. The filter stays installed after the
    // report, when the loop is already gone, so Loop must not be touched once Seen has led to the
    // one queued call.
    explicit FirstPaintReporter(QWidget* window, QEventLoop* loop)
        : QObject(window), Window(window), Loop(loop) {
        // Filtering at the application also catches paints of child widgets, which a filter on the
        // window alone would miss.
        QApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !Seen && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == Window) {
            Seen = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    std::fputs("painted\n", stdout);
                    // Stdout is fully buffered on a pipe, and the parent process times the arrival
                    // of this line, so it must leave at once.
                    std::fflush(stdout);
                    Loop->quit();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* Window;
    QEventLoop* Loop;
    bool Seen = false;
};

} // namespace

TMemoryUse ReadMemoryUse() {
    QFile file(QStringLiteral("/proc/self/status"));
    // Both figures stay 0 on failure; BM_MemoryAfterLargest takes a converted RSS of 0 as a failed
    // probe.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray status = file.readAll();
    return {StatusValueKiB(status, "VmRSS:"), StatusValueKiB(status, "VmHWM:")};
}

void Settle() {
    // Handling an event may post others, which the next round picks up; the fixed count keeps the
    // wait bounded.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void Idle(QObject* context, int milliseconds) {
    QEventLoop loop;
    // The context must outlive the wait: its destruction cancels the timer, and nothing else here
    // ends the loop.
    QTimer::singleShot(milliseconds, context, [&loop] { loop.quit(); });
    loop.exec();
}

QString StartingText() {
    return FromWindows1252(
        ToWindows1252(QString::fromUtf8(layout::InputMemoText.data(), layout::InputMemoText.size()))
            .Bytes);
}

QString InputOfLength(qsizetype length) {
    const QString start = StartingText();
    QString text;
    text.reserve(length);
    // Needs a starting text that is not empty, or the text would never grow. With 92 characters, a
    // length of 200 is made of 92 + 92 + 16.
    while (text.size() < length)
        text += start.left(length - text.size());
    return text;
}

TConvertedTexts ConvertedTexts(const QString& input) {
    auto state = std::make_unique<TDesState>();
    // The count starts anew in each call, so equal inputs get equal draws. For n = 10 they begin
    // 9, 8, 7.
    testing::DrawnRandom random(
        [count = 0LL](int n) mutable { return static_cast<int>(++count * 7919 % n); });
    const TConversionResult result = ConvertInput(*state, ToWindows1252(input).Bytes, random);
    TConvertedTexts texts;
    texts.Added = FromWindows1252(result.AddedChars);
    texts.Input = input + texts.Added;
    texts.CodeLine = QString::fromLatin1(result.CodeLine);
    texts.BitPatternLine = QString::fromLatin1(result.BitPatternLine);
    return texts;
}

TBareMemos::TBareMemos(bool withCells, QWidget* parent) : QWidget(parent) {
    setGeometry(189, 157, 1343, 868);
    Input = BareMemo(this, {16, 40, 457, 113});
    Codes = BareMemo(this, {480, 40, 345, 113});
    Patterns = BareMemo(this, {16, 200, 745, 97});
    // Without cells both vectors stay empty, and ShowConversion then sets no edits.
    if (!withCells)
        return;
    QFont cellFont = MemoFont();
    cellFont.setPointSize(10);
    for (int cell = 0; cell < 312; ++cell) {
        auto* label = new QLabel(QStringLiteral("X"), this);
        label->setFont(cellFont);
        // Rows of 40 at a pitch of 25 pixels: cell 85 is column 5 of row 2, at x = 141, y = 390.
        label->setGeometry(16 + cell % 40 * 25, 340 + cell / 40 * 25, 20, 20);
        Cells.push_back(label);
    }
    for (int edit = 0; edit < 6; ++edit) {
        auto* line = new QLineEdit(this);
        line->setGeometry(900, 40 + edit * 30, 120, 21);
        Edits.push_back(line);
    }
}

void TBareMemos::ShowConversion(const TConvertedTexts& texts, const QString& count) {
    // Input must already hold the unpadded text, since only the padding is appended here.
    if (!texts.Added.isEmpty()) {
        QTextCursor cursor(Input->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(texts.Added);
    }
    for (QLineEdit* edit : Edits)
        edit->setText(count);
    Codes->setPlainText(texts.CodeLine);
    Patterns->setPlainText(texts.BitPatternLine);
}

void ReportMemory(const char* label) {
    const TMemoryUse use = ReadMemoryUse();
    std::printf("%s %lld %lld\n", label, use.RssKiB, use.HwmKiB);
    std::fflush(stdout);
}

void ShowAndReportFirstPaint(QWidget* window) {
    QEventLoop firstPaint;
    // Must be in place before show(), or the first paint could pass unseen and the loop would wait
    // on.
    new FirstPaintReporter(window, &firstPaint);
    window->show();
    firstPaint.exec();
    Idle(QApplication::instance(), 300);
    ReportMemory("rest");
}

} // namespace bitlupe::bench
