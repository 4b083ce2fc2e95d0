// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/practice_parts.h"
#include "ui/bit_cells.h"
#include "ui/cell_names.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

namespace bitlupe {

class TControlColours;
class TSourceOutline;

// What a hidden cell shows in place of its bit.
inline constexpr char HiddenSign = '?';

// Practice mode: the class works out a derived bit before the window shows it. Every cell
// write of the lesson passes here on its way to the cells; while practice mode is on, a bit
// written into a cell that a rule derives (the first rows of IP and of the left half, the
// parity bits, PC-1) is kept here and the cell shows "?" until it is revealed. The lesson's
// commands never learn of it: they read back the bits that they wrote.
// What happens is told by the signals, each once the change is complete; the cells' names come
// from PracticeOf.
class TPracticeMode : public QObject {
    Q_OBJECT

public:
    enum class Verdict { Unpredicted, Right, Wrong };
    Q_ENUM(Verdict)

    // `columns` holds the window's columns side by side: the reading order runs down the left
    // column, then down the right one. `outline` marks the current cell, then the source of its
    // revealed bit. A revealed prediction colours its cell through `colours`, until the cell is
    // written again.
    TPracticeMode(QObject* owner, TCellGrids& cells, const QWidget& columns,
                  TSourceOutline& outline, TControlColours& colours);

    bool On() const { return IsOn; }
    // What is hidden: every derived bit, or the bits of one rule. Another choice while practice
    // mode is on starts the exercise afresh, the other parts' bits shown as without it.
    PracticePart Part() const { return Chosen; }
    void SetPart(PracticePart part);
    // The next part, while practice mode is on.
    void ChooseNextPart();
    // Leaving practice mode reveals every hidden bit, so the window is again exactly what
    // the lesson's commands wrote.
    void SetOn(bool on);
    void Toggle() { SetOn(!IsOn); }

    void Write(CellGrid grid, int number, const QString& text, bool startingText);
    // What the lesson last wrote into the cell, hidden or not.
    QString LessonText(CellGrid grid, int number) const;

    // Makes the first hidden cell in reading order the current one, or reveals it when it
    // already is.
    void RevealNext();
    void RevealAll();
    // The class's guess for the current cell, "0" or "1": the cell shows it until it is
    // revealed, then the bit with a sign that says whether the guess was right.
    void Predict(const QString& bit);

    bool Hidden(CellGrid grid, int number) const;
    int HiddenCount() const;
    // The current cell, or nullptr.
    const TBitCell* Current() const;
    // Every cell that the exercise has hidden, and what became of it so far.
    std::vector<PracticeCellResult> Results() const;
    // True while Shift+F8 reveals every hidden bit at once.
    bool RevealingAll() const { return AllAtOnce; }
    // Revealed bits that had a prediction since practice mode began, and the right ones.
    int PredictedCount() const { return Predictions; }
    int RightCount() const { return Right; }
    // What practice mode does with the cell, for its name.
    CellPractice PracticeOf(CellGrid grid, int number) const;

    static bool Hideable(CellGrid grid, int number);

signals:
    void Switched(bool on);
    void PartChanged(PracticePart part);
    // The current cell was written by a command, or practice mode ended, before its bit was
    // revealed: the cell is no longer to work on.
    void CurrentCleared();
    // Shift+F8 has revealed every hidden bit.
    void AllRevealed();
    // A cell's bit was hidden, or a hidden one is shown again.
    void HiddenChanged();
    void CurrentChanged(const TBitCell* current);
    void Predicted(const TBitCell& cell, const QString& bit);
    void Revealed(const TBitCell& cell, TPracticeMode::Verdict verdict);

private:
    struct Slot {
        TBitCell* Cell = nullptr;
        CellPractice Practice;
        bool Practised = false; // hidden by this exercise since it began
        bool OnDark = false;    // the grid's own cell is dark: its marks are pale
    };

    Slot* SlotOf(CellGrid grid, int number);
    const Slot* SlotOf(CellGrid grid, int number) const;
    bool IsCurrent(const Slot& slot) const;
    void Reveal(Slot& slot);
    // The cell no longer shows a prediction's sign and colour; the caller writes it next.
    void ForgetMark(Slot& slot);
    // Colours the cell for its state: hidden, predicted, right or wrong, or its own colours.
    void Dress(const Slot& slot);
    void MakeCurrent(int index);
    // True when there was a current cell.
    bool ForgetCurrent();
    // Leaving and entering the exercise, each revealing or hiding the chosen part's bits.
    void Leave();
    void Enter();
    void Restart(bool on, PracticePart part);
    // A key bit cell is a disabled edit, which cannot take the focus: while it is the cell to
    // work on, and until it is written again, it is an enabled read-only edit instead, so that a
    // screen reader speaks it and the 0 and 1 keys still reach the window.
    void Unlock(QWidget* cell);
    void Relock(QWidget* cell);

    TCellGrids& Cells;
    TControlColours& Colours;
    std::vector<Slot> Order; // every hideable cell, in reading order
    std::array<std::vector<int>, AllCellGrids.size()> SlotIndex; // -1: not hideable
    QPointer<TSourceOutline> Outline;
    bool IsOn = false;
    PracticePart Chosen = PracticePart::AllDerived;
    bool AllAtOnce = false;
    std::vector<QWidget*> Unlocked;
    int CurrentIndex = -1;
    int Predictions = 0; // revealed bits that had a prediction, since practice mode began
    int Right = 0;
};

} // namespace bitlupe
