// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Costs of the window's commands from the click until the event loop is idle again, the paint
// of the window included, each beside the toolkit floor measured in the same iterations: the
// same texts set into bare Qt controls of the same size and font. Reported time is the
// window's; the counters floor_ms and ratio (window / floor) go with it. Start-up and memory
// are measured in child processes (startup_probe), the real window against a bare one.
#include "bench/bench_support.h"
#include "core/des_state.h"
#include "ui/application.h"
#include "ui/des.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace {

using namespace bitlupe;
using namespace bitlupe::bench;

// Counts the paints of a widget, to make sure that a measured command was painted.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++Count;
        return QObject::eventFilter(watched, event);
    }
};

// One real window and one floor window for the whole run, both shown.
struct Windows {
    Windows() {
        Form.show();
        Floor.show();
        Exposed = QTest::qWaitForWindowExposed(&Form) && QTest::qWaitForWindowExposed(&Floor);
        Settle();
    }

    static Windows& Get();

    // Back to the state before a conversion, with the given input text.
    // The window back to a text ready to convert; the floor's controls are left as they are.
    void PrepareFormConversion(const QString& input) {
        if (!Form.BinaryBitBtn->isEnabled())
            Form.RetryBitBtn->click();
        Form.InputMemo->SetText(input);
        Settle();
    }

    void PrepareConversion(const QString& input) {
        PrepareFormConversion(input);
        Floor.Input->setPlainText(input);
        Floor.Codes->clear();
        Floor.Patterns->clear();
        Settle();
    }

    double TimeConversion() {
        const int paintsBefore = PatternPaints->Count;
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(Form.BinaryBitBtn, Qt::LeftButton);
        Settle();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
        Painted = Exposed && PatternPaints->Count > paintsBefore;
        return seconds;
    }

    double TimeFloorConversion(const TConvertedTexts& texts) {
        QElapsedTimer timer;
        timer.start();
        Floor.ShowConversion(texts, QStringLiteral("8192"));
        Settle();
        return static_cast<double>(timer.nsecsElapsed()) * 1e-9;
    }

    double TimeFloorCells(int round) {
        QElapsedTimer timer;
        timer.start();
        for (std::size_t i = 0; i < 80; ++i)
            Floor.Cells[i]->setText(QString(QChar(u'0' + static_cast<int>(i + round) % 2)));
        Floor.Edits[0]->setText(QString::number(round));
        Settle();
        return static_cast<double>(timer.nsecsElapsed()) * 1e-9;
    }

    double TimeFloorReset(int round) {
        QElapsedTimer timer;
        timer.start();
        Floor.Input->clear();
        Floor.Codes->clear();
        Floor.Patterns->clear();
        for (QLineEdit* edit : Floor.Edits)
            edit->clear();
        for (std::size_t i = 0; i < Floor.Cells.size(); ++i)
            Floor.Cells[i]->setText(QString::number(static_cast<int>(i) + round));
        Settle();
        return static_cast<double>(timer.nsecsElapsed()) * 1e-9;
    }

    // The floor of a zoom step: the same texts laid out again in a font of the new size.
    double TimeFloorZoom(int percent) {
        QElapsedTimer timer;
        timer.start();
        QFont mono = Floor.Codes->font();
        mono.setPointSizeF(12.0 * percent / 100);
        for (QPlainTextEdit* memo : {Floor.Input, Floor.Codes, Floor.Patterns}) {
            memo->setFont(mono);
            memo->resize(memo->width() * percent / Zoom, memo->height() * percent / Zoom);
        }
        QFont small = Floor.Cells.front()->font();
        small.setPointSizeF(10.0 * percent / 100);
        for (QLabel* cell : Floor.Cells)
            cell->setFont(small);
        for (QLineEdit* edit : Floor.Edits)
            edit->setFont(mono);
        Settle();
        Zoom = percent;
        return static_cast<double>(timer.nsecsElapsed()) * 1e-9;
    }

    TForm1 Form{nullptr, nullptr};
    TBareMemos Floor{true};
    int Zoom = 100;
    PaintCounter* PatternPaints = new PaintCounter(Form.BinaryInputMemo->viewport());
    bool Exposed = false;
    bool Painted = false;
};

// Lives from the first UI benchmark until just before the application object goes.
std::unique_ptr<Windows> TheWindows;

Windows& Windows::Get() {
    if (!TheWindows)
        TheWindows = std::make_unique<Windows>();
    return *TheWindows;
}

void Report(benchmark::State& bench, double windowSeconds, double floorSeconds) {
    const auto n = static_cast<double>(bench.iterations());
    bench.counters["floor_ms"] = floorSeconds * 1e3 / n;
    bench.counters["ratio"] = windowSeconds / floorSeconds;
}

// The text a benchmark of the given length converts: the starting text, or as many characters.
QString InputFor(const benchmark::State& bench) {
    return bench.range(0) == 92 ? StartingText() : InputOfLength(bench.range(0));
}

void BM_ConvertClick(benchmark::State& bench) {
    Windows& windows = Windows::Get();
    const QString input = InputFor(bench);
    const TConvertedTexts texts = ConvertedTexts(input);
    double windowSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : bench) {
        windows.PrepareConversion(input);
        const double seconds = windows.TimeConversion();
        floorSeconds += windows.TimeFloorConversion(texts);
        windowSeconds += seconds;
        bench.SetIterationTime(seconds);
        if (!windows.Painted) {
            bench.SkipWithError("the bit-pattern memo was not painted");
            return;
        }
    }
    Report(bench, windowSeconds, floorSeconds);
}

void ConvertLargest(Windows& windows) {
    windows.PrepareConversion(InputOfLength(MaxCharCount));
    windows.TimeConversion();
}

// Presses the block arrows by turns, up and down, each press timed against the floor that
// timeFloor(block, round) measures for it. checkPress may stop the run with an error.
template <typename TimeFloor, typename CheckPress>
void TimeArrowPresses(benchmark::State& bench, TUpDown* upDown, TimeFloor timeFloor,
                      CheckPress checkPress) {
    double windowSeconds = 0;
    double floorSeconds = 0;
    int round = 0;
    for (auto _ : bench) {
        QToolButton* arrow = round % 2 == 0 ? upDown->UpButton() : upDown->DownButton();
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(arrow, Qt::LeftButton);
        Settle();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
        if (!checkPress())
            return;
        floorSeconds += timeFloor(upDown->Position(), round++);
        windowSeconds += seconds;
        bench.SetIterationTime(seconds);
    }
    Report(bench, windowSeconds, floorSeconds);
}

void BM_ArrowAfterLargest(benchmark::State& bench) {
    Windows& windows = Windows::Get();
    ConvertLargest(windows);
    TimeArrowPresses(
        bench, windows.Form.CharacterBlockUpDown,
        [&windows](int, int round) { return windows.TimeFloorCells(round); }, [] { return true; });
}

// The floor of a block change with its mark: the cells, and a mark of the same length set
// into each bare memo at the block's place.
double TimeFloorMarks(Windows& windows, int block, int round) {
    QElapsedTimer timer;
    timer.start();
    const std::array<std::pair<QPlainTextEdit*, int>, 3> memos{
        {{windows.Floor.Input, 1}, {windows.Floor.Codes, 4}, {windows.Floor.Patterns, 9}}};
    for (const auto& [memo, width] : memos) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(memo->document());
        mark.cursor.setPosition(
            std::min(8 * width * (block - 1), memo->document()->characterCount() - 1));
        mark.cursor.setPosition(
            std::min(8 * width * block - 1, memo->document()->characterCount() - 1),
            QTextCursor::KeepAnchor);
        mark.format.setBackground(Qt::yellow);
        memo->setExtraSelections({mark});
    }
    const double marks = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
    return marks + windows.TimeFloorCells(round);
}

// A block change after a conversion of the starting text or of the largest input, with the
// block's mark moving in the three memos.
void BM_ArrowWithMark(benchmark::State& bench) {
    Windows& windows = Windows::Get();
    const QString input = InputFor(bench);
    windows.PrepareConversion(input);
    windows.TimeConversion();
    windows.Floor.ShowConversion(ConvertedTexts(input), QStringLiteral("8192"));
    TUpDown* upDown = windows.Form.CharacterBlockUpDown;
    TimeArrowPresses(
        bench, upDown,
        [&windows](int block, int round) { return TimeFloorMarks(windows, block, round); },
        [&] {
            const QList<QTextEdit::ExtraSelection> marks =
                windows.Form.BinaryInputMemo->extraSelections();
            if (marks.size() == 1 &&
                marks.front().cursor.selectionStart() == 72 * (upDown->Position() - 1))
                return true;
            bench.SkipWithError("the mark did not follow the block");
            return false;
        });
}

void BM_ResetAfterLargest(benchmark::State& bench) {
    Windows& windows = Windows::Get();
    const QString input = InputOfLength(MaxCharCount);
    const TConvertedTexts texts = ConvertedTexts(input);
    double windowSeconds = 0;
    double floorSeconds = 0;
    int round = 0;
    for (auto _ : bench) {
        windows.PrepareConversion(input);
        windows.TimeConversion();
        windows.TimeFloorConversion(texts);
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(windows.Form.RetryBitBtn, Qt::LeftButton);
        Settle();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
        floorSeconds += windows.TimeFloorReset(round++);
        windowSeconds += seconds;
        bench.SetIterationTime(seconds);
    }
    Report(bench, windowSeconds, floorSeconds);
}

// Converts an input of the benchmark's length and puts the focus into the input memo of the
// active window, where a user's keys go.
Windows& PrepareKeyRounds(const benchmark::State& bench) {
    Windows& windows = Windows::Get();
    const QString input = InputFor(bench);
    windows.PrepareConversion(input);
    windows.TimeConversion();
    windows.TimeFloorConversion(ConvertedTexts(input));
    windows.Form.activateWindow();
    windows.Form.InputMemo->setFocus();
    Settle();
    return windows;
}

// Rounds of one key each, going in and coming back in turn: from the key to the window laid out
// and painted again, beside the floor of a zoom step to the factor that the window then shows.
// changed(in) tells whether the key did what it should. After each round the same text is
// converted again and timed, so that a key held to the conversion's time meets it in the same
// minutes of the machine, not in another benchmark's.
template <typename Changed>
bool TimeKeyRounds(benchmark::State& bench, Windows& windows, QKeyCombination inKey,
                   QKeyCombination outKey, Changed changed, double& windowSeconds,
                   double& floorSeconds) {
    const QString input = InputFor(bench);
    double convertSeconds = 0;
    int round = 0;
    for (auto _ : bench) {
        const bool in = round++ % 2 == 0;
        const QKeyCombination key = in ? inKey : outKey;
        QWidget* target = QApplication::focusWidget();
        const int paintsBefore = windows.PatternPaints->Count;
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(target != nullptr ? target : &windows.Form, key.key(),
                        key.keyboardModifiers());
        Settle();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
        if (!changed(in) || (windows.Exposed && windows.PatternPaints->Count == paintsBefore)) {
            bench.SkipWithError("the key did not change the window and paint it");
            return false;
        }
        floorSeconds += windows.TimeFloorZoom(windows.Form.ZoomPercent());
        windowSeconds += seconds;
        bench.SetIterationTime(seconds);
        windows.PrepareFormConversion(input);
        convertSeconds += windows.TimeConversion();
    }
    bench.counters["convert_ms"] = convertSeconds * 1e3 / static_cast<double>(bench.iterations());
    return true;
}

// One zoom step, Ctrl+Plus and Ctrl+Minus in turn, after a conversion of the given length.
void BM_ZoomStep(benchmark::State& bench) {
    Windows& windows = PrepareKeyRounds(bench);
    double windowSeconds = 0;
    double floorSeconds = 0;
    const bool ok = TimeKeyRounds(
        bench, windows, Qt::ControlModifier | Qt::Key_Plus, Qt::ControlModifier | Qt::Key_Minus,
        [&](bool in) { return windows.Form.ZoomPercent() == (in ? 125 : 100); }, windowSeconds,
        floorSeconds);
    if (windows.Form.ZoomPercent() != 100)
        QTest::keyClick(&windows.Form, Qt::Key_0, Qt::ControlModifier);
    if (windows.Zoom != 100)
        windows.TimeFloorZoom(100);
    if (ok)
        Report(bench, windowSeconds, floorSeconds);
}

// Presentation mode, F11 in and F11 out in turn, after a conversion of the given length: the
// window full screen (or back) at its new zoom. The floor is that of a zoom step to the same
// factor.
void BM_PresentationToggle(benchmark::State& bench) {
    Windows& windows = PrepareKeyRounds(bench);
    double windowSeconds = 0;
    double floorSeconds = 0;
    const bool ok = TimeKeyRounds(
        bench, windows, QKeyCombination(Qt::Key_F11), QKeyCombination(Qt::Key_F11),
        [&](bool in) {
            return windows.Form.isFullScreen() == in && in != (windows.Form.ZoomPercent() == 100);
        },
        windowSeconds, floorSeconds);
    if (windows.Form.isFullScreen())
        QTest::keyClick(&windows.Form, Qt::Key_F11);
    if (windows.Zoom != 100)
        windows.TimeFloorZoom(100);
    Settle();
    if (ok)
        Report(bench, windowSeconds, floorSeconds);
}

struct ProbeRun {
    double FirstPaintSeconds = 0;
    // Spent on what a start does not do, such as reading a widget tree; not in FirstPaintSeconds.
    double UnmeasuredSeconds = 0;
    TMemoryUse Rest;
    TMemoryUse Converted;
    std::vector<double> KeyMilliseconds;
    bool Ok = false;
};

// This process's environment with the probe's platform in place of its own.
std::vector<std::string> ProbeEnvironment(const char* platform) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0)
            env.emplace_back(*entry);
    if (platform != nullptr)
        env.push_back(std::string("QT_QPA_PLATFORM=") + platform);
    return env;
}

// Spawns the probe and times from the spawn to its report of the first paint. mode is "rest",
// "convert", "keys" (pressed on the X server of DISPLAY) or, with a file, "tree"; for the kind
// "replica", mode names the replica and the file holds the tree (see startup_probe.cpp).
ProbeRun RunProbe(const std::string& kind, const std::string& mode,
                  const std::string& file = std::string()) {
    const std::string probe =
        QCoreApplication::applicationDirPath().toStdString() + "/startup_probe";
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string kindArg = kind;
    std::string modeArg = mode;
    std::string probeArg = probe;
    std::string fileArg = file;
    char* args[] = {probeArg.data(), kindArg.data(), modeArg.data(),
                    file.empty() ? nullptr : fileArg.data(), nullptr};
    const QByteArray ownPlatform = qgetenv("QT_QPA_PLATFORM");
    std::vector<std::string> env =
        ProbeEnvironment(mode == "keys" ? "xcb" : ownPlatform.constData());
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    ProbeRun run;
    QElapsedTimer timer;
    timer.start();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, probe.c_str(), &actions, nullptr, args, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return {};
    }
    FILE* out = fdopen(pipeEnds[0], "r");
    char line[256];
    while (std::fgets(line, sizeof line, out) != nullptr) {
        const std::string text = line;
        if (text.rfind("painted", 0) == 0)
            run.FirstPaintSeconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
        else if (text.rfind("unmeasured", 0) == 0)
            run.UnmeasuredSeconds = std::strtod(line + text.rfind(' '), nullptr) * 1e-3;
        else if (text.rfind("rest", 0) == 0)
            std::sscanf(line, "rest %lld %lld", &run.Rest.RssKiB, &run.Rest.HwmKiB);
        else if (text.rfind("converted", 0) == 0)
            std::sscanf(line, "converted %lld %lld", &run.Converted.RssKiB, &run.Converted.HwmKiB);
        else if (int round = 0; std::sscanf(line, "key %d", &round) == 1)
            run.KeyMilliseconds.push_back(std::strtod(line + text.rfind(' '), nullptr));
    }
    std::fclose(out);
    int status = 0;
    waitpid(child, &status, 0);
    run.Ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
             (run.FirstPaintSeconds > 0 || mode == "tree");
    run.FirstPaintSeconds -= run.UnmeasuredSeconds;
    return run;
}

double MiB(long long kib) {
    return static_cast<double>(kib) / 1024.0;
}

// Beside the bare window, the window's own widget tree built again by the toolkit alone (see
// bench/widget_replica.h), each in a process of its own and in turn with the others: where the
// floor lies for a window of this many controls.
void BM_StartToFirstPaint(benchmark::State& bench) {
    QTemporaryDir folder;
    const std::string tree = folder.filePath(QStringLiteral("tree")).toStdString();
    if (!folder.isValid() || !RunProbe("form", "tree", tree).Ok) {
        bench.SkipWithError("startup_probe could not write the widget tree");
        return;
    }
    double windowSeconds = 0;
    double floorSeconds = 0;
    std::map<std::string, double> replicaSeconds;
    ProbeRun form;
    ProbeRun bare;
    for (auto _ : bench) {
        form = RunProbe("form", "rest");
        bare = RunProbe("bare", "rest");
        if (!form.Ok || !bare.Ok) {
            bench.SkipWithError("startup_probe failed");
            return;
        }
        for (const char* replica : {"stock", "text", "empty"}) {
            const ProbeRun run = RunProbe("replica", replica, tree);
            if (!run.Ok) {
                bench.SkipWithError("startup_probe failed on a replica");
                return;
            }
            replicaSeconds[replica] += run.FirstPaintSeconds;
        }
        windowSeconds += form.FirstPaintSeconds;
        floorSeconds += bare.FirstPaintSeconds;
        bench.SetIterationTime(form.FirstPaintSeconds);
    }
    Report(bench, windowSeconds, floorSeconds);
    for (const auto& [replica, seconds] : replicaSeconds)
        bench.counters[replica + "_ms"] = seconds * 1e3 / static_cast<double>(bench.iterations());
    bench.counters["rest_rss_mib"] = MiB(form.Rest.RssKiB);
    bench.counters["rest_hwm_mib"] = MiB(form.Rest.HwmKiB);
    bench.counters["bare_rss_mib"] = MiB(bare.Rest.RssKiB);
    bench.counters["bare_hwm_mib"] = MiB(bare.Rest.HwmKiB);
}

// Memory once the largest text is converted, against bare memos holding the same texts.
void BM_MemoryAfterLargest(benchmark::State& bench) {
    ProbeRun form;
    ProbeRun bare;
    for (auto _ : bench) {
        form = RunProbe("form", "convert");
        bare = RunProbe("bare", "convert");
        if (!form.Ok || !bare.Ok || form.Converted.RssKiB == 0) {
            bench.SkipWithError("startup_probe failed");
            return;
        }
        bench.SetIterationTime(form.FirstPaintSeconds);
    }
    bench.counters["rss_mib"] = MiB(form.Converted.RssKiB);
    bench.counters["hwm_mib"] = MiB(form.Converted.HwmKiB);
    bench.counters["bare_rss_mib"] = MiB(bare.Converted.RssKiB);
    bench.counters["bare_hwm_mib"] = MiB(bare.Converted.HwmKiB);
}

// On a real X server: from the Alt+U key event to the end of the repaint, converting the largest
// text, in a fresh process (the first conversion) and after a reset (later ones), beside bare Qt
// controls that take the same texts on the same key. Also from the start of each process to the
// first paint of its mapped window.
void BM_AltUConvertOnX(benchmark::State& bench) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        bench.SkipWithError("no X display (scripts/bench starts one)");
        return;
    }
    std::vector<double> first;
    std::vector<double> later;
    std::vector<double> floorFirst;
    std::vector<double> floorLater;
    std::vector<double> start;
    std::vector<double> floorStart;
    for (auto _ : bench) {
        const ProbeRun form = RunProbe("form", "keys");
        const ProbeRun bare = RunProbe("bare", "keys");
        if (!form.Ok || !bare.Ok || form.KeyMilliseconds.size() < 2 ||
            bare.KeyMilliseconds.size() < 2) {
            bench.SkipWithError("startup_probe keys failed (xdotool and a window manager?)");
            return;
        }
        start.push_back(form.FirstPaintSeconds * 1e3);
        floorStart.push_back(bare.FirstPaintSeconds * 1e3);
        first.push_back(form.KeyMilliseconds.front());
        floorFirst.push_back(bare.KeyMilliseconds.front());
        later.insert(later.end(), form.KeyMilliseconds.begin() + 1, form.KeyMilliseconds.end());
        floorLater.insert(floorLater.end(), bare.KeyMilliseconds.begin() + 1,
                          bare.KeyMilliseconds.end());
        bench.SetIterationTime(form.KeyMilliseconds.front() * 1e-3);
    }
    const auto mean = [](const std::vector<double>& values) {
        double sum = 0;
        for (double v : values)
            sum += v;
        return sum / static_cast<double>(values.size());
    };
    bench.counters["floor_ms"] = mean(floorFirst);
    bench.counters["ratio"] = mean(first) / mean(floorFirst);
    bench.counters["later_ms"] = mean(later);
    bench.counters["floor_later_ms"] = mean(floorLater);
    bench.counters["later_ratio"] = mean(later) / mean(floorLater);
    bench.counters["first_to_later"] = mean(first) / mean(later);
    bench.counters["start_ms"] = mean(start);
    bench.counters["floor_start_ms"] = mean(floorStart);
}

BENCHMARK(BM_ConvertClick)
    ->Arg(92)
    ->Arg(8192)
    ->Arg(16384)
    ->Arg(32768)
    ->Arg(65528)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_ArrowAfterLargest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ArrowWithMark)
    ->Arg(92)
    ->Arg(65528)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_ResetAfterLargest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ZoomStep)
    ->Arg(92)
    ->Arg(65528)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);
BENCHMARK(BM_PresentationToggle)
    ->Arg(92)
    ->Arg(65528)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);
BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MemoryAfterLargest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AltUConvertOnX)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TheWindows.reset();
    return 0;
}
