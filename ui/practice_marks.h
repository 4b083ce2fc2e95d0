// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/cell_names.h"
#include "ui/look_ids.h"

#include <optional>

class QWidget;

namespace bitlupe {

// The colours that tell a practised cell's state.
struct TStateMark {
    layout::ColourId Text;
    layout::ColourId Background;
};

// The mark of a cell in its practice state, or none where it shows its own colours (not
// practised, or revealed without a prediction). `onDark`: the grid's own cell is dark.
std::optional<TStateMark> StateMark(const CellPractice& practice, bool onDark);

// Whether a cell's own colours are dark, so that its marks must be pale.
bool IsDark(const QWidget* cell);

} // namespace bitlupe
