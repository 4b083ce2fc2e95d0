// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/one_based_array.h"
#include "ui/widgets/bit_btn.h"
#include "ui/widgets/edit.h"
#include "ui/widgets/memo.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/static_text.h"
#include "ui/widgets/status_bar.h"
#include "ui/widgets/up_down.h"

namespace bitlupe {

// The references to the window's controls, fixed and generated. The window owns the controls;
// the layout tables, the builder, the keys and the zoom reach them through these members
// without knowing the window.
struct TFormControls {
    // This pointer and the fixed controls after it stay null until BuildFixedLayout fills them,
    // and the zoom dereferences them, so the layout must be built first. ContentSize takes the
    // scrolled content's size from this panel's bottom right corner plus 1, since QRect's corner
    // is inclusive: a panel 800 wide at 0 ends at 799.
    TPanel* Panel1 = nullptr;
    TStaticText* StaticText1 = nullptr;
    TStaticText* StaticText2 = nullptr;
    TStaticText* StaticText3 = nullptr;
    TStaticText* StaticText4 = nullptr;
    TStaticText* StaticText5 = nullptr;
    TGroupBox* InputBox = nullptr;
    // TFormZoom::Memos lists this memo, ASCIIInputMemo and BinaryInputMemo by name; a further memo
    // must be added there to keep its top line over a zoom step.
    TMemo* InputMemo = nullptr;
    // Tab order and key search follow the order of child widgets in their containers, not the
    // order of these members.
    TBitBtn* BinaryBitBtn = nullptr;
    TBitBtn* DeleteBitBtn = nullptr;
    TMemo* BinaryInputMemo = nullptr;
    TBitBtn* CloseBitBtn = nullptr;
    TMemo* ASCIIInputMemo = nullptr;
    TStaticText* StaticText6 = nullptr;
    TEdit* InputEdit = nullptr;
    // The table's caption carries title and items, parted by '|': "A|B|C" gives title A and items
    // B and C, with B selected at first.
    TRadioGroup* DirectionRadioGroup = nullptr;
    TStaticText* StaticText7 = nullptr;
    TEdit* ASCIIEdit = nullptr;
    TBitBtn* EncryptBitBtn = nullptr;
    TStaticText* StaticText8 = nullptr;
    TEdit* BinaryEdit = nullptr;
    TGroupBox* KeyBox = nullptr;
    TBitBtn* DecryptBitBtn = nullptr;
    TBitBtn* RandomKeyBitBtn = nullptr;
    TStatusBar* DESStatusBar = nullptr;
    TEdit* KeyEdit = nullptr;
    TBitBtn* SevenBitGroupsBitBtn = nullptr;
    TEdit* ParityEdit = nullptr;
    TBitBtn* ParityBitBtn = nullptr;
    TBitBtn* RetryBitBtn = nullptr;
    TGroupBox* OutputBox = nullptr;
    TStaticText* StaticText9 = nullptr;
    TStaticText* StaticText10 = nullptr;
    TGroupBox* OriginalBitBox = nullptr;
    TStaticText* StaticText11 = nullptr;
    TEdit* AchtBitGroupEdit = nullptr;
    TEdit* AddittionalEdit = nullptr;
    TStaticText* StaticText12 = nullptr;
    // Built with the range 1 to 100 and position 1, not with a caption.
    TUpDown* CharacterBlockUpDown = nullptr;
    TStaticText* StaticText13 = nullptr;
    TGroupBox* IPBitBox = nullptr;
    TRadioGroup* ParityRadioGroup = nullptr;
    TGroupBox* TwoCollumnsGroupBox = nullptr;
    TGroupBox* KeyReductionGroupBox = nullptr;
    TStaticText* StaticText14 = nullptr;
    TStaticText* StaticText15 = nullptr;
    TBitBtn* BitBtn = nullptr;
    TBitBtn* ExpansionspermutatonBitBtn = nullptr;
    TStaticText* StaticText16 = nullptr;
    TStaticText* StaticText17 = nullptr;
    TBitBtn* KeyPermutationBitBtn = nullptr;
    TBitBtn* CurrentCipherBitBtn = nullptr;
    TStaticText* StaticText18 = nullptr;
    TStaticText* StaticText19 = nullptr;
    TStaticText* StaticText20 = nullptr;
    TEdit* EightBitGroupsEdit = nullptr;

    // The generated grids, numbered from 1.
    OneBasedArray<TLabel*, 64> KeyNumberLabels{};
    // BuildGrids fills slots 1 up to the grid's described count, so an array must not be shorter
    // than that count.
    OneBasedArray<TEdit*, 64> KeyBitEdits{};
    OneBasedArray<TPanel*, 64> BlockBitPanels{};
    OneBasedArray<TLabel*, 64> BlockBitLabels{};
    OneBasedArray<TPanel*, 64> IPBitPanels{};
    OneBasedArray<TLabel*, 64> IPBitLabels{};
    OneBasedArray<TPanel*, 64> HalvesPanels{};
    OneBasedArray<TLabel*, 64> HalvesLabels{};
    // 56 slots, as DES leaves the 8 parity bits out of the 64-bit key.
    OneBasedArray<TPanel*, 56> KeyPermutationPanels{};
    OneBasedArray<TLabel*, 56> KeyPermutationLabels{};
};

} // namespace bitlupe
