// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include "ui/accessible_roles.h"
#include "ui/announcer.h"
#include "ui/key_table.h"
#include "ui/widgets/accessible_widgets.h"
#include "ui/widgets/utf8.h"

#include <QAccessible>
#include <QToolButton>

#include <string_view>

namespace bitlupe {

// Connects the window to screen readers, through factories for the interfaces of its parts and a
// spoken description built from the key table.
void InstallAccessibility() {
    InstallWidgetAccessibility();
    // This factory and the next return null for objects that are not theirs, so Qt goes on to the
    // others.
    QAccessible::installFactory(WindowPartAccessible);
    QAccessible::installFactory(AnnouncerAccessible);
}

QString KeysDescription() {
    QStringList keys;
    for (const WindowKey& key : WindowKeys)
        keys += FromUtf8(key.GermanKeys) + QStringLiteral(": ") + FromUtf8(key.Description);
    // Separators stand only between entries, as in "Tasten: keys: description; keys: description".
    return QStringLiteral("Tasten: ") + keys.join(QStringLiteral("; "));
}

void DescribeWindow(QWidget& window, const TUpDown& blockChoice) {
    window.setAccessibleDescription(KeysDescription());
    blockChoice.UpButton()->setAccessibleName(QStringLiteral("Nächster Block"));
    blockChoice.DownButton()->setAccessibleName(QStringLiteral("Vorheriger Block"));
}

} // namespace bitlupe
