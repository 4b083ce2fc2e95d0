// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cell_access.h"
#include "core/des_state.h"
#include "core/key_preparation.h"
#include "core/random_generator.h"
#include "ui/bit_cells.h"
#include "ui/form_controls.h"
#include "ui/form_zoom.h"

#include <QWidget>

#include <memory>

class QKeyEvent;
class QScrollArea;

namespace bitlupe {

class TAnnouncer;
class TBlockMarks;
class TControlColours;
class TFormKeyboard;
class TPracticeBanner;
class TPracticeMode;

// The one window of the lesson. Its controls are public, as the lesson's
// handlers and the tests read them by name. The window wires the units that build it from the
// tables, take its keys and zoom it, and holds the lesson's commands.
class TForm1 : public QWidget, public TFormControls, public CellAccess {
    Q_OBJECT

public:
    // Without a state the window keeps one of its own; without a generator it
    // seeds a clock generator in FormCreate.
    explicit TForm1(TDesState* state = nullptr, std::unique_ptr<RandomGenerator> random = nullptr);
    ~TForm1() override;

    void BinaryBitBtnClick(QObject* sender);
    void DeleteBitBtnClick(QObject* sender);
    void DirectionRadioGroupClick(QObject* sender);
    void FormCreate(QObject* sender);
    void RandomKeyBitBtnClick(QObject* sender);
    void SevenBitGroupsBitBtnClick(QObject* sender);
    void ParityBitBtnClick(QObject* sender);
    void RetryBitBtnClick(QObject* sender);
    void CharacterBlockUpDownClick(QObject* sender, TUDBtnType button);

    void SetCellText(CellGrid grid, int cell, std::string_view text) override;
    std::string CellText(CellGrid grid, int cell) const override;
    // The control behind a numbered cell of a cell grid.
    QWidget* CellWidget(CellGrid grid, int cell) const;
    // What the cell shows, in UTF-8: "?" where practice mode hides the bit that CellText reads
    // back, a prediction, or a revealed bit with the sign that marks the prediction.
    std::string ShownCellText(CellGrid grid, int cell) const;
    TPracticeMode& Practice() const { return *PracticeMode; }
    // What the commands tell a screen reader.
    TAnnouncer& Announcer() const { return *Announcements; }

    // The view's zoom in percent: the zoom keys of the key table and Ctrl+wheel step it.
    int ZoomPercent() const;
    TFormZoom& Zoom() const { return *FormZoom; }

    TDesState& State() { return *DesState; }
    const TDesState& State() const { return *DesState; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildFixedControls();
    void Wire();
    void ConnectCommands();
    void FollowPractice();
    void ShowInView(QWidget* widget);
    // `released`: practice mode took the focus from a cell, so no focus is its doing.
    void KeepTypingFocus(bool released = false);
    ParityKind ChosenParityKind() const;
    void ShowKeyWithParity();
    void ShowStartingCells();

    std::unique_ptr<TDesState> OwnState;
    TDesState* DesState = nullptr;
    std::unique_ptr<RandomGenerator> Random;
    QScrollArea* ClientScroller = nullptr;
    QWidget* ClientArea = nullptr;
    TCellGrids Cells;
    bool WritingStartingTexts = false;
    TFormKeyboard* Keyboard = nullptr;
    TFormZoom* FormZoom = nullptr;
    TBlockMarks* BlockMarks = nullptr;
    TControlColours* Colours = nullptr;
    TPracticeMode* PracticeMode = nullptr;
    TAnnouncer* Announcements = nullptr;
    TPracticeBanner* Banner = nullptr;
};

} // namespace bitlupe
