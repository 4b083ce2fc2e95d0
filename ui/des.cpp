// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/des.h"

#include "core/block_views.h"
#include "ui/accessibility.h"
#include "ui/announcer.h"
#include "ui/block_marks.h"
#include "ui/cell_hints.h"
#include "ui/cell_names.h"
#include "ui/control_colours.h"
#include "ui/control_look.h"
#include "ui/form_builder.h"
#include "ui/form_keyboard.h"
#include "ui/form_zoom.h"
#include "ui/full_screen_pause.h"
#include "ui/key_table.h"
#include "ui/lesson_picture.h"
#include "ui/message_box.h"
#include "ui/practice_banner.h"
#include "ui/practice_mode.h"
#include "ui/practice_wording.h"
#include "ui/presentation.h"
#include "ui/source_outline.h"
#include "ui/widgets/utf8.h"
#include "ui/widgets/windows1252.h"
#include "ui/window_keys.h"
#include "ui/window_placement.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <array>
#include <variant>

// Resources of a static library are registered by hand, outside any namespace.
static void InitBitlupeResources() {
    Q_INIT_RESOURCE(bitlupe);
}

namespace bitlupe {

namespace {

// The layout table's Panel1 is 1321 by 825, so this size leaves 22 pixels in width and 43 in
// height for what surrounds it.
constexpr QSize DesignedOuterSize{1343, 868};
constexpr QPoint DesignedPosition{189, 157};

// The handlers compare button texts with these strings to find out which state a button is in.
// Setting and comparing the same constant keeps the two from drifting apart.
const QString EncryptKeyCaption = FromUtf8(layout::EncryptKeyCaption);
const QString DecryptKeyCaption = FromUtf8(layout::DecryptKeyCaption);
const QString ShowGroupsCaption = FromUtf8(layout::ShowGroupsCaption);
const QString ShowPlainCaption = FromUtf8(layout::ShowPlainCaption);
const QString EncryptionStatus = FromUtf8(layout::EncryptionStatus);
const QString DecryptionStatus = FromUtf8(layout::DecryptionStatus);
const QString KeyChosenStatus = FromUtf8(layout::KeyChosenStatus);
const QString NoKeyChosenStatus = FromUtf8(layout::NoKeyChosenStatus);
const QString WarningCaption = QStringLiteral("Achtung");

QString Number(long long value) {
    return QString::number(value);
}

using layout::PanelIndex;
using layout::StatusPanel;

} // namespace

// A state passed in is borrowed and must outlive the window. DesState reads OwnState.get(), which
// works because OwnState is declared first and so is initialised first; the order of the members
// in the class decides this, not the order of this list.
TForm1::TForm1(TDesState* state, std::unique_ptr<RandomGenerator> random)
    : OwnState(state ? nullptr : std::make_unique<TDesState>()),
      DesState(state ? state : OwnState.get()),
      Random(random ? std::move(random) : std::make_unique<ClockRandomGenerator>()) {
    // The window icon is read from these resources in BuildFixedControls, so they are registered
    // first.
    InitBitlupeResources();
    // Every control is built before anything is wired to it: the fixed layout, then FormCreate,
    // which generates the grids into it, then the tab order, which runs through both. Each
    // behaviour is handed the controls and the behaviours that it works with, and looks up
    // nothing, so the wiring has no order beyond what its arguments ask for.
    BuildFixedControls();
    FormCreate(this);
    BuildTabOrder(Panel1);
    Wire();
    (new TWindowPlacement(this, QRect(DesignedPosition, DesignedOuterSize)))->Place();
    InputMemo->setFocus();
}

// The members, a state of the window's own among them, are destroyed before QWidget's destructor
// deletes the child widgets. A child must therefore not reach for the lesson's state while it is
// being destroyed.
TForm1::~TForm1() = default;

void TForm1::BuildFixedControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Bitlupe"));
    setWindowIcon(QIcon(QStringLiteral(":/bitlupe/bitlupe.svg")));
    setFont(MakeWindowFont());
    // BuildFixedLayout and BuildGrids both take this object by reference, so it has to exist
    // before either runs.
    Colours = new TControlColours(this);

    // The controls keep their designed places; a smaller window scrolls.
    ClientScroller = new QScrollArea(this);
    ClientScroller->setObjectName(QStringLiteral("ClientScroller"));
    ClientScroller->setFrameShape(QFrame::NoFrame);
    ClientScroller->setFocusPolicy(Qt::NoFocus);
    // With true, the scroll area would stretch or shrink ClientArea to its viewport instead of
    // offering scroll bars.
    ClientScroller->setWidgetResizable(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The practice banner joins the view without a gap, as the presentation's fit counts it.
    layout->setSpacing(0);
    layout->addWidget(ClientScroller);
    // Created without a parent; setWidget below hands its ownership to the scroll area.
    ClientArea = new QWidget;
    ClientArea->setObjectName(QStringLiteral("ClientArea"));

    BuildFixedLayout(*this, ClientArea, *Colours);
    for (TEdit* count : {InputEdit, BinaryEdit, ASCIIEdit, EightBitGroupsEdit, AchtBitGroupEdit})
        count->SetShowWholeText(true);
    // The scroll area leaves the size alone, so it is set by hand, once the controls that
    // ContentSize measures are built.
    ClientArea->resize(ContentSize(*this));
    ClientScroller->setWidget(ClientArea);
}

// Called by the constructor, not by an event. Whichever generator the window holds is told to seed
// itself, one passed in included, and a state passed in has its current block set back to 1.
void TForm1::FormCreate(QObject*) {
    Random->SeedFromClock();
    DesState->CurrentBlock = 1;
    BuildGrids(*this, Cells, *Colours);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    if (Keyboard != nullptr && Keyboard->HandleWindowKey(*event))
        return;
    QWidget::keyPressEvent(event);
}

int TForm1::ZoomPercent() const {
    return FormZoom->Percent();
}

QWidget* TForm1::CellWidget(CellGrid grid, int cell) const {
    return Cells.Cell(grid, cell).Widget();
}

// Every write passes the practice layer, which may show "?" for the bit; the lesson reads
// back the bit that it wrote either way. The layer is there before the lesson writes a cell.
void TForm1::SetCellText(CellGrid grid, int cell, std::string_view text) {
    // The lesson deals in Windows-1252 bytes and the cells in Unicode, so text is converted on the
    // way in here and on the way back in CellText. The flag tells the practice layer whether this
    // is a starting text or a bit of the lesson.
    PracticeMode->Write(grid, cell, FromWindows1252(text), WritingStartingTexts);
}

std::string TForm1::CellText(CellGrid grid, int cell) const {
    return ToWindows1252(PracticeMode->LessonText(grid, cell)).Bytes;
}

std::string TForm1::ShownCellText(CellGrid grid, int cell) const {
    return Cells.Cell(grid, cell).Text().toStdString();
}

void TForm1::ShowStartingCells() {
    // ShowStartingTexts is given the window as its access to the cells, so what it writes arrives
    // in SetCellText while the flag is set.
    WritingStartingTexts = true;
    ShowStartingTexts(*this);
    WritingStartingTexts = false;
}

ParityKind TForm1::ChosenParityKind() const {
    // Item 0 is "ungerade Parität" in the layout table; any other index, even that of an empty
    // selection, counts as even.
    return ParityRadioGroup->ItemIndex() == 0 ? ParityKind::Odd : ParityKind::Even;
}

void TForm1::BinaryBitBtnClick(QObject*) {
    // Text that the record cannot hold is refused before anything changes, so
    // the user keeps the text and can shorten or correct it.
    const TEncodeResult input = InputMemo->EncodedText();
    if (!input.Ok) {
        ShowMessageBox(this, FormZoom, QMessageBox::NoIcon, WarningCaption,
                       QStringLiteral("Das Zeichen „%1“ an Stelle %2 der Eingabeseite hat keinen "
                                      "Windows-1252-Code und kann nicht umgewandelt werden.")
                           .arg(input.FirstBadCharacter)
                           .arg(input.FirstBadIndex));
        // The message names the place; the memo shows the character there.
        InputMemo->SelectCharacter(input.FirstBadIndex);
        return;
    }
    // The size is that of the encoded bytes: one for each character and two for a line break, so
    // "ab", a break and "cd" count as 6. It is checked before ConvertInput is given the state to
    // fill.
    if (!FitsInState(input.Bytes.size())) {
        ShowMessageBox(this, FormZoom, QMessageBox::NoIcon, WarningCaption,
                       QStringLiteral("Die Eingabeseite hat %1 Zeichen, es können aber höchstens "
                                      "%2 Zeichen umgewandelt werden (ein Zeilenumbruch zählt "
                                      "als zwei Zeichen).")
                           .arg(input.Bytes.size())
                           .arg(MaxCharCount));
        return;
    }

    // Both refusals have returned by now. From here the direction and the conversion stay locked
    // until RetryBitBtnClick enables them again.
    CharacterBlockUpDown->setEnabled(true);
    DirectionRadioGroup->setEnabled(false);
    AchtBitGroupEdit->SetText(QStringLiteral("1"));
    DeleteBitBtn->setEnabled(false);
    BinaryBitBtn->setEnabled(false);

    const TConversionResult result = ConvertInput(*DesState, input.Bytes, *Random);
    if (result.InputEmpty) {
        ShowMessageBox(this, FormZoom, QMessageBox::NoIcon, WarningCaption,
                       QStringLiteral("Die Eingabeseite darf nicht leer sein!"));
    } else {
        // Each memo is set once: emptying it first would lay out the old text
        // for nothing.
        const QString added = FromWindows1252(result.AddedChars);
        // Only the filling is appended, so the user's own text stays as typed. A text of 92
        // characters, for example, needs 4 more to make 12 full blocks of eight.
        InputMemo->AppendText(added);
        AddittionalEdit->SetText(added);
        // This bounds the blocks that the user can step to, and CharacterBlockUpDownClick
        // announces it as the total.
        CharacterBlockUpDown->SetMax(static_cast<std::int16_t>(result.BlockCount));
        InputEdit->SetText(Number(DesState->CharCount));
        ASCIIInputMemo->SetText(QString::fromLatin1(result.CodeLine));
        BinaryInputMemo->SetText(QString::fromLatin1(result.BitPatternLine));
        Announcements->Announce(spoken::Conversion(DesState->CharCount, result.BlockCount));
    }

    // Empty input comes through here as well, so the fields then show the counts of that result
    // and not those of an earlier run.
    BinaryEdit->SetText(Number(result.BitCount));
    EightBitGroupsEdit->SetText(QString::fromStdString(result.BlockCountText));
    ASCIIEdit->SetText(Number(result.CodeDigitCount));
    DESStatusBar->SetPanelText(PanelIndex(StatusPanel::CharCount), Number(DesState->CharCount));
    SelectBlock(*DesState, 1, *this);
    if (result.InputEmpty)
        BlockMarks->Clear();
    else
        BlockMarks->Converted(1);
}

void TForm1::CharacterBlockUpDownClick(QObject*, TUDBtnType) {
    // The new block is read from the control's position, so stepping up and stepping down need no
    // separate handling and the button argument goes unused.
    const int block = CharacterBlockUpDown->Position();
    AchtBitGroupEdit->SetText(Number(block));
    SelectBlock(*DesState, block, *this);
    DESStatusBar->SetPanelText(PanelIndex(StatusPanel::Block), Number(block));
    BlockMarks->Show(block);
    Announcements->Announce(spoken::Block(block, CharacterBlockUpDown->Max()));
}

void TForm1::DirectionRadioGroupClick(QObject*) {
    InputEdit->Clear();
    const bool encrypt = DirectionRadioGroup->ItemIndex() == 0;
    if (encrypt) {
        InputMemo->setEnabled(true);
        BinaryInputMemo->Clear();
        CurrentCipherBitBtn->setEnabled(false);
        BinaryBitBtn->setEnabled(true);
        EncryptBitBtn->setEnabled(true);
        DecryptBitBtn->setEnabled(false);
        DESStatusBar->SetPanelText(PanelIndex(StatusPanel::Direction), EncryptionStatus);
        // The caption doubles as the record of the direction: RandomKeyBitBtnClick makes a key
        // only while the button shows this text.
        RandomKeyBitBtn->setText(EncryptKeyCaption);
    } else {
        InputMemo->Clear();
        InputMemo->setEnabled(false);
        BinaryInputMemo->Clear();
        CurrentCipherBitBtn->setEnabled(true);
        BinaryBitBtn->setEnabled(false);
        DecryptBitBtn->setEnabled(true);
        EncryptBitBtn->setEnabled(false);
        DESStatusBar->SetPanelText(PanelIndex(StatusPanel::Direction), DecryptionStatus);
        RandomKeyBitBtn->setText(DecryptKeyCaption);
    }
}

void TForm1::DeleteBitBtnClick(QObject*) {
    BlockMarks->Clear();
    InputMemo->Clear();
    BinaryInputMemo->Clear();
}

void TForm1::RandomKeyBitBtnClick(QObject*) {
    DESStatusBar->SetPanelText(PanelIndex(StatusPanel::KeyChosen), KeyChosenStatus);
    ParityBitBtn->setEnabled(true);
    // KeyEdit is about to show the key in one piece. If the other caption were left standing, the
    // next press would show the whole key again instead of the groups.
    SevenBitGroupsBitBtn->setText(ShowGroupsCaption);
    if (RandomKeyBitBtn->text() == EncryptKeyCaption) {
        GenerateKey(*DesState, *Random);
        KeyEdit->SetText(QString::fromStdString(DesState->Key56));
        Announcements->Announce(spoken::KeyMade);
    }
}

void TForm1::SevenBitGroupsBitBtnClick(QObject*) {
    // The caption says what the next press will do, and so also how the key is shown now. Key56 is
    // only read; grouping changes the display alone.
    if (SevenBitGroupsBitBtn->text() == ShowGroupsCaption) {
        SevenBitGroupsBitBtn->setText(ShowPlainCaption);
        KeyEdit->SetText(QString::fromStdString(SevenBitGroupText(DesState->Key56)));
        Announcements->Announce(spoken::KeyInGroups);
    } else {
        SevenBitGroupsBitBtn->setText(ShowGroupsCaption);
        KeyEdit->SetText(QString::fromStdString(DesState->Key56));
        Announcements->Announce(spoken::KeyWhole);
    }
}

void TForm1::ParityBitBtnClick(QObject*) {
    KeyPermutationBitBtn->setEnabled(true);
    ParityBitBtn->setEnabled(false);
    RandomKeyBitBtn->setEnabled(false);
    // The kind is read at the moment of the click. For the group 1010100 with its three ones, odd
    // parity adds a 0 and even parity a 1.
    AddParityBits(*DesState, ChosenParityKind());
    // The cells have to be written first, because ShowKeyWithParity builds its line from what they
    // hold and not from the state.
    ShowKeyBits(*DesState, *this);
    ShowKeyWithParity();
    ShowKeyPermutation(*DesState, *this);
    Announcements->Announce(spoken::Parity(ChosenParityKind() == ParityKind::Odd));
}

// The key that the key bit cells hold, with its parity bits; a parity bit that practice mode
// hides would give itself away there, and stands as it does in its cell.
void TForm1::ShowKeyWithParity() {
    const QString line = QString::fromStdString(ParityLine(
        KeyInCells(*this),
        [this](int cell) { return PracticeMode->Hidden(CellGrid::KeyBitEdits, cell); },
        HiddenSign));
    // An unchanged line is not written again, which leaves the field as it is.
    if (line != ParityEdit->text())
        ParityEdit->SetText(line);
}

void TForm1::RetryBitBtnClick(QObject*) {
    DESStatusBar->SetPanelText(PanelIndex(StatusPanel::KeyChosen), NoKeyChosenStatus);
    DirectionRadioGroup->setEnabled(true);
    CharacterBlockUpDown->setEnabled(false);
    CharacterBlockUpDown->SetPosition(1);
    AchtBitGroupEdit->SetText(QStringLiteral("1"));
    InputMemo->Clear();
    InputEdit->Clear();
    BinaryEdit->Clear();
    ASCIIInputMemo->Clear();
    AddittionalEdit->Clear();
    ASCIIEdit->Clear();
    // Item 1 is Decrypt; this matches what DirectionRadioGroupClick sets for each direction.
    CurrentCipherBitBtn->setEnabled(DirectionRadioGroup->ItemIndex() == 1);
    KeyPermutationBitBtn->setEnabled(false);
    BinaryBitBtn->setEnabled(true);
    EightBitGroupsEdit->Clear();
    BinaryInputMemo->Clear();
    ShowStartingCells();
    ParityEdit->Clear();
    KeyEdit->Clear();
    RandomKeyBitBtn->setEnabled(true);
    DESStatusBar->SetPanelText(PanelIndex(StatusPanel::Block), QString());
    BlockMarks->Clear();
    Announcements->Announce(spoken::Reset);
}

} // namespace bitlupe
