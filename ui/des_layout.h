// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cell_grids.h"
#include "ui/form_controls.h"
#include "ui/look_ids.h"
#include "ui/zoom_rules.h"

#include <QPoint>

#include <array>
#include <string_view>
#include <variant>

namespace bitlupe::layout {

// The class of a control is the type of the member that holds it.
using ControlMember =
    std::variant<TPanel * TFormControls::*, TStaticText * TFormControls::*,
                 TGroupBox * TFormControls::*, TMemo * TFormControls::*, TBitBtn * TFormControls::*,
                 TEdit * TFormControls::*, TRadioGroup * TFormControls::*,
                 TUpDown * TFormControls::*, TStatusBar * TFormControls::*>;

// One row of the table that the window is built from. A parent is given by its name, and in the
// table its row stands before the rows of its children: Panel1, then InputBox, then KeyBox, then
// KeyEdit. A new container belongs above whatever it holds.
struct ControlSpec {
    std::string_view Name;
    // Says both where the finished control is stored and, through the variant's alternative, which
    // class it has. EveryControlIsNamed tells static texts and buttons from the rest by it.
    ControlMember Member;
    std::string_view Parent; // "Form1" for the window itself
    // Position in pixels within the parent, not within the window. KeyEdit at 8, 192 lies in
    // KeyBox at 8, 456, which lies in InputBox at 8, 32, so its designed place on Panel1 is 24,
    // 680. Moving a box moves all that it holds.
    int Left;
    int Top;
    int Width;
    int Height;
    // For edits and memos this column holds the text they start with, such as the "0" of
    // BinaryEdit.
    std::string_view Caption; // UTF-8; radio group items follow the caption after '|'
    FontId Font;
    // Default stands for no colour of its own: ApplyColours then leaves the palette's text roles,
    // or for Background its filled roles, as they are.
    ColourId TextColour;
    ColourId Background;
    // The state at the start only; the commands switch it later. ParityBitBtn, for one, starts
    // disabled and is enabled once RandomKeyBitBtn has been pressed.
    bool Enabled;
    // Has a meaning for buttons only. The other rows carry bkOK because the column has to be
    // filled.
    TBitBtnKind Kind;
    // German, for screen readers. Empty where Qt's own name serves: a button's or a static
    // text's caption, which follows the caption when a command changes it.
    std::string_view AccessibleName;
    // May be empty for any control; unlike the name, it is not checked at compile time.
    std::string_view AccessibleDescription;
};

using enum FontId;
using enum ColourId;
using enum TBitBtnKind;

// Left edge to left edge of neighbouring cells in a row.
constexpr int CellPitch = 25;

// Each line break is a carriage return and a line feed, which the conversion counts as two
// characters. The lines have 42, 42 and 8 characters with their breaks, 92 in Windows-1252; the
// size of this view is 95, since each of the three umlauts takes two bytes in UTF-8.
constexpr std::string_view InputMemoText = "Verschiebe niemals auf morgen, was sich \r\n"
                                           "auch mühelos auf übermorgen verschieben \r\n"
                                           "lässt.\r\n";

constexpr std::string_view StaticText10Caption =
    "... an jede 7-Bitgruppe wird ein \"ungerades Paritätsbit\" angefügt - dies wird aber "
    "nicht mit für den Schlüssel selbst benutzt";

// Shared by the buttons of the steps that the lesson does not carry out, so that a screen reader
// says the same of each.
constexpr std::string_view LaterStep =
    "Gehört zu einem späteren DES-Schritt und hat hier keine eigene Wirkung.";

// The captions that the key commands put on their buttons and compare with what a button shows:
// the random key button's for each direction, the group button's for each way of showing the key.
constexpr std::string_view EncryptKeyCaption = "zufälligen 56 Bit Key generieren";
// Has to differ from EncryptKeyCaption, as the handler tells the two directions apart by nothing
// but the button's text.
constexpr std::string_view DecryptKeyCaption = "56 Bit Key eintragen";
// Also the caption that SevenBitGroupsBitBtn starts with in FixedLayout. A wording of its own
// there would not match on the first press, and the handler would take the branch that shows the
// whole key.
constexpr std::string_view ShowGroupsCaption = "Sieben-Bit-Gruppen anzeigen?";
constexpr std::string_view ShowPlainCaption = "Blocktext schalten";

// What the status bar says of the direction and of whether a key was chosen.
constexpr std::string_view EncryptionStatus = "Encryption";
constexpr std::string_view DecryptionStatus = "Decryption";
constexpr std::string_view KeyChosenStatus = "JA";
// Also the starting text of its panel in StatusPanels, so the panel reads the same at the start
// and after a reset.
constexpr std::string_view NoKeyChosenStatus = "NEIN";

// clang-format off
constexpr std::array FixedLayout = std::to_array<ControlSpec>({
    {"Panel1", &TFormControls::Panel1, "Form1", 0, 0, 1321, 825, "", WindowFont, Default, BtnFace, true, bkOK, "Arbeitsfläche", ""},
    {"StaticText1", &TFormControls::StaticText1, "Panel1", 712, 8, 56, 17, "Begonnen:", WindowFont, Default, Default, true, bkOK, "", ""},
    {"StaticText2", &TFormControls::StaticText2, "Panel1", 1136, 8, 109, 17, "Aktueller Arbeitsstand:", WindowFont, Default, Default, true, bkOK, "", ""},
    {"StaticText3", &TFormControls::StaticText3, "Panel1", 776, 8, 52, 18, "27.2.2020", Serif8Bold, Green, Default, true, bkOK, "", ""},
    {"StaticText4", &TFormControls::StaticText4, "Panel1", 1256, 8, 52, 18, "27.3.2020", Serif8Bold, Red, Default, true, bkOK, "", ""},
    {"StaticText5", &TFormControls::StaticText5, "Panel1", 8, 8, 214, 26, "Data Encryption Standard", Serif14Bold, Maroon, Default, true, bkOK, "", ""},
    {"InputBox", &TFormControls::InputBox, "Panel1", 8, 32, 825, 769, "Eingabeseite", WindowFont, Default, Default, true, bkOK, "Eingabeseite", "Eingabetext, seine Codes und Bitmuster, die Befehle und die Schlüsselbereitstellung"},
    {"DESStatusBar", &TFormControls::DESStatusBar, "Panel1", 1, 805, 1319, 19, "", StatusBar, BtnText, Default, true, bkOK, "Statusleiste", "Arbeitsrichtung, Anzahl der Eingabezeichen, aktueller Block und ob ein Schlüssel gewählt ist"},
    {"OutputBox", &TFormControls::OutputBox, "Panel1", 840, 32, 473, 769, "Ausgabeseite", WindowFont, Default, Default, true, bkOK, "Ausgabeseite", "Die Bit-Gitter des gewählten Blocks und des Schlüssels"},

    {"InputMemo", &TFormControls::InputMemo, "InputBox", 8, 24, 457, 113, InputMemoText, Courier12, Yellow, Navy, true, bkOK, "Eingabetext", "Der Klartext, der in Binärmuster umgewandelt wird"},
    {"BinaryBitBtn", &TFormControls::BinaryBitBtn, "InputBox", 8, 360, 193, 25, "&Umwandeln in Binärmuster", WindowFont, Default, Default, true, bkHelp, "", "Füllt den Text auf volle Blöcke zu acht Zeichen auf und zeigt Codes, Bitmuster und Block 1"},
    {"DeleteBitBtn", &TFormControls::DeleteBitBtn, "InputBox", 8, 328, 193, 25, "Eingabetext löschen", WindowFont, Default, Default, true, bkCancel, "", "Leert den Eingabetext"},
    {"BinaryInputMemo", &TFormControls::BinaryInputMemo, "InputBox", 8, 184, 745, 97, "", Courier12, Fuchsia, GradientActiveCaption, true, bkOK, "Bitmuster der Eingabezeichen", "Jedes Zeichen als achtstelliges Bitmuster"},
    {"CloseBitBtn", &TFormControls::CloseBitBtn, "InputBox", 8, 424, 193, 25, "", WindowFont, Default, Default, true, bkClose, "", "Beendet das Programm"},
    {"ASCIIInputMemo", &TFormControls::ASCIIInputMemo, "InputBox", 472, 24, 345, 113, "", Courier12, Maroon, MoneyGreen, true, bkOK, "Codes der Eingabezeichen", "Jedes Zeichen als dreistelliger Windows-1252-Code"},
    {"StaticText6", &TFormControls::StaticText6, "InputBox", 16, 144, 136, 17, "Anzahl der Eingabezeichen:", WindowFont, Default, Default, true, bkOK, "", ""},
    {"InputEdit", &TFormControls::InputEdit, "InputBox", 152, 144, 49, 26, "93", Courier12, WindowText, Window, false, bkOK, "Anzahl der Eingabezeichen", ""},
    {"DirectionRadioGroup", &TFormControls::DirectionRadioGroup, "InputBox", 408, 288, 201, 161, "Arbeitsrichtung|Encrypt|Decrypt", WindowFont, Default, Default, true, bkOK, "Arbeitsrichtung", "Verschlüsseln (Encrypt) oder Entschlüsseln (Decrypt)"},
    {"StaticText7", &TFormControls::StaticText7, "InputBox", 8, 296, 115, 17, "Anzahl der Eingabebits:", WindowFont, Default, Default, true, bkOK, "", ""},
    {"ASCIIEdit", &TFormControls::ASCIIEdit, "InputBox", 616, 144, 57, 26, "", Courier12, WindowText, Window, false, bkOK, "Anzahl der ASCII-Code-Stellen", ""},
    {"EncryptBitBtn", &TFormControls::EncryptBitBtn, "InputBox", 208, 392, 193, 25, "Encrypt", WindowFont, Default, Default, false, bkOK, "", LaterStep},
    {"StaticText8", &TFormControls::StaticText8, "InputBox", 464, 144, 150, 17, "Anzahl der ASCII-Code-Stellen:", WindowFont, Default, Default, true, bkOK, "", ""},
    {"BinaryEdit", &TFormControls::BinaryEdit, "InputBox", 128, 296, 65, 26, "0", Courier12, WindowText, Window, false, bkOK, "Anzahl der Eingabebits", ""},
    {"KeyBox", &TFormControls::KeyBox, "InputBox", 8, 456, 809, 305, "Key-Bereitstellung", WindowFont, Default, Default, true, bkOK, "Schlüsselbereitstellung", "Zufälliger 56-Bit-Schlüssel, Sieben-Bit-Gruppen und Paritätsbits"},
    {"DecryptBitBtn", &TFormControls::DecryptBitBtn, "InputBox", 208, 424, 193, 25, "Decryption", WindowFont, Default, Default, false, bkOK, "", LaterStep},
    {"RetryBitBtn", &TFormControls::RetryBitBtn, "InputBox", 8, 392, 193, 25, "", WindowFont, Default, Default, true, bkRetry, "", "Setzt die Anzeigen für einen neuen Durchgang zurück"},
    {"AddittionalEdit", &TFormControls::AddittionalEdit, "InputBox", 368, 144, 89, 26, "", Courier12, WindowText, Window, false, bkOK, "Angefügte Füllzeichen", "Zufällige Zeichen, die den Text auf volle Blöcke zu acht Zeichen ergänzen"},
    {"StaticText12", &TFormControls::StaticText12, "InputBox", 208, 144, 155, 17, "... eventuell angefügte Zeichen:", WindowFont, Default, Default, true, bkOK, "", ""},
    {"ParityRadioGroup", &TFormControls::ParityRadioGroup, "InputBox", 624, 288, 193, 161, "Parity Bit Type|ungerade Parität|gerade Parität", WindowFont, Default, Default, true, bkOK, "Art des Paritätsbits", "Ungerade oder gerade Parität"},
    {"BitBtn", &TFormControls::BitBtn, "InputBox", 208, 360, 193, 25, "&S-Boxen zuschalten", WindowFont, Default, Default, false, bkHelp, "", LaterStep},
    {"ExpansionspermutatonBitBtn", &TFormControls::ExpansionspermutatonBitBtn, "InputBox", 208, 328, 193, 25, "Expansionspermutaton", WindowFont, Default, Default, false, bkYes, "", LaterStep},
    {"CurrentCipherBitBtn", &TFormControls::CurrentCipherBitBtn, "InputBox", 208, 296, 193, 25, "Ciphertext gültig", WindowFont, Default, Default, false, bkOK, "", LaterStep},
    {"StaticText19", &TFormControls::StaticText19, "InputBox", 688, 144, 36, 17, "Anzahl", WindowFont, Default, Default, true, bkOK, "", ""},
    {"StaticText20", &TFormControls::StaticText20, "InputBox", 688, 160, 69, 17, "8 Bit-Gruppen", WindowFont, Default, Default, true, bkOK, "", ""},
    {"EightBitGroupsEdit", &TFormControls::EightBitGroupsEdit, "InputBox", 776, 144, 33, 24, "", Courier10, WindowText, Window, false, bkOK, "Anzahl der 8-Zeichen-Blöcke", ""},

    {"RandomKeyBitBtn", &TFormControls::RandomKeyBitBtn, "KeyBox", 8, 128, 193, 25, EncryptKeyCaption, WindowFont, Default, Default, true, bkYes, "", "Erzeugt einen zufälligen 56-Bit-Schlüssel"},
    {"KeyEdit", &TFormControls::KeyEdit, "KeyBox", 8, 192, 649, 26, "", Courier12, WindowText, Window, true, bkOK, "56-Bit-Schlüssel", "Der Schlüssel ohne Paritätsbits, ganz oder in Sieben-Bit-Gruppen"},
    {"SevenBitGroupsBitBtn", &TFormControls::SevenBitGroupsBitBtn, "KeyBox", 208, 128, 193, 25, ShowGroupsCaption, WindowFont, Default, Default, true, bkIgnore, "", "Zeigt den Schlüssel in Sieben-Bit-Gruppen oder wieder am Stück"},
    {"ParityEdit", &TFormControls::ParityEdit, "KeyBox", 8, 256, 721, 26, "", Courier12, WindowText, Window, true, bkOK, "64-Bit-Schlüssel mit Paritätsbits", "Jede Sieben-Bit-Gruppe mit ihrem Paritätsbit"},
    {"ParityBitBtn", &TFormControls::ParityBitBtn, "KeyBox", 408, 128, 193, 25, "Generierung Parity-Bit", WindowFont, Default, Default, false, bkOK, "", "Hängt an jede Sieben-Bit-Gruppe ein Paritätsbit an und füllt die Key-Blöcke C und D"},
    {"StaticText9", &TFormControls::StaticText9, "KeyBox", 8, 168, 367, 17, "Key aus 8 mal Sieben-Bitgruppen - das macht die 56 Bit des Schlüssels aus!!!", WindowFont, Default, Default, true, bkOK, "", ""},
    {"StaticText10", &TFormControls::StaticText10, "KeyBox", 8, 224, 572, 17, StaticText10Caption, WindowFont, Default, Default, true, bkOK, "", ""},
    {"KeyPermutationBitBtn", &TFormControls::KeyPermutationBitBtn, "KeyBox", 608, 128, 193, 25, "... weiter mit den S-Boxen", WindowFont, Default, Default, false, bkHelp, "", LaterStep},
    {"StaticText18", &TFormControls::StaticText18, "KeyBox", 736, 200, 64, 17, "StaticText18", WindowFont, Default, Default, true, bkOK, "Unbenutzte Beschriftung", ""},

    {"OriginalBitBox", &TFormControls::OriginalBitBox, "OutputBox", 8, 24, 217, 361, "Original-Bit-Box für jeweils acht Zeichen", WindowFont, Default, Default, true, bkOK, "Bits des gewählten Blocks", "Die 64 Bits des gewählten Blocks, Zeile für Zeile je ein Zeichen"},
    {"IPBitBox", &TFormControls::IPBitBox, "OutputBox", 256, 24, 209, 361, "Eingangspermutation Initial Permutation ", WindowFont, Default, Default, true, bkOK, "Eingangspermutation IP", "Der Block nach der Eingangspermutation; über jeder Zelle steht die Blockposition, aus der ihr Bit kommt"},
    {"TwoCollumnsGroupBox", &TFormControls::TwoCollumnsGroupBox, "OutputBox", 8, 392, 457, 185, "zwei  Zweiunddreißig Bit-Gruppen", WindowFont, Default, Default, true, bkOK, "Zwei 32-Bit-Hälften", "Der Block nach IP, geteilt in die linke und die rechte Hälfte"},
    {"KeyReductionGroupBox", &TFormControls::KeyReductionGroupBox, "OutputBox", 8, 584, 457, 177, "Schlüsselpermutation und -reduzierung", WindowFont, Default, Default, true, bkOK, "Schlüsselpermutation PC-1", "Die Key-Blöcke C und D; über jeder Zelle steht die Schlüsselposition, aus der ihr Bit kommt"},

    {"StaticText11", &TFormControls::StaticText11, "OriginalBitBox", 64, 320, 109, 17, "Nummer des aktuellen", WindowFont, Default, Default, true, bkOK, "", ""},
    {"AchtBitGroupEdit", &TFormControls::AchtBitGroupEdit, "OriginalBitBox", 32, 320, 25, 21, "1", WindowFont, WindowText, Window, false, bkOK, "Nummer des aktuellen Blocks", ""},
    {"CharacterBlockUpDown", &TFormControls::CharacterBlockUpDown, "OriginalBitBox", 16, 320, 17, 25, "", WindowFont, Default, Default, false, bkOK, "Blockwahl", "Wählt den 8-Zeichen-Block, den die Bit-Gitter zeigen, auch mit Strg+Bild ab und Strg+Bild auf"},
    {"StaticText13", &TFormControls::StaticText13, "OriginalBitBox", 64, 336, 90, 17, "8-Zeichen-Bitfolge", WindowFont, Default, Default, true, bkOK, "", ""},
    {"StaticText14", &TFormControls::StaticText14, "TwoCollumnsGroupBox", 8, 160, 145, 17, "... linkes 32-Bit Feld nach MIP", Sans8, Red, Default, true, bkOK, "", ""},
    {"StaticText15", &TFormControls::StaticText15, "TwoCollumnsGroupBox", 256, 160, 153, 17, "... rechtes 32-Bit Feld nach MIP", Sans8, Red, Default, true, bkOK, "", ""},
    {"StaticText16", &TFormControls::StaticText16, "KeyReductionGroupBox", 136, 152, 62, 17, "Key-Block C", Sans8, Green, Default, true, bkOK, "", ""},
    {"StaticText17", &TFormControls::StaticText17, "KeyReductionGroupBox", 256, 152, 63, 17, "Key-Block D", Sans8, Green, Default, true, bkOK, "", ""},
});
// clang-format on

// Every control is named: by the table, or by the caption Qt shows as its name.
constexpr bool EveryControlIsNamed() {
    // A row passes with an accessible name, or as a static text or button whose caption can serve
    // as one. An edit with an empty name fails even if its caption column is filled, because that
    // text is its content and says nothing of what the field is for.
    for (const ControlSpec& spec : FixedLayout) {
        const bool captionNames =
            std::holds_alternative<TStaticText * TFormControls::*>(spec.Member) ||
            std::holds_alternative<TBitBtn * TFormControls::*>(spec.Member);
        // CloseBitBtn and RetryBitBtn leave their captions empty in the table, as these two kinds
        // bring a caption of their own. The kind counts only together with captionNames, so it
        // cannot excuse a control of another class.
        const bool stockCaption = spec.Kind == bkClose || spec.Kind == bkRetry;
        if (spec.AccessibleName.empty() &&
            !(captionNames && (!spec.Caption.empty() || stockCaption)))
            return false;
    }
    return true;
}
// The table is constexpr, so a row without any name stops the build instead of leaving a screen
// reader with nothing to say.
static_assert(EveryControlIsNamed(), "a control without a caption needs an accessible name");

// The text is the one a panel starts with; the commands replace it through SetPanelText. The
// designed widths add up to 725 pixels of the status bar's 1319.
struct StatusPanelSpec {
    std::string_view Text;
    int Width;
};

// The status bar's panels by what they show, in the order of the table below. A caption names
// the value in the panel after it.
enum class StatusPanel {
    DirectionCaption,
    Direction,
    CharCountCaption,
    CharCount,
    BlockCaption,
    // Starts as "1", follows the block chosen with the up-down control and is emptied by
    // RetryBitBtnClick.
    Block,
    KeyChosenCaption,
    KeyChosen,
    Spare,
    // Not a panel but the number of them, so it has to stay last; a new panel goes before it and
    // gets a row at the same place in StatusPanels.
    Count
};

// The panel's number on the status bar, counted from 0.
constexpr int PanelIndex(StatusPanel panel) {
    // A scoped enumeration does not turn into an int by itself, so the cast is kept in this one
    // place. StatusPanel::Block, for example, is panel 5.
    return static_cast<int>(panel);
}

// Rows are matched to StatusPanel by position alone: row 5, with the text "1", is the panel that
// StatusPanel::Block addresses.
constexpr std::array StatusPanels = std::to_array<StatusPanelSpec>({
    {"Arbeitsrichtung", 100},
    {EncryptionStatus, 65},
    {"Anzahl Eingabezeichen:", 135},
    {"", 50},
    {"Aktuelle 8-Zeichen-Matrix:", 155},
    {"1", 25},
    {"56 Bit Key gewählt:", 105},
    {NoKeyChosenStatus, 40},
    {"", 50},
});
// Catches a row or an enumerator added without its partner. Two rows swapped still pass, so the
// order has to be kept by hand.
static_assert(StatusPanels.size() == PanelIndex(StatusPanel::Count));

} // namespace bitlupe::layout

namespace bitlupe::layout {

using CellMember = std::variant<OneBasedArray<TEdit*, 64> TFormControls::*,
                                OneBasedArray<TPanel*, 64> TFormControls::*,
                                OneBasedArray<TPanel*, 56> TFormControls::*>;
using LabelMember = std::variant<OneBasedArray<TLabel*, 64> TFormControls::*,
                                 OneBasedArray<TLabel*, 56> TFormControls::*>;

// Where the cursor starts in one named range of a grid (or the whole grid); the short
// last row of key block D starts further right.
struct GridSection {
    // The left edge of column 0 in every row of the range but the last.
    int Left;
    int Top;
    // Equal to Left where the last row is not indented. Key block D has 255 and 355: its last row
    // holds 4 cells instead of 8, and 100 pixels are 4 times CellPitch, so the short row ends
    // flush with the full rows above it.
    int LastRowLeft;
};

// The look of the cells, or of the number labels above them. Each range of the grid's
// description has its own section.
template <typename Member> struct GridLook {
    std::string_view Name;
    // A pointer to the member array of TFormControls that holds the controls. These arrays count
    // from 1, as the cell numbers do.
    Member Array;
    int Width;
    int Height; // 0: the kind's own height
    ColourId Background;
    ColourId TextColour;
    // Set for the key bit cells only; the other grids have no parity cells and leave both parity
    // colours at Default.
    ColourId ParityBackground; // the parity cells, where the grid has them
    ColourId ParityTextColour;
    int PointSize;
    // False for the key bit cells alone, which are edits but only display bits.
    bool Enabled;
    // Indexed by the number of the range in the grid's description; a grid without ranges uses
    // entry 0. Where only one entry is given the second is all zeros, so a grid that gains a
    // second range needs a second entry, or its cells are placed from the corner of the box.
    std::array<GridSection, 2> Sections;
};

// What the window adds to a grid's description: the group box, the naming word, the
// rows and the looks of cells and labels.
struct WindowGrid {
    // Has to match the entry's position in WindowGrids, since WindowGridOf finds an entry by
    // position and never looks at this field.
    CellGrid Grid;
    TGroupBox* TFormControls::*Parent;
    std::string_view CellWord; // UTF-8
    // Cells in a full row. The key bits stand 32 to a row: starting at 5, the last cell begins at
    // 5 + 31 * 25 = 780 and ends at 800, within the 809 pixels of KeyBox.
    int RowLength;
    // From the top of one row to the top of the next, for cells and labels alike. In the block
    // grid the first row of cells spans 32 to 52 and the second row's labels start at 55, so a
    // smaller step would soon run the two into each other.
    int RowStep;
    bool LabelsFirst;
    GridLook<CellMember> Cells;
    GridLook<LabelMember> Labels;
};

// clang-format off
constexpr std::array WindowGrids = std::to_array<WindowGrid>({
    {CellGrid::KeyBitEdits, &TFormControls::KeyBox, "Schlüsselbit-Zelle", 32, 50, true,
     {"KeyBitEdits", &TFormControls::KeyBitEdits, 20, 0, Default, Green, GradientActiveCaption, White, 9, false, {{{5, 40, 5}}}},
     {"KeyNumberLabels", &TFormControls::KeyNumberLabels, 20, 0, Default, Green, Default, Default, 7, true, {{{10, 20, 10}}}}},
    {CellGrid::BlockBitPanels, &TFormControls::OriginalBitBox, "Block-Zelle", 8, 35, false,
     {"BlockBitPanels", &TFormControls::BlockBitPanels, 20, 20, Highlight, White, Default, Default, 10, true, {{{5, 32, 5}}}},
     {"BlockBitLabels", &TFormControls::BlockBitLabels, 20, 20, Default, Black, Default, Default, 7, true, {{{10, 20, 10}}}}},
    {CellGrid::IPBitPanels, &TFormControls::IPBitBox, "IP-Zelle", 8, 35, false,
     {"IPBitPanels", &TFormControls::IPBitPanels, 20, 20, Navy, White, Default, Default, 10, true, {{{5, 32, 5}}}},
     {"IPBitLabels", &TFormControls::IPBitLabels, 20, 20, Default, Black, Default, Default, 7, true, {{{10, 22, 10}}}}},
    {CellGrid::HalvesPanels, &TFormControls::TwoCollumnsGroupBox, "Hälften-Zelle", 8, 35, true,
     {"HalvesPanels", &TFormControls::HalvesPanels, 20, 20, Green, White, Default, Default, 10, true, {{{5, 30, 5}, {253, 30, 253}}}},
     {"HalvesLabels", &TFormControls::HalvesLabels, 20, 20, Default, Red, Default, Default, 7, true, {{{10, 15, 10}, {260, 15, 260}}}}},
    {CellGrid::KeyPermutationPanels, &TFormControls::KeyReductionGroupBox, "PC-1-Zelle", 8, 35, false,
     {"KeyPermutationPanels", &TFormControls::KeyPermutationPanels, 20, 20, Default, Red, Default, Default, 10, true, {{{5, 40, 5}, {255, 40, 355}}}},
     {"KeyPermutationLabels", &TFormControls::KeyPermutationLabels, 20, 20, Default, Black, Default, Default, 7, true, {{{10, 27, 10}, {260, 27, 360}}}}},
});
// clang-format on

constexpr bool WindowGridsFollowTheEnum() {
    // An index past the end of WindowGrids is no constant expression, so a missing entry stops the
    // build inside this loop already.
    for (std::size_t i = 0; i < AllCellGrids.size(); ++i)
        if (WindowGrids[i].Grid != AllCellGrids[i])
            return false;
    // The loop covers only as many entries as there are grids; comparing the sizes catches one too
    // many.
    return WindowGrids.size() == AllCellGrids.size();
}
// WindowGridOf depends on this: with two entries swapped, it would return one grid's places and
// colours for another.
static_assert(WindowGridsFollowTheEnum(), "one window entry per grid, in the enum's order");

constexpr const WindowGrid& WindowGridOf(CellGrid grid) {
    // Takes the enumerator's value as the index, which needs the enumeration to count from 0
    // without gaps. The reference points into the constant table and stays valid for the whole
    // run.
    return WindowGrids[static_cast<std::size_t>(grid)];
}

// The designed top-left corner of cell n, or of the label above it, in its group box.
constexpr QPoint DesignedCellPlace(const WindowGrid& grid, bool label, int cell) {
    const CellGridDescription& description = Describe(grid.Grid);
    // These values serve a grid without ranges, which is laid out as a single section from cell 1
    // to its last cell.
    int section = 0;
    int first = 1;
    int last = description.Count;
    for (int r = 0; r < description.RangeCount; ++r)
        if (cell >= description.Ranges[r].FirstCell && cell <= description.Ranges[r].LastCell) {
            // The range's number picks the section, and its first and last cell replace those of
            // the whole grid, so that rows and columns are counted afresh within each range.
            section = r;
            first = description.Ranges[r].FirstCell;
            last = description.Ranges[r].LastCell;
        }
    // A cell and its label share the section, row and column and differ only in where their
    // sections start, which keeps each label at the same offset from its cell.
    const GridSection& start = (label ? grid.Labels.Sections : grid.Cells.Sections)[section];
    // Cells count from 1 but rows and columns from 0, hence the difference to the first cell. Cell
    // 10 of the block grid has the offset 9 and so stands in row 1, column 1.
    const int row = (cell - first) / grid.RowLength;
    const int column = (cell - first) % grid.RowLength;
    // The right-hand side is the row of the range's last cell. With key block D as cells 29 to 56
    // that is 27 / 8 = 3, so cell 55, at offset 26, is in row 3 and starts from 355. A range of a
    // single row uses LastRowLeft for that row.
    const int left = row == (last - first) / grid.RowLength ? start.LastRowLeft : start.Left;
    // Cell 10 of the block grid lands at 5 + 25 = 30 and 32 + 35 = 67, its label at 35 and 55.
    // Cell 55 of key block D lands at 355 + 2 * 25 = 405 and 40 + 3 * 35 = 145. No zoom is applied
    // here.
    return {left + CellPitch * column, start.Top + grid.RowStep * row};
}

} // namespace bitlupe::layout
