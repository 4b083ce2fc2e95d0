// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/form_controls.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace bitlupe {

// One key as Qt names it: a standard key of the platform or one combination.
struct KeyChord {
    QKeySequence::StandardKey Standard = QKeySequence::UnknownKey;
    QKeyCombination Combination = QKeyCombination::fromCombined(0);
};

constexpr KeyChord StandardChord(QKeySequence::StandardKey key) {
    return {key, QKeyCombination::fromCombined(0)};
}
constexpr KeyChord Chord(QKeyCombination combination) {
    return {QKeySequence::UnknownKey, combination};
}

// The window's keys, one id per row of the table below and in its order. A row is named by its
// id wherever the program needs it, so that a misspelt name does not compile.
enum class KeyId {
    Convert,
    Clear,
    NextBlock,
    PreviousBlock,
    MakeKey,
    KeyGroups,
    Parity,
    Reset,
    Close,
    CloseWindow,
    Enter,
    Letter,
    Focus,
    Arrows,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    ZoomWheel,
    Presentation,
    Practice,
    NextPart,
    RevealNext,
    RevealAll,
    PredictZero,
    PredictOne,
    CopyPicture,
    CopyWorksheet,
    KeyOverview,
};

// A row of the window's keys: what a key is, never what it does; the window binds each own key
// to its command in one place. A row without chords is a key that the controls or the desktop
// handle themselves (Enter, Esc, the accelerator letters, Alt+F4); it stands here so that the
// key overview, the accessible description and the documents name it in its place.
struct WindowKey {
    KeyId Id;
    std::string_view Name;        // the shortcut's objectName
    std::string_view GermanKeys;  // as the window and the German manual name them, ", " between
    std::string_view EnglishKeys; // as README and the English manual name them
    std::string_view Description; // German, for the key overview and screen readers
    std::array<KeyChord, 3> Chords{};
    // A lettered row: Alt with the letter, or the letter alone on a button or a radio item,
    // clicks this button. Its key texts are made from the letter.
    TBitBtn* TFormControls::*Button = nullptr;
    char Letter = '\0';

    constexpr bool IsOwnKey() const {
        return std::any_of(Chords.begin(), Chords.end(), [](const KeyChord& chord) {
            return chord.Standard != QKeySequence::UnknownKey || chord.Combination.toCombined() != 0;
        });
    }
};

namespace keys {

template <char Letter> inline constexpr char AltText[] = {'A', 'l', 't', '+', Letter, '\0'};
template <char Letter> inline constexpr std::string_view AltKey{AltText<Letter>, 5};

// The button whose caption marks the letter with "&": the controls' keyboard clicks it for Alt
// with the letter, as for the letter alone.
template <char Letter, TBitBtn* TFormControls::*Button>
constexpr WindowKey MarkedLetter(KeyId id, std::string_view name, std::string_view description) {
    static_assert(Letter >= 'A' && Letter <= 'Z');
    return {id, name, AltKey<Letter>, AltKey<Letter>, description, {}, Button, Letter};
}

// A button whose caption is compared by its command and so marks no letter: Alt with the letter
// is a shortcut of the window, which clicks it wherever the focus is, and the window gives the
// button the letter for the letter alone.
template <char Letter, TBitBtn* TFormControls::*Button>
constexpr WindowKey OwnLetter(KeyId id, std::string_view name, std::string_view description) {
    static_assert(Letter >= 'A' && Letter <= 'Z');
    return {id,     name,   AltKey<Letter>, AltKey<Letter>, description,
            {Chord(Qt::ALT | Qt::Key(Letter))}, Button, Letter};
}

} // namespace keys

// The window's keys in the order of the lesson. Each sequence lives in one row only, and no
// key event on a US or a German keyboard may match two sequences: Qt then reports the key as
// ambiguous and runs neither. So Ctrl+Shift+= (the + of a US keyboard, which Qt also offers as
// Ctrl++) and Ctrl+Shift+0 (the = of a German keyboard, also offered as Ctrl+=) are left out.
inline constexpr std::array WindowKeys = std::to_array<WindowKey>({
    keys::MarkedLetter<'U', &TFormControls::BinaryBitBtn>(
        KeyId::Convert, "Convert", "Text in Binärmuster umwandeln (Umwandeln in Binärmuster)"),
    {KeyId::Clear, "Clear", "Esc", "Esc",
     "Eingabetext löschen, solange der Knopf freigegeben ist; in einem mehrzeiligen Feld nichts"},
    {KeyId::NextBlock, "NextBlock",
     "Strg+Bild ab",
     "Ctrl+Page Down",
     "nächsten Block wählen wie der obere Pfeil neben der Blocknummer",
     {Chord(Qt::CTRL | Qt::Key_PageDown)}},
    {KeyId::PreviousBlock, "PreviousBlock",
     "Strg+Bild auf",
     "Ctrl+Page Up",
     "vorigen Block wählen wie der untere Pfeil neben der Blocknummer",
     {Chord(Qt::CTRL | Qt::Key_PageUp)}},
    keys::OwnLetter<'K', &TFormControls::RandomKeyBitBtn>(
        KeyId::MakeKey, "MakeKey", "zufälligen 56-Bit-Schlüssel erzeugen wie ein Klick auf den Key-Knopf "
                   "(bei Decrypt keinen)"),
    keys::OwnLetter<'G', &TFormControls::SevenBitGroupsBitBtn>(
        KeyId::KeyGroups, "KeyGroups", "Schlüssel in Sieben-Bit-Gruppen oder am Stück zeigen wie ein Klick; "
                     "der Knopf wechselt seine Beschriftung"),
    keys::OwnLetter<'P', &TFormControls::ParityBitBtn>(
        KeyId::Parity, "Parity", "Paritätsbits anfügen und Key-Blöcke C und D füllen (Generierung Parity-Bit)"),
    keys::MarkedLetter<'W', &TFormControls::RetryBitBtn>(
        KeyId::Reset, "Reset", "alles für eine neue Runde zurücksetzen (Wiederholen)"),
    keys::MarkedLetter<'C', &TFormControls::CloseBitBtn>(
        KeyId::Close, "Close", "Fenster schließen und Programm beenden (Schließen)"),
    {KeyId::CloseWindow, "CloseWindow", "Alt+F4", "Alt+F4", "Fenster schließen und Programm beenden wie Alt+C"},
    {KeyId::Enter, "Enter", "Eingabetaste", "Enter",
     "klickt den Knopf mit dem Fokus, sonst den ersten freigegebenen Standardknopf; in einem "
     "mehrzeiligen Feld eine neue Zeile"},
    {KeyId::Letter, "Letter", "Buchstabe allein", "letter alone",
     "auf einem Knopf oder einer Option wie Alt mit diesem Buchstaben"},
    {KeyId::Focus, "Focus", "Tab, Umschalt+Tab", "Tab, Shift+Tab", "zum nächsten oder vorigen Bedienelement"},
    {KeyId::Arrows, "Arrows", "Pfeiltasten", "Arrow keys",
     "in den Gruppen Arbeitsrichtung und Parity Bit Type das nächste oder vorige Feld wählen"},
    {KeyId::ZoomIn, "ZoomIn",
     "Strg+Plus",
     "Ctrl+Plus",
     "Ansicht vergrößern (auch Strg+= und Strg mit Plus im Ziffernblock)",
     {StandardChord(QKeySequence::ZoomIn), Chord(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus),
      Chord(Qt::CTRL | Qt::Key_Equal)}},
    {KeyId::ZoomOut, "ZoomOut",
     "Strg+Minus",
     "Ctrl+Minus",
     "Ansicht verkleinern",
     {StandardChord(QKeySequence::ZoomOut), Chord(Qt::CTRL | Qt::SHIFT | Qt::Key_Minus)}},
    {KeyId::ZoomReset, "ZoomReset",
     "Strg+0",
     "Ctrl+0",
     "Ansicht zurück auf 100 %",
     {Chord(Qt::CTRL | Qt::Key_0)}},
    {KeyId::ZoomWheel, "ZoomWheel", "Strg+Mausrad", "Ctrl+mouse wheel",
     "Ansicht vergrößern und verkleinern wie Strg+Plus und Strg+Minus"},
    {KeyId::Presentation, "Presentation",
     "F11",
     "F11",
     "Präsentationsmodus im Vollbild ein und aus",
     {Chord(Qt::Key_F11)}},
    {KeyId::Practice, "Practice",
     "F7",
     "F7",
     "Übungsmodus ein und aus: die abgeleiteten Bits von IP, der linken Hälfte, die Paritätsbits "
     "und PC-1 erscheinen als ?, bis sie aufgedeckt werden; beim Ausschalten alle aufdecken",
     {Chord(Qt::Key_F7)}},
    {KeyId::NextPart, "NextPart",
     "Umschalt+F7",
     "Shift+F7",
     "im Übungsmodus den geübten Teil wechseln: alle abgeleiteten Bits, nur die IP-Zeile und L0, "
     "nur die Paritätsbits oder nur PC-1; die Bits der anderen Teile stehen offen da",
     {Chord(Qt::SHIFT | Qt::Key_F7)}},
    {KeyId::RevealNext, "RevealNext",
     "F8",
     "F8",
     "im Übungsmodus das nächste verdeckte Bit wählen und, ist es schon gewählt, aufdecken",
     {Chord(Qt::Key_F8)}},
    {KeyId::RevealAll, "RevealAll",
     "Umschalt+F8",
     "Shift+F8",
     "im Übungsmodus alle verdeckten Bits aufdecken",
     {Chord(Qt::SHIFT | Qt::Key_F8)}},
    {KeyId::PredictZero, "PredictZero",
     "0",
     "0",
     "im Übungsmodus 0 für das aktuelle verdeckte Bit vorhersagen; in einem Textfeld eine 0",
     {Chord(Qt::Key_0)}},
    {KeyId::PredictOne, "PredictOne",
     "1",
     "1",
     "im Übungsmodus 1 für das aktuelle verdeckte Bit vorhersagen; in einem Textfeld eine 1",
     {Chord(Qt::Key_1)}},
    {KeyId::CopyPicture, "CopyPicture",
     "Strg+Umschalt+C",
     "Ctrl+Shift+C",
     "die Lektion als Bild in die Zwischenablage kopieren: die ganze Arbeitsfläche in der "
     "Vergrößerung der Ansicht, im Übungsmodus mit ? in den verdeckten Zellen",
     {Chord(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}},
    {KeyId::CopyWorksheet, "CopyWorksheet",
     "Strg+Umschalt+A",
     "Ctrl+Shift+A",
     "im Übungsmodus ein Arbeitsblatt des geübten Teils zum Ausfüllen in die Zwischenablage "
     "kopieren: hell, mit leeren Kästchen, für A4 und den Druck in Schwarzweiß",
     {Chord(Qt::CTRL | Qt::SHIFT | Qt::Key_A)}},
    {KeyId::KeyOverview, "KeyOverview",
     "F1",
     "F1",
     "diese Übersicht der Tasten",
     {Chord(Qt::Key_F1)}},
});

// The key sequences of a row, the platform's for a standard key.
QList<QKeySequence> KeySequences(const WindowKey& key);

constexpr bool RowsFollowTheIds() {
    for (std::size_t i = 0; i < WindowKeys.size(); ++i)
        if (static_cast<std::size_t>(WindowKeys[i].Id) != i)
            return false;
    return true;
}
static_assert(RowsFollowTheIds(), "one row per key id, in the ids' order");

// The row of a key.
constexpr const WindowKey& KeyOf(KeyId id) {
    return WindowKeys[static_cast<std::size_t>(id)];
}

// The key's German texts, as the window names it ("F8", "Strg+Bild ab").
QString GermanKeys(KeyId id);

} // namespace bitlupe
