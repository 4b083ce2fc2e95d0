// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/widgets/up_down.h"

#include <QString>

namespace bitlupe {

// Installs the accessibility factories of the window and of its widgets, once, when the
// application object is made: Qt keeps an object's interface from its first query on, so a
// factory installed later would not reach the objects asked for before.
void InstallAccessibility();

// Every row of the window's key table, its keys and what they do, and the zoom by the wheel.
QString KeysDescription();

// Tells screen readers the window's keys and names the block choice's arrows. The fixed
// controls are named where they are built, from the layout table, the cells by NameCells.
void DescribeWindow(QWidget& window, const TUpDown& blockChoice);

} // namespace bitlupe
