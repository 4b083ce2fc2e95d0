// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Started by ui_bench as a child process, for the floors of the window's start: "tree FILE"
// writes the window's widget tree to the file and ends without showing it; "stock FILE",
// "text FILE" and "empty FILE" build that replica of the tree (bench/widget_replica.h) and
// report as startup_probe does, after the time it took to read the file, which is no part of
// a start:
//
//   unmeasured <milliseconds>
//   painted
//   rest <VmRSS kB> <VmHWM kB>
#include "bench/bench_support.h"
#include "bench/widget_replica.h"
#include "ui/application.h"
#include "ui/des.h"

#include <QApplication>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace {

using namespace bitlupe;
using namespace bitlupe::bench;

constexpr std::array<std::pair<std::string_view, TReplica>, 3> Replicas{
    {{"stock", TReplica::Stock}, {"text", TReplica::TextOnly}, {"empty", TReplica::Empty}}};

std::optional<TReplica> ReplicaNamed(std::string_view name) {
    for (const auto& [replicaName, replica] : Replicas)
        if (replicaName == name)
            return replica;
    return std::nullopt;
}

int WriteTree(int argc, char** argv, const QString& file) {
    TApplication application(argc, argv);
    auto state = std::make_unique<TDesState>();
    TForm1 window(state.get());
    return WriteWidgetTree(&window, file) ? 0 : 1;
}

// As plain a start as the bare window's: a QApplication, then the replica.
int StartReplica(int argc, char** argv, TReplica replica, const QString& file) {
    QApplication application(argc, argv);
    const TBuiltReplica built = BuildReplica(file, replica);
    if (!built.Window)
        return 1;
    std::printf("unmeasured %.3f\n", built.ReadMilliseconds);
    std::fflush(stdout);
    ShowAndReportFirstPaint(built.Window.get());
    return 0;
}

int Run(int argc, char** argv) {
    if (argc != 3)
        return 2;
    const std::string_view what = argv[1];
    const QString file = QString::fromLocal8Bit(argv[2]);
    if (what == "tree")
        return WriteTree(argc, argv, file);
    const std::optional<TReplica> replica = ReplicaNamed(what);
    return replica ? StartReplica(argc, argv, *replica, file) : 2;
}

} // namespace

int main(int argc, char** argv) {
    // Tearing the window down is not part of what is measured.
    std::_Exit(Run(argc, argv));
}
