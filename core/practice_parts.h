// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cell_grids.h"
#include "core/enum_tables.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace bitlupe {

// The bits of the lesson that a rule derives from bits already on screen, by their rule.
enum class DerivedKind { IpRow, LeftHalf, Parity, PermutedChoice1 };

inline constexpr std::array AllDerivedKinds{DerivedKind::IpRow, DerivedKind::LeftHalf,
                                            DerivedKind::Parity, DerivedKind::PermutedChoice1};

struct DerivedKindDescription {
    DerivedKind Kind;
    CellGrid Grid;
    std::string_view Name;      // UTF-8, before the place of a cell: "IP-Zeile: Bit 3 von 8"
    std::string_view ShortName; // in the summary: "IP 7 von 8"
};

inline constexpr std::array DerivedKindDescriptions = std::to_array<DerivedKindDescription>({
    {DerivedKind::IpRow, CellGrid::IPBitPanels, "IP-Zeile", "IP"},
    {DerivedKind::LeftHalf, CellGrid::HalvesPanels, "L0", "L0"},
    {DerivedKind::Parity, CellGrid::KeyBitEdits, "Paritätsbits", "Parität"},
    {DerivedKind::PermutedChoice1, CellGrid::KeyPermutationPanels, "PC-1", "PC-1"},
});

static_assert(FollowsTheEnum(DerivedKindDescriptions, AllDerivedKinds,
                             &DerivedKindDescription::Kind),
              "one description per kind, in the enum's order");

constexpr const DerivedKindDescription& Describe(DerivedKind kind) {
    return DerivedKindDescriptions[static_cast<std::size_t>(kind)];
}

// The rule that derives the cell's bit: the first rows of IP and of the left half, the parity
// bits, PC-1. None for a cell the lesson copies from the text or the key, or leaves alone.
std::optional<DerivedKind> DerivedKindOf(CellGrid grid, int cell);

// The cell's place among the cells of its kind, counted from 1 in the grid's order (parity cell
// 16 is the second parity bit), and how many cells the kind has.
int DerivedPlace(CellGrid grid, int cell);
int DerivedCount(DerivedKind kind);

// What practice mode hides: every derived bit, or the bits of one rule, so that a lesson can
// practise one step at a time.
enum class PracticePart { AllDerived, IpRowAndL0, ParityBits, PermutedChoice1 };

inline constexpr std::array AllPracticeParts{PracticePart::AllDerived, PracticePart::IpRowAndL0,
                                             PracticePart::ParityBits,
                                             PracticePart::PermutedChoice1};

struct PracticePartDescription {
    PracticePart Part;
    std::string_view Name;                          // UTF-8, as the class reads it
    std::array<bool, AllDerivedKinds.size()> Hides; // by DerivedKind
    std::string_view Rule; // UTF-8: the rule the hidden bits follow, for a worksheet's title
};

// clang-format off
inline constexpr std::array PracticePartDescriptions = std::to_array<PracticePartDescription>({
    {PracticePart::AllDerived, "alle abgeleiteten Bits", {true, true, true, true},
     "Jedes Bit folgt seiner Regel: IP und L0 aus dem Block, das Paritätsbit aus seiner "
     "7-Bit-Gruppe, PC-1 aus dem Schlüssel."},
    {PracticePart::IpRowAndL0, "IP-Zeile und L0", {true, true, false, false},
     "IP-Zelle n bekommt das Bit des Blocks an der Position über der Zelle; "
     "L0 ist die linke Hälfte von IP."},
    {PracticePart::ParityBits, "Paritätsbits", {false, false, true, false},
     "Das Paritätsbit macht die Zahl der Einsen seiner Gruppe (alle 8 Bits) ungerade "
     "bei ungerader, gerade bei gerader Parität."},
    {PracticePart::PermutedChoice1, "PC-1", {false, false, false, true},
     "PC-1-Zelle n bekommt das Schlüsselbit an der Position über der Zelle; "
     "die Paritätsbits 8, 16, … 64 fallen weg."},
});
// clang-format on

constexpr const PracticePartDescription& Describe(PracticePart part) {
    return PracticePartDescriptions[static_cast<std::size_t>(part)];
}

static_assert(FollowsTheEnum(PracticePartDescriptions, AllPracticeParts,
                             &PracticePartDescription::Part),
              "one description per part, in the enum's order");

// The part after this one, the last followed by the first: one key runs through them all.
PracticePart NextPart(PracticePart part);

bool PartCovers(PracticePart part, DerivedKind kind);

// Whether practice mode, practising `part`, hides the cell's bit.
bool PartHides(PracticePart part, CellGrid grid, int cell);

// What became of a hidden cell so far.
enum class CellOutcome { Hidden, Revealed, PredictedRight, PredictedWrong };

struct PracticeCellResult {
    CellGrid Grid;
    int Cell;
    CellOutcome Outcome;
};

struct KindTally {
    int Cells = 0; // the hidden cells of the kind, revealed or not
    int Revealed = 0;
    int Right = 0;
    int Wrong = 0;
};

struct PracticeTally {
    std::array<KindTally, AllDerivedKinds.size()> Kinds{};

    const KindTally& Of(DerivedKind kind) const { return Kinds[static_cast<std::size_t>(kind)]; }
    int Cells() const;
    int Revealed() const;
};

// Counts the results of the cells that the part hides; the others are left out.
PracticeTally CountResults(PracticePart part, std::span<const PracticeCellResult> results);

// "19 von 80 aufgedeckt"
std::string RevealedText(const PracticeTally& tally);

// Where the cell stands in its kind: "IP-Zeile: Bit 3 von 8"; empty for a cell no rule derives.
std::string PlaceText(CellGrid grid, int cell);

// "IP 7 von 8, L0 8 von 8, Parität 5 von 8, PC-1 40 von 56 richtig": for each kind with hidden
// cells, the right predictions of its cells.
std::string SummaryText(const PracticeTally& tally);

// The kind with the most wrong predictions, the first of them on a tie; none without a wrong one.
std::optional<DerivedKind> MostMissed(const PracticeTally& tally);

// "Die meisten Fehler: PC-1 (3 falsch)", or empty without a wrong prediction.
std::string MostMissedText(const PracticeTally& tally);

} // namespace bitlupe
