// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/form_controls.h"
#include "ui/form_zoom.h"
#include "ui/key_overview.h"
#include "ui/lesson_picture.h"
#include "ui/practice_mode.h"
#include "ui/presentation.h"

#include <QKeySequence>
#include <QList>

#include <array>
#include <string_view>

namespace bitlupe {

// What the window's keys act on.
struct TKeyTargets {
    QWidget& Window;
    TFormControls& Controls;
    TFormZoom& Zoom;
    TPresentation& Presentation;
    TPracticeMode& Practice;
    TLessonPicture& Picture;
};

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

// A row of the window's keys. A row without chords and command is a key that the controls or
// the desktop handle themselves (Enter, Esc, the accelerator letters, Alt+F4); it stands here so
// that the key overview, the accessible description and the documents name it in its place.
struct WindowKey {
    std::string_view Name;        // the shortcut's objectName
    std::string_view GermanKeys;  // as the window and the German manual name them, ", " between
    std::string_view EnglishKeys; // as README and the English manual name them
    std::string_view Description; // German, for the key overview and screen readers
    std::array<KeyChord, 3> Chords{};
    void (*Run)(const TKeyTargets&) = nullptr;
    // A lettered row: Alt with the letter, or the letter alone on a button or a radio item,
    // clicks this button. Its key texts are made from the letter.
    TBitBtn* TFormControls::*Button = nullptr;
    char Letter = '\0';

    constexpr bool IsOwnKey() const { return Run != nullptr; }
};

namespace keys {

// A click from the keyboard, as a mouse click: nothing while the button is disabled.
inline void Click(TBitBtn* button) {
    if (button->isEnabled())
        button->click();
}

template <TBitBtn* TFormControls::*Button> void ClickButton(const TKeyTargets& t) {
    Click(t.Controls.*Button);
}

template <char Letter> inline constexpr char AltText[] = {'A', 'l', 't', '+', Letter, '\0'};
template <char Letter> inline constexpr std::string_view AltKey{AltText<Letter>, 5};

// The button whose caption marks the letter with "&": the controls' keyboard clicks it for Alt
// with the letter, as for the letter alone.
template <char Letter, TBitBtn* TFormControls::*Button>
constexpr WindowKey MarkedLetter(std::string_view name, std::string_view description) {
    static_assert(Letter >= 'A' && Letter <= 'Z');
    return {name, AltKey<Letter>, AltKey<Letter>, description, {}, nullptr, Button, Letter};
}

// A button whose caption is compared by its command and so marks no letter: Alt with the letter
// is a shortcut of the window, which clicks it wherever the focus is, and the window gives the
// button the letter for the letter alone.
template <char Letter, TBitBtn* TFormControls::*Button>
constexpr WindowKey OwnLetter(std::string_view name, std::string_view description) {
    static_assert(Letter >= 'A' && Letter <= 'Z');
    return {name,
            AltKey<Letter>,
            AltKey<Letter>,
            description,
            {Chord(Qt::ALT | Qt::Key(Letter))},
            &ClickButton<Button>,
            Button,
            Letter};
}

} // namespace keys

// The window's keys in the order of the lesson. Each sequence lives in one row only, and no
// key event on a US or a German keyboard may match two sequences: Qt then reports the key as
// ambiguous and runs neither. So Ctrl+Shift+= (the + of a US keyboard, which Qt also offers as
// Ctrl++) and Ctrl+Shift+0 (the = of a German keyboard, also offered as Ctrl+=) are left out.
inline constexpr std::array WindowKeys = std::to_array<WindowKey>({
    keys::MarkedLetter<'U', &TFormControls::BinaryBitBtn>(
        "Convert", "Text in Binärmuster umwandeln (Umwandeln in Binärmuster)"),
    {"Clear", "Esc", "Esc",
     "Eingabetext löschen, solange der Knopf freigegeben ist; in einem mehrzeiligen Feld nichts"},
    {"NextBlock",
     "Strg+Bild ab",
     "Ctrl+Page Down",
     "nächsten Block wählen wie der obere Pfeil neben der Blocknummer",
     {Chord(Qt::CTRL | Qt::Key_PageDown)},
     [](const TKeyTargets& t) { t.Controls.CharacterBlockUpDown->PressArrow(TUDBtnType::btNext); }},
    {"PreviousBlock",
     "Strg+Bild auf",
     "Ctrl+Page Up",
     "vorigen Block wählen wie der untere Pfeil neben der Blocknummer",
     {Chord(Qt::CTRL | Qt::Key_PageUp)},
     [](const TKeyTargets& t) { t.Controls.CharacterBlockUpDown->PressArrow(TUDBtnType::btPrev); }},
    keys::OwnLetter<'K', &TFormControls::RandomKeyBitBtn>(
        "MakeKey", "zufälligen 56-Bit-Schlüssel erzeugen wie ein Klick auf den Key-Knopf "
                   "(bei Decrypt keinen)"),
    keys::OwnLetter<'G', &TFormControls::SevenBitGroupsBitBtn>(
        "KeyGroups", "Schlüssel in Sieben-Bit-Gruppen oder am Stück zeigen wie ein Klick; "
                     "der Knopf wechselt seine Beschriftung"),
    keys::OwnLetter<'P', &TFormControls::ParityBitBtn>(
        "Parity", "Paritätsbits anfügen und Key-Blöcke C und D füllen (Generierung Parity-Bit)"),
    keys::MarkedLetter<'W', &TFormControls::RetryBitBtn>(
        "Reset", "alles für eine neue Runde zurücksetzen (Wiederholen)"),
    keys::MarkedLetter<'C', &TFormControls::CloseBitBtn>(
        "Close", "Fenster schließen und Programm beenden (Schließen)"),
    {"CloseWindow", "Alt+F4", "Alt+F4", "Fenster schließen und Programm beenden wie Alt+C"},
    {"Enter", "Eingabetaste", "Enter",
     "klickt den Knopf mit dem Fokus, sonst den ersten freigegebenen Standardknopf; in einem "
     "mehrzeiligen Feld eine neue Zeile"},
    {"Letter", "Buchstabe allein", "letter alone",
     "auf einem Knopf oder einer Option wie Alt mit diesem Buchstaben"},
    {"Focus", "Tab, Umschalt+Tab", "Tab, Shift+Tab", "zum nächsten oder vorigen Bedienelement"},
    {"Arrows", "Pfeiltasten", "Arrow keys",
     "in den Gruppen Arbeitsrichtung und Parity Bit Type das nächste oder vorige Feld wählen"},
    {"ZoomIn",
     "Strg+Plus",
     "Ctrl+Plus",
     "Ansicht vergrößern (auch Strg+= und Strg mit Plus im Ziffernblock)",
     {StandardChord(QKeySequence::ZoomIn), Chord(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus),
      Chord(Qt::CTRL | Qt::Key_Equal)},
     [](const TKeyTargets& t) { t.Zoom.StepZoom(1); }},
    {"ZoomOut",
     "Strg+Minus",
     "Ctrl+Minus",
     "Ansicht verkleinern",
     {StandardChord(QKeySequence::ZoomOut), Chord(Qt::CTRL | Qt::SHIFT | Qt::Key_Minus)},
     [](const TKeyTargets& t) { t.Zoom.StepZoom(-1); }},
    {"ZoomReset",
     "Strg+0",
     "Ctrl+0",
     "Ansicht zurück auf 100 %",
     {Chord(Qt::CTRL | Qt::Key_0)},
     [](const TKeyTargets& t) { t.Zoom.SetZoom(100); }},
    {"ZoomWheel", "Strg+Mausrad", "Ctrl+mouse wheel",
     "Ansicht vergrößern und verkleinern wie Strg+Plus und Strg+Minus"},
    {"Presentation",
     "F11",
     "F11",
     "Präsentationsmodus im Vollbild ein und aus",
     {Chord(Qt::Key_F11)},
     [](const TKeyTargets& t) { t.Presentation.Toggle(); }},
    {"Practice",
     "F7",
     "F7",
     "Übungsmodus ein und aus: die abgeleiteten Bits von IP, der linken Hälfte, die Paritätsbits "
     "und PC-1 erscheinen als ?, bis sie aufgedeckt werden; beim Ausschalten alle aufdecken",
     {Chord(Qt::Key_F7)},
     [](const TKeyTargets& t) { t.Practice.Toggle(); }},
    {"RevealNext",
     "F8",
     "F8",
     "im Übungsmodus das nächste verdeckte Bit wählen und, ist es schon gewählt, aufdecken",
     {Chord(Qt::Key_F8)},
     [](const TKeyTargets& t) { t.Practice.RevealNext(); }},
    {"RevealAll",
     "Umschalt+F8",
     "Shift+F8",
     "im Übungsmodus alle verdeckten Bits aufdecken",
     {Chord(Qt::SHIFT | Qt::Key_F8)},
     [](const TKeyTargets& t) { t.Practice.RevealAll(); }},
    {"PredictZero",
     "0",
     "0",
     "im Übungsmodus 0 für das aktuelle verdeckte Bit vorhersagen; in einem Textfeld eine 0",
     {Chord(Qt::Key_0)},
     [](const TKeyTargets& t) { t.Practice.Predict(QStringLiteral("0")); }},
    {"PredictOne",
     "1",
     "1",
     "im Übungsmodus 1 für das aktuelle verdeckte Bit vorhersagen; in einem Textfeld eine 1",
     {Chord(Qt::Key_1)},
     [](const TKeyTargets& t) { t.Practice.Predict(QStringLiteral("1")); }},
    {"CopyPicture",
     "Strg+Umschalt+C",
     "Ctrl+Shift+C",
     "die Lektion als Bild in die Zwischenablage kopieren: die ganze Arbeitsfläche in der "
     "Vergrößerung der Ansicht, im Übungsmodus mit ? in den verdeckten Zellen",
     {Chord(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
     [](const TKeyTargets& t) { t.Picture.Copy(); }},
    {"KeyOverview",
     "F1",
     "F1",
     "diese Übersicht der Tasten",
     {Chord(Qt::Key_F1)},
     [](const TKeyTargets& t) { ShowKeyOverview(&t.Window); }},
});

// The key sequences of a row, the platform's for a standard key.
QList<QKeySequence> KeySequences(const WindowKey& key);

// The row of that name; the program's own table has every name that the program asks for.
const WindowKey& WindowKeyNamed(std::string_view name);

// The window's own keys as one shortcut each, named after its row, for the whole window.
void BuildWindowKeys(const TKeyTargets& targets);

} // namespace bitlupe
