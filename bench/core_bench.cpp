// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Costs of the teaching core, each beside a floor that only writes the same
// number of output bytes, so the ratio shows the cost of the work itself.
#include "core/block_views.h"
#include "core/key_preparation.h"
#include "tests/support/test_random.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <random>
#include <string>

namespace {

using namespace bitlupe;

auto FixedRandom() {
    return testing::DrawnRandom(testing::EngineModulo<std::minstd_rand>(7));
}

// Ignores the grid and keeps texts in 64 slots by cell number modulo 64, so cells 1 and 65
// overwrite each other. It gives writes a real string to store, not a faithful display to read
// back.
class NullCells final : public CellAccess {
public:
    void SetCellText(CellGrid, int cell, std::string_view text) override {
        Texts[cell % 64] = std::string(text);
    }
    std::string CellText(CellGrid, int cell) const override { return Texts[cell % 64]; }
    std::string Texts[64];
};

// Bytes run from 32 to 231, so control codes below 32 do not occur while the upper half does:
// index 29 gives 32 + 203 % 200 = 35.
std::string InputOf(std::size_t length) {
    std::string text(length, ' ');
    for (std::size_t i = 0; i < length; ++i)
        text[i] = static_cast<char>(32 + i * 7 % 200);
    return text;
}

// Bytes a conversion writes: code line, bit-pattern line, bit string, the
// padded text and 8 bytes per character bit text.
std::size_t ConversionOutputBytes(std::size_t n) {
    // Adds up to 30 bytes per input character, so 8 characters count as 240.
    return 4 * n + 9 * n + 8 * n + n + 8 * n;
}

void BM_ConvertInput(benchmark::State& bench) {
    const std::string text = InputOf(static_cast<std::size_t>(bench.range(0)));
    auto state = std::make_unique<TDesState>();
    auto random = FixedRandom();
    for (auto _ : bench) {
        TConversionResult result = ConvertInput(*state, text, random);
        benchmark::DoNotOptimize(result);
    }
    bench.SetBytesProcessed(bench.iterations() *
                            static_cast<std::int64_t>(ConversionOutputBytes(text.size())));
}

void BM_ConvertInputFloor(benchmark::State& bench) {
    const std::size_t bytes = ConversionOutputBytes(static_cast<std::size_t>(bench.range(0)));
    for (auto _ : bench) {
        // Allocated inside the loop, so the floor pays for fresh output memory in each iteration
        // too.
        std::string out(bytes, '\0');
        std::memset(out.data(), '1', bytes);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    bench.SetBytesProcessed(bench.iterations() * static_cast<std::int64_t>(bytes));
}

void BM_SelectBlock(benchmark::State& bench) {
    auto state = std::make_unique<TDesState>();
    auto random = FixedRandom();
    ConvertInput(*state, InputOf(65528), random);
    NullCells cells;
    std::int32_t block = 1;
    for (auto _ : bench) {
        SelectBlock(*state, block, cells);
        block = block % 8191 + 1;
    }
}

void BM_ParityAndPermutation(benchmark::State& bench) {
    auto state = std::make_unique<TDesState>();
    auto random = FixedRandom();
    GenerateKey(*state, random);
    NullCells cells;
    for (auto _ : bench) {
        std::string line = AddParityBits(*state, ParityKind::Odd);
        ShowKeyBits(*state, cells);
        ShowKeyPermutation(*state, cells);
        benchmark::DoNotOptimize(line);
    }
}

// The floor of the two above: the same number of cell writes, of one-character texts, and a
// line of the same length, without the bit work.
void BM_CellWritesFloor(benchmark::State& bench, CellGrid grid, int cellCount,
                        std::size_t lineLength) {
    NullCells cells;
    int round = 0;
    for (auto _ : bench) {
        const char bit[] = {static_cast<char>('0' + round++ % 2)};
        std::string line(lineLength, bit[0]);
        for (int cell = 1; cell <= cellCount; ++cell)
            cells.SetCellText(grid, cell, {bit, 1});
        benchmark::DoNotOptimize(line);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_ConvertInput)->Arg(8)->Arg(92)->Arg(8192)->Arg(16384)->Arg(32768)->Arg(65528);
BENCHMARK(BM_ConvertInputFloor)->Arg(8)->Arg(92)->Arg(8192)->Arg(16384)->Arg(32768)->Arg(65528);
BENCHMARK(BM_SelectBlock);
BENCHMARK_CAPTURE(BM_CellWritesFloor, SelectBlock, CellGrid::BlockBitPanels, 64 + 8 + 8, 0);
BENCHMARK(BM_ParityAndPermutation);
BENCHMARK_CAPTURE(BM_CellWritesFloor, ParityAndPermutation, CellGrid::KeyBitEdits, 64 + 56, 72);

} // namespace

BENCHMARK_MAIN();
