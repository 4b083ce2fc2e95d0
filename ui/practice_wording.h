// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class TStatusBar;

namespace bitlupe {

class TPracticeMode;

// How practice mode stands, for the status panel: "Übungsmodus: 3 Bits verdeckt, aktuell
// IP-Zelle 1; 2 von 4 richtig". Empty while practice mode is off.
QString PracticeWording(const TPracticeMode& practice);

// Shows PracticeWording in the status panel `panel` of `bar` while practice mode is on, and
// the panel's text of now again when it ends; follows every change that practice mode tells.
void ShowPracticeWording(TPracticeMode& practice, TStatusBar& bar, int panel);

} // namespace bitlupe
