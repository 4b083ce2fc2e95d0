// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Costs of the window's commands from the click until the event loop is idle again, the paint
// of the window included, each beside the toolkit floor measured in the same iterations: the
// same texts set into bare Qt controls of the same size and font. Reported time is the
// window's; the counters floor_ms and ratio (window / floor) go with it. Start-up and memory
// are measured in child processes (startup_probe), the real window against a bare one.
#include "bench/bench_support.h"
#include "core/bit_explanation.h"
#include "core/cell_grids.h"
#include "core/des_state.h"
#include "core/practice_parts.h"
#include "ui/application.h"
#include "ui/des.h"
#include "ui/practice_mode.h"
#include "ui/worksheet.h"

#include <QApplication>
#include <QClipboard>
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
#include <numeric>
#include <optional>
#include <span>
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

    // The seconds from a click on a button of the window until the event loop is idle again.
    static double TimeClick(QAbstractButton* button) {
        return SecondsOf([button] {
            QTest::mouseClick(button, Qt::LeftButton);
            Settle();
        });
    }

    double TimeConversion() {
        const int paintsBefore = PatternPaints->Count;
        const double seconds = TimeClick(Form.BinaryBitBtn);
        Painted = Exposed && PatternPaints->Count > paintsBefore;
        return seconds;
    }

    double TimeFloorConversion(const TConvertedTexts& texts) {
        return SecondsOf([&] {
            Floor.ShowConversion(texts, QStringLiteral("8192"));
            Settle();
        });
    }

    double TimeFloorCells(int round) {
        return SecondsOf([&] {
            for (std::size_t i = 0; i < 80; ++i)
                Floor.Cells[i]->setText(QString(QChar(u'0' + static_cast<int>(i + round) % 2)));
            Floor.Edits[0]->setText(QString::number(round));
            Settle();
        });
    }

    double TimeFloorReset(int round) {
        return SecondsOf([&] {
            Floor.Input->clear();
            Floor.Codes->clear();
            Floor.Patterns->clear();
            for (QLineEdit* edit : Floor.Edits)
                edit->clear();
            for (std::size_t i = 0; i < Floor.Cells.size(); ++i)
                Floor.Cells[i]->setText(QString::number(static_cast<int>(i) + round));
            Settle();
        });
    }

    // The floor of a zoom step: the same texts laid out again in a font of the new size.
    double TimeFloorZoom(int percent) {
        const double seconds = SecondsOf([&] {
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
        });
        Zoom = percent;
        return seconds;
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

// The seconds of the window and of its floor, summed over the iterations of a benchmark.
struct TTimes {
    // One iteration, whose time is the window's.
    void Add(benchmark::State& bench, double window, double floor) {
        Window += window;
        Floor += floor;
        bench.SetIterationTime(window);
    }

    // The counters floor_ms and ratio (window / floor) that go with the window's time.
    void Report(benchmark::State& bench) const {
        bench.counters["floor_ms"] = Floor * 1e3 / static_cast<double>(bench.iterations());
        bench.counters["ratio"] = Window / Floor;
    }

    double Window = 0;
    double Floor = 0;
};

// The text a benchmark of the given length converts: the starting text, or as many characters.
QString InputFor(const benchmark::State& bench) {
    return bench.range(0) == 92 ? StartingText() : InputOfLength(bench.range(0));
}

void BM_ConvertClick(benchmark::State& bench) {
    Windows& windows = Windows::Get();
    const QString input = InputFor(bench);
    const TConvertedTexts texts = ConvertedTexts(input);
    TTimes times;
    for (auto _ : bench) {
        windows.PrepareConversion(input);
        const double seconds = windows.TimeConversion();
        times.Add(bench, seconds, windows.TimeFloorConversion(texts));
        if (!windows.Painted) {
            bench.SkipWithError("the bit-pattern memo was not painted");
            return;
        }
    }
    times.Report(bench);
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
    TTimes times;
    int round = 0;
    for (auto _ : bench) {
        const double seconds = Windows::TimeClick(round % 2 == 0 ? upDown->UpButton()
                                                                 : upDown->DownButton());
        if (!checkPress())
            return;
        times.Add(bench, seconds, timeFloor(upDown->Position(), round++));
    }
    times.Report(bench);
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
    const std::array<std::pair<QPlainTextEdit*, int>, 3> memos{
        {{windows.Floor.Input, 1}, {windows.Floor.Codes, 4}, {windows.Floor.Patterns, 9}}};
    const double marks = SecondsOf([&] {
        for (const auto& [memo, width] : memos) {
            const int last = memo->document()->characterCount() - 1;
            QTextEdit::ExtraSelection mark;
            mark.cursor = QTextCursor(memo->document());
            mark.cursor.setPosition(std::min(8 * width * (block - 1), last));
            mark.cursor.setPosition(std::min(8 * width * block - 1, last), QTextCursor::KeepAnchor);
            mark.format.setBackground(Qt::yellow);
            memo->setExtraSelections({mark});
        }
    });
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
    TTimes times;
    int round = 0;
    for (auto _ : bench) {
        windows.PrepareConversion(input);
        windows.TimeConversion();
        windows.TimeFloorConversion(texts);
        const double seconds = Windows::TimeClick(windows.Form.RetryBitBtn);
        times.Add(bench, seconds, windows.TimeFloorReset(round++));
    }
    times.Report(bench);
}

// The seconds from a key at the focused control (the window when none has the focus) until the
// event loop is idle again, as a user's key goes.
double TimeKey(TForm1& form, QKeyCombination key) {
    QWidget* target = QApplication::focusWidget();
    return SecondsOf([&] {
        QTest::keyClick(target != nullptr ? target : &form, key.key(), key.keyboardModifiers());
        Settle();
    });
}

// Rounds of one key each, going in and coming back in turn, after a conversion of the
// benchmark's length with the focus in the input memo of the active window, where a user's keys
// go: from the key to the window laid out and painted again, beside the floor of a zoom step to
// the factor that the window then shows. changed(form, in) tells whether the key did what it
// should; restore(form) brings the window back. After each round the same text is converted
// again and timed, so that a key held to the conversion's time meets it in the same minutes of
// the machine, not in another benchmark's.
template <typename Changed, typename Restore>
void TimeKeyRounds(benchmark::State& bench, QKeyCombination inKey, QKeyCombination outKey,
                   Changed changed, Restore restore) {
    Windows& windows = Windows::Get();
    const QString input = InputFor(bench);
    windows.PrepareConversion(input);
    windows.TimeConversion();
    windows.TimeFloorConversion(ConvertedTexts(input));
    windows.Form.activateWindow();
    windows.Form.InputMemo->setFocus();
    Settle();
    TTimes times;
    double convertSeconds = 0;
    int round = 0;
    for (auto _ : bench) {
        const bool in = round++ % 2 == 0;
        const QKeyCombination key = in ? inKey : outKey;
        const int paintsBefore = windows.PatternPaints->Count;
        const double seconds = TimeKey(windows.Form, key);
        if (!changed(windows.Form, in) ||
            (windows.Exposed && windows.PatternPaints->Count == paintsBefore)) {
            bench.SkipWithError("the key did not change the window and paint it");
            break;
        }
        times.Add(bench, seconds, windows.TimeFloorZoom(windows.Form.ZoomPercent()));
        windows.PrepareFormConversion(input);
        convertSeconds += windows.TimeConversion();
    }
    restore(windows.Form);
    if (windows.Zoom != 100)
        windows.TimeFloorZoom(100);
    Settle();
    if (bench.error_occurred())
        return;
    bench.counters["convert_ms"] = convertSeconds * 1e3 / static_cast<double>(bench.iterations());
    times.Report(bench);
}

// One zoom step, Ctrl+Plus and Ctrl+Minus in turn.
void BM_ZoomStep(benchmark::State& bench) {
    TimeKeyRounds(
        bench, Qt::ControlModifier | Qt::Key_Plus, Qt::ControlModifier | Qt::Key_Minus,
        [](const TForm1& form, bool in) { return form.ZoomPercent() == (in ? 125 : 100); },
        [](TForm1& form) {
            if (form.ZoomPercent() != 100)
                QTest::keyClick(&form, Qt::Key_0, Qt::ControlModifier);
        });
}

// Presentation mode, F11 in and F11 out in turn: the window full screen (or back) at its new
// zoom. The floor is that of a zoom step to the same factor.
void BM_PresentationToggle(benchmark::State& bench) {
    TimeKeyRounds(
        bench, QKeyCombination(Qt::Key_F11), QKeyCombination(Qt::Key_F11),
        [](const TForm1& form, bool in) {
            return form.isFullScreen() == in && in != (form.ZoomPercent() == 100);
        },
        [](TForm1& form) {
            if (form.isFullScreen())
                QTest::keyClick(&form, Qt::Key_F11);
        });
}

// Ctrl+Shift+C: the lesson as a picture on the clipboard at the benchmark's zoom, after the whole
// lesson on the starting text, from the key until the event loop is idle again (the notice in
// the status bar painted). The floor: the toolkit's own grab of the bare window at the same
// zoom and pixel size, put on the clipboard alike.
void BM_CopyPicture(benchmark::State& bench) {
    Windows& windows = Windows::Get();
    TForm1& form = windows.Form;
    const int percent = static_cast<int>(bench.range(0));
    windows.PrepareConversion(StartingText());
    windows.TimeConversion();
    form.RandomKeyBitBtn->click();
    form.ParityBitBtn->click();
    form.Zoom().SetZoom(percent);
    windows.TimeFloorZoom(percent);
    const QSize floorSize = windows.Floor.size();
    windows.Floor.resize(form.Panel1->size());
    form.activateWindow();
    form.RetryBitBtn->setFocus();
    Settle();
    const QSize picture = form.Panel1->size() * form.devicePixelRatio();
    QClipboard* clipboard = QGuiApplication::clipboard();
    TTimes times;
    for (auto _ : bench) {
        clipboard->clear();
        Settle();
        const double seconds = TimeKey(form, Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_C);
        if (clipboard->image().size() != picture) {
            bench.SkipWithError("the clipboard holds no picture of the lesson at the zoom");
            break;
        }
        const double floor = SecondsOf([&] {
            clipboard->setImage(windows.Floor.grab().toImage());
            Settle();
        });
        times.Add(bench, seconds, floor);
    }
    windows.Floor.resize(floorSize);
    windows.TimeFloorZoom(100);
    form.Zoom().SetZoom(100);
    Settle();
    if (!bench.error_occurred())
        times.Report(bench);
}

// The text converted and a key made with its parity bits, the window active: a lesson whose every
// derived bit practice mode can hide.
void ConvertWithKeyAndParity(Windows& windows, const QString& input) {
    windows.PrepareFormConversion(input);
    windows.TimeConversion();
    windows.Form.RandomKeyBitBtn->click();
    windows.Form.ParityBitBtn->click();
    windows.Form.activateWindow();
    Settle();
}

// Leaves practice mode with the part it starts with, for the benchmarks after.
void LeavePractice(TForm1& form) {
    form.Practice().SetPart(PracticePart::AllDerived);
    if (form.Practice().On())
        QTest::keyClick(&form, Qt::Key_F7);
    Settle();
}

// Shift+F8 in practice mode after the largest text is converted and the key made with its
// parity: the 80 hidden cells revealed at once, painted. The floor: as many labels given a bit.
void BM_RevealAllAfterLargest(benchmark::State& bench) {
    Windows& windows = Windows::Get();
    TForm1& form = windows.Form;
    const QString input = InputOfLength(MaxCharCount);
    form.activateWindow();
    Settle();
    QTest::keyClick(&form, Qt::Key_F7);
    auto paints = std::make_unique<PaintCounter>(form.IPBitPanels[1]);
    TTimes times;
    int round = 0;
    for (auto _ : bench) {
        ConvertWithKeyAndParity(windows, input);
        const int hidden = form.Practice().HiddenCount();
        const int paintsBefore = paints->Count;
        const double seconds = TimeKey(form, Qt::ShiftModifier | Qt::Key_F8);
        if (!form.Practice().On() || hidden != 80 || form.Practice().HiddenCount() != 0 ||
            (windows.Exposed && paints->Count == paintsBefore)) {
            bench.SkipWithError("Shift+F8 did not reveal the 80 hidden cells and paint them");
            break;
        }
        times.Add(bench, seconds, windows.TimeFloorCells(round++));
    }
    paints.reset();
    LeavePractice(form);
    if (!bench.error_occurred())
        times.Report(bench);
}

// Whether any of the widget is on screen, not clipped away by the view that scrolls it.
bool InView(const QWidget& widget) {
    return widget.isVisible() && !widget.visibleRegion().isEmpty();
}

// F8 in practice mode on the current cell after the largest text is converted and the key made
// with its parity, at the benchmark's zoom, once for each of the 80 hidden cells in the class's
// order: the bit revealed, the rule behind it with the lesson's numbers in the banner (the
// summary after the last), and the cell the bit came from scrolled into view, which at 200 %
// moves the view. The F8 before each, which makes the cell current, is not timed. The floor: a
// label given the bit and the banner's two lines set into two bare edits, in the fonts of the
// zoom. slowest_ms is the slowest of the reveals.
void BM_RevealNextAfterLargest(benchmark::State& bench) {
    Windows& windows = Windows::Get();
    TForm1& form = windows.Form;
    TPracticeMode& practice = form.Practice();
    // The window offers the banner's lines by their names only.
    const auto* explanation = form.findChild<QLabel*>(QStringLiteral("PracticeExplanation"));
    const auto* standing = form.findChild<QLabel*>(QStringLiteral("PracticeStanding"));
    if (explanation == nullptr || standing == nullptr) {
        bench.SkipWithError("the window has no practice banner");
        return;
    }
    const int percent = static_cast<int>(bench.range(0));
    ConvertWithKeyAndParity(windows, InputOfLength(MaxCharCount));
    form.Zoom().SetZoom(percent);
    windows.TimeFloorZoom(percent);
    QTest::keyClick(&form, Qt::Key_F7);
    Settle();
    const int hidden = practice.HiddenCount();
    TTimes times;
    double slowest = 0;
    for (auto _ : bench) {
        TimeKey(form, QKeyCombination(Qt::Key_F8));
        const TBitCell* current = practice.Current();
        if (current == nullptr) {
            bench.SkipWithError("F8 made no hidden cell current");
            break;
        }
        const CellGrid grid = current->Grid();
        const int number = current->Number();
        const double seconds = TimeKey(form, QKeyCombination(Qt::Key_F8));
        const std::optional<CellRef> source = SourceOf(grid, number);
        const QString told = QString::fromStdString(ExplainBit(form.State(), grid, number));
        if (practice.Current() != nullptr || practice.Hidden(grid, number) || told.isEmpty() ||
            explanation->text() != told ||
            (source && !InView(*form.CellWidget(source->Grid, source->Cell)))) {
            bench.SkipWithError("F8 did not reveal the current cell with its explanation and "
                                "show where its bit came from");
            break;
        }
        slowest = std::max(slowest, seconds);
        const double floor = SecondsOf([&] {
            windows.Floor.Cells[static_cast<std::size_t>(number)]->setText(
                QString::fromStdString(form.CellText(grid, number)));
            windows.Floor.Edits[0]->setText(explanation->text());
            windows.Floor.Edits[1]->setText(standing->text());
            Settle();
        });
        times.Add(bench, seconds, floor);
    }
    if (!bench.error_occurred() && practice.HiddenCount() != hidden - bench.iterations())
        bench.SkipWithError("the reveals left another number of cells hidden");
    LeavePractice(form);
    windows.TimeFloorZoom(100);
    form.Zoom().SetZoom(100);
    Settle();
    if (bench.error_occurred())
        return;
    times.Report(bench);
    bench.counters["slowest_ms"] = slowest * 1e3;
}

// Ctrl+Shift+A in practice mode, practising the part of the benchmark's index in AllPracticeParts,
// after the whole lesson on the starting text: the part's worksheet drawn and put on the
// clipboard as a picture. The floor: a blank page of the same pixel size put on the clipboard.
void BM_CopyWorksheet(benchmark::State& bench) {
    Windows& windows = Windows::Get();
    TForm1& form = windows.Form;
    const PracticePart part = AllPracticeParts[static_cast<std::size_t>(bench.range(0))];
    ConvertWithKeyAndParity(windows, StartingText());
    QTest::keyClick(&form, Qt::Key_F7);
    form.Practice().SetPart(part);
    Settle();
    const QImage sheet = MakeWorksheet(form.State(), part);
    QClipboard* clipboard = QGuiApplication::clipboard();
    TTimes times;
    int copies = 0;
    for (auto _ : bench) {
        clipboard->clear();
        Settle();
        const double seconds = TimeKey(form, Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_A);
        // The first picture is compared whole; after that its size tells that a sheet came.
        const QImage copied = clipboard->image();
        if (!form.Practice().On() || copied.size() != sheet.size() ||
            (copies++ == 0 && copied.convertToFormat(sheet.format()) != sheet)) {
            bench.SkipWithError("the clipboard holds no worksheet of the part");
            break;
        }
        const double floor = SecondsOf([&] {
            QImage blank(sheet.size(), sheet.format());
            blank.fill(Qt::white);
            clipboard->setImage(blank);
            Settle();
        });
        times.Add(bench, seconds, floor);
    }
    LeavePractice(form);
    if (!bench.error_occurred())
        times.Report(bench);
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

// What execve takes: the strings' pointers, ended by a null pointer.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Spawns a probe of this folder with the arguments and times from the spawn to its report of
// the first paint (see startup_probe.cpp and replica_probe.cpp). A probe that times keys
// presses them on the X server of DISPLAY.
ProbeRun RunProbe(const char* program, std::vector<std::string> args) {
    const std::string probe =
        QCoreApplication::applicationDirPath().toStdString() + "/" + program;
    args.insert(args.begin(), probe);
    const bool keys = args.size() > 2 && args[2] == "keys";
    const bool tree = args[1] == "tree";
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const QByteArray ownPlatform = qgetenv("QT_QPA_PLATFORM");
    std::vector<std::string> env = ProbeEnvironment(keys ? "xcb" : ownPlatform.constData());
    const std::vector<char*> argv = Pointers(args);
    const std::vector<char*> envp = Pointers(env);
    ProbeRun run;
    QElapsedTimer timer;
    timer.start();
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, probe.c_str(), &actions, nullptr, argv.data(), envp.data());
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
    run.Ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && (run.FirstPaintSeconds > 0 || tree);
    run.FirstPaintSeconds -= run.UnmeasuredSeconds;
    return run;
}

// The memory of a probe as counters, in MiB: prefix + "rss_mib" and prefix + "hwm_mib".
void MemoryCounters(benchmark::State& bench, const std::string& prefix, const TMemoryUse& use) {
    bench.counters[prefix + "rss_mib"] = static_cast<double>(use.RssKiB) / 1024.0;
    bench.counters[prefix + "hwm_mib"] = static_cast<double>(use.HwmKiB) / 1024.0;
}

// The starts that are timed by turns in each iteration, each in a process of its own: the
// window, the bare window, and the window's own widget tree built again by the toolkit alone
// (see bench/widget_replica.h), which says where the floor lies for a window of this many
// controls.
struct TStart {
    const char* Counter;
    bool Replica;
    // startup_probe's kind of window, or the replica.
    const char* What;
};
constexpr std::array<TStart, 5> Starts{{{"window", false, "form"},
                                        {"bare", false, "bare"},
                                        {"stock", true, "stock"},
                                        {"text", true, "text"},
                                        {"empty", true, "empty"}}};

// The start is held to the tree with its texts drawn only: the least that a window of these
// texts in these fonts does. floor_ms and ratio are that replica's; bare_ms and bare_ratio are
// the bare window's.
void BM_StartToFirstPaint(benchmark::State& bench) {
    QTemporaryDir folder;
    const std::string tree = folder.filePath(QStringLiteral("tree")).toStdString();
    if (!folder.isValid() || !RunProbe("replica_probe", {"tree", tree}).Ok) {
        bench.SkipWithError("replica_probe could not write the widget tree (is the target "
                            "bench_replicas built?)");
        return;
    }
    std::map<std::string, double> seconds;
    std::map<std::string, ProbeRun> last;
    for (auto _ : bench) {
        for (const TStart& start : Starts) {
            ProbeRun run = start.Replica ? RunProbe("replica_probe", {start.What, tree})
                                         : RunProbe("startup_probe", {start.What, "rest"});
            if (!run.Ok) {
                const std::string message = std::string("a probe failed on the start: ") +
                                            start.Counter;
                bench.SkipWithError(message.c_str());
                return;
            }
            seconds[start.Counter] += run.FirstPaintSeconds;
            last[start.Counter] = std::move(run);
        }
        bench.SetIterationTime(last["window"].FirstPaintSeconds);
    }
    const auto milliseconds = [&](const char* counter) {
        return seconds[counter] * 1e3 / static_cast<double>(bench.iterations());
    };
    bench.counters["floor_ms"] = milliseconds("text");
    bench.counters["ratio"] = seconds["window"] / seconds["text"];
    bench.counters["bare_ms"] = milliseconds("bare");
    bench.counters["bare_ratio"] = seconds["window"] / seconds["bare"];
    bench.counters["stock_ms"] = milliseconds("stock");
    bench.counters["empty_ms"] = milliseconds("empty");
    MemoryCounters(bench, "rest_", last["window"].Rest);
    MemoryCounters(bench, "bare_", last["bare"].Rest);
}

// Memory once the largest text is converted, against bare memos holding the same texts.
void BM_MemoryAfterLargest(benchmark::State& bench) {
    ProbeRun form;
    ProbeRun bare;
    for (auto _ : bench) {
        form = RunProbe("startup_probe", {"form", "convert"});
        bare = RunProbe("startup_probe", {"bare", "convert"});
        if (!form.Ok || !bare.Ok || form.Converted.RssKiB == 0) {
            bench.SkipWithError("startup_probe failed");
            return;
        }
        bench.SetIterationTime(form.FirstPaintSeconds);
    }
    MemoryCounters(bench, "", form.Converted);
    MemoryCounters(bench, "bare_", bare.Converted);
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
        const ProbeRun form = RunProbe("startup_probe", {"form", "keys"});
        const ProbeRun bare = RunProbe("startup_probe", {"bare", "keys"});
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
        return std::accumulate(values.begin(), values.end(), 0.0) /
               static_cast<double>(values.size());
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

// Every benchmark of this program, with its arguments and its fixed number of iterations: the
// one place where these live. scripts/bench finds the results by the names alone.
struct TRegistration {
    const char* Name;
    void (*Run)(benchmark::State&);
    std::span<const std::int64_t> Args;
    benchmark::IterationCount Iterations;
};
constexpr std::int64_t Lengths[] = {92, 8192, 16384, 32768, MaxCharCount};
constexpr std::int64_t StartingAndLargest[] = {92, MaxCharCount};
// The zooms of the copied picture and of the reveals: the designed size, and one that the screen
// cannot hold whole.
constexpr std::int64_t PictureZooms[] = {100, 200};
constexpr std::int64_t PracticePartIndices[] = {0, 1, 2, 3};
static_assert(std::size(PracticePartIndices) == AllPracticeParts.size());
constexpr TRegistration Registrations[] = {
    {"BM_ConvertClick", BM_ConvertClick, Lengths, 3},
    {"BM_ArrowAfterLargest", BM_ArrowAfterLargest, {}, 20},
    {"BM_ArrowWithMark", BM_ArrowWithMark, StartingAndLargest, 20},
    {"BM_ResetAfterLargest", BM_ResetAfterLargest, {}, 3},
    {"BM_ZoomStep", BM_ZoomStep, StartingAndLargest, 6},
    {"BM_PresentationToggle", BM_PresentationToggle, StartingAndLargest, 6},
    {"BM_CopyPicture", BM_CopyPicture, PictureZooms, 6},
    {"BM_RevealAllAfterLargest", BM_RevealAllAfterLargest, {}, 6},
    {"BM_RevealNextAfterLargest", BM_RevealNextAfterLargest, PictureZooms, 80},
    {"BM_CopyWorksheet", BM_CopyWorksheet, PracticePartIndices, 6},
    {"BM_StartToFirstPaint", BM_StartToFirstPaint, {}, 3},
    {"BM_MemoryAfterLargest", BM_MemoryAfterLargest, {}, 1},
    {"BM_AltUConvertOnX", BM_AltUConvertOnX, {}, 3},
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // A benchmark that stopped with an error has measured nothing, and the run has failed.
    bool failed = false;
    for (const TRegistration& entry : Registrations) {
        benchmark::internal::Benchmark* registered = benchmark::RegisterBenchmark(
            entry.Name, [&failed, run = entry.Run](benchmark::State& bench) {
                run(bench);
                failed = failed || bench.error_occurred();
            });
        for (const std::int64_t arg : entry.Args)
            registered->Arg(arg);
        registered->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(entry.Iterations);
    }
    // A filter that matches no benchmark measures nothing either.
    const bool matched = benchmark::RunSpecifiedBenchmarks() > 0;
    benchmark::Shutdown();
    TheWindows.reset();
    return matched && !failed ? 0 : 1;
}
