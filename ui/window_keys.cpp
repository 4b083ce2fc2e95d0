// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_keys.h"

#include "ui/form_zoom.h"
#include "ui/key_overview.h"
#include "ui/key_table.h"
#include "ui/lesson_picture.h"
#include "ui/practice_mode.h"
#include "ui/presentation.h"
#include "ui/widgets/utf8.h"

#include <QShortcut>

namespace bitlupe {
namespace {

// A click from the keyboard, as a mouse click: nothing while the button is disabled.
void Click(TBitBtn* button) {
    if (button->isEnabled())
        button->click();
}

// What each own key of the table does: the one place where a key meets its command. The keys
// that the controls or the desktop handle themselves have no command here.
void Run(const WindowKey& key, const TKeyTargets& t) {
    switch (key.Id) {
    case KeyId::NextBlock:
        t.Controls.CharacterBlockUpDown->PressArrow(TUDBtnType::btNext);
        break;
    case KeyId::PreviousBlock:
        t.Controls.CharacterBlockUpDown->PressArrow(TUDBtnType::btPrev);
        break;
    case KeyId::MakeKey:
    case KeyId::KeyGroups:
    case KeyId::Parity:
        Click(t.Controls.*key.Button);
        break;
    case KeyId::ZoomIn:
        t.Zoom.StepZoom(1);
        break;
    case KeyId::ZoomOut:
        t.Zoom.StepZoom(-1);
        break;
    case KeyId::ZoomReset:
        t.Zoom.SetZoom(100);
        break;
    case KeyId::Presentation:
        t.Presentation.Toggle();
        break;
    case KeyId::Practice:
        t.Practice.Toggle();
        break;
    case KeyId::NextPart:
        t.Practice.ChooseNextPart();
        break;
    case KeyId::RevealNext:
        t.Practice.RevealNext();
        break;
    case KeyId::RevealAll:
        t.Practice.RevealAll();
        break;
    case KeyId::PredictZero:
        t.Practice.Predict(QStringLiteral("0"));
        break;
    case KeyId::PredictOne:
        t.Practice.Predict(QStringLiteral("1"));
        break;
    case KeyId::CopyPicture:
        t.Picture.Copy();
        break;
    case KeyId::CopyWorksheet:
        if (t.Practice.On())
            t.CopyWorksheet();
        break;
    case KeyId::KeyOverview:
        ShowKeyOverview(&t.Window, t.Zoom);
        break;
    case KeyId::Convert:
    case KeyId::Clear:
    case KeyId::Reset:
    case KeyId::Close:
    case KeyId::CloseWindow:
    case KeyId::Enter:
    case KeyId::Letter:
    case KeyId::Focus:
    case KeyId::Arrows:
    case KeyId::ZoomWheel:
        break;
    }
}

} // namespace

void BuildWindowKeys(const TKeyTargets& targets) {
    for (const WindowKey& key : WindowKeys) {
        if (!key.IsOwnKey())
            continue;
        // The letter alone on a button or a radio item reaches the button through the
        // controls' keyboard, as for a letter that a caption marks.
        if (key.Button != nullptr)
            (targets.Controls.*key.Button)->SetKeyLetter(QChar::fromLatin1(key.Letter));
        auto* shortcut = new QShortcut(&targets.Window);
        shortcut->setObjectName(FromUtf8(key.Name));
        shortcut->setKeys(KeySequences(key));
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &targets.Window,
                         [targets, &key] { Run(key, targets); });
    }
}

} // namespace bitlupe
