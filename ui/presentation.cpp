// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/presentation.h"

#include "ui/des_layout.h"
#include "ui/form_zoom.h"

#include <QScreen>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

namespace bitlupe {

int FittedPercent(const QSize& designed, const QSize& area) {
    const auto fits = [&](int percent) {
        return layout::Scaled(designed.width(), percent) <= area.width() &&
               layout::Scaled(designed.height(), percent) <= area.height();
    };
    // A first guess from the ratios, then corrected by the rounding rule of the layout itself.
    int percent = std::max(1, std::min(area.width() * 100 / std::max(1, designed.width()),
                                       area.height() * 100 / std::max(1, designed.height())));
    while (fits(percent + 1))
        ++percent;
    while (percent > 1 && !fits(percent))
        --percent;
    return percent;
}

TPresentation::TPresentation(QWidget* window, TFormZoom& zoom, const QSize& designed)
    : QObject(window), Window(window), Zoom(zoom), Designed(designed) {}

// On a screen of other proportions than the lesson's, the lesson stands in the middle, with
// margins of the same width on both sides; in the window it keeps to the top left corner.
void TPresentation::CentreLesson(bool centre) {
    if (auto* view = Window->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly))
        view->setAlignment(centre ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
}

void TPresentation::Toggle() {
    if (Active) {
        Active = false;
        CentreLesson(false);
        Window->setWindowState(StatesBefore);
        Zoom.SetZoom(PercentBefore);
        return;
    }
    Active = true;
    CentreLesson(true);
    StatesBefore = Window->windowState() & ~Qt::WindowActive;
    PercentBefore = Zoom.Percent();
    Window->setWindowState(StatesBefore | Qt::WindowFullScreen);
    // Full screen covers the whole screen, task bars and docks included.
    const QScreen* screen = Window->screen();
    if (screen != nullptr)
        Zoom.SetZoom(FittedPercent(Designed, screen->geometry().size()));
}

} // namespace bitlupe
