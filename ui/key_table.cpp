// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/key_table.h"

#include "ui/widgets/utf8.h"

namespace bitlupe {

// Reads rows of the key table: their chords as Qt key sequences, their German text by id.
QList<QKeySequence> KeySequences(const WindowKey& key) {
    QList<QKeySequence> sequences;
    for (const KeyChord& chord : key.Chords) {
        // A standard key may add several sequences; an unused slot of the array adds none.
        if (chord.Standard != QKeySequence::UnknownKey)
            sequences += QKeySequence::keyBindings(chord.Standard);
        else if (chord.Combination.toCombined() != 0)
            sequences += QKeySequence(chord.Combination);
    }
    return sequences;
}

QString GermanKeys(KeyId id) {
    return FromUtf8(KeyOf(id).GermanKeys);
}

} // namespace bitlupe
