// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace bitlupe::bench {

// Floors for the start of a window of this many controls: the window's widget tree, written
// down by one process and built again by another from what Qt itself offers, so that the second
// one's start to first paint says what the same tree costs without this program's own code.
enum class TReplica {
    // Stock Qt controls of the same kinds (a label, a line edit, a group box, ...), with the
    // same places, fonts, colours, frames, texts and accessible names.
    Stock,
    // Plain widgets that only draw their text in their font and colours; the memos are plain
    // text edits with their texts. The least any window of these texts in these fonts does.
    TextOnly,
    // Plain widgets in the same tree and places that draw nothing at all.
    Empty,
};

// Writes the tree under the window, depth first, to the file.
bool WriteWidgetTree(QWidget* window, const QString& file);

struct TBuiltReplica {
    // Not shown yet; empty when the file cannot be read.
    std::unique_ptr<QWidget> Window;
    // Reading the file is no part of a start, and is told apart.
    double ReadMilliseconds = 0;
};

// Builds the tree written to the file as the replica asks.
TBuiltReplica BuildReplica(const QString& file, TReplica replica);

} // namespace bitlupe::bench
