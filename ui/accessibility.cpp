// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include "ui/accessible_roles.h"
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

} // namespace bitlupe
