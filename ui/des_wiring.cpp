// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's wiring: once every control is built, each behaviour is made with the controls and
// the behaviours that it works with, and the commands are connected to their controls.
#include "ui/des.h"

#include "ui/accessibility.h"
#include "ui/announcer.h"
#include "ui/block_marks.h"
#include "ui/cell_hints.h"
#include "ui/cell_names.h"
#include "ui/form_builder.h"
#include "ui/form_keyboard.h"
#include "ui/form_zoom.h"
#include "ui/full_screen_pause.h"
#include "ui/key_table.h"
#include "ui/lesson_picture.h"
#include "ui/practice_banner.h"
#include "ui/practice_coach.h"
#include "ui/practice_mode.h"
#include "ui/practice_wording.h"
#include "ui/presentation.h"
#include "ui/source_outline.h"
#include "ui/window_keys.h"
#include "ui/worksheet.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include <array>
#include <variant>

namespace bitlupe {
namespace {

// The controls whose click or choice runs a command, and the command's handler.
struct CommandBinding {
    std::variant<TBitBtn * TFormControls::*, TRadioGroup * TFormControls::*> Control;
    void (TForm1::*Handler)(QObject*);
};

constexpr std::array CommandBindings = std::to_array<CommandBinding>({
    {&TFormControls::BinaryBitBtn, &TForm1::BinaryBitBtnClick},
    {&TFormControls::DeleteBitBtn, &TForm1::DeleteBitBtnClick},
    {&TFormControls::DirectionRadioGroup, &TForm1::DirectionRadioGroupClick},
    {&TFormControls::RetryBitBtn, &TForm1::RetryBitBtnClick},
    {&TFormControls::RandomKeyBitBtn, &TForm1::RandomKeyBitBtnClick},
    {&TFormControls::SevenBitGroupsBitBtn, &TForm1::SevenBitGroupsBitBtnClick},
    {&TFormControls::ParityBitBtn, &TForm1::ParityBitBtnClick},
});

using layout::PanelIndex;
using layout::StatusPanel;

} // namespace

void TForm1::Wire() {
    Announcements = new TAnnouncer(this, *DESStatusBar);
    ConnectCommands();
    FormZoom = new TFormZoom(this, *this, Cells, ClientScroller);
    Keyboard = new TFormKeyboard(this, DeleteBitBtn);
    BlockMarks = new TBlockMarks(this, *this);
    auto* practiceOutline =
        new TSourceOutline(ClientArea, *FormZoom, TSourceOutline::OnZoom::FollowsCell);
    practiceOutline->setObjectName(QStringLiteral("PracticeOutline"));
    PracticeMode = new TPracticeMode(this, Cells, *Panel1, *practiceOutline, *Colours);
    connect(PracticeMode, &TPracticeMode::HiddenChanged, this, &TForm1::ShowKeyWithParity);
    ShowPracticeWording(*PracticeMode, *DESStatusBar, PanelIndex(StatusPanel::Spare));
    new TCellHints(this, Cells, *DesState, ClientArea, *FormZoom,
                   [practice = PracticeMode](CellGrid grid, int cell) {
                       return practice->Hidden(grid, cell);
                   });
    new TFullScreenPause(this);
    // The practice banner stands below the view, outside what scrolls: shown, it moves no
    // control of the lesson.
    Banner = new TPracticeBanner(this, *FormZoom);
    static_cast<QVBoxLayout*>(layout())->addWidget(Banner);
    new TPracticeCoach(this, *PracticeMode, *DesState, *Banner,
                       [announcer = Announcements](const QString& text) {
                           announcer->Announce(text);
                       });
    FollowPractice();
    BuildWindowKeys(
        {*this, *this, *FormZoom,
         *new TPresentation(this, *FormZoom, ClientScroller, ContentSize(*this), Banner,
                            &TPracticeBanner::HeightAt),
         *PracticeMode,
         *new TLessonPicture(this, *ClientArea, *DESStatusBar, PanelIndex(StatusPanel::Spare),
                             *Announcements),
         [this] { CopyWorksheet(*DesState, PracticeMode->Part(), ChosenParityKind()); }});
    // Screen readers offer the block keys with the arrows' actions.
    CharacterBlockUpDown->SetArrowKeys(KeySequences(KeyOf(KeyId::NextBlock)).value(0),
                                       KeySequences(KeyOf(KeyId::PreviousBlock)).value(0));
    DescribeWindow(*this, *CharacterBlockUpDown);
    NameCells(Cells, [practice = PracticeMode](const TBitCell& cell) {
        return practice->PracticeOf(cell.Grid(), cell.Number());
    });
}

void TForm1::FollowPractice() {
    // The cell to work on, and after a reveal the cell its bit came from, come into view when
    // the lesson is larger than the window.
    connect(PracticeMode, &TPracticeMode::CurrentChanged, this, [this](const TBitCell* current) {
        if (current != nullptr)
            ShowInView(current->Widget());
    });
    connect(PracticeMode, &TPracticeMode::Revealed, this, [this](const TBitCell& cell) {
        if (PracticeMode->RevealingAll())
            return;
        if (const std::optional<CellRef> source = SourceOf(cell.Grid(), cell.Number()))
            ShowInView(Cells.Cell(source->Grid, source->Cell).Widget());
    });
    // Leaving, another part and a command that rewrote the current cell each take the cell the
    // class was on away.
    const auto release = [this] { KeepTypingFocus(true); };
    connect(PracticeMode, &TPracticeMode::CurrentCleared, this, release);
    connect(PracticeMode, &TPracticeMode::Switched, this, release);
    connect(PracticeMode, &TPracticeMode::PartChanged, this, release);
}

void TForm1::ShowInView(QWidget* widget) {
    const int margin = layout::Scaled(2 * layout::CellPitch, FormZoom->Percent());
    ClientScroller->ensureWidgetVisible(widget, margin, margin);
}

// A cell that the lesson wrote again (a reset, a new block) is no longer one to work on; the
// focus goes where a typing user expects it, as it does when it was left nowhere.
void TForm1::KeepTypingFocus(bool released) {
    QWidget* focus = focusWidget();
    bool onCell = false;
    for (const CellGrid grid : AllCellGrids)
        for (int n = 1; n <= Describe(grid).Count; ++n)
            if (Cells.Cell(grid, n).Widget() == focus) {
                const TBitCell* current = PracticeMode->Current();
                onCell = (current == nullptr || current->Widget() != focus) &&
                         PracticeMode->PracticeOf(grid, n).At != CellPractice::Stage::Revealed;
            }
    // Without practice mode a window without a focused control is the user's choice, unless
    // practice mode just took the focus away.
    const bool lost = (PracticeMode->On() || released) && (focus == nullptr || !focus->isEnabled());
    if (!onCell && !lost)
        return;
    if (InputMemo->isEnabled())
        InputMemo->setFocus(Qt::OtherFocusReason);
    else
        RetryBitBtn->setFocus(Qt::OtherFocusReason);
}

void TForm1::ConnectCommands() {
    for (const CommandBinding& binding : CommandBindings)
        std::visit(
            [this, handler = binding.Handler](auto member) {
                auto* control = this->*member;
                using Control = std::remove_pointer_t<decltype(control)>;
                const auto run = [this, handler, control] {
                    (this->*handler)(control);
                    KeepTypingFocus();
                };
                if constexpr (std::is_same_v<Control, TBitBtn>)
                    connect(control, &TBitBtn::clicked, this, run);
                else
                    connect(control, &TRadioGroup::Click, this, run);
            },
            binding.Control);
    connect(CharacterBlockUpDown, &TUpDown::Click, this, [this](TUDBtnType button) {
        CharacterBlockUpDownClick(CharacterBlockUpDown, button);
        KeepTypingFocus();
    });
}

} // namespace bitlupe
