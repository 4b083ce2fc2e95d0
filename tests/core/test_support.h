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

} // namespace bitlupe::testing
