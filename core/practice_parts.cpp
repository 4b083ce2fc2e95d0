// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/practice_parts.h"

#include <algorithm>
#include <numeric>

namespace bitlupe {

// Decides which cells hold derived bits, which of them a practice part hides, and how the results
// are counted and put into words. DerivedKindOf is the base: hiding, counting and place texts all
// ask it, so a change to its rule reaches them together. CountResults fills a PracticeTally with
// one entry per kind, and the text functions read only that tally.
std::optional<DerivedKind> DerivedKindOf(CellGrid grid, int cell) {
    const CellGridDescription& description = Describe(grid);
    if (cell < 1 || cell > description.Count)
        return std::nullopt;
    // Derived: what a permutation shows of the rows the lesson fills, and the parity bits.
    const bool derived =
        description.Source ? cell <= description.FilledByLesson : IsParityCell(grid, cell);
    if (!derived)
        return std::nullopt;
    // The first description with this grid wins, so a grid can stand for one kind only.
    for (const DerivedKindDescription& kind : DerivedKindDescriptions)
        if (kind.Grid == grid)
            return kind.Kind;
    return std::nullopt;
}

int DerivedPlace(CellGrid grid, int cell) {
    const int step = Describe(grid).ParityStep;
    // Parity cells are numbered among themselves: key bit cell 24 with step 8 is place 3.
    // Elsewhere the cell number is the place.
    return step > 0 ? cell / step : cell;
}

int DerivedCount(DerivedKind kind) {
    const CellGrid grid = Describe(kind).Grid;
    int count = 0;
    // Counting through DerivedKindOf keeps the total in line with its rule: of the 64 key bit
    // cells, just the 8 parity cells count.
    for (int cell = 1; cell <= Describe(grid).Count; ++cell)
        count += DerivedKindOf(grid, cell) == kind ? 1 : 0;
    return count;
}

PracticePart NextPart(PracticePart part) {
    // The modulo leads from the last part back to the first. The enum value serves as index, so
    // AllPracticeParts has to follow the enum's order.
    const auto next = (static_cast<std::size_t>(part) + 1) % AllPracticeParts.size();
    return AllPracticeParts[next];
}

bool PartCovers(PracticePart part, DerivedKind kind) {
    return Describe(part).Hides[static_cast<std::size_t>(kind)];
}

bool PartHides(PracticePart part, CellGrid grid, int cell) {
    const std::optional<DerivedKind> kind = DerivedKindOf(grid, cell);
    return kind && PartCovers(part, *kind);
}

int PracticeTally::Cells() const {
    return std::accumulate(Kinds.begin(), Kinds.end(), 0,
                           [](int sum, const KindTally& kind) { return sum + kind.Cells; });
}

int PracticeTally::Revealed() const {
    return std::accumulate(Kinds.begin(), Kinds.end(), 0,
                           [](int sum, const KindTally& kind) { return sum + kind.Revealed; });
}

PracticeTally CountResults(PracticePart part, std::span<const PracticeCellResult> results) {
    PracticeTally tally;
    for (const PracticeCellResult& result : results) {
        const std::optional<DerivedKind> kind = DerivedKindOf(result.Grid, result.Cell);
        // Results for cells that are not derived, or that the part does not cover, are left out of
        // every count. The rest are counted per entry, so a cell listed twice counts twice.
        if (!kind || !PartCovers(part, *kind))
            continue;
        KindTally& counts = tally.Kinds[static_cast<std::size_t>(*kind)];
        ++counts.Cells;
        // Anything but Hidden counts as revealed, so right and wrong predictions are both included
        // in Revealed.
        counts.Revealed += result.Outcome != CellOutcome::Hidden ? 1 : 0;
        counts.Right += result.Outcome == CellOutcome::PredictedRight ? 1 : 0;
        counts.Wrong += result.Outcome == CellOutcome::PredictedWrong ? 1 : 0;
    }
    return tally;
}

std::string RevealedText(const PracticeTally& tally) {
    return std::to_string(tally.Revealed()) + " von " + std::to_string(tally.Cells()) +
           " aufgedeckt";
}

std::string PlaceText(CellGrid grid, int cell) {
    const std::optional<DerivedKind> kind = DerivedKindOf(grid, cell);
    if (!kind)
        return {};
    return std::string(Describe(*kind).Name) + ": Bit " + std::to_string(DerivedPlace(grid, cell)) +
           " von " + std::to_string(DerivedCount(*kind));
}

std::string SummaryText(const PracticeTally& tally) {
    std::string text;
    for (const DerivedKind kind : AllDerivedKinds) {
        const KindTally& counts = tally.Of(kind);
        // A kind without counted cells is left out instead of showing as 0 of 0.
        if (counts.Cells == 0)
            continue;
        if (!text.empty())
            text += ", ";
        text += std::string(Describe(kind).ShortName) + " " + std::to_string(counts.Right) +
                " von " + std::to_string(counts.Cells);
    }
    // The closing word is added only to a non-empty list, so an empty tally gives an empty text.
    return text.empty() ? text : text + " richtig";
}

std::optional<DerivedKind> MostMissed(const PracticeTally& tally) {
    // By the share of the kind's cells: PC-1's 56 cells would otherwise win on their number.
    std::optional<DerivedKind> most;
    for (const DerivedKind kind : AllDerivedKinds) {
        const KindTally& counts = tally.Of(kind);
        if (counts.Wrong == 0)
            continue;
        // Compares Wrong / Cells by cross-multiplying, without division or rounding. With 3 of 8
        // wrong against 10 of 56, 3 * 56 = 168 exceeds 10 * 8 = 80, so the smaller kind wins. On
        // equal shares the strict comparison keeps the kind that comes first in AllDerivedKinds.
        if (!most || counts.Wrong * tally.Of(*most).Cells > tally.Of(*most).Wrong * counts.Cells)
            most = kind;
    }
    return most;
}

std::string MostMissedText(const PracticeTally& tally) {
    const std::optional<DerivedKind> kind = MostMissed(tally);
    // No kind means that no prediction was wrong, and then there is nothing to report.
    if (!kind)
        return {};
    return "Die meisten Fehler: " + std::string(Describe(*kind).ShortName) + " (" +
           std::to_string(tally.Of(*kind).Wrong) + " von " + std::to_string(tally.Of(*kind).Cells) +
           " falsch)";
}

} // namespace bitlupe
