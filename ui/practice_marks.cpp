// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/practice_marks.h"

#include "ui/widgets/contrast.h"

#include <QWidget>

namespace bitlupe {
namespace {

using layout::ColourId;

// Each state of a practised cell has a colour of its own, which no grid has, so that a class
// tells them apart across the room: hidden is black on yellow, unlike a cell not yet computed
// ("X" in its grid's colours); a prediction black on aqua. Right and wrong are equally strong
// against their grid's own cells: pale on the dark grids, deep on the light ones.
constexpr TStateMark HiddenMark{ColourId::Black, ColourId::Yellow};
constexpr TStateMark PredictedMark{ColourId::Black, ColourId::Aqua};
constexpr TStateMark RightOnDark{ColourId::Black, ColourId::MoneyGreen};
constexpr TStateMark WrongOnDark{ColourId::Black, ColourId::LightRed};
constexpr TStateMark RightOnLight{ColourId::White, ColourId::DarkGreen};
constexpr TStateMark WrongOnLight{ColourId::White, ColourId::DarkRed};

} // namespace

std::optional<TStateMark> StateMark(const CellPractice& practice, bool onDark) {
    using Stage = CellPractice::Stage;
    if (practice.At == Stage::Hidden)
        return practice.Prediction.isEmpty() ? HiddenMark : PredictedMark;
    if (practice.At != Stage::Revealed || practice.Prediction.isEmpty())
        return std::nullopt;
    const bool right = practice.Prediction == practice.Bit;
    return onDark ? (right ? RightOnDark : WrongOnDark) : (right ? RightOnLight : WrongOnLight);
}

// A grid's cell counts as dark where a black text would be the less legible on it.
bool IsDark(const QWidget* cell) {
    const QPalette::ColorGroup group = cell->isEnabled() ? QPalette::Active : QPalette::Disabled;
    return RelativeLuminance(cell->palette().color(group, cell->backgroundRole())) < 0.18;
}

} // namespace bitlupe
