// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cell_grids.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace bitlupe {

// A printed page of bit grids, drawn for paper rather than for the screen: black on white, thin
// frames, and cells large enough to write a digit into by hand.
namespace sheet {

// The picture is as wide as the text of an A4 page with 2 cm margins, at 300 dots an inch, and
// says so in its resolution: an office program pastes it at exactly that width.
inline constexpr int Width = 2008;
inline constexpr double WidthMetres = 0.17;
inline constexpr int DotsPerMetre = 11812; // Width / WidthMetres, rounded

// At that resolution a cell of 80 dots is 6.8 mm wide.
inline constexpr int CellSize = 80;
inline constexpr int CellPitch = 88;
inline constexpr int NumberHeight = 32;
inline constexpr int RowPitch = NumberHeight + CellSize + 12;
inline constexpr int Margin = 24;

} // namespace sheet

// One cell: the window's cell whose bit it carries, the number above it, and either the bit (or
// nothing yet) or an empty box for the class to fill.
struct TSheetCell {
    CellGrid Grid;
    int Cell;
    int Number;
    QString Text;
    bool WriteIn = false;
    bool Shaded = false; // a bit that the step leaves out, on light grey
};

// A titled grid of cells, row by row, with a label before each row where it has one.
struct TSheetGrid {
    QString Heading;
    int Columns = 8;
    std::vector<QString> RowLabels; // none, or one a row
    int LabelWidth = 0;
    int GapBeforeLastColumn = 0; // sets the last column apart, as the parity bits are
    std::vector<TSheetCell> Cells;

    int Rows() const { return (static_cast<int>(Cells.size()) + Columns - 1) / Columns; }
    int PixelWidth() const;
    int PixelHeight() const;
};

// Grids that stand side by side.
using TSheetBand = std::vector<TSheetGrid>;

struct TSheetPage {
    QString Title;
    std::vector<QString> Lines; // under the title, each wrapped to the page
    std::vector<TSheetBand> Bands;
};

// Where a cell of the page was drawn.
struct TPlacedCell {
    TSheetCell Cell;
    QRect Box; // the frame's outer edge
};

struct TDrawnPage {
    QImage Image;
    std::vector<TPlacedCell> Cells;
};

TDrawnPage DrawPage(const TSheetPage& page);

} // namespace bitlupe
