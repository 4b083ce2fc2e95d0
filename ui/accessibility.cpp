// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include "ui/accessible_roles.h"
#include "ui/announcer.h"
#include "ui/des_layout.h"
#include "ui/widgets/accessible_widgets.h"
#include "ui/window_keys.h"

#include <QAccessible>
#include <QToolButton>

#include <string_view>

namespace bitlupe {
namespace {

QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

void InstallAccessibility() {
    InstallWidgetAccessibility();
    QAccessible::installFactory(WindowPartAccessible);
    QAccessible::installFactory(AnnouncerAccessible);
}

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

QString KeysDescription() {
    QStringList keys;
    for (const WindowKey& key : WindowKeys)
        keys += Text(key.GermanKeys) + QStringLiteral(": ") + Text(key.Description);
    return QStringLiteral("Tasten: ") + keys.join(QStringLiteral("; "));
}

void DescribeWindow(QWidget& window, const TUpDown& blockChoice) {
    window.setAccessibleDescription(KeysDescription());
    blockChoice.UpButton()->setAccessibleName(QStringLiteral("Nächster Block"));
    blockChoice.DownButton()->setAccessibleName(QStringLiteral("Vorheriger Block"));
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
