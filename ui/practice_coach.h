// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/des_state.h"
#include "ui/practice_mode.h"

#include <QObject>
#include <QString>

#include <functional>

namespace bitlupe {

class TPracticeBanner;

// What practice mode tells the class beyond the cells: the cell to work out, after every reveal
// the rule behind the bit with the lesson's own numbers, where the class stands, and a summary
// once the last hidden bit is revealed. It writes the banner, which it shows while practice mode
// is on, and says each change once, briefly, through `say`, for a screen reader.
class TPracticeCoach : public QObject {
    Q_OBJECT

public:
    TPracticeCoach(QObject* owner, const TPracticeMode& practice, const TDesState& state,
                   TPracticeBanner& banner, std::function<void(const QString&)> say);

    // "IP-Zeile: Bit 3 von 8 · 19 von 80 aufgedeckt · 4 von 7 richtig": the place of the cell
    // (none: the place is left out), the progress of the exercise and the count.
    QString Standing(const TBitCell* at) const;

private:
    void Switched(bool on);
    void PartChanged();
    void CurrentChanged(const TBitCell* current);
    void Predicted(const TBitCell& cell, const QString& bit);
    void Revealed(const TBitCell& cell, TPracticeMode::Verdict verdict);
    void Finished();
    QString Summary() const;

    const TPracticeMode& Practice;
    const TDesState& State;
    TPracticeBanner& Banner;
    std::function<void(const QString&)> Say;
    const TBitCell* Last = nullptr; // the cell last worked on, for its place
};

} // namespace bitlupe
