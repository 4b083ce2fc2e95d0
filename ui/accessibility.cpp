// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include "ui/des.h"
#include "ui/des_layout.h"

#include <QToolButton>

#include <array>
#include <string_view>

namespace bitlupe {
namespace {

QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// An empty name keeps the one Qt derives from the control: a button's caption
// without "&", which follows the caption when a command changes it, or a
// caption's own text.
struct ControlNaming {
    std::string_view Control;
    std::string_view Name;
    std::string_view Description;
};

constexpr auto LaterStep =
    "Gehört zu einem späteren DES-Schritt und hat hier keine eigene Wirkung.";

// clang-format off
constexpr std::array ControlNamings = std::to_array<ControlNaming>({
    {"Panel1", "Arbeitsfläche", ""},
    {"InputBox", "Eingabeseite", "Eingabetext, seine Codes und Bitmuster, die Befehle und die Schlüsselbereitstellung"},
    {"OutputBox", "Ausgabeseite", "Die Bit-Gitter des gewählten Blocks und des Schlüssels"},
    {"DESStatusBar", "Statusleiste", "Arbeitsrichtung, Anzahl der Eingabezeichen, aktueller Block und ob ein Schlüssel gewählt ist"},
    {"InputMemo", "Eingabetext", "Der Klartext, der in Binärmuster umgewandelt wird"},
    {"BinaryBitBtn", "", "Füllt den Text auf volle Blöcke zu acht Zeichen auf und zeigt Codes, Bitmuster und Block 1"},
    {"DeleteBitBtn", "", "Leert den Eingabetext"},
    {"BinaryInputMemo", "Bitmuster der Eingabezeichen", "Jedes Zeichen als achtstelliges Bitmuster"},
    {"CloseBitBtn", "", "Beendet das Programm"},
    {"ASCIIInputMemo", "Codes der Eingabezeichen", "Jedes Zeichen als dreistelliger Windows-1252-Code"},
    {"InputEdit", "Anzahl der Eingabezeichen", ""},
    {"DirectionRadioGroup", "Arbeitsrichtung", "Verschlüsseln (Encrypt) oder Entschlüsseln (Decrypt)"},
    {"ASCIIEdit", "Anzahl der ASCII-Code-Stellen", ""},
    {"EncryptBitBtn", "", LaterStep},
    {"BinaryEdit", "Anzahl der Eingabebits", ""},
    {"KeyBox", "Schlüsselbereitstellung", "Zufälliger 56-Bit-Schlüssel, Sieben-Bit-Gruppen und Paritätsbits"},
    {"DecryptBitBtn", "", LaterStep},
    {"RandomKeyBitBtn", "", "Erzeugt einen zufälligen 56-Bit-Schlüssel"},
    {"KeyEdit", "56-Bit-Schlüssel", "Der Schlüssel ohne Paritätsbits, ganz oder in Sieben-Bit-Gruppen"},
    {"SevenBitGroupsBitBtn", "", "Zeigt den Schlüssel in Sieben-Bit-Gruppen oder wieder am Stück"},
    {"ParityEdit", "64-Bit-Schlüssel mit Paritätsbits", "Jede Sieben-Bit-Gruppe mit ihrem Paritätsbit"},
    {"ParityBitBtn", "", "Hängt an jede Sieben-Bit-Gruppe ein Paritätsbit an und füllt die Key-Blöcke C und D"},
    {"RetryBitBtn", "", "Setzt die Anzeigen für einen neuen Durchgang zurück"},
    {"AddittionalEdit", "Angefügte Füllzeichen", "Zufällige Zeichen, die den Text auf volle Blöcke zu acht Zeichen ergänzen"},
    {"ParityRadioGroup", "Art des Paritätsbits", "Ungerade oder gerade Parität"},
    {"BitBtn", "", LaterStep},
    {"ExpansionspermutatonBitBtn", "", LaterStep},
    {"KeyPermutationBitBtn", "", LaterStep},
    {"CurrentCipherBitBtn", "", LaterStep},
    {"EightBitGroupsEdit", "Anzahl der 8-Zeichen-Blöcke", ""},
    {"OriginalBitBox", "Bits des gewählten Blocks", "Die 64 Bits des gewählten Blocks, Zeile für Zeile je ein Zeichen"},
    {"IPBitBox", "Eingangspermutation IP", "Der Block nach der Eingangspermutation; über jeder Zelle steht die Blockposition, aus der ihr Bit kommt"},
    {"TwoCollumnsGroupBox", "Zwei 32-Bit-Hälften", "Der Block nach IP, geteilt in die linke und die rechte Hälfte"},
    {"KeyReductionGroupBox", "Schlüsselpermutation PC-1", "Die Key-Blöcke C und D; über jeder Zelle steht die Schlüsselposition, aus der ihr Bit kommt"},
    {"AchtBitGroupEdit", "Nummer des aktuellen Blocks", ""},
    {"CharacterBlockUpDown", "Blockwahl", "Wählt den 8-Zeichen-Block, den die Bit-Gitter zeigen"},
    {"StaticText18", "Unbenutzte Beschriftung", ""},
});
// clang-format on

} // namespace

QString CellTitle(CellGrid grid, int cell) {
    QString title =
        Text(layout::WindowGridOf(grid).CellWord) + QLatin1Char(' ') + QString::number(cell);
    if (const std::string_view part = CellPartName(grid, cell); !part.empty())
        title += QStringLiteral(", ") + Text(part);
    return title;
}

QString CellAccessibleName(const TBitCell& cell) {
    const QString bit = cell.Bit();
    return CellTitle(cell.Grid(), cell.Number()) + QStringLiteral(", Position ") +
           QString::number(LabelNumber(cell.Grid(), cell.Number())) +
           (bit.isEmpty() ? QStringLiteral(", noch leer") : QStringLiteral(", Bit ") + bit);
}

void NameControls(TForm1& form) {
    for (const ControlNaming& naming : ControlNamings) {
        auto* control = form.findChild<QWidget*>(Text(naming.Control));
        Q_ASSERT(control != nullptr);
        if (control == nullptr)
            continue;
        if (!naming.Name.empty())
            control->setAccessibleName(Text(naming.Name));
        if (!naming.Description.empty())
            control->setAccessibleDescription(Text(naming.Description));
    }
    form.setAccessibleDescription(
        QStringLiteral("Ansicht vergrößern mit Strg+Plus, verkleinern mit Strg+Minus, "
                       "zurück auf 100 % mit Strg+0; Strg+Mausrad vergrößert und verkleinert "
                       "ebenso"));
    form.CharacterBlockUpDown->UpButton()->setAccessibleName(QStringLiteral("Nächster Block"));
    form.CharacterBlockUpDown->DownButton()->setAccessibleName(QStringLiteral("Vorheriger Block"));
}

void NameCells(TCellGrids& cells) {
    for (const CellGrid grid : AllCellGrids)
        for (int n = 1; n <= Describe(grid).Count; ++n) {
            const TBitCell& cell = cells.Cell(grid, n);
            cell.Widget()->setAccessibleName(CellAccessibleName(cell));
            cell.Label()->setAccessibleName(QStringLiteral("Positionsnummer %1 über %2")
                                                .arg(cell.Label()->text(), CellTitle(grid, n)));
        }
    cells.Written = [](const TBitCell& cell) {
        cell.Widget()->setAccessibleName(CellAccessibleName(cell));
    };
}

} // namespace bitlupe
