// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include "core/des_tables.h"
#include "ui/des.h"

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

struct CellGridNaming {
    CellGrid Grid;
    std::string_view CellWord;
};

constexpr std::array CellGridNamings = std::to_array<CellGridNaming>({
    {CellGrid::KeyBitEdits, "Schlüsselbit-Zelle"},
    {CellGrid::BlockBitPanels, "Block-Zelle"},
    {CellGrid::IPBitPanels, "IP-Zelle"},
    {CellGrid::HalvesPanels, "Hälften-Zelle"},
    {CellGrid::KeyPermutationPanels, "PC-1-Zelle"},
});

QString CellWord(CellGrid grid) {
    for (const CellGridNaming& naming : CellGridNamings)
        if (naming.Grid == grid)
            return Text(naming.CellWord);
    return {};
}

// Which part of its grid a cell belongs to, where the grid has parts.
QString CellPart(CellGrid grid, int cell) {
    switch (grid) {
    case CellGrid::KeyBitEdits:
        return cell % 8 == 0 ? QStringLiteral("Paritätsbit") : QString();
    case CellGrid::HalvesPanels:
        return cell <= 32 ? QStringLiteral("linke Hälfte") : QStringLiteral("rechte Hälfte");
    case CellGrid::KeyPermutationPanels:
        return cell <= 28 ? QStringLiteral("Key-Block C") : QStringLiteral("Key-Block D");
    case CellGrid::BlockBitPanels:
    case CellGrid::IPBitPanels:
        break;
    }
    return {};
}

QWidget* LabelWidget(const TForm1& form, CellGrid grid, int cell) {
    switch (grid) {
    case CellGrid::KeyBitEdits:
        return form.KeyNumberLabels[cell];
    case CellGrid::BlockBitPanels:
        return form.BlockBitLabels[cell];
    case CellGrid::IPBitPanels:
        return form.IPBitLabels[cell];
    case CellGrid::HalvesPanels:
        return form.HalvesLabels[cell];
    case CellGrid::KeyPermutationPanels:
        return form.KeyPermutationLabels[cell];
    }
    return nullptr;
}

bool IsBit(const QString& text) {
    return text == QLatin1String("0") || text == QLatin1String("1");
}

} // namespace

int CellSourcePosition(CellGrid grid, int cell) {
    switch (grid) {
    case CellGrid::IPBitPanels:
    case CellGrid::HalvesPanels:
        return InitialPermutation[cell - 1];
    case CellGrid::KeyPermutationPanels:
        return PermutedChoice1[cell - 1];
    case CellGrid::KeyBitEdits:
    case CellGrid::BlockBitPanels:
        break;
    }
    return cell;
}

QString CellTitle(CellGrid grid, int cell) {
    QString title = CellWord(grid) + QLatin1Char(' ') + QString::number(cell);
    if (const QString part = CellPart(grid, cell); !part.isEmpty())
        title += QStringLiteral(", ") + part;
    return title;
}

QString CellBit(const TForm1& form, CellGrid grid, int cell) {
    // Key bit cell 1 starts out showing its number, "1", which reads like a
    // bit. It is always written together with cell 2, whose number cannot be
    // taken for a bit, so cell 2 tells whether the key is shown.
    if (grid == CellGrid::KeyBitEdits && cell == 1 &&
        !IsBit(QString::fromLatin1(form.CellText(grid, 2))))
        return {};
    const QString text = QString::fromLatin1(form.CellText(grid, cell));
    return IsBit(text) ? text : QString();
}

QString CellAccessibleName(CellGrid grid, int cell, const QString& bit) {
    return CellTitle(grid, cell) + QStringLiteral(", Position ") +
           QString::number(CellSourcePosition(grid, cell)) +
           (bit.isEmpty() ? QStringLiteral(", noch leer") : QStringLiteral(", Bit ") + bit);
}

void NameCell(TForm1& form, CellGrid grid, int cell) {
    form.CellWidget(grid, cell)
        ->setAccessibleName(CellAccessibleName(grid, cell, CellBit(form, grid, cell)));
    if (grid == CellGrid::KeyBitEdits && cell == 2)
        NameCell(form, grid, 1);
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
    form.CharacterBlockUpDown->UpButton()->setAccessibleName(QStringLiteral("Nächster Block"));
    form.CharacterBlockUpDown->DownButton()->setAccessibleName(QStringLiteral("Vorheriger Block"));

    for (const CellGridNaming& naming : CellGridNamings) {
        for (int cell = 1; cell <= CellCount(naming.Grid); ++cell) {
            NameCell(form, naming.Grid, cell);
            QWidget* label = LabelWidget(form, naming.Grid, cell);
            label->setAccessibleName(
                QStringLiteral("Positionsnummer %1 über %2")
                    .arg(label->property("text").toString(), CellTitle(naming.Grid, cell)));
        }
    }
}

} // namespace bitlupe
