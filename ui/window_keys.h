// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/form_controls.h"

#include <functional>

class QWidget;

namespace bitlupe {

class TFormZoom;
class TLessonPicture;
class TPracticeMode;
class TPresentation;

// What the window's keys act on.
struct TKeyTargets {
    QWidget& Window;
    TFormControls& Controls;
    TFormZoom& Zoom;
    TPresentation& Presentation;
    TPracticeMode& Practice;
    TLessonPicture& Picture;
    // Puts a worksheet of the practised part on the clipboard.
    std::function<void()> CopyWorksheet;
};

// The window's own keys of the key table as one shortcut each, named after its row, for the whole
// window, each running its command on the targets.
void BuildWindowKeys(const TKeyTargets& targets);

} // namespace bitlupe
