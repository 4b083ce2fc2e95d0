// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/block_marks.h"

#include "ui/control_look.h"

#include <QTextDocument>

namespace bitlupe {
namespace {

using layout::ColorId;

constexpr int CharactersPerBlock = 8;

// How a memo shows one character of the text: in Width characters of its own, of which the
// last Gap separate it from the next; the mark leaves out the gap after the block.
struct MarkedMemo {
    TMemo* TFormControls::*Memo;
    int Width;
    int Gap;
    bool FollowsEdits; // the mark goes when the user edits the memo's text
    ColorId Text;
    ColorId Background;
};

// A highlighter's yellow in each memo, the text on it in the memo's darker colour.
constexpr std::array MarkedMemos = std::to_array<MarkedMemo>({
    {&TFormControls::InputMemo, 1, 0, true, ColorId::Navy, ColorId::Yellow},
    {&TFormControls::ASCIIInputMemo, 4, 1, false, ColorId::Maroon, ColorId::Yellow},
    {&TFormControls::BinaryInputMemo, 9, 1, false, ColorId::Fuchsia, ColorId::Yellow},
});

static_assert(MarkedMemos.front().Memo == &TFormControls::InputMemo);

} // namespace

TBlockMarks::TBlockMarks(QObject* parent, const TFormControls& controls)
    : QObject(parent), Controls(controls) {
    for (std::size_t i = 0; i < MarkedMemos.size(); ++i) {
        const MarkedMemo& memo = MarkedMemos[i];
        Marks[i] =
            new TMemoMark(Controls.*memo.Memo, {ColorOf(memo.Text), ColorOf(memo.Background)});
        if (memo.FollowsEdits)
            connect((Controls.*memo.Memo)->document(), &QTextDocument::contentsChange, this,
                    &TBlockMarks::InputEdited);
    }
}

void TBlockMarks::Converted(int block) {
    Linked = true;
    InputLinked = true;
    Show(block);
}

void TBlockMarks::Show(int block) {
    if (!Linked)
        return;
    for (std::size_t i = 0; i < MarkedMemos.size(); ++i) {
        const MarkedMemo& memo = MarkedMemos[i];
        if (memo.FollowsEdits && !InputLinked)
            continue;
        const int blockWidth = CharactersPerBlock * memo.Width;
        Marks[i]->Mark((block - 1) * blockWidth, blockWidth - memo.Gap);
    }
}

void TBlockMarks::Clear() {
    Linked = false;
    InputLinked = false;
    for (TMemoMark* mark : Marks)
        mark->Clear();
}

void TBlockMarks::InputEdited() {
    if (!InputLinked)
        return;
    InputLinked = false;
    Marks.front()->Clear();
}

} // namespace bitlupe
