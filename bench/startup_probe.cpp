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
//
// "form keys" / "bare keys", on a real X server, convert the largest text on real Alt+U key
// presses sent through the server (xdotool): the first in the process, then later ones after a
// reset. Each is timed from the key event's arrival to the end of the repaint that follows.
//
//   key <round> <milliseconds>
#include "bench/bench_support.h"
#include "ui/application.h"
#include "ui/des.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using namespace bitlupe;
using namespace bitlupe::bench;

constexpr int KeyRounds = 3;

// Notes when Alt+U arrives in the application, before any handler sees it.
class AltUWatch final : public QObject {
public:
    AltUWatch() { QApplication::instance()->installEventFilter(this); }
    QElapsedTimer Arrived;
    std::function<void()> OnAltU;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && !Arrived.isValid()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_U && (key->modifiers() & Qt::AltModifier)) {
                Arrived.start();
                if (OnAltU)
                    OnAltU();
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

bool WaitFor(const std::function<bool()>& condition, int milliseconds = 20000) {
    const QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// A real key press through the X server, as a user's keyboard makes it.
bool PressKeys(const char* keys) {
    std::string program = "xdotool";
    std::string verb = "key";
    std::string what = keys;
    char* args[] = {program.data(), verb.data(), what.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdotool", nullptr, nullptr, args, environ) != 0)
        return false;
    int status = 0;
    // The key is in the server's queue once xdotool has ended; the event loop has not run.
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// prepare: back to the state before a conversion; done: the conversion has run.
int TimeKeyConversions(QWidget* window, AltUWatch& watch, const std::function<void()>& prepare,
                       const std::function<bool()>& done) {
    if (!WaitFor([window] { return QApplication::activeWindow() == window; }))
        return 2;
    for (int round = 0; round < KeyRounds; ++round) {
        prepare();
        Settle();
        Idle(QApplication::instance(), 200);
        watch.Arrived.invalidate();
        if (!PressKeys("alt+u") || !WaitFor(done))
            return 3;
        Settle();
        const double milliseconds = static_cast<double>(watch.Arrived.nsecsElapsed()) * 1e-6;
        std::printf("key %d %.3f\n", round, milliseconds);
        std::fflush(stdout);
    }
    return 0;
}

int RunFormKeys(TForm1& window) {
    AltUWatch watch;
    const QString input = InputOfLength(MaxCharCount);
    return TimeKeyConversions(
        &window, watch,
        [&] {
            if (!window.BinaryBitBtn->isEnabled())
                window.RetryBitBtn->click();
            window.InputMemo->SetText(input);
            window.InputMemo->setFocus();
        },
        [&] { return !window.BinaryBitBtn->isEnabled(); });
}

// The floor: on Alt+U the same texts go into bare Qt controls of the same sizes and font.
int RunBareKeys(TBareMemos& window) {
    AltUWatch watch;
    const QString input = InputOfLength(MaxCharCount);
    const TConvertedTexts texts = ConvertedTexts(input);
    bool converted = false;
    watch.OnAltU = [&] {
        window.ShowConversion(texts, QStringLiteral("65528"));
        converted = true;
    };
    return TimeKeyConversions(
        &window, watch,
        [&] {
            window.Input->setPlainText(input);
            window.Codes->clear();
            window.Patterns->clear();
            window.Input->setFocus();
            converted = false;
        },
        [&] { return converted; });
}

// What a probe does once its window has rested.
enum class TMode {
    Rest,
    // Converts (or sets) the largest text and reports the memory again.
    Convert,
    // Times conversions on Alt+U pressed through the X server.
    Keys,
};

void ReportConvertedMemory() {
    Settle();
    Idle(QApplication::instance(), 300);
    ReportMemory("converted");
}

int RunForm(int argc, char** argv, TMode mode) {
    TApplication application(argc, argv);
    auto state = std::make_unique<TDesState>();
    TForm1 window(state.get());
    ShowAndReportFirstPaint(&window);
    if (mode == TMode::Keys)
        return RunFormKeys(window);
    if (mode == TMode::Convert) {
        window.InputMemo->SetText(InputOfLength(MaxCharCount));
        window.BinaryBitBtn->click();
        ReportConvertedMemory();
    }
    return 0;
}

int RunBare(int argc, char** argv, TMode mode) {
    QApplication application(argc, argv);
    TBareMemos window{mode == TMode::Keys};
    window.Input->setPlainText(StartingText());
    ShowAndReportFirstPaint(&window);
    if (mode == TMode::Keys)
        return RunBareKeys(window);
    if (mode == TMode::Convert) {
        const TConvertedTexts texts = ConvertedTexts(InputOfLength(MaxCharCount));
        window.Input->setPlainText(texts.Input);
        window.Codes->setPlainText(texts.CodeLine);
        window.Patterns->setPlainText(texts.BitPatternLine);
        ReportConvertedMemory();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view kind = argc > 1 ? argv[1] : "form";
    const std::string_view mode = argc > 2 ? argv[2] : "rest";
    const TMode what = mode == "convert" ? TMode::Convert
                       : mode == "keys"  ? TMode::Keys
                                         : TMode::Rest;
    const int code = kind == "bare" ? RunBare(argc, argv, what) : RunForm(argc, argv, what);
    // Tearing the window down is not part of what is measured.
    std::_Exit(code);
}
