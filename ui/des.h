// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cell_access.h"
#include "core/des_state.h"
#include "core/key_preparation.h"
#include "core/one_based_array.h"
#include "core/random_generator.h"
#include "ui/bit_cells.h"
#include "ui/widgets/bit_btn.h"
#include "ui/widgets/edit.h"
#include "ui/widgets/memo.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/static_text.h"
#include "ui/widgets/status_bar.h"
#include "ui/widgets/up_down.h"

#include <QWidget>

#include <memory>
#include <vector>

class QKeyEvent;
class QScrollArea;

namespace bitlupe {

class TZoomStyle;

// The one window of the lesson. Its controls are public, as the lesson's
// handlers and the tests read them by name.
class TForm1 : public QWidget, public CellAccess {
    Q_OBJECT

public:
    // Without a state the window keeps one of its own; without a generator it
    // seeds a clock generator in FormCreate.
    explicit TForm1(TDesState* state = nullptr, std::unique_ptr<RandomGenerator> random = nullptr);
    ~TForm1() override;

    TPanel* Panel1 = nullptr;
    TStaticText* StaticText1 = nullptr;
    TStaticText* StaticText2 = nullptr;
    TStaticText* StaticText3 = nullptr;
    TStaticText* StaticText4 = nullptr;
    TStaticText* StaticText5 = nullptr;
    TGroupBox* InputBox = nullptr;
    TMemo* InputMemo = nullptr;
    TBitBtn* BinaryBitBtn = nullptr;
    TBitBtn* DeleteBitBtn = nullptr;
    TMemo* BinaryInputMemo = nullptr;
    TBitBtn* CloseBitBtn = nullptr;
    TMemo* ASCIIInputMemo = nullptr;
    TStaticText* StaticText6 = nullptr;
    TEdit* InputEdit = nullptr;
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

    void BinaryBitBtnClick(QObject* sender);
    void DeleteBitBtnClick(QObject* sender);
    void DirectionRadioGroupClick(QObject* sender);
    void FormCreate(QObject* sender);
    void RandomKeyBitBtnClick(QObject* sender);
    void SevenBitGroupsBitBtnClick(QObject* sender);
    void ParityBitBtnClick(QObject* sender);
    void RetryBitBtnClick(QObject* sender);
    void CharacterBlockUpDownClick(QObject* sender, TUDBtnType button);

    // The generated grids, numbered from 1.
    OneBasedArray<TLabel*, 64> KeyNumberLabels{};
    OneBasedArray<TEdit*, 64> KeyBitEdits{};
    OneBasedArray<TPanel*, 64> BlockBitPanels{};
    OneBasedArray<TLabel*, 64> BlockBitLabels{};
    OneBasedArray<TPanel*, 64> IPBitPanels{};
    OneBasedArray<TLabel*, 64> IPBitLabels{};
    OneBasedArray<TPanel*, 64> HalvesPanels{};
    OneBasedArray<TLabel*, 64> HalvesLabels{};
    OneBasedArray<TPanel*, 56> KeyPermutationPanels{};
    OneBasedArray<TLabel*, 56> KeyPermutationLabels{};

    void SetCellText(CellGrid grid, int cell, std::string_view text) override;
    std::string CellText(CellGrid grid, int cell) const override;
    // The control behind a numbered cell of a cell grid.
    QWidget* CellWidget(CellGrid grid, int cell) const;

    // The view's zoom in percent: Ctrl+Plus, Ctrl+Minus, Ctrl+0 and Ctrl+wheel step it.
    int ZoomPercent() const { return Zoom; }

    TDesState& State() { return *DesState; }
    const TDesState& State() const { return *DesState; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildFixedLayout();
    void BuildGrids();
    void BuildTabOrder();
    bool HandleKey(QWidget* target, const QKeyEvent& key);
    void FocusNextAfter(QWidget* disabled);
    TBitBtn* AcceleratorButton(QChar letter) const;
    TBitBtn* FirstEnabledDefaultButton() const;
    ParityKind ChosenParityKind() const;
    void ShowStartingCells();
    bool HandleZoomKey(const QKeyEvent& key);
    void StepZoom(int direction);
    void SetZoom(int percent);
    void ZoomStyledParts(int percent);

    std::unique_ptr<TDesState> OwnState;
    TDesState* DesState = nullptr;
    std::unique_ptr<RandomGenerator> Random;
    QScrollArea* ClientScroller = nullptr;
    QWidget* ClientArea = nullptr;
    std::vector<TBitBtn*> DepthFirstButtons;
    QMetaObject::Connection FocusWatch;
    TCellGrids Cells;
    bool WritingStartingTexts = false;
    int Zoom = 100;
    // Made at the first zoom step; until then the controls draw with the application's style.
    TZoomStyle* ZoomStyle = nullptr;
    TZoomStyle* ViewBarStyle = nullptr;
    int WheelRemainder = 0;
};

// The program's one main window, set while it is being created.
extern TForm1* Form1;

} // namespace bitlupe
