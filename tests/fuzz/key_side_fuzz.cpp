// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The key side on arbitrary Key56 texts (any bytes, any length, or bit texts made from
// the bytes) and the block views on arbitrary block numbers, both writing into a store
// that rejects cells outside their grid.
#include "core/block_views.h"
#include "core/key_preparation.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/test_random.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>
#include <optional>
#include <string>

namespace bitlupe::fuzz {
namespace {

// Keeps an optional text for each cell, so a cell never written differs from one written with its
// starting text. The checks use this to demand that rejected keys and block numbers write nothing
// at all.
class CheckedCells final : public CellAccess {
public:
    void SetCellText(CellGrid grid, int cell, std::string_view text) override {
        // Cells count from 1 and are stored from 0. The check comes before the access, as cell 0
        // or a cell past the grid would index outside its row or hit an unused entry.
        FUZZ_CHECK(cell >= 1 && cell <= CellCount(grid));
        FUZZ_CHECK(text.size() == 1);
        Texts[Index(grid)][cell - 1] = std::string(text);
    }
    std::string CellText(CellGrid grid, int cell) const override {
        FUZZ_CHECK(cell >= 1 && cell <= CellCount(grid));
        // An unwritten cell reads as its starting text, so the content alone does not tell whether
        // it was written; Written does.
        return Texts[Index(grid)][cell - 1].value_or(StartingCellText(grid, cell));
    }
    bool Written(CellGrid grid, int cell) const { return Texts[Index(grid)][cell - 1].has_value(); }
    // Counts cells, not writes: a cell written twice counts once.
    int WrittenCount() const {
        int count = 0;
        for (const CellGrid grid : AllCellGrids)
            for (int cell = 1; cell <= CellCount(grid); ++cell)
                count += Written(grid, cell) ? 1 : 0;
        return count;
    }

private:
    // The enumerator's value is the row, so the grids must be numbered from 0 without gaps, up to
    // the size of AllCellGrids.
    static std::size_t Index(CellGrid grid) { return static_cast<std::size_t>(grid); }
    std::array<std::array<std::optional<std::string>, 64>, AllCellGrids.size()> Texts;
};

// Any character other than '1' counts as no one, which lets the parity check run on keys of
// arbitrary bytes too.
std::size_t Ones(std::string_view text) {
    return std::count(text.begin(), text.end(), '1');
}

// Verifies the grouping by undoing it: taking the seven blanks out again must give the key back,
// whatever its length or bytes.
void CheckGroupText(const std::string& key) {
    const std::string groups = SevenBitGroupText(key);
    FUZZ_CHECK(groups.size() == key.size() + 7);
    // Seven blanks were inserted at 8, 16, ..., 56 of the growing copy, or at its end.
    std::string rest = groups;
    // Runs from the last insertion to the first, so that each removal leaves the earlier positions
    // where they were.
    for (std::size_t position = 56; position >= 8; position -= 8) {
        // For a short key the blanks sit at the end: "ab" becomes 9 characters, and the blanks go
        // from index 8 down to 2. At least one blank is left at each step, so the subtraction
        // cannot go below 0.
        const std::size_t at = std::min(position, rest.size()) - 1;
        FUZZ_CHECK(rest[at] == ' ');
        rest.erase(at, 1);
    }
    FUZZ_CHECK(rest == key);
    // A full bit key gives 63 characters: eight groups of seven with a blank after each but the
    // last, which is why g == 7 skips the look at index 63.
    if (key.size() == Key56Length && IsBitText(key))
        for (std::size_t g = 0; g < 8; ++g)
            FUZZ_CHECK(IsBitText(groups.substr(8 * g, 7)) && (g == 7 || groups[8 * g + 7] == ' '));
}

// Only the length decides whether a key is accepted; 56 arbitrary bytes get parity bits as well.
// With any other length both the line and Key64 must be empty.
void CheckParity(TDesState& state, ParityKind kind) {
    const std::string line = AddParityBits(state, kind);
    if (state.Key56.size() != Key56Length) {
        FUZZ_CHECK(line.empty() && state.Key64.empty());
        return;
    }
    FUZZ_CHECK(state.Key64.size() == Key64Length && line.size() == 72);
    // For g = 2 the group is at 16 to 23 of Key64, its seven key characters at 14 to 20 of Key56,
    // and its copy at 18 to 25 of the line with the blank at 26.
    for (std::size_t g = 0; g < 8; ++g) {
        const std::string_view group = std::string_view(state.Key64).substr(8 * g, 8);
        FUZZ_CHECK(group.substr(0, 7) == std::string_view(state.Key56).substr(7 * g, 7));
        FUZZ_CHECK(group[7] == '0' || group[7] == '1');
        // The parity bit is counted with the seven others. 1011001 has four ones, so odd parity
        // appends 1 and even parity 0.
        FUZZ_CHECK((Ones(group) % 2 == 1) == (kind == ParityKind::Odd));
        FUZZ_CHECK(line.compare(9 * g, 8, group) == 0 && line[9 * g + 8] == ' ');
    }
    if (IsBitText(state.Key56))
        FUZZ_CHECK(IsBitText(state.Key64));
}

// Needs the Key64 that CheckParity has just left in the state. If that is empty, neither view may
// write a cell.
void CheckKeyCells(const TDesState& state) {
    CheckedCells cells;
    ShowKeyBits(state, cells);
    ShowKeyPermutation(state, cells);
    if (state.Key64.size() != Key64Length) {
        FUZZ_CHECK(cells.WrittenCount() == 0);
        return;
    }
    FUZZ_CHECK(cells.WrittenCount() == 64 + 56);
    std::string permuted;
    for (int i = 1; i <= 64; ++i)
        FUZZ_CHECK(cells.CellText(CellGrid::KeyBitEdits, i) == state.Key64.substr(i - 1, 1));
    for (int n = 1; n <= 56; ++n)
        permuted += cells.CellText(CellGrid::KeyPermutationPanels, n);
    // PC-1 rearranges the 56 key bits and never takes a parity bit.
    std::string keyBits = state.Key56;
    // Sorted, the two texts match when every character occurs equally often, whatever order PC-1
    // puts them in.
    std::sort(permuted.begin(), permuted.end());
    std::sort(keyBits.begin(), keyBits.end());
    FUZZ_CHECK(permuted == keyBits);
    if (IsBitText(state.Key64))
        FUZZ_CHECK(IsBitText(permuted));
}

// An impossible block number is still stored as the current block, but no cell is written for it.
// The store is new for each selection, so the counts belong to this block alone.
void CheckBlock(TDesState& state, std::int32_t block) {
    CheckedCells cells;
    SelectBlock(state, block, cells);
    FUZZ_CHECK(state.CurrentBlock == block);
    // Signed and wider than the block number, so a negative one compares as negative. Without a
    // conversion BitString is empty, which gives 0 blocks and puts every number out of range.
    const std::int64_t blocks = state.BitString.size() / 64;
    if (block < 1 || block > blocks) {
        FUZZ_CHECK(cells.WrittenCount() == 0);
        return;
    }
    // All 64 block bits are shown, but just the first row of eight in the IP grid and in the
    // halves.
    FUZZ_CHECK(cells.WrittenCount() == 64 + 8 + 8);
    // Computed after the range check, as block 0 would wrap around here. Block 3 starts at
    // character index 16.
    const std::size_t first = 8 * static_cast<std::size_t>(block - 1);
    for (int c = 1; c <= 8; ++c) {
        const auto code = static_cast<unsigned char>(state.InputText[first + c - 1]);
        for (int j = 1; j <= 8; ++j)
            FUZZ_CHECK(cells.CellText(CellGrid::BlockBitPanels, 8 * (c - 1) + j) ==
                       BinaryDigits(code).substr(j - 1, 1));
        // The first IP row is bit 2 of the characters 8 down to 1 of the block.
        const auto source = static_cast<unsigned char>(state.InputText[first + 8 - c]);
        // Shifting by 6 brings the second bit from the left to the end: "b", 01100010, gives 1.
        // For c = 1 the source is the eighth character, whose bit 2 is position 58 of the block.
        const std::string ipBit((source >> 6) & 1 ? "1" : "0");
        FUZZ_CHECK(cells.CellText(CellGrid::IPBitPanels, c) == ipBit);
        FUZZ_CHECK(cells.CellText(CellGrid::HalvesPanels, c) == ipBit);
    }
}

} // namespace
} // namespace bitlupe::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bitlupe;
    using namespace bitlupe::fuzz;
    FuzzedDataProvider input(data, size);
    // The record is 2 MB; a fresh one per input would cost more than the checks. Entries
    // above the character count are left over, as in the window, and never read.
    static const auto state = std::make_unique<TDesState>();
    state->InputText.clear();
    state->CharCount = 0;
    state->BitString.clear();
    state->CurrentBlock = 1;
    state->Key64.clear();
    // Draws come from the same input as everything else, so the fuzzer steers key bits and padding
    // directly. The generator refers to the provider and must not outlive it.
    testing::DrawnRandom random([&input](int n) { return input.ConsumeIntegralInRange(0, n - 1); });

    const bool bitsOnly = input.ConsumeBool();
    // Up to 200 characters, so that keys shorter and longer than 56 both occur.
    state->Key56 = input.ConsumeRandomLengthString(200);
    // The lowest bit of each byte decides, and the length stays: "ab" becomes "10".
    if (bitsOnly)
        for (char& c : state->Key56)
            c = (c & 1) ? '1' : '0';
    // Replaces the text from above with a full key whatever its length was, which makes the
    // accepted path easy to reach.
    if (input.ConsumeBool()) {
        GenerateKey(*state, random);
        FUZZ_CHECK(state->Key56.size() == Key56Length && IsBitText(state->Key56));
    }
    CheckGroupText(state->Key56);
    CheckParity(*state, input.ConsumeBool() ? ParityKind::Odd : ParityKind::Even);
    CheckKeyCells(*state);

    // At most 80 characters, thus up to 10 blocks. The text may be empty, and the conversion may
    // be left out; the selections must cope with having no block.
    const std::string text = input.ConsumeRandomLengthString(80);
    if (input.ConsumeBool())
        ConvertInput(*state, text, random);
    const int selections = input.ConsumeIntegralInRange(1, 4);
    // Block numbers span the whole 32-bit range, negative ones included, and each selection
    // follows on the state the last one left.
    for (int i = 0; i < selections; ++i)
        CheckBlock(*state, input.ConsumeIntegral<std::int32_t>());
    return 0;
}
