// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/block_marks.h"

#include "core/blocks.h"
#include "core/des_state.h"
#include "ui/control_look.h"

#include <QTextDocument>

namespace bitlupe {
namespace {

using layout::ColourId;

// How a memo shows one character of the text: in Width characters of its own, of which the
// last Gap separate it from the next; the mark leaves out the gap after the block.
struct MarkedMemo {
    TMemo* TFormControls::*Memo;
    int Width;
    int Gap;
    bool FollowsEdits; // the mark goes when the user edits the memo's text
    ColourId Text;
    ColourId Background;
};

// A highlighter's yellow in each memo, the text on it in the memo's darker colour.
constexpr std::array MarkedMemos = std::to_array<MarkedMemo>({
    {&TFormControls::InputMemo, 1, 0, true, ColourId::Navy, ColourId::Yellow},
    {&TFormControls::ASCIIInputMemo, CodeLineEntryWidth, 1, false, ColourId::Maroon,
     ColourId::Yellow},
    {&TFormControls::BinaryInputMemo, BitPatternLineEntryWidth, 1, false, ColourId::Fuchsia,
     ColourId::Yellow},
});

} // namespace

TBlockMarks::TBlockMarks(QObject* parent, const TFormControls& controls)
    : QObject(parent), Controls(controls) {
    for (std::size_t i = 0; i < MarkedMemos.size(); ++i) {
        const MarkedMemo& memo = MarkedMemos[i];
        Marks[i] =
            new TMemoMark(Controls.*memo.Memo, {ColourOf(memo.Text), ColourOf(memo.Background)});
        if (memo.FollowsEdits)
            connect((Controls.*memo.Memo)->document(), &QTextDocument::contentsChange, this,
                    [this, i] {
                        if (!Linked[i])
                            return;
                        Linked[i] = false;
                        Marks[i]->Clear();
                    });
    }
}

void TBlockMarks::Converted(int block) {
    Linked.fill(true);
    Show(block);
}

void TBlockMarks::Show(int block) {
    for (std::size_t i = 0; i < MarkedMemos.size(); ++i) {
        if (!Linked[i])
            continue;
        const TCharacterRun characters = BlockCharacters(block);
        const int width = MarkedMemos[i].Width;
        Marks[i]->Mark(static_cast<int>(characters.First - 1) * width,
                       static_cast<int>(characters.Count) * width - MarkedMemos[i].Gap);
    }
}

void TBlockMarks::Clear() {
    Linked.fill(false);
    for (TMemoMark* mark : Marks)
        mark->Clear();
}

} // namespace bitlupe
