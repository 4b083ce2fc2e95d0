// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/des_state.h"
#include "core/key_preparation.h"
#include "core/practice_parts.h"
#include "ui/worksheet_page.h"

#include <QImage>

namespace bitlupe {

// A worksheet for one practice part, to paste into a document and print: the bits the part's
// rules start from, with their position numbers, and an empty box for every bit that the class
// works out. The IP part gives the current block and the first rows of IP and L0; the parity
// part the eight 7-bit groups of the key with a box for each parity bit; the PC-1 part the
// whole 64-bit key and the key blocks C and D; every derived bit gives all of them.
//
// The kind of parity is the one the key's parity bits were made with; before there are any,
// `chosen`, the kind the window offers.
TSheetPage WorksheetPage(const TDesState& state, PracticePart part,
                         ParityKind chosen = ParityKind::Odd);
TDrawnPage DrawWorksheet(const TDesState& state, PracticePart part,
                         ParityKind chosen = ParityKind::Odd);
QImage MakeWorksheet(const TDesState& state, PracticePart part,
                     ParityKind chosen = ParityKind::Odd);

// Puts the worksheet on the clipboard as a picture, which other programs take as PNG with its
// printed size; nothing is written to a file.
void CopyWorksheet(const TDesState& state, PracticePart part, ParityKind chosen = ParityKind::Odd);

} // namespace bitlupe
