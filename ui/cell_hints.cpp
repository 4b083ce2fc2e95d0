// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cell_hints.h"

#include "core/blocks.h"
#include "core/characters.h"
#include "ui/cell_names.h"
#include "ui/key_table.h"
#include "ui/widgets/utf8.h"
#include "ui/widgets/windows1252.h"

#include <QHelpEvent>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace bitlupe {
namespace {

// The two commands as the hints quote them, German quotation marks included, so the format strings
// below add none of their own.
const QString ConvertCommand = QStringLiteral("„Umwandeln in Binärmuster“");
const QString ParityCommand = QStringLiteral("„Generierung Parity-Bit“");

// A character that has its own word is named by it, before anything else is asked. Of the rest, a
// printable one is shown in quotation marks and an unprintable one is called a control character,
// as it would leave nothing to see between them.
QString CharacterName(std::uint8_t code) {
    if (const CharacterWord* word = FindCharacterWord(code))
        return FromUtf8(word->Word);
    const QChar character = FromWindows1252(code);
    if (!character.isPrint())
        return QStringLiteral("Steuerzeichen");
    return QStringLiteral("„%1“").arg(character);
}

// Character c of the current block as the text holds it, in two lines: the
// character and its code. Empty when the state holds no such character.
QString BlockCharacter(const TDesState& state, int c) {
    // First counts the text's characters from 1, and so does c within the block: with First = 9,
    // character 3 of the block is character 11 of the text. CharCodes and CharBits are read with
    // that same number.
    const TCharacterRun block = BlockCharacters(state.CurrentBlock);
    const std::size_t i = block.First + static_cast<std::size_t>(c) - 1;
    // Both counts are checked before the arrays are read. As i counts from 1, i equal to a count
    // is still the last character. The empty result lets callers append it without a check of
    // their own.
    if (block.Count == 0 || i > state.InputText.size() || i > state.CharCount)
        return {};
    // The leading line break belongs to the result, so a hint without a character does not end in
    // an empty line.
    return QStringLiteral("\nZeichen %1 des Textes: %2\nCode %3 = %4")
        .arg(i)
        .arg(CharacterName(state.CharCodes[i]))
        .arg(state.CharCodes[i])
        .arg(QString::fromStdString(state.CharBits[i].String()));
}

// Block position p as character and bit, bit 1 being the most significant.
QString BlockPosition(int p) {
    // Positions run from 1, hence the shift before dividing and after: position 58 gives 57 / 8 +
    // 1 = character 8 and 57 % 8 + 1 = bit 2.
    return QStringLiteral("Blockposition %1 = Zeichen %2, Bit %3")
        .arg(p)
        .arg((p - 1) / 8 + 1)
        .arg((p - 1) % 8 + 1);
}

// Position p of the 64-bit key, in eight groups of eight whose last bit is the parity bit.
QString KeyPosition(int p) {
    const int group = (p - 1) / 8 + 1;
    const int bit = (p - 1) % 8 + 1;
    if (bit == 8)
        return QStringLiteral("Paritätsbit der Gruppe %1").arg(group);
    // The 56-bit key has no parity bits, so each earlier group counts for seven: position 58 is
    // group 8, bit 2, and so bit 7 * 7 + 2 = 51.
    return QStringLiteral("Gruppe %1, Bit %2 (Bit %3 des 56-Bit-Schlüssels)")
        .arg(group)
        .arg(bit)
        .arg(7 * (group - 1) + bit);
}

QString BlockHint(const TDesState& state, int k, bool filled) {
    const int c = (k - 1) / 8 + 1;
    const int j = (k - 1) % 8 + 1;
    const QString title = CellTitle(CellGrid::BlockBitPanels, k);
    if (!filled)
        return QStringLiteral("%1\nHierher kommt Bit %2 von Zeichen %3 des gewählten Blocks.\n"
                              "Noch leer: %4 füllt das Gitter.")
            .arg(title)
            .arg(j)
            .arg(c)
            .arg(ConvertCommand);
    return QStringLiteral("%1\nBit %2 von Zeichen %3 des Blocks %4")
               .arg(title)
               .arg(j)
               .arg(c)
               .arg(state.CurrentBlock) +
           BlockCharacter(state, c);
}

// IP and halves cells: both carry bit IP(n) of the block.
QString PermutedHint(const TDesState& state, CellGrid grid, int n, bool filled) {
    // The label holds the block position that the cell's bit is taken from. IP cell 1 is labelled
    // 58, so its hint tells of character 8, bit 2.
    const int p = LabelNumber(grid, n);
    const QString title = CellTitle(grid, n);
    if (!filled) {
        // An empty cell up to FilledByLesson is still waiting for the command; one beyond it stays
        // empty, and the hint must not promise otherwise.
        const QString why =
            n <= Describe(grid).FilledByLesson
                ? QStringLiteral("Noch leer: %1 füllt die erste Zeile.").arg(ConvertCommand)
                : QStringLiteral("Bleibt leer: die Lektion füllt nur die erste Zeile.");
        return QStringLiteral("%1\nHierher kommt nach IP die %2.\n%3")
            .arg(title, BlockPosition(p), why);
    }
    return QStringLiteral("%1\n%2").arg(title, BlockPosition(p)) +
           BlockCharacter(state, (p - 1) / 8 + 1);
}

QString KeyBitHint(const TDesState& state, int n, bool filled) {
    const QString title = CellTitle(CellGrid::KeyBitEdits, n);
    if (!filled)
        return QStringLiteral("%1\nHierher kommt: %2.\nNoch leer: die Zelle zeigt ihre Nummer, "
                              "bis %3 den 64-Bit-Schlüssel einträgt.")
            .arg(title, KeyPosition(n), ParityCommand);
    if (!IsParityCell(CellGrid::KeyBitEdits, n))
        return QStringLiteral("%1\nSchlüsselbit: %2").arg(title, KeyPosition(n));

    const std::string& key = state.Key64;
    // Without a full key there is no group to count, and substr would throw for an offset beyond
    // the key's end. The hint then stops at the position.
    if (key.size() != 64)
        return QStringLiteral("%1\n%2").arg(title, KeyPosition(n));
    // The parity digit made the ones of its group odd or even, so the group
    // itself tells which kind made it.
    const auto group = std::string_view(key).substr(static_cast<std::size_t>(n - 8), 8);
    // The parity digit is counted too: 10110001 has four ones, so its parity is called even.
    const auto ones = std::count(group.begin(), group.end(), '1');
    const QString kind = ones % 2 == 1 ? QStringLiteral("ungerade") : QStringLiteral("gerade");
    return QStringLiteral("%1\n%2, %3 Parität:\ndie Gruppe hat damit %4 Einsen.\n"
                          "PC-1 lässt die Paritätsbits weg.")
        .arg(title, KeyPosition(n), kind)
        .arg(ones);
}

QString KeyPermutationHint(int n, bool filled) {
    // The label is a position in the 64-bit key, so KeyPosition describes it just as it does for a
    // key bit cell.
    const int p = LabelNumber(CellGrid::KeyPermutationPanels, n);
    QString hint = QStringLiteral("%1\nSchlüsselposition %2 = %3")
                       .arg(CellTitle(CellGrid::KeyPermutationPanels, n))
                       .arg(p)
                       .arg(KeyPosition(p));
    if (!filled)
        hint += QStringLiteral("\nNoch leer: %1 füllt die Key-Blöcke C und D.").arg(ParityCommand);
    return hint;
}

// The block grid and the key bit grid have no source grid and take the hints for original bits;
// the others take those for permuted ones. `filled` is a parameter because a hidden cell needs the
// wording of a filled one whatever Written() says.
QString Hint(const TDesState& state, const TBitCell& cell, bool filled) {
    const CellGridDescription& description = cell.Description();
    const int n = cell.Number();
    if (description.Domain == BitDomain::Block)
        return description.Source ? PermutedHint(state, cell.Grid(), n, filled)
                                  : BlockHint(state, n, filled);
    return description.Source ? KeyPermutationHint(n, filled) : KeyBitHint(state, n, filled);
}

// A bit hidden in practice mode: where it comes from, as for a shown bit, but nothing that
// gives it away (a parity cell's hint counts the ones with the parity bit).
QString HiddenHint(const TDesState& state, const TBitCell& cell) {
    // A cell showing "?" does not count as written, so Hint is told that it is filled; otherwise
    // it would call the cell still empty.
    const QString where = IsParityCell(cell.Grid(), cell.Number())
                              ? QStringLiteral("%1\n%2").arg(CellTitle(cell.Grid(), cell.Number()),
                                                             KeyPosition(cell.Number()))
                              : Hint(state, cell, true);
    return where + QStringLiteral("\nVerdeckt im Übungsmodus: %1 wählt die Zelle, %1 noch einmal "
                                  "deckt ihr Bit auf.")
                       .arg(GermanKeys(KeyId::RevealNext));
}

} // namespace

// Written() is false for a starting text, so a key cell that shows its own number gets the hint
// for an empty cell.
QString CellHint(const TDesState& state, const TBitCell& cell) {
    return Hint(state, cell, cell.Written());
}

// The grids must be complete by now and outlive this object, as must the state: references to both
// are kept. `hidden` must be callable, since each tooltip asks it.
TCellHints::TCellHints(QObject* owner, const TCellGrids& cells, const TDesState& state,
                       QWidget* outlineParent, const TFormZoom& zoom,
                       std::function<bool(CellGrid grid, int cell)> hidden)
    : QObject(owner), Grids(cells), State(state), Hidden(std::move(hidden)) {
    Outline = new TSourceOutline(outlineParent, zoom);
    for (const CellGrid grid : AllCellGrids) {
        for (int n = 1; n <= Describe(grid).Count; ++n) {
            const TBitCell& cell = cells.Cell(grid, n);
            // The address points into the grid's vector, so adding a cell to that grid later could
            // move the cells and leave this pointer dangling.
            Cells.insert(cell.Widget(), &cell);
            cell.Widget()->installEventFilter(this);
        }
    }
}

bool TCellHints::eventFilter(QObject* watched, QEvent* event) {
    const auto found = Cells.constFind(watched);
    if (found == Cells.constEnd())
        return QObject::eventFilter(watched, event);
    const TBitCell& cell = **found;
    switch (event->type()) {
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        // The text is put together when the tooltip is due, so it follows the current block, key
        // and practice mode without any update in between.
        QToolTip::showText(help->globalPos(),
                           Hidden(cell.Grid(), cell.Number()) ? HiddenHint(State, cell)
                                                              : CellHint(State, cell),
                           static_cast<QWidget*>(watched));
        // The event ends here, so the control does not handle the tooltip request as well.
        return true;
    }
    case QEvent::Enter:
        // Cells without a source give no value here and get no outline. The QPointer is null once
        // the outline has been deleted.
        if (const auto source = SourceOf(cell.Grid(), cell.Number()); source && Outline)
            Outline->Surround(Grids.Cell(source->Grid, source->Cell).Widget());
        break;
    case QEvent::Leave:
    // A cell can also vanish while the pointer rests on it; the outline must not stay behind then.
    case QEvent::Hide:
        if (Outline)
            Outline->hide();
        break;
    default:
        break;
    }
    // Enter, Leave and Hide are only observed: they go on to the control, which still needs them
    // itself.
    return QObject::eventFilter(watched, event);
}

} // namespace bitlupe
