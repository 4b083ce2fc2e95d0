// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cell_names.h"

#include "ui/des_layout.h"
#include "ui/widgets/utf8.h"

#include <string_view>

namespace bitlupe {
namespace {

QString Shown(const TBitCell& cell, const CellPractice& practice) {
    using Stage = CellPractice::Stage;
    switch (practice.At) {
    case Stage::Plain:
        break;
    case Stage::Hidden:
        return practice.Prediction.isEmpty()
                   ? QStringLiteral(", verdeckt")
                   : QStringLiteral(", verdeckt, vorhergesagt ") + practice.Prediction;
    case Stage::Revealed: {
        QString told = QStringLiteral(", Bit ") + practice.Bit;
        if (!practice.Prediction.isEmpty())
            told += practice.Prediction == practice.Bit
                        ? QStringLiteral(", richtig vorhergesagt")
                        : QStringLiteral(", falsch vorhergesagt: ") + practice.Prediction;
        // Where the bit came from, for the class to check the rule by.
        if (const std::optional<CellRef> source = SourceOf(cell.Grid(), cell.Number()))
            told += QStringLiteral(", aus ") + CellTitle(source->Grid, source->Cell);
        return told;
    }
    }
    const QString bit = cell.Bit();
    return bit.isEmpty() ? QStringLiteral(", noch leer") : QStringLiteral(", Bit ") + bit;
}

} // namespace

QString CellTitle(CellGrid grid, int cell) {
    QString title =
        FromUtf8(layout::WindowGridOf(grid).CellWord) + QLatin1Char(' ') + QString::number(cell);
    if (const std::string_view part = CellPartName(grid, cell); !part.empty())
        title += QStringLiteral(", ") + FromUtf8(part);
    return title;
}

QString CellName(const TBitCell& cell, const CellPractice& practice) {
    return CellTitle(cell.Grid(), cell.Number()) + QStringLiteral(", Position ") +
           QString::number(LabelNumber(cell.Grid(), cell.Number())) + Shown(cell, practice);
}

void NameCell(const TBitCell& cell, const CellPractice& practice) {
    // Qt tells the screen reader of every name set, changed or not; a lesson step writes hundreds
    // of cells, and a screen reader flooded with events drops what follows (Orca 43 does above
    // a hundred queued ones), the command's announcement among them.
    const QString name = CellName(cell, practice);
    if (cell.Widget()->accessibleName() != name)
        cell.Widget()->setAccessibleName(name);
}

void NameCells(TCellGrids& cells, std::function<CellPractice(const TBitCell&)> practiceOf) {
    for (const CellGrid grid : AllCellGrids)
        for (int n = 1; n <= Describe(grid).Count; ++n) {
            const TBitCell& cell = cells.Cell(grid, n);
            NameCell(cell, practiceOf(cell));
            cell.Label()->setAccessibleName(QStringLiteral("Positionsnummer %1 über %2")
                                                .arg(cell.Label()->text(), CellTitle(grid, n)));
        }
    cells.Written = [practiceOf = std::move(practiceOf)](const TBitCell& cell) {
        NameCell(cell, practiceOf(cell));
    };
}

} // namespace bitlupe
