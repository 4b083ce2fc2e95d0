// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/practice_wording.h"

#include "ui/cell_names.h"
#include "ui/practice_mode.h"
#include "ui/widgets/status_bar.h"

namespace bitlupe {

QString PracticeWording(const TPracticeMode& practice) {
    if (!practice.On())
        return {};
    const int hidden = practice.HiddenCount();
    QString text = QStringLiteral("Übungsmodus");
    if (hidden == 1)
        text += QStringLiteral(": 1 Bit verdeckt");
    else if (hidden > 1)
        text += QStringLiteral(": %1 Bits verdeckt").arg(hidden);
    // Said here as well, for the key bit cells cannot take the focus.
    if (const TBitCell* current = practice.Current())
        text += QStringLiteral(", aktuell ") + CellTitle(current->Grid(), current->Number());
    if (practice.PredictedCount() > 0)
        text += QStringLiteral("; %1 von %2 richtig")
                    .arg(practice.RightCount())
                    .arg(practice.PredictedCount());
    return text;
}

void ShowPracticeWording(TPracticeMode& practice, TStatusBar& bar, int panel) {
    const auto show = [&practice, &bar, panel, designed = bar.PanelText(panel)] {
        bar.SetPanelText(panel, practice.On() ? PracticeWording(practice) : designed);
    };
    QObject::connect(&practice, &TPracticeMode::Switched, &bar, show);
    QObject::connect(&practice, &TPracticeMode::HiddenChanged, &bar, show);
    // A reveal changes the tally and the hidden bits together; it tells both by HiddenChanged.
    QObject::connect(&practice, &TPracticeMode::CurrentChanged, &bar, show);
}

} // namespace bitlupe
