// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;

namespace bitlupe::bench {

struct TMemoryUse {
    long long RssKiB = 0;
    long long HwmKiB = 0;
};

// VmRSS and VmHWM of this process, from /proc/self/status.
TMemoryUse ReadMemoryUse();

// Delivers every posted event, the deferred layouts and the paint of dirty widgets included.
void Settle();
// Runs the event loop for the given time, so that timers and late events are handled too.
void Idle(QObject* context, int milliseconds);

// For the probes that ui_bench starts: shows the window and writes "painted" on stdout once its
// whole first paint is done, then, after the window has rested, "rest <VmRSS kB> <VmHWM kB>".
void ShowAndReportFirstPaint(QWidget* window);
// Writes "<label> <VmRSS kB> <VmHWM kB>" on stdout.
void ReportMemory(const char* label);

// The seconds that work() takes.
template <typename Work>
double SecondsOf(Work&& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) * 1e-9;
}

// The three lines of the window's starting text.
QString StartingText();
// The starting text repeated and cut to the given number of characters.
QString InputOfLength(qsizetype length);

struct TConvertedTexts {
    QString Added;
    QString Input; // padded
    QString CodeLine;
    QString BitPatternLine;
};

// What a conversion of the text shows, computed by the core with a fixed generator.
TConvertedTexts ConvertedTexts(const QString& input);

// The toolkit floor: bare Qt controls of the real memos' sizes and font, without the lesson.
class TBareMemos final : public QWidget {
public:
    // Cells: 312 labels and 6 line edits, as many texts as the window's reset writes.
    explicit TBareMemos(bool withCells = false, QWidget* parent = nullptr);

    // What the window's conversion writes, in the same controls' plain form.
    void ShowConversion(const TConvertedTexts& texts, const QString& count);

    QPlainTextEdit* Input = nullptr;
    QPlainTextEdit* Codes = nullptr;
    QPlainTextEdit* Patterns = nullptr;
    std::vector<QLabel*> Cells;
    std::vector<QLineEdit*> Edits;
};

} // namespace bitlupe::bench
