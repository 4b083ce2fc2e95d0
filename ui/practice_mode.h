// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/bit_cells.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class TEdit;
class TStatusBar;

namespace bitlupe {

class TControlColours;
class TFormZoom;
class TSourceOutline;

// Practice mode: the class works out a derived bit before the window shows it. Every cell
// write of the lesson passes here on its way to the cells; while practice mode is on, a bit
// written into a cell that a rule derives (the first rows of IP and of the left half, the
// parity bits, PC-1) is kept here and the cell shows "?" until it is revealed. The lesson's
// commands never learn of it: they read back the bits that they wrote.
class TPracticeMode : public QObject {
    Q_OBJECT

public:
    // The practice wording goes into the status panel `panel` of `bar`, whose text is given
    // back when practice mode ends. `keyWithParity` shows the key with its parity bits as
    // eight groups of eight; a hidden parity bit is hidden there too. `columns` holds the window's
    // columns side by side: the reading order runs down the left column, then down the right one.
    // A revealed prediction colours its cell through `colours`, until the cell is written again.
    TPracticeMode(QObject* owner, TCellGrids& cells, TStatusBar& bar, int panel,
                  TEdit& keyWithParity, const QWidget& columns, QWidget* outlineParent,
                  const TFormZoom& zoom, TControlColours& colours);

    bool On() const { return IsOn; }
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

    static bool Hideable(CellGrid grid, int number);

private:
    struct Slot {
        TBitCell* Cell = nullptr;
        QString HiddenBit; // empty while the cell shows what the lesson wrote
        QString Prediction;
        QString MarkedBit; // the bit while the cell shows it with the prediction's sign
    };

    Slot* SlotOf(CellGrid grid, int number);
    const Slot* SlotOf(CellGrid grid, int number) const;
    bool IsCurrent(const Slot& slot) const;
    void Reveal(Slot& slot);
    // The cell shows the lesson's bit again without the prediction's sign and colour.
    void ForgetMark(Slot& slot);
    void MakeCurrent(int index);
    void Surround(const QWidget* cell);
    void ForgetCurrent();
    void ShowWording();
    void ShowKeyWithParity();

    TCellGrids& Cells;
    TControlColours& Colours;
    TStatusBar& Bar;
    int Panel;
    TEdit& KeyWithParity;
    QString DesignText;
    std::vector<Slot> Order; // every hideable cell, in reading order
    std::array<std::vector<int>, AllCellGrids.size()> SlotIndex; // -1: not hideable
    QPointer<TSourceOutline> Outline;
    const QWidget* OutlinedCell = nullptr;
    bool IsOn = false;
    int CurrentIndex = -1;
    int Predicted = 0; // revealed bits that had a prediction, since practice mode began
    int Right = 0;
};

} // namespace bitlupe
