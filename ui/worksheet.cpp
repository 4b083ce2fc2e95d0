// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/worksheet.h"

#include "core/block_views.h"
#include "core/blocks.h"
#include "core/characters.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <string_view>

namespace bitlupe {
namespace {

// Turns the cipher state into the description of a worksheet page and passes that on to be drawn.
// WorksheetPage asks which derived bits the practice part covers and picks the grids by that; the
// helpers fill the grids with known bits, blanks or boxes to write in. DrawWorksheet,
// MakeWorksheet and CopyWorksheet each build on the one before. The state is only read, and a step
// not yet done gives empty cells instead of fewer cells, so the layout stays the same.
constexpr int BitsPerGroup = 8;

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Compares the length only; the characters themselves are not looked at.
bool WholeKey(const std::string& key, std::size_t length) {
    return key.size() == length;
}

// The kind that made the key's parity bits: odd when its first group has an odd number of ones.
ParityKind SheetParity(const TDesState& state, ParityKind chosen) {
    if (!WholeKey(state.Key64, Key64Length))
        return chosen;
    // The group is counted with its parity bit: 0001001 has two ones, and a parity bit of 1 makes
    // three, so the key was made odd. The first group speaks for the whole key.
    const auto ones = std::count(state.Key64.begin(), state.Key64.begin() + BitsPerGroup, '1');
    return ones % 2 == 1 ? ParityKind::Odd : ParityKind::Even;
}

// The index counts from 0. Past the end it gives an empty text, which leaves the cell blank.
QString Bit(const std::string& bits, std::size_t index) {
    return index < bits.size() ? QString(QLatin1Char(bits[index])) : QString();
}

TSheetGrid BlockGrid(const TDesState& state) {
    TSheetGrid grid;
    grid.LabelWidth = 250;
    const bool filled = BlockHasBits(state, state.CurrentBlock);
    const TCharacterRun characters = BlockCharacters(state.CurrentBlock);
    grid.Heading = filled ? QStringLiteral("Block %1: Zeichen %2 bis %3")
                                .arg(state.CurrentBlock)
                                .arg(characters.First)
                                .arg(characters.Last())
                          : QStringLiteral("Block: noch nicht umgewandelt");
    // Blocks count from 1 and string positions from 0: in block 2 the start is 64, so cell 1 shows
    // character 64 of the string and cell 64 character 127.
    const std::size_t start = filled ? static_cast<std::size_t>(state.CurrentBlock - 1) * 64 : 0;
    for (int k = 1; k <= 64; ++k)
        grid.Cells.push_back({CellGrid::BlockBitPanels, k, k,
                              filled ? Bit(state.BitString, start + k - 1) : QString()});
    // Each character fills one row of eight bits. With fewer than eight characters in the block,
    // the remaining rows stay without a label.
    for (std::size_t c = 0; filled && c < characters.Count; ++c) {
        // The number printed in the label is also the index into CharCodes; nothing is subtracted.
        const std::size_t i = characters.First + c;
        const std::uint8_t code = state.CharCodes[i];
        grid.RowLabels.push_back(
            QStringLiteral("%1: %2 %3").arg(i).arg(Utf8(CharacterName(code, true))).arg(code));
    }
    return grid;
}

// The key as eight groups of eight. The parity bits get boxes to fill when the class works
// them out, and are shaded where the step leaves them out.
TSheetGrid KeyGrid(const TDesState& state, bool parityToFill) {
    TSheetGrid grid;
    grid.LabelWidth = 150;
    grid.GapBeforeLastColumn = 24;
    // Key56 alone decides this. Key64 may still be incomplete here, as its parity bits come from a
    // step of their own.
    const bool made = WholeKey(state.Key56, Key56Length);
    grid.Heading = made ? (parityToFill ? QStringLiteral("Schlüssel: Paritätsbits an Stelle 8")
                                        : QStringLiteral("64-Bit-Schlüssel, Paritätsbits grau"))
                        : QStringLiteral("Schlüssel: noch nicht erzeugt");
    for (int k = 1; k <= 64; ++k) {
        // Cell 10 is in group 1 at place 1, both counted from 0. Key56 has no parity bits, so a
        // group takes 7 characters there and the cell shows character 7 * 1 + 1 = 8.
        const int group = (k - 1) / BitsPerGroup;
        const int place = (k - 1) % BitsPerGroup;
        TSheetCell cell{CellGrid::KeyBitEdits, k, k, {}};
        if (!IsParityCell(CellGrid::KeyBitEdits, k))
            cell.Text =
                made ? Bit(state.Key56, static_cast<std::size_t>(7 * group + place)) : QString();
        else if (parityToFill)
            cell.WriteIn = true;
        else {
            // Key64 includes the parity bits, so the cell number less 1 is the index. Without a
            // Key64 the cell is blank but still shaded.
            cell.Text = Bit(state.Key64, static_cast<std::size_t>(k - 1));
            cell.Shaded = true;
        }
        grid.Cells.push_back(cell);
    }
    for (int group = 1; made && group <= 8; ++group)
        grid.RowLabels.push_back(QStringLiteral("Gruppe %1").arg(group));
    return grid;
}

// Boxes to fill for cells first to last of a grid, numbered as the window numbers them.
TSheetGrid WriteInGrid(const QString& heading, CellGrid source, int first, int last, int columns) {
    TSheetGrid grid;
    grid.Heading = heading;
    grid.Columns = columns;
    // Cells fill the grid from its top left whatever number they start with; 28 cells in 7 columns
    // make four rows.
    for (int n = first; n <= last; ++n)
        grid.Cells.push_back({source, n, LabelNumber(source, n), {}, true});
    return grid;
}

// Gives one grid for each range in the description of the permutation, side by side, so headings
// and cell numbers follow that description.
TSheetBand KeyBlocks() {
    TSheetBand band;
    const CellGridDescription& pc1 = Describe(CellGrid::KeyPermutationPanels);
    for (int r = 0; r < pc1.RangeCount; ++r) {
        const CellRange& range = pc1.Ranges[r];
        band.push_back(WriteInGrid(QStringLiteral("%1: Zellen %2 bis %3")
                                       .arg(Utf8(range.Name))
                                       .arg(range.FirstCell)
                                       .arg(range.LastCell),
                                   CellGrid::KeyPermutationPanels, range.FirstCell, range.LastCell,
                                   7));
    }
    return band;
}

} // namespace

TSheetPage WorksheetPage(const TDesState& state, PracticePart part, ParityKind chosen) {
    const PracticePartDescription& description = Describe(part);
    // Either of the two rows needs the block as its source, and then boxes for both are given.
    const bool block =
        PartCovers(part, DerivedKind::IpRow) || PartCovers(part, DerivedKind::LeftHalf);
    const bool parity = PartCovers(part, DerivedKind::Parity);
    const bool keyBlocks = PartCovers(part, DerivedKind::PermutedChoice1);

    TSheetPage page;
    page.Title = QStringLiteral("Bitlupe – Arbeitsblatt: %1").arg(Utf8(description.Name));
    page.Lines.push_back(QStringLiteral("Regel: %1").arg(Utf8(description.Rule)));
    if (parity)
        page.Lines.push_back(SheetParity(state, chosen) == ParityKind::Odd
                                 ? QStringLiteral("Hier: ungerade Parität.")
                                 : QStringLiteral("Hier: gerade Parität."));
    page.Lines.push_back(QStringLiteral("Über jeder Zelle steht ihre Position%1; trage in jedes "
                                        "leere Kästchen das Bit ein.")
                             .arg(block ? QStringLiteral(", vor jeder Zeile des Blocks sein "
                                                         "Zeichen mit Nummer und Code")
                                        : QString()));

    // The first band holds what the class starts from; the bands after it hold only boxes to fill.
    TSheetBand first;
    if (block)
        first.push_back(BlockGrid(state));
    // The key appears once even if both steps are covered, and then the parity boxes win over the
    // shading. Beside the block it still fits: 946 + 64 + 870 pixels and the left margin of 24 end
    // at 1904 of 2008. Wider labels or gaps use up that room.
    if (parity || keyBlocks)
        first.push_back(KeyGrid(state, parity));
    page.Bands.push_back(first);
    if (block)
        page.Bands.push_back(
            {WriteInGrid(QStringLiteral("IP, erste Zeile"), CellGrid::IPBitPanels, 1, 8, 8),
             WriteInGrid(QStringLiteral("L0, erste Zeile"), CellGrid::HalvesPanels, 1, 8, 8)});
    if (keyBlocks)
        page.Bands.push_back(KeyBlocks());
    return page;
}

// Besides the picture, the result tells where each cell was drawn.
TDrawnPage DrawWorksheet(const TDesState& state, PracticePart part, ParityKind chosen) {
    return DrawPage(WorksheetPage(state, part, chosen));
}

QImage MakeWorksheet(const TDesState& state, PracticePart part, ParityKind chosen) {
    return DrawWorksheet(state, part, chosen).Image;
}

// Needs a running QGuiApplication, and replaces what the clipboard held.
void CopyWorksheet(const TDesState& state, PracticePart part, ParityKind chosen) {
    QGuiApplication::clipboard()->setImage(MakeWorksheet(state, part, chosen));
}

} // namespace bitlupe
