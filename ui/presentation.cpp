// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/presentation.h"

#include "ui/form_zoom.h"
#include "ui/zoom_rules.h"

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

TPresentation::TPresentation(QWidget* window, TFormZoom& zoom, QScrollArea* view,
                             const QSize& designed, QWidget* banner,
                             std::function<int(int)> bannerHeight)
    : QObject(window), Window(window), Zoom(zoom), View(view), Designed(designed), Banner(banner),
      BannerHeight(std::move(bannerHeight)) {
    HoldLimit.setSingleShot(true);
    HoldLimit.setInterval(250);
    connect(&HoldLimit, &QTimer::timeout, this, &TPresentation::ReleasePaint);
    Window->installEventFilter(this);
    Banner->installEventFilter(this);
}

// On a screen of other proportions than the lesson's, the lesson stands in the middle, with
// margins of the same width on both sides; in the window it keeps to the top left corner.
void TPresentation::CentreLesson(bool centre) {
    View->setAlignment(centre ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
}

void TPresentation::Toggle() {
    if (Active) {
        Active = false;
        HoldPaintUntilResizedTo(SizeBefore);
        CentreLesson(false);
        Window->setWindowState(StatesBefore);
        Zoom.SetZoom(PercentBefore);
        return;
    }
    Active = true;
    StatesBefore = Window->windowState() & ~Qt::WindowActive;
    SizeBefore = Window->size();
    PercentBefore = Zoom.Percent();
    // Full screen covers the whole screen, task bars and docks included.
    const QScreen* screen = Window->screen();
    if (screen != nullptr)
        HoldPaintUntilResizedTo(screen->geometry().size());
    CentreLesson(true);
    Window->setWindowState(StatesBefore | Qt::WindowFullScreen);
    Fit();
}

void TPresentation::Fit() {
    const QScreen* screen = Window->screen();
    if (screen == nullptr)
        return;
    const QSize area = screen->geometry().size();
    int percent = FittedPercent(Designed, area);
    // The banner's letters round to whole pixels: the zoom is lowered until both fit.
    if (!Banner->isHidden()) {
        percent = FittedPercent(Designed + QSize(0, BannerHeight(100)), area);
        while (percent > 1 &&
               layout::Scaled(Designed.height(), percent) + BannerHeight(percent) > area.height())
            --percent;
    }
    Zoom.SetZoom(percent);
}

// The lesson is laid out at its new zoom at once, but the window system gives the window its
// new size only later. Painted in between, the window would show the new zoom in the old frame
// for a moment, and then be painted whole once more, the long memo texts with it. So it is
// painted once, when the new size has come.
void TPresentation::HoldPaintUntilResizedTo(const QSize& size) {
    if (Window->size() == size || !Window->isVisible())
        return;
    if (!Holding) {
        Holding = true;
        Window->setUpdatesEnabled(false);
    }
    HoldLimit.start();
}

bool TPresentation::eventFilter(QObject* watched, QEvent* event) {
    // Released once the window has handled its new size: its layout has placed the lesson.
    if (watched == Window && event->type() == QEvent::Resize && Holding)
        QMetaObject::invokeMethod(this, &TPresentation::ReleasePaint, Qt::QueuedConnection);
    // The banner comes and goes with practice mode: the lesson is fitted again, with it or
    // without it.
    if (watched == Banner && Active &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        Fit();
    return QObject::eventFilter(watched, event);
}

void TPresentation::ReleasePaint() {
    if (!Holding)
        return;
    Holding = false;
    HoldLimit.stop();
    Window->setUpdatesEnabled(true);
}

} // namespace bitlupe
