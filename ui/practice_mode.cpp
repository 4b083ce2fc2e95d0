// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/practice_mode.h"

#include "ui/control_colours.h"
#include "ui/practice_marks.h"
#include "ui/widgets/edit.h"
#include "ui/source_outline.h"

#include <QLineEdit>

#include <algorithm>
#include <tuple>

namespace bitlupe {
namespace {

using Stage = CellPractice::Stage;

const QString HiddenText = QString(QLatin1Char(HiddenSign));
// A prediction is shown with the question still open; a revealed bit then with a sign, so
// right and wrong differ by more than a colour.
const QString PredictionMark = HiddenText;
const QString RightMark = QStringLiteral("✔");
const QString WrongMark = QStringLiteral("✘");

bool IsBit(const QString& text) {
    return text == QLatin1String("0") || text == QLatin1String("1");
}

// The window's column that holds the widget: its ancestor right below `columns`.
const QWidget* ColumnOf(const QWidget* widget, const QWidget& columns) {
    while (widget->parentWidget() != nullptr && widget->parentWidget() != &columns)
        widget = widget->parentWidget();
    return widget;
}

} // namespace

bool TPracticeMode::Hideable(CellGrid grid, int number) {
    const CellGridDescription& description = Describe(grid);
    if (description.Source)
        return number <= description.FilledByLesson;
    return IsParityCell(grid, number);
}

TPracticeMode::TPracticeMode(QObject* owner, TCellGrids& cells, const QWidget& columns,
                             TSourceOutline& outline, TControlColours& colours)
    : QObject(owner), Cells(cells), Colours(colours), Outline(&outline) {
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
    // A new desktop palette may turn a light grid dark, or the other way round: each mark is
    // chosen again on the grid's own colours under it.
    connect(&colours, &TControlColours::Recoloured, this, [this] {
        if (!IsOn)
            return;
        for (Slot& slot : Order) {
            Colours.Unmark(slot.Cell->Widget());
            slot.OnDark = IsDark(slot.Cell->Widget());
            Dress(slot);
        }
    });
}

TPracticeMode::Slot* TPracticeMode::SlotOf(CellGrid grid, int number) {
    const int index =
        SlotIndex[static_cast<std::size_t>(grid)][static_cast<std::size_t>(number - 1)];
    return index < 0 ? nullptr : &Order[static_cast<std::size_t>(index)];
}

const TPracticeMode::Slot* TPracticeMode::SlotOf(CellGrid grid, int number) const {
    return const_cast<TPracticeMode*>(this)->SlotOf(grid, number);
}

void TPracticeMode::Leave() {
    AllAtOnce = true;
    for (Slot& slot : Order)
        if (slot.Practice.At == Stage::Hidden)
            Reveal(slot);
    AllAtOnce = false;
    // A revealed cell's sign and name told of the prediction and where its bit came from; the
    // plain window does not.
    for (Slot& slot : Order) {
        slot.Practised = false;
        if (slot.Practice.At != Stage::Revealed)
            continue;
        const bool marked = !slot.Practice.Prediction.isEmpty();
        const QString bit = slot.Practice.Bit;
        ForgetMark(slot);
        slot.Practice = {};
        if (marked)
            Cells.Write(slot.Cell->Grid(), slot.Cell->Number(), bit, false);
        else
            NameCell(*slot.Cell, slot.Practice);
    }
    while (!Unlocked.empty())
        Relock(Unlocked.back());
}

// Turned on over a lesson already shown, the derived bits on screen are hidden too: the class
// works out the block it is looking at.
void TPracticeMode::Enter() {
    // Measured on the plain cells, under the desktop's colours of the moment.
    for (Slot& slot : Order)
        slot.OnDark = IsDark(slot.Cell->Widget());
    for (const Slot& slot : Order)
        if (const QString bit = slot.Cell->Bit(); !bit.isEmpty())
            Write(slot.Cell->Grid(), slot.Cell->Number(), bit, false);
}

// The exercise ends as it was and begins afresh as `on` and `part` say, with a new count.
void TPracticeMode::Restart(bool on, PracticePart part) {
    const bool hadCurrent = ForgetCurrent();
    if (IsOn)
        Leave();
    IsOn = on;
    Chosen = part;
    Predictions = 0;
    Right = 0;
    if (IsOn)
        Enter();
    if (hadCurrent) {
        emit CurrentChanged(nullptr);
        emit CurrentCleared();
    }
}

void TPracticeMode::SetOn(bool on) {
    if (on == IsOn)
        return;
    Restart(on, Chosen);
    emit Switched(on);
}

void TPracticeMode::SetPart(PracticePart part) {
    if (part == Chosen)
        return;
    Restart(IsOn, part);
    emit PartChanged(part);
}

void TPracticeMode::ChooseNextPart() {
    if (IsOn)
        SetPart(NextPart(Chosen));
}

std::vector<PracticeCellResult> TPracticeMode::Results() const {
    std::vector<PracticeCellResult> results;
    for (const Slot& slot : Order) {
        if (!slot.Practised || slot.Practice.At == Stage::Plain)
            continue;
        CellOutcome outcome = CellOutcome::Hidden;
        if (slot.Practice.At == Stage::Revealed)
            outcome = slot.Practice.Prediction.isEmpty()          ? CellOutcome::Revealed
                      : slot.Practice.Prediction == slot.Practice.Bit ? CellOutcome::PredictedRight
                                                                      : CellOutcome::PredictedWrong;
        results.push_back({slot.Cell->Grid(), slot.Cell->Number(), outcome});
    }
    return results;
}

void TPracticeMode::Write(CellGrid grid, int number, const QString& text, bool startingText) {
    Slot* slot = SlotOf(grid, number);
    if (slot == nullptr) {
        Cells.Write(grid, number, text, startingText);
        return;
    }
    const bool wasCurrent = IsCurrent(*slot) && ForgetCurrent();
    const bool wasHidden = slot->Practice.At == Stage::Hidden;
    const bool hide = IsOn && PartHides(Chosen, grid, number) && !startingText && IsBit(text);
    ForgetMark(*slot);
    Relock(slot->Cell->Widget());
    slot->Practice = hide ? CellPractice{Stage::Hidden, text, {}} : CellPractice{};
    slot->Practised = hide || (slot->Practised && IsBit(text) && !startingText);
    if (hide)
        Cells.Write(grid, number, HiddenText, false);
    else
        Cells.Write(grid, number, text, startingText);
    Dress(*slot);
    if (hide != wasHidden)
        emit HiddenChanged();
    if (wasCurrent) {
        emit CurrentChanged(nullptr);
        emit CurrentCleared();
    }
}

QString TPracticeMode::LessonText(CellGrid grid, int number) const {
    if (const Slot* slot = SlotOf(grid, number);
        slot != nullptr && slot->Practice.At != Stage::Plain)
        return slot->Practice.Bit;
    return Cells.Cell(grid, number).Text();
}

bool TPracticeMode::Hidden(CellGrid grid, int number) const {
    const Slot* slot = SlotOf(grid, number);
    return slot != nullptr && slot->Practice.At == Stage::Hidden;
}

int TPracticeMode::HiddenCount() const {
    return static_cast<int>(std::count_if(Order.begin(), Order.end(), [](const Slot& slot) {
        return slot.Practice.At == Stage::Hidden;
    }));
}

const TBitCell* TPracticeMode::Current() const {
    return CurrentIndex < 0 ? nullptr : Order[static_cast<std::size_t>(CurrentIndex)].Cell;
}

CellPractice TPracticeMode::PracticeOf(CellGrid grid, int number) const {
    const Slot* slot = SlotOf(grid, number);
    return slot != nullptr ? slot->Practice : CellPractice{};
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
    const auto next = std::find_if(Order.begin(), Order.end(), [](const Slot& slot) {
        return slot.Practice.At == Stage::Hidden;
    });
    if (next != Order.end())
        MakeCurrent(static_cast<int>(next - Order.begin()));
}

void TPracticeMode::Predict(const QString& bit) {
    if (CurrentIndex < 0 || !IsBit(bit))
        return;
    Slot& slot = Order[static_cast<std::size_t>(CurrentIndex)];
    slot.Practice.Prediction = bit;
    Cells.Write(slot.Cell->Grid(), slot.Cell->Number(), bit + PredictionMark, false);
    Dress(slot);
    emit Predicted(*slot.Cell, bit);
}

void TPracticeMode::RevealAll() {
    const bool any = HiddenCount() > 0;
    AllAtOnce = true;
    for (Slot& slot : Order)
        if (slot.Practice.At == Stage::Hidden)
            Reveal(slot);
    AllAtOnce = false;
    if (ForgetCurrent())
        emit CurrentChanged(nullptr);
    if (any)
        emit AllRevealed();
}

void TPracticeMode::MakeCurrent(int index) {
    CurrentIndex = index;
    const TBitCell& current = *Order[static_cast<std::size_t>(index)].Cell;
    QWidget* cell = current.Widget();
    // The cell to work on is outlined and takes the focus, so that a screen reader speaks it
    // and the class's 0 or 1 never lands in a text field as text.
    Outline->Surround(cell, TSourceOutline::Look::Current);
    Unlock(cell);
    cell->setFocus(Qt::OtherFocusReason);
    emit CurrentChanged(&current);
}

void TPracticeMode::Unlock(QWidget* cell) {
    auto* edit = qobject_cast<QLineEdit*>(cell);
    if (edit == nullptr || edit->isEnabled())
        return;
    Unlocked.push_back(edit);
    if (auto* field = qobject_cast<TEdit*>(edit))
        field->SetLookOfDisabled(true);
    edit->setReadOnly(true);
    edit->setEnabled(true);
}

void TPracticeMode::Relock(QWidget* cell) {
    const auto unlocked = std::find(Unlocked.begin(), Unlocked.end(), cell);
    if (unlocked == Unlocked.end())
        return;
    Unlocked.erase(unlocked);
    auto* edit = static_cast<QLineEdit*>(cell);
    // Disabled with the focus, the edit would pass it on along the focus chain, to whatever
    // control follows; the window puts it where the class goes on typing instead.
    if (edit->hasFocus())
        edit->clearFocus();
    edit->setEnabled(false);
    edit->setReadOnly(false);
    if (auto* field = qobject_cast<TEdit*>(edit))
        field->SetLookOfDisabled(false);
    Colours.RecolourControl(edit);
}

bool TPracticeMode::ForgetCurrent() {
    const bool had = CurrentIndex >= 0;
    CurrentIndex = -1;
    Outline->hide();
    return had;
}

void TPracticeMode::Reveal(Slot& slot) {
    CellPractice& practice = slot.Practice;
    practice.At = Stage::Revealed;
    const TBitCell& cell = *slot.Cell;
    Verdict verdict = Verdict::Unpredicted;
    if (practice.Prediction.isEmpty()) {
        Cells.Write(cell.Grid(), cell.Number(), practice.Bit, false);
    } else {
        const bool right = practice.Prediction == practice.Bit;
        verdict = right ? Verdict::Right : Verdict::Wrong;
        ++Predictions;
        Right += right ? 1 : 0;
        Cells.Write(cell.Grid(), cell.Number(), practice.Bit + (right ? RightMark : WrongMark),
                    false);
    }
    Dress(slot);
    const bool wasCurrent = IsCurrent(slot);
    if (wasCurrent) {
        // The outline moves on to the cell that the bit came from, drawn as a source's.
        if (const std::optional<CellRef> source = SourceOf(cell.Grid(), cell.Number()))
            Outline->Surround(Cells.Cell(source->Grid, source->Cell).Widget(),
                              TSourceOutline::Look::Source);
        else
            Outline->hide();
        CurrentIndex = -1;
    }
    emit Revealed(cell, verdict);
    emit HiddenChanged();
    if (wasCurrent)
        emit CurrentChanged(nullptr);
}

void TPracticeMode::ForgetMark(Slot& slot) {
    Colours.Unmark(slot.Cell->Widget());
}

void TPracticeMode::Dress(const Slot& slot) {
    if (const std::optional<TStateMark> mark = StateMark(slot.Practice, slot.OnDark))
        Colours.Mark(slot.Cell->Widget(), mark->Text, mark->Background);
    else
        Colours.Unmark(slot.Cell->Widget());
}

} // namespace bitlupe
