// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cell_access.h"
#include "core/des_state.h"
#include "core/random_generator.h"
#include "tests/support/test_random.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bitlupe {

// A failed comparison shows the bit text, not its bytes.
inline void PrintTo(const TBitText& text, std::ostream* out) {
    *out << '"' << text.View() << '"';
}

} // namespace bitlupe

namespace bitlupe::testing {

// Scripted draws must lie in the range the core asks for: a script that does not fit what
// the core asks is a fault of the test or of the core.
struct InRangeFit {
    int operator()(int value, int n) const {
        EXPECT_GE(value, 0);
        EXPECT_LT(value, n);
        return value;
    }
};

// Hands out a scripted sequence of draws and records what was asked for.
using ScriptedRandom = BasicScriptedRandom<InRangeFit>;

// A plain store of cell texts that remembers the order of writes.
class CellStore final : public CellAccess {
public:
    void SetCellText(CellGrid grid, int cell, std::string_view text) override {
        EXPECT_GE(cell, 1);
        EXPECT_LE(cell, CellCount(grid));
        Texts[{grid, cell}] = std::string(text);
        Writes.emplace_back(grid, cell);
    }
    std::string CellText(CellGrid grid, int cell) const override {
        const auto it = Texts.find({grid, cell});
        return it == Texts.end() ? StartingCellText(grid, cell) : it->second;
    }

    std::map<std::pair<CellGrid, int>, std::string> Texts;
    std::vector<std::pair<CellGrid, int>> Writes;
};

// The block position that IP cell (row, cell) of the 8 x 8 grid takes its bit from, both counted
// from 1, by the rule the table is built on: its rows read the block's columns 2, 4, 6, 8, then
// 1, 3, 5, 7, each from the block's last row up to its first.
inline int IpSource(int row, int cell) {
    const int column = row <= 4 ? 2 * row : 2 * (row - 4) - 1;
    return 8 * (8 - cell) + column;
}

// PC-1 by its column rule, read from the key as an 8 x 8 grid: columns 1 to 3 and the lower half
// of column 4 read upwards make block C; columns 7 to 5 and the upper half of column 4 make
// block D.
inline std::vector<int> PermutedChoice1ByColumns() {
    std::vector<int> positions;
    for (int column : {1, 2, 3})
        for (int row = 8; row >= 1; --row)
            positions.push_back(8 * (row - 1) + column);
    for (int row = 8; row >= 5; --row)
        positions.push_back(8 * (row - 1) + 4);
    for (int column : {7, 6, 5})
        for (int row = 8; row >= 1; --row)
            positions.push_back(8 * (row - 1) + column);
    for (int row = 4; row >= 1; --row)
        positions.push_back(8 * (row - 1) + 4);
    return positions;
}

} // namespace bitlupe::testing
