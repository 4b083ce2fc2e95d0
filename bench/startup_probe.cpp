// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Started by ui_bench as a child process: opens either the real window, the way the program
// does, or a bare Qt window with one memo, and reports on stdout when the first paint of the
// window is done, then its memory at rest. "form convert" / "bare convert" go on to convert
// (or set) the largest text and report the memory again.
//
//   painted
//   rest <VmRSS kB> <VmHWM kB>
//   converted <VmRSS kB> <VmHWM kB>
#include "bench/bench_support.h"
#include "ui/application.h"
#include "ui/des.h"

#include <QApplication>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using namespace bitlupe;
using namespace bitlupe::bench;

// Reports once, after the whole first paint of the window: all its widgets are painted in one
// repaint-manager sync, and a queued call runs only after that sync.
class FirstPaintReporter final : public QObject {
public:
    explicit FirstPaintReporter(QWidget* window, QEventLoop* loop)
        : QObject(window), Window(window), Loop(loop) {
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

void ReportMemory(const char* label) {
    const TMemoryUse use = ReadMemoryUse();
    std::printf("%s %lld %lld\n", label, use.RssKiB, use.HwmKiB);
    std::fflush(stdout);
}

void WaitUntilPaintedAndRested(QWidget* window) {
    QEventLoop firstPaint;
    new FirstPaintReporter(window, &firstPaint);
    window->show();
    firstPaint.exec();
    Idle(QApplication::instance(), 300);
    ReportMemory("rest");
}

int RunForm(int argc, char** argv, bool convert) {
    TApplication application(argc, argv);
    auto state = std::make_unique<TDesState>();
    TForm1 window(state.get());
    WaitUntilPaintedAndRested(&window);
    if (convert) {
        window.InputMemo->SetText(InputOfLength(MaxCharCount));
        window.BinaryBitBtn->click();
        Settle();
        Idle(&application, 300);
        ReportMemory("converted");
    }
    return 0;
}

int RunBare(int argc, char** argv, bool convert) {
    QApplication application(argc, argv);
    TBareMemos window;
    window.Input->setPlainText(StartingText());
    WaitUntilPaintedAndRested(&window);
    if (convert) {
        const TConvertedTexts texts = ConvertedTexts(InputOfLength(MaxCharCount));
        window.Input->setPlainText(texts.Input);
        window.Codes->setPlainText(texts.CodeLine);
        window.Patterns->setPlainText(texts.BitPatternLine);
        Settle();
        Idle(&application, 300);
        ReportMemory("converted");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    const bool convert = argc > 2 && std::strcmp(argv[2], "convert") == 0;
    const int code = bare ? RunBare(argc, argv, convert) : RunForm(argc, argv, convert);
    // Tearing the window down is not part of what is measured.
    std::_Exit(code);
}
