// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/form_controls.h"
#include "ui/widgets/memo_mark.h"

#include <QObject>

#include <array>

namespace bitlupe {

// Links the memos of the text side to the block that the grids show: the block's eight
// characters are marked in InputMemo, their codes in ASCIIInputMemo and their bit patterns in
// BinaryInputMemo. The marks belong to the texts of one conversion: InputMemo loses its mark
// once its text is edited, the other two keep theirs until the marks are cleared.
class TBlockMarks : public QObject {
    Q_OBJECT

public:
    TBlockMarks(QObject* parent, const TFormControls& controls);

    // The memos now show the texts of a conversion; the block is marked in them.
    void Converted(int block);
    // Another block of the same conversion.
    void Show(int block);
    void Clear();

private:
    const TFormControls& Controls;
    std::array<TMemoMark*, 3> Marks{};
    // Whether a memo still shows the text of the last conversion.
    std::array<bool, 3> Linked{};
};

} // namespace bitlupe
