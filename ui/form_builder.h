// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/bit_cells.h"
#include "ui/des_layout.h"
#include "ui/form_controls.h"

#include <QFont>

#include <vector>

class QWidget;

namespace bitlupe {

class TControlColours;

// Builds the fixed controls of the layout table into the client area, each container before its
// children, colours each through the window's colours and stores each in its member.
void BuildFixedLayout(TFormControls& controls, QWidget* clientArea, TControlColours& colours);

// Builds the ten grids of cells and number labels from their tables, stores them in their
// members, colours them through the window's colours and registers every cell with the cell
// grids.
void BuildGrids(TFormControls& controls, TCellGrids& cells, TControlColours& colours);

// Chains the focus through each container's controls in turn, depth first, as the lesson's tab
// order runs.
void BuildTabOrder(QWidget* panel);

// Gives a fixed control of the table its font, place and the parts of its kind that follow the
// zoom (pictures, panel widths, frame lines), as at building; static texts size themselves to
// their captions, so only their corner is fixed.
void PlaceFixed(const TFormControls& controls, const layout::ControlSpec& spec, int percent);

// The font of a grid's cells or of its labels at a zoom.
QFont GridFont(const layout::WindowGrid& grid, bool label, int percent);

// Places a cell, or the label above it, at a zoom and gives it the grid's font at that zoom
// and its frame; a label sizes itself to its number and a key bit cell takes its height from
// its font.
void PlaceGridControl(QWidget* control, const layout::WindowGrid& grid, bool label, int cell,
                      int percent, const QFont& font);

std::vector<int> StatusPanelWidths(int percent);

// The size of the scrolled content: the work panel and its right and bottom edges, as placed.
QSize ContentSize(const TFormControls& controls);

} // namespace bitlupe
