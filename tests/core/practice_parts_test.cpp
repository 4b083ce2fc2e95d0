// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/practice_parts.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace bitlupe {
namespace {

// The cells of each rule, written out: the first row of IP and of the left half, every eighth
// key bit, all of PC-1.
bool InKind(DerivedKind kind, CellGrid grid, int cell) {
    // The tests hold PartHides and DerivedKindOf against this switch, so it must not call them.
    // For the two rows only the upper end is checked, as the loops that call it start at cell 1.
    switch (kind) {
    case DerivedKind::IpRow:
        return grid == CellGrid::IPBitPanels && cell <= 8;
    case DerivedKind::LeftHalf:
        return grid == CellGrid::HalvesPanels && cell <= 8;
    case DerivedKind::Parity:
        return grid == CellGrid::KeyBitEdits && cell % 8 == 0;
    case DerivedKind::PermutedChoice1:
        return grid == CellGrid::KeyPermutationPanels;
    }
    return false;
}

// Kinds are the rules whose cells the part hides, and Next is the part that NextPart must give for
// it.
struct PartCase {
    PracticePart Part;
    const char* Name;
    std::set<DerivedKind> Kinds;
    PracticePart Next;
};

// Next links the parts into a ring, with the last leading back to AllDerived. That part covers all
// the kinds, 8 + 8 + 8 + 56 = 80 cells.
const PartCase Parts[] = {
    {PracticePart::AllDerived,
     "alle abgeleiteten Bits",
     {DerivedKind::IpRow, DerivedKind::LeftHalf, DerivedKind::Parity, DerivedKind::PermutedChoice1},
     PracticePart::IpRowAndL0},
    {PracticePart::IpRowAndL0,
     "IP-Zeile und L0",
     {DerivedKind::IpRow, DerivedKind::LeftHalf},
     PracticePart::ParityBits},
    {PracticePart::ParityBits,
     "Paritätsbits",
     {DerivedKind::Parity},
     PracticePart::PermutedChoice1},
    {PracticePart::PermutedChoice1,
     "PC-1",
     {DerivedKind::PermutedChoice1},
     PracticePart::AllDerived},
};

TEST(PracticePartTest, EachPartHidesExactlyTheCellsOfItsRules) {
    for (const PartCase& c : Parts) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Describe(c.Part).Name, c.Name);
        EXPECT_EQ(NextPart(c.Part), c.Next);
        int hidden = 0;
        // Goes through the cells of all grids, not just those the part should hide, so that a cell
        // hidden by mistake fails too.
        for (const CellGrid grid : AllCellGrids)
            for (int n = 1; n <= Describe(grid).Count; ++n) {
                bool expected = false;
                for (const DerivedKind kind : c.Kinds)
                    expected = expected || InKind(kind, grid, n);
                EXPECT_EQ(PartHides(c.Part, grid, n), expected)
                    << static_cast<int>(grid) << " cell " << n;
                hidden += expected ? 1 : 0;
            }
        // Guards against an empty check: if InKind matched nothing, the comparisons above could
        // pass with false on both sides.
        EXPECT_GT(hidden, 0);
    }
    // Numbers just outside a grid are hidden by no part: cells count from 1, and the PC-1 cells
    // end at 56.
    EXPECT_FALSE(PartHides(PracticePart::AllDerived, CellGrid::IPBitPanels, 0));
    EXPECT_FALSE(PartHides(PracticePart::AllDerived, CellGrid::KeyPermutationPanels, 57));
}

TEST(PracticePartTest, TheDefaultIsEveryDerivedBitAndTheCycleVisitsEachPartOnce) {
    // Value initialisation gives an enumeration the value 0, so AllDerived has to keep that value
    // to remain the default.
    EXPECT_EQ(PracticePart{}, PracticePart::AllDerived);
    std::set<PracticePart> seen;
    PracticePart part = PracticePart::AllDerived;
    // insert reports false for a part seen before. With as many steps as there are parts, a ring
    // that closes too early fails there, and a path that does not lead back to the start fails at
    // the check after the loop.
    for (std::size_t step = 0; step < AllPracticeParts.size(); ++step) {
        EXPECT_TRUE(seen.insert(part).second);
        part = NextPart(part);
    }
    EXPECT_EQ(part, PracticePart::AllDerived);
}

TEST(PracticePartTest, PlacesCountWithinTheirKind) {
    struct Case {
        CellGrid Grid;
        int Cell;
        const char* Text;
    };
    // The place counts within the kind, not within the grid: key bit cell 16 is the second parity
    // bit, as 16 / 8 = 2. Cells of no kind, such as key bit 15 or IP cell 9 in the second row,
    // give an empty text.
    for (const Case& c : {Case{CellGrid::IPBitPanels, 3, "IP-Zeile: Bit 3 von 8"},
                          Case{CellGrid::HalvesPanels, 8, "L0: Bit 8 von 8"},
                          Case{CellGrid::KeyBitEdits, 16, "Paritätsbits: Bit 2 von 8"},
                          Case{CellGrid::KeyBitEdits, 64, "Paritätsbits: Bit 8 von 8"},
                          Case{CellGrid::KeyPermutationPanels, 29, "PC-1: Bit 29 von 56"},
                          Case{CellGrid::KeyBitEdits, 15, ""}, Case{CellGrid::IPBitPanels, 9, ""},
                          Case{CellGrid::BlockBitPanels, 1, ""}})
        EXPECT_EQ(PlaceText(c.Grid, c.Cell), c.Text) << c.Cell;
}

// Results for the cells of a whole lesson: each kind's cells in turn, the first `right` of them
// predicted right, the next `wrong` wrong, the next `plain` revealed without a guess.
struct KindResults {
    DerivedKind Kind;
    int Right;
    int Wrong;
    int Plain;
};

std::vector<PracticeCellResult> Results(std::initializer_list<KindResults> kinds) {
    std::vector<PracticeCellResult> results;
    for (const KindResults& k : kinds) {
        // Starts again for each kind, so that the three numbers count the cells of that kind only.
        int place = 0;
        for (const CellGrid grid : AllCellGrids)
            for (int n = 1; n <= Describe(grid).Count; ++n) {
                if (!InKind(k.Kind, grid, n))
                    continue;
                // Each bound adds to the one before. With 40, 2 and 3 for PC-1, places 0 to 39 are
                // right, 40 and 41 wrong, 42 to 44 revealed without a guess, and 45 to 55 hidden.
                const CellOutcome outcome =
                    place < k.Right                       ? CellOutcome::PredictedRight
                    : place < k.Right + k.Wrong           ? CellOutcome::PredictedWrong
                    : place < k.Right + k.Wrong + k.Plain ? CellOutcome::Revealed
                                                          : CellOutcome::Hidden;
                // Hidden cells get a result as well, because the tally takes its totals from the
                // results.
                results.push_back({grid, n, outcome});
                ++place;
            }
    }
    return results;
}

// The last three fields are the exact texts expected. MostMissed is empty when no prediction was
// wrong.
struct TallyCase {
    const char* Name;
    PracticePart Part;
    std::vector<PracticeCellResult> Results;
    const char* Revealed;
    const char* Summary;
    const char* MostMissed;
};

TEST(PracticeTallyTest, CountsRevealedRightAndWrongPerKind) {
    // In the first case 8 + 8 + 8 + 45 = 69 cells are revealed; the 3 plain ones of PC-1 count
    // there but not as right. With IP and L0 only, both kinds have 3 wrong of 8, and the earlier
    // one, IP, is named. Without any results the total is 0 and the summary empty, so the totals
    // do not come from the part itself.
    const TallyCase cases[] = {
        {"all, mixed", PracticePart::AllDerived,
         Results({{DerivedKind::IpRow, 7, 1, 0},
                  {DerivedKind::LeftHalf, 8, 0, 0},
                  {DerivedKind::Parity, 5, 3, 0},
                  {DerivedKind::PermutedChoice1, 40, 2, 3}}),
         "69 von 80 aufgedeckt", "IP 7 von 8, L0 8 von 8, Parität 5 von 8, PC-1 40 von 56 richtig",
         "Die meisten Fehler: Parität (3 von 8 falsch)"},
        {"the start", PracticePart::AllDerived,
         Results({{DerivedKind::IpRow, 0, 0, 0},
                  {DerivedKind::LeftHalf, 0, 0, 0},
                  {DerivedKind::Parity, 0, 0, 0},
                  {DerivedKind::PermutedChoice1, 0, 0, 0}}),
         "0 von 80 aufgedeckt", "IP 0 von 8, L0 0 von 8, Parität 0 von 8, PC-1 0 von 56 richtig",
         ""},
        // The parts leave the other kinds out, even when results for them are given.
        {"IP and L0 only", PracticePart::IpRowAndL0,
         Results({{DerivedKind::IpRow, 2, 3, 3},
                  {DerivedKind::LeftHalf, 1, 3, 0},
                  {DerivedKind::PermutedChoice1, 0, 9, 0}}),
         "12 von 16 aufgedeckt", "IP 2 von 8, L0 1 von 8 richtig",
         "Die meisten Fehler: IP (3 von 8 falsch)"},
        {"PC-1 only", PracticePart::PermutedChoice1,
         Results({{DerivedKind::IpRow, 0, 8, 0}, {DerivedKind::PermutedChoice1, 10, 1, 0}}),
         "11 von 56 aufgedeckt", "PC-1 10 von 56 richtig", "Die meisten Fehler: PC-1 (1 von 56 falsch)"},
        {"no key yet: the parity bits are not hidden",
         PracticePart::ParityBits,
         {},
         "0 von 0 aufgedeckt",
         "",
         ""},
    };
    for (const TallyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const PracticeTally tally = CountResults(c.Part, c.Results);
        EXPECT_EQ(RevealedText(tally), c.Revealed);
        EXPECT_EQ(SummaryText(tally), c.Summary);
        EXPECT_EQ(MostMissedText(tally), c.MostMissed);
        for (const DerivedKind kind : AllDerivedKinds) {
            if (!PartCovers(c.Part, kind)) {
                EXPECT_EQ(tally.Of(kind).Cells, 0);
            }
        }
    }
}

TEST(PracticeTallyTest, TheMostMissedKindIsTheOneWithTheLargestShareOfWrongPredictions) {
    const PracticeTally tally = CountResults(
        PracticePart::AllDerived,
        Results({{DerivedKind::IpRow, 0, 2, 0}, {DerivedKind::PermutedChoice1, 0, 5, 0}}));
    // The share decides, not the number: 2 wrong of 8 is 25 percent, 5 of 56 only about 9, so IP
    // is named although PC-1 has more misses.
    EXPECT_EQ(MostMissed(tally), DerivedKind::IpRow);
    EXPECT_EQ(MostMissedText(tally), "Die meisten Fehler: IP (2 von 8 falsch)");
}

TEST(PracticeTallyTest, TheFirstKindWinsATieOfMisses) {
    const PracticeTally tally = CountResults(
        PracticePart::AllDerived,
        Results({{DerivedKind::LeftHalf, 0, 2, 0}, {DerivedKind::PermutedChoice1, 0, 2, 0}}));
    EXPECT_EQ(MostMissed(tally), DerivedKind::LeftHalf);
    EXPECT_EQ(tally.Of(DerivedKind::LeftHalf).Wrong, 2);
    // A wrong prediction reveals its cell too, so the two misses count under both Wrong and
    // Revealed.
    EXPECT_EQ(tally.Of(DerivedKind::LeftHalf).Revealed, 2);
    // Cells includes the 54 cells that are still hidden, not just the 2 that were predicted.
    EXPECT_EQ(tally.Of(DerivedKind::PermutedChoice1).Cells, 56);
}

TEST(PracticeTallyTest, EachKindCountsItsCells) {
    for (const DerivedKind kind : AllDerivedKinds) {
        int cells = 0;
        for (const CellGrid grid : AllCellGrids)
            for (int n = 1; n <= Describe(grid).Count; ++n) {
                cells += InKind(kind, grid, n) ? 1 : 0;
                // Asked for each kind and each cell, so a cell of no kind has to differ from all
                // of them, and no cell can pass as belonging to two.
                EXPECT_EQ(DerivedKindOf(grid, n) == kind, InKind(kind, grid, n));
            }
        // The fixed count must agree with the cells found in the grids: 56 for PC-1 and 8 for each
        // other kind.
        EXPECT_EQ(DerivedCount(kind), cells);
    }
}

} // namespace
} // namespace bitlupe
