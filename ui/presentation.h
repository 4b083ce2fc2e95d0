// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>
#include <QTimer>

#include <functional>

class QScrollArea;
class QWidget;

namespace bitlupe {

class TFormZoom;

// The largest zoom in whole percent at which content of the designed size, laid out at that
// zoom, fits into an area of the given size; at least 1.
int FittedPercent(const QSize& designed, const QSize& area);

// Presentation mode for a projector, on F11: the window full screen on its screen and the
// lesson laid out at the largest zoom at which it fits that screen. F11 again gives back the
// window's state, place and size and the zoom that it had before. The zoom keys keep working in
// the mode, from the fitted zoom. The lesson stands in the middle of the screen.
class TPresentation : public QObject {
    Q_OBJECT

public:
    // The view shows the lesson in the window; designed is the lesson's size at 100 %. While
    // `banner` is shown below the view, the lesson is fitted with it, whose height at a zoom
    // `bannerHeight` gives.
    TPresentation(QWidget* window, TFormZoom& zoom, QScrollArea* view, const QSize& designed,
                  QWidget* banner, std::function<int(int)> bannerHeight);

    void Toggle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CentreLesson(bool centre);
    void Fit();
    void HoldPaintUntilResizedTo(const QSize& size);
    void ReleasePaint();

    QWidget* Window;
    TFormZoom& Zoom;
    QScrollArea* View;
    QSize Designed;
    QWidget* Banner;
    std::function<int(int)> BannerHeight;
    bool Active = false;
    Qt::WindowStates StatesBefore;
    QSize SizeBefore;
    int PercentBefore = 100;
    bool Holding = false;
    // A window system that resizes nothing, or takes longer, gets the window painted anyway.
    QTimer HoldLimit;
};

} // namespace bitlupe
