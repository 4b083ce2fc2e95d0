// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/accessible_widgets.h"

#include "ui/widgets/status_bar.h"
#include "ui/widgets/up_down.h"

#include <QAccessible>

// Registers both factories with Qt, which asks the one installed last first, so UpDownAccessible
// is tried before StatusBarAccessible.
void InstallWidgetAccessibility() {
    for (const QAccessible::InterfaceFactory factory : {StatusBarAccessible, UpDownAccessible})
        QAccessible::installFactory(factory);
}
