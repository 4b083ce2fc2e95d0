// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/practice_coach.h"

#include "core/bit_explanation.h"
#include "core/cell_grids.h"
#include "ui/cell_names.h"
#include "ui/key_table.h"
#include "ui/practice_banner.h"

#include <QStringList>

namespace bitlupe {
namespace {

const QString Between = QStringLiteral(" · ");

QString FromStd(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The name's length is passed along with its data, so the name need not end in a null character.
QString PartName(PracticePart part) {
    return QString::fromUtf8(Describe(part).Name.data(),
                             static_cast<qsizetype>(Describe(part).Name.size()));
}

// What to do next, in the keys of the key table.
QString Invitation() {
    return QStringLiteral("%1 wählt das nächste verdeckte Bit, %2 wechselt den Teil")
        .arg(GermanKeys(KeyId::RevealNext), GermanKeys(KeyId::NextPart));
}

} // namespace

// Practice, State and Banner are held by reference and must outlive the coach. The connections
// have the coach as their receiver and end with it.
TPracticeCoach::TPracticeCoach(QObject* owner, const TPracticeMode& practice,
                               const TDesState& state, TPracticeBanner& banner,
                               std::function<void(const QString&)> say)
    : QObject(owner), Practice(practice), State(state), Banner(banner), Say(std::move(say)) {
    connect(&practice, &TPracticeMode::Switched, this, &TPracticeCoach::Switched);
    connect(&practice, &TPracticeMode::PartChanged, this, &TPracticeCoach::PartChanged);
    connect(&practice, &TPracticeMode::CurrentChanged, this, &TPracticeCoach::CurrentChanged);
    connect(&practice, &TPracticeMode::Predicted, this, &TPracticeCoach::Predicted);
    connect(&practice, &TPracticeMode::Revealed, this, &TPracticeCoach::Revealed);
    connect(&practice, &TPracticeMode::AllRevealed, this, &TPracticeCoach::Finished);
    // A new block or key hides new bits: the progress follows. Once the last one is revealed,
    // the summary that the reveal wrote stays.
    connect(&practice, &TPracticeMode::HiddenChanged, this, [this] {
        // Leaving the mode or revealing everything sends this signal once per bit; rewriting the
        // banner for each would be wasted, as Finished or Switched follows up.
        if (!Practice.On() || Practice.RevealingAll())
            return;
        const PracticeTally tally = CountResults(Practice.Part(), Practice.Results());
        // An exercise without cells has 0 of 0 revealed, which must not count as done.
        const bool done = tally.Cells() > 0 && tally.Revealed() == tally.Cells();
        // Just the second line is renewed. On a reveal this runs right after Revealed, whose
        // explanation has to stay on the first line.
        Banner.SetLines(Banner.Explanation(), done ? Summary() : Standing(Last));
    });
}

// Counted afresh from the cells' results at each call, so no running total here can drift from
// what the grids show.
QString TPracticeCoach::Standing(const TBitCell* at) const {
    const std::vector<PracticeCellResult> results = Practice.Results();
    const PracticeTally tally = CountResults(Practice.Part(), results);
    QStringList parts{PartName(Practice.Part())};
    if (at != nullptr)
        if (const QString place = FromStd(PlaceText(at->Grid(), at->Number())); !place.isEmpty())
            parts += place;
    parts += FromStd(RevealedText(tally));
    // A prediction enters this count when its bit is revealed, not when it is typed, so the count
    // is left out until the first predicted bit has been revealed.
    if (Practice.PredictedCount() > 0)
        parts += QStringLiteral("%1 von %2 richtig")
                     .arg(Practice.RightCount())
                     .arg(Practice.PredictedCount());
    return parts.join(Between);
}

// Practice mode has already hidden or revealed the cells when this runs, so the hidden count is
// that of the new exercise.
void TPracticeCoach::Switched(bool on) {
    Last = nullptr;
    Banner.SetShown(on);
    const int hidden = Practice.HiddenCount();
    const QString bits =
        hidden == 1 ? QStringLiteral("1 Bit verdeckt") : QStringLiteral("%1 Bits verdeckt").arg(hidden);
    if (!on) {
        Say(QStringLiteral("Übungsmodus aus, alle Bits aufgedeckt"));
        return;
    }
    Banner.SetLines(QStringLiteral("Übungsmodus: ") + Invitation(), Standing(nullptr));
    Say(QStringLiteral("Übungsmodus an, %1: %2").arg(PartName(Practice.Part()), bits));
}

// The part can also be changed while the mode is off. Nothing is said then; Switched names the
// part when the mode is turned on.
void TPracticeCoach::PartChanged() {
    if (!Practice.On())
        return;
    // The cell last worked on belongs to the exercise that has ended, so its place must not show
    // up in the new one.
    Last = nullptr;
    const int hidden = Practice.HiddenCount();
    Banner.SetLines(QStringLiteral("Geübt: %1 – ").arg(PartName(Practice.Part())) + Invitation(),
                    Standing(nullptr));
    Say(QStringLiteral("Geübt: %1, %2 Bits verdeckt").arg(PartName(Practice.Part())).arg(hidden));
}

// Null means that no cell is being worked on any more. A reveal sends it last, after Revealed, and
// returning here keeps the explanation on the banner. Nothing is said for a new cell, because it
// takes the focus and a screen reader speaks it from there.
void TPracticeCoach::CurrentChanged(const TBitCell* current) {
    if (current == nullptr)
        return;
    Last = current;
    Banner.SetLines(QStringLiteral("Welches Bit steht in %1? 0 oder 1 vorhersagen, %2 deckt auf")
                        .arg(CellTitle(current->Grid(), current->Number()),
                             GermanKeys(KeyId::RevealNext)),
                    Standing(current));
}

// May come several times for one cell, as a second 0 or 1 replaces the first until the bit is
// revealed. The count of right predictions does not move yet.
void TPracticeCoach::Predicted(const TBitCell& cell, const QString& bit) {
    Last = &cell;
    Banner.SetLines(QStringLiteral("Vorhergesagt: %1 für %2 – %3 deckt auf")
                        .arg(bit, CellTitle(cell.Grid(), cell.Number()),
                             GermanKeys(KeyId::RevealNext)),
                    Standing(&cell));
    Say(QStringLiteral("vorhergesagt ") + bit);
}

// By the time this runs the cell is already marked as revealed and its prediction counted, so the
// hidden count and the score below include it.
void TPracticeCoach::Revealed(const TBitCell& cell, TPracticeMode::Verdict verdict) {
    // Shift+F8 and leaving practice mode reveal everything at once; only the end is told.
    if (Practice.RevealingAll())
        return;
    Last = &cell;
    const CellPractice practice = Practice.PracticeOf(cell.Grid(), cell.Number());
    const QString explanation = FromStd(ExplainBit(State, cell.Grid(), cell.Number()));
    // Stays empty for a bit revealed without a prediction, and is then left out of what is said.
    QString verdictText;
    if (verdict == TPracticeMode::Verdict::Right)
        verdictText = QStringLiteral("richtig vorhergesagt");
    else if (verdict == TPracticeMode::Verdict::Wrong)
        verdictText = QStringLiteral("falsch vorhergesagt: ") + practice.Prediction;
    // The spoken text puts the short facts first and the rule after them: "Bit 1, aus ..., falsch
    // vorhergesagt: 0; 3 von 4 richtig. ...". A cell without a source cell has no "aus" part.
    QStringList heard{QStringLiteral("Bit ") + practice.Bit};
    if (const std::optional<CellRef> source = SourceOf(cell.Grid(), cell.Number()))
        heard += QStringLiteral("aus ") + CellTitle(source->Grid, source->Cell);
    if (!verdictText.isEmpty())
        heard += verdictText;
    QString said = heard.join(QStringLiteral(", "));
    if (Practice.PredictedCount() > 0)
        said += QStringLiteral("; %1 von %2 richtig")
                    .arg(Practice.RightCount())
                    .arg(Practice.PredictedCount());
    // This was the last hidden bit, so the summary takes the place of the standing. The
    // HiddenChanged that follows finds all cells revealed and writes the summary again rather than
    // the progress.
    if (Practice.HiddenCount() == 0) {
        Banner.SetLines(explanation, Summary());
        Say(said + QStringLiteral(". ") + explanation + QStringLiteral(". ") + Summary());
        return;
    }
    // The sign and word are for the eye; speech gets the verdict in the words put together above.
    // An unpredicted bit has neither.
    const QString sign = verdict == TPracticeMode::Verdict::Right   ? QStringLiteral("✔ richtig: ")
                         : verdict == TPracticeMode::Verdict::Wrong ? QStringLiteral("✘ falsch: ")
                                                                    : QString();
    Banner.SetLines(sign + explanation, Standing(&cell));
    Say(said + QStringLiteral(". ") + explanation);
}

// Told once for the whole batch, and just when at least one bit was still hidden; the single
// reveals before it were kept silent in Revealed.
void TPracticeCoach::Finished() {
    if (!Practice.On())
        return;
    Banner.SetLines(QStringLiteral("Alle Bits aufgedeckt"), Summary());
    Say(QStringLiteral("Alle Bits aufgedeckt. ") + Summary());
}

// "Übung fertig: IP 7 von 8, L0 8 von 8, Parität 5 von 8 richtig; die meisten Fehler: ..."
QString TPracticeCoach::Summary() const {
    const PracticeTally tally = CountResults(Practice.Part(), Practice.Results());
    QString summary = QStringLiteral("Übung fertig: ") + FromStd(SummaryText(tally));
    // With no text for the most missed part, the semicolon is left out too.
    if (const QString missed = FromStd(MostMissedText(tally)); !missed.isEmpty())
        summary += QStringLiteral("; ") + missed;
    return summary;
}

} // namespace bitlupe
