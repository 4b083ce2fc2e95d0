// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/practice_mode.h"

#include "ui/accessibility.h"
#include "ui/cell_hints.h"
#include "ui/control_colours.h"
#include "ui/form_zoom.h"
#include "ui/widgets/edit.h"
#include "ui/widgets/status_bar.h"

#include <algorithm>
#include <tuple>

namespace bitlupe {
namespace {

const QString HiddenText = QStringLiteral("?");
// A prediction is shown with the question still open; a revealed bit then with a sign, so
// right and wrong differ by more than a colour.
const QString PredictionMark = QStringLiteral("?");
const QString RightMark = QStringLiteral("✔");
const QString WrongMark = QStringLiteral("✘");
// And in a colour of its own, which no grid has, that a class tells apart across the room: black
// on pale green for right, on red for wrong, both legible on every desktop.
constexpr layout::ColourId MarkText = layout::ColourId::Black;
constexpr layout::ColourId RightBackground = layout::ColourId::MoneyGreen;
constexpr layout::ColourId WrongBackground = layout::ColourId::Red;

bool IsBit(const QString& text) {
    return text == QLatin1String("0") || text == QLatin1String("1");
}

// The window's column that holds the widget: its ancestor right below `columns`.
const QWidget* ColumnOf(const QWidget* widget, const QWidget& columns) {
    while (widget->parentWidget() != nullptr && widget->parentWidget() != &columns)
        widget = widget->parentWidget();
    return widget;
}

QString Position(CellGrid grid, int number) {
    return QStringLiteral(", Position %1").arg(LabelNumber(grid, number));
}

} // namespace

bool TPracticeMode::Hideable(CellGrid grid, int number) {
    const CellGridDescription& description = Describe(grid);
    if (description.Source)
        return number <= description.FilledByLesson;
    return IsParityCell(grid, number);
}

TPracticeMode::TPracticeMode(QObject* owner, TCellGrids& cells, TStatusBar& bar, int panel,
                             TEdit& keyWithParity, const QWidget& columns, QWidget* outlineParent,
                             const TFormZoom& zoom, TControlColours& colours)
    : QObject(owner), Cells(cells), Colours(colours), Bar(bar), Panel(panel),
      KeyWithParity(keyWithParity), DesignText(bar.PanelText(panel)),
      Outline(new TSourceOutline(outlineParent, zoom)) {
    Outline->setObjectName(QStringLiteral("PracticeOutline"));
    // The cells move and grow with the zoom; the outline goes with its cell.
    connect(&zoom, &TFormZoom::Zoomed, this, [this] {
        if (Outline->isVisible() && OutlinedCell != nullptr)
            Outline->Surround(OutlinedCell);
    });
    for (const CellGrid grid : AllCellGrids)
        for (int n = 1; n <= Describe(grid).Count; ++n)
            if (Hideable(grid, n))
                Order.emplace_back().Cell = &cells.Cell(grid, n);
    // The controls keep their designed places at every zoom, so the order found now holds.
    // A grid's parts (the halves, the key blocks C and D) stand side by side and are read
    // one after the other, as the columns are.
    const auto place = [&columns](const Slot& slot) {
        const QWidget* cell = slot.Cell->Widget();
        const QWidget* box = cell->parentWidget();
        const QWidget* column = ColumnOf(cell, columns);
        const QPoint boxAt = box->mapTo(column, QPoint(0, 0));
        const CellGridDescription& grid = slot.Cell->Description();
        int part = 0;
        while (part < grid.RangeCount && slot.Cell->Number() > grid.Ranges[part].LastCell)
            ++part;
        return std::tuple(column->x(), boxAt.y(), boxAt.x(), part, cell->y(), cell->x());
    };
    std::stable_sort(Order.begin(), Order.end(),
                     [&place](const Slot& a, const Slot& b) { return place(a) < place(b); });
    for (const CellGrid grid : AllCellGrids)
        SlotIndex[static_cast<std::size_t>(grid)].assign(
            static_cast<std::size_t>(Describe(grid).Count), -1);
    for (std::size_t i = 0; i < Order.size(); ++i) {
        const TBitCell& cell = *Order[i].Cell;
        SlotIndex[static_cast<std::size_t>(cell.Grid())]
                 [static_cast<std::size_t>(cell.Number() - 1)] = static_cast<int>(i);
    }
}

TPracticeMode::Slot* TPracticeMode::SlotOf(CellGrid grid, int number) {
    const int index =
        SlotIndex[static_cast<std::size_t>(grid)][static_cast<std::size_t>(number - 1)];
    return index < 0 ? nullptr : &Order[static_cast<std::size_t>(index)];
}

const TPracticeMode::Slot* TPracticeMode::SlotOf(CellGrid grid, int number) const {
    return const_cast<TPracticeMode*>(this)->SlotOf(grid, number);
}

void TPracticeMode::SetOn(bool on) {
    if (on == IsOn)
        return;
    if (!on) {
        RevealAll();
        for (Slot& slot : Order)
            if (!slot.MarkedBit.isEmpty()) {
                Cells.Write(slot.Cell->Grid(), slot.Cell->Number(), slot.MarkedBit, false);
                ForgetMark(slot);
            }
    }
    IsOn = on;
    Predicted = 0;
    Right = 0;
    ForgetCurrent();
    // Turned on over a lesson already shown, the derived bits on screen are hidden too: the
    // class works out the block it is looking at.
    if (on)
        for (const Slot& slot : Order)
            if (const QString bit = slot.Cell->Bit(); !bit.isEmpty())
                Write(slot.Cell->Grid(), slot.Cell->Number(), bit, false);
    if (!on)
        // A revealed cell's name told where its bit came from; the plain window does not.
        for (const Slot& slot : Order)
            slot.Cell->Widget()->setAccessibleName(CellAccessibleName(*slot.Cell));
    ShowWording();
}

void TPracticeMode::Write(CellGrid grid, int number, const QString& text, bool startingText) {
    Slot* slot = SlotOf(grid, number);
    if (slot != nullptr && IsCurrent(*slot))
        ForgetCurrent();
    if (slot != nullptr) {
        slot->Prediction.clear();
        ForgetMark(*slot);
    }
    if (slot == nullptr || !IsOn || startingText || !IsBit(text)) {
        if (slot != nullptr)
            slot->HiddenBit.clear();
        Cells.Write(grid, number, text, startingText);
    } else {
        slot->HiddenBit = text;
        Cells.Write(grid, number, HiddenText, false);
        slot->Cell->Widget()->setAccessibleName(CellTitle(grid, number) + Position(grid, number) +
                                                QStringLiteral(", verdeckt"));
    }
    if (IsOn)
        ShowWording();
}

QString TPracticeMode::LessonText(CellGrid grid, int number) const {
    if (const Slot* slot = SlotOf(grid, number); slot != nullptr) {
        if (!slot->HiddenBit.isEmpty())
            return slot->HiddenBit;
        if (!slot->MarkedBit.isEmpty())
            return slot->MarkedBit;
    }
    return Cells.Cell(grid, number).Text();
}

bool TPracticeMode::Hidden(CellGrid grid, int number) const {
    const Slot* slot = SlotOf(grid, number);
    return slot != nullptr && !slot->HiddenBit.isEmpty();
}

int TPracticeMode::HiddenCount() const {
    return static_cast<int>(std::count_if(
        Order.begin(), Order.end(), [](const Slot& slot) { return !slot.HiddenBit.isEmpty(); }));
}

const TBitCell* TPracticeMode::Current() const {
    return CurrentIndex < 0 ? nullptr : Order[static_cast<std::size_t>(CurrentIndex)].Cell;
}

bool TPracticeMode::IsCurrent(const Slot& slot) const {
    return CurrentIndex >= 0 && &slot == &Order[static_cast<std::size_t>(CurrentIndex)];
}

void TPracticeMode::RevealNext() {
    if (!IsOn)
        return;
    if (CurrentIndex >= 0) {
        Reveal(Order[static_cast<std::size_t>(CurrentIndex)]);
        return;
    }
    const auto next = std::find_if(Order.begin(), Order.end(),
                                   [](const Slot& slot) { return !slot.HiddenBit.isEmpty(); });
    if (next != Order.end())
        MakeCurrent(static_cast<int>(next - Order.begin()));
}

void TPracticeMode::Predict(const QString& bit) {
    if (CurrentIndex < 0 || !IsBit(bit))
        return;
    Slot& slot = Order[static_cast<std::size_t>(CurrentIndex)];
    slot.Prediction = bit;
    const CellGrid grid = slot.Cell->Grid();
    const int number = slot.Cell->Number();
    Cells.Write(grid, number, bit + PredictionMark, false);
    QWidget* widget = slot.Cell->Widget();
    widget->setAccessibleName(CellTitle(grid, number) + Position(grid, number) +
                              QStringLiteral(", verdeckt, vorhergesagt ") + bit);
    if (widget->hasFocus()) {
        widget->clearFocus();
        widget->setFocus(Qt::OtherFocusReason);
    }
    ShowWording();
}

void TPracticeMode::RevealAll() {
    for (Slot& slot : Order)
        if (!slot.HiddenBit.isEmpty())
            Reveal(slot);
    ForgetCurrent();
}

void TPracticeMode::MakeCurrent(int index) {
    CurrentIndex = index;
    QWidget* cell = Order[static_cast<std::size_t>(index)].Cell->Widget();
    // The cell to work on is outlined and, where it can, takes the focus so that a screen
    // reader speaks it; the key bit cells are disabled edits, which cannot.
    Surround(cell);
    cell->setFocus(Qt::OtherFocusReason);
    // A text field that kept the focus would take the class's 0 or 1 as text, into the
    // lesson's input; without it they reach the window as predictions.
    if (!cell->isEnabled())
        if (QWidget* typing = cell->window()->focusWidget();
            typing != nullptr && typing->testAttribute(Qt::WA_InputMethodEnabled))
            typing->clearFocus();
    ShowWording();
}

void TPracticeMode::Surround(const QWidget* cell) {
    OutlinedCell = cell;
    Outline->Surround(cell);
}

void TPracticeMode::ForgetCurrent() {
    CurrentIndex = -1;
    Outline->hide();
}

void TPracticeMode::Reveal(Slot& slot) {
    const QString bit = slot.HiddenBit;
    slot.HiddenBit.clear();
    const CellGrid grid = slot.Cell->Grid();
    const int number = slot.Cell->Number();
    const bool wasCurrent = IsCurrent(slot);
    QString told;
    if (slot.Prediction.isEmpty()) {
        Cells.Write(grid, number, bit, false);
        told = CellAccessibleName(*slot.Cell);
    } else {
        const bool right = slot.Prediction == bit;
        ++Predicted;
        Right += right ? 1 : 0;
        slot.MarkedBit = bit;
        Cells.Write(grid, number, bit + (right ? RightMark : WrongMark), false);
        Colours.Mark(slot.Cell->Widget(), MarkText, right ? RightBackground : WrongBackground);
        told = CellTitle(grid, number) + Position(grid, number) + QStringLiteral(", Bit ") + bit +
               (right ? QStringLiteral(", richtig vorhergesagt")
                      : QStringLiteral(", falsch vorhergesagt: ") + slot.Prediction);
        slot.Prediction.clear();
    }
    QWidget* widget = slot.Cell->Widget();
    widget->setAccessibleName(told);
    if (const std::optional<CellRef> source = SourceOf(grid, number)) {
        widget->setAccessibleName(told + QStringLiteral(", aus ") +
                                  CellTitle(source->Grid, source->Cell));
        if (wasCurrent)
            Surround(Cells.Cell(source->Grid, source->Cell).Widget());
    } else if (wasCurrent) {
        Outline->hide();
    }
    if (wasCurrent) {
        CurrentIndex = -1;
        // The name changed while the cell had the focus: a screen reader speaks it again.
        widget->clearFocus();
        widget->setFocus(Qt::OtherFocusReason);
    }
    ShowWording();
}

void TPracticeMode::ForgetMark(Slot& slot) {
    if (slot.MarkedBit.isEmpty())
        return;
    slot.MarkedBit.clear();
    Colours.Unmark(slot.Cell->Widget());
}

void TPracticeMode::ShowWording() {
    ShowKeyWithParity();
    if (!IsOn) {
        Bar.SetPanelText(Panel, DesignText);
        return;
    }
    const int hidden = HiddenCount();
    QString text = QStringLiteral("Übungsmodus");
    if (hidden == 1)
        text += QStringLiteral(": 1 Bit verdeckt");
    else if (hidden > 1)
        text += QStringLiteral(": %1 Bits verdeckt").arg(hidden);
    // Said here as well, for the key bit cells cannot take the focus.
    if (const TBitCell* current = Current())
        text += QStringLiteral(", aktuell ") + CellTitle(current->Grid(), current->Number());
    if (Predicted > 0)
        text += QStringLiteral("; %1 von %2 richtig").arg(Right).arg(Predicted);
    Bar.SetPanelText(Panel, text);
}

// The key with its parity bits would give the hidden parity bits away: each one stands there
// as a "?" while its cell is hidden, and as its bit again once it is revealed.
void TPracticeMode::ShowKeyWithParity() {
    QString line = KeyWithParity.text();
    const QString before = line;
    for (int group = 1; group * 8 <= Describe(CellGrid::KeyBitEdits).Count; ++group) {
        const int number = group * 8;
        const Slot* slot = SlotOf(CellGrid::KeyBitEdits, number);
        const qsizetype at = (group - 1) * 9 + 7; // groups of eight, a space between
        if (slot == nullptr || at >= line.size())
            continue;
        const QString bit =
            slot->HiddenBit.isEmpty() ? LessonText(CellGrid::KeyBitEdits, number) : HiddenText;
        if (bit.size() == 1 && (bit == HiddenText || IsBit(bit)))
            line[at] = bit[0];
    }
    if (line != before)
        KeyWithParity.SetText(line);
}

} // namespace bitlupe
