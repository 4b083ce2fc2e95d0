// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_keys.h"

#include <QShortcut>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace bitlupe {

QList<QKeySequence> KeySequences(const WindowKey& key) {
    QList<QKeySequence> sequences;
    for (const KeyChord& chord : key.Chords) {
        if (chord.Standard != QKeySequence::UnknownKey)
            sequences += QKeySequence::keyBindings(chord.Standard);
        else if (chord.Combination.toCombined() != 0)
            sequences += QKeySequence(chord.Combination);
    }
    return sequences;
}

const WindowKey& WindowKeyNamed(std::string_view name) {
    const auto row = std::find_if(WindowKeys.begin(), WindowKeys.end(),
                                  [name](const WindowKey& key) { return key.Name == name; });
    if (row == WindowKeys.end())
        throw std::logic_error("no window key " + std::string(name));
    return *row;
}

void BuildWindowKeys(const TKeyTargets& targets) {
    for (const WindowKey& key : WindowKeys) {
        if (!key.IsOwnKey())
            continue;
        // The letter alone on a button or a radio item reaches the button through the
        // controls' keyboard, as for a letter that a caption marks.
        if (key.Button != nullptr)
            (targets.Controls.*key.Button)->SetKeyLetter(QChar::fromLatin1(key.Letter));
        auto* shortcut = new QShortcut(&targets.Window);
        shortcut->setObjectName(QString::fromUtf8(key.Name.data(), qsizetype(key.Name.size())));
        shortcut->setKeys(KeySequences(key));
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &targets.Window,
                         [targets, run = key.Run] { run(targets); });
    }
}

} // namespace bitlupe
