// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/form_controls.h"
#include "ui/form_zoom.h"
#include "ui/key_overview.h"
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

// A row of the window's keys. A row without chords and command is a key that the controls
// handle themselves (Enter, Esc, the accelerator letters); it stands here so that the key
// overview, the accessible description and the documents name it in its place.
struct WindowKey {
    std::string_view Name;        // the shortcut's objectName
    std::string_view GermanKeys;  // as the window and the German manual name them, ", " between
    std::string_view EnglishKeys; // as README and the English manual name them
    std::string_view Description; // German, for the key overview and screen readers
    std::array<KeyChord, 3> Chords{};
    void (*Run)(const TKeyTargets&) = nullptr;

    constexpr bool IsOwnKey() const { return Run != nullptr; }
};

namespace keys {

// A click from the keyboard, as a mouse click: nothing while the button is disabled.
inline void Click(TBitBtn* button) {
    if (button->isEnabled())
        button->click();
}

} // namespace keys

// The window's keys in the order of the lesson. Each sequence lives in one row only, and no
// key event on a US or a German keyboard may match two sequences: Qt then reports the key as
// ambiguous and runs neither. So Ctrl+Shift+= (the + of a US keyboard, which Qt also offers as
// Ctrl++) and Ctrl+Shift+0 (the = of a German keyboard, also offered as Ctrl+=) are left out.
inline constexpr std::array WindowKeys = std::to_array<WindowKey>({
    {"Convert", "Alt+U", "Alt+U", "Text in Binärmuster umwandeln (Umwandeln in Binärmuster)"},
    {"Clear", "Esc", "Esc",
     "Eingabetext löschen, solange der Knopf freigegeben ist; in einem mehrzeiligen Feld nichts"},
    {"NextBlock",
     "Strg+Bild ab",
     "Ctrl+Page Down",
     "nächsten Block wählen",
     {Chord(Qt::CTRL | Qt::Key_PageDown)},
     [](const TKeyTargets& t) { t.Controls.CharacterBlockUpDown->PressArrow(TUDBtnType::btNext); }},
    {"PreviousBlock",
     "Strg+Bild auf",
     "Ctrl+Page Up",
     "vorigen Block wählen",
     {Chord(Qt::CTRL | Qt::Key_PageUp)},
     [](const TKeyTargets& t) { t.Controls.CharacterBlockUpDown->PressArrow(TUDBtnType::btPrev); }},
    {"MakeKey",
     "Alt+K",
     "Alt+K",
     "zufälligen 56-Bit-Schlüssel erzeugen (Key generieren)",
     {Chord(Qt::ALT | Qt::Key_K)},
     [](const TKeyTargets& t) { keys::Click(t.Controls.RandomKeyBitBtn); }},
    {"KeyGroups",
     "Alt+G",
     "Alt+G",
     "Schlüssel in Sieben-Bit-Gruppen oder am Stück zeigen",
     {Chord(Qt::ALT | Qt::Key_G)},
     [](const TKeyTargets& t) { keys::Click(t.Controls.SevenBitGroupsBitBtn); }},
    {"Parity",
     "Alt+P",
     "Alt+P",
     "Paritätsbits anfügen und Key-Blöcke C und D füllen",
     {Chord(Qt::ALT | Qt::Key_P)},
     [](const TKeyTargets& t) { keys::Click(t.Controls.ParityBitBtn); }},
    {"Reset", "Alt+W", "Alt+W", "alles für eine neue Runde zurücksetzen (Wiederholen)"},
    {"Close", "Alt+C", "Alt+C", "Fenster schließen und Programm beenden (Schließen)"},
    {"Enter", "Eingabetaste", "Enter",
     "klickt den Knopf mit dem Fokus, sonst den ersten freigegebenen Standardknopf; in einem "
     "mehrzeiligen Feld eine neue Zeile"},
    {"Letter", "Buchstabe allein", "letter alone",
     "auf einem Knopf oder einer Option wie Alt mit diesem Buchstaben"},
    {"Focus", "Tab, Umschalt+Tab", "Tab, Shift+Tab", "zum nächsten oder vorigen Bedienelement"},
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
    {"Presentation",
     "F11",
     "F11",
     "Präsentationsmodus im Vollbild ein und aus",
     {Chord(Qt::Key_F11)},
     [](const TKeyTargets& t) { t.Presentation.Toggle(); }},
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
