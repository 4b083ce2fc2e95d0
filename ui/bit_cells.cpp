// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bit_cells.h"

namespace bitlupe {
namespace {

bool IsBit(const QString& text) {
    return text == QLatin1String("0") || text == QLatin1String("1");
}

// A lone sign in a bit's place, such as the "?" of a hidden bit, is one sparse glyph where a
// digit has a full one: this much larger, it carries at least as much ink as either digit.
constexpr qreal StandInScale = 1.4;

} // namespace

// Gives edits and panels one interface as bit cells and keeps them by grid and number. A write
// through TCellGrids::Write finds the cell, lets Show set the text and the HoldsBit flag, and then
// calls Written.
TBitCell::TBitCell(CellGrid grid, int number, Control control, TLabel* label)
    : GridId(grid), CellNumber(number), Cell(control), NumberLabel(label) {}

QWidget* TBitCell::Widget() const {
    return std::visit([](auto* control) -> QWidget* { return control; }, Cell);
}

QString TBitCell::Text() const {
    return std::visit(
        [](auto* control) {
            if constexpr (std::is_same_v<decltype(control), TEdit*>)
                return control->text();
            else
                return control->Text();
        },
        Cell);
}

void TBitCell::Show(const QString& text, bool startingText) {
    const bool standIn = !startingText && text.size() == 1 && !IsBit(text);
    std::visit(
        [&](auto* control) {
            if constexpr (std::is_same_v<decltype(control), TEdit*>)
                control->SetTextScale(standIn ? StandInScale : 1);
            else
                control->SetCaptionScale(standIn ? StandInScale : 1);
            // The same text again would only tell a screen reader of a change that is none.
            if (Text() != text)
                control->SetText(text);
        },
        Cell);
    HoldsBit = !startingText && IsBit(text);
}

void TCellGrids::Add(const TBitCell& cell) {
    auto& grid = Grids[static_cast<std::size_t>(cell.Grid())];
    // Cells of a grid must arrive in the order 1, 2, 3, since number - 1 is later used as the
    // index, without a range check.
    Q_ASSERT(static_cast<int>(grid.size()) == cell.Number() - 1);
    // Growing the vector may move its cells, so pointers and references to them hold only once the
    // last cell is added.
    grid.push_back(cell);
}

TBitCell& TCellGrids::Cell(CellGrid grid, int number) {
    return Grids[static_cast<std::size_t>(grid)][static_cast<std::size_t>(number - 1)];
}

const TBitCell& TCellGrids::Cell(CellGrid grid, int number) const {
    return Grids[static_cast<std::size_t>(grid)][static_cast<std::size_t>(number - 1)];
}

void TCellGrids::Write(CellGrid grid, int number, const QString& text, bool startingText) {
    TBitCell& cell = Cell(grid, number);
    cell.Show(text, startingText);
    if (Written)
        Written(cell);
}

} // namespace bitlupe
