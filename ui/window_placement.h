// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QString>

#include <optional>

class QWidget;

namespace bitlupe {

// The outer rectangle, frame and caption bar included, that a window gets on a
// screen: the designed one where it lies within the available area; otherwise
// shrunk to that area where it is larger, and moved into it as little as possible.
QRect FitOuterRect(const QRect& designed, const QRect& available);

// The frame around a window's client area that the placement allows for: the
// margins that Qt reports on the platform with this name. A Wayland compositor
// that draws the frame itself does not tell its size, and Qt reports none;
// there the frame is taken to be AssumedCompositorFrame.
QMargins PlacementFrame(const QString& platformName, const QMargins& reported);

// Whether a window placed for the frame placedFor (none: not placed yet) is placed
// again now that its frame is frame: when the frame first arrives, and when the
// window manager changes it. Not when the frame vanishes from a decorated window:
// that happens only for the moment in which the window manager takes the window
// out of full screen and gives it back its frame and its earlier place itself.
// Placed for that moment, the window would keep the frame's size in its client
// area and be pushed down by the caption bar.
bool PlacesAgain(const std::optional<QMargins>& placedFor, const QMargins& frame);

// A title bar of 25 pixels and borders of 2, as sway draws them by default. The
// client area is then no larger than under an X11 window manager such as
// openbox, whose frame is smaller (a title bar of 20, borders of 1 and 5).
inline constexpr QMargins AssumedCompositorFrame{2, 25, 2, 2};

// Keeps a top-level window at its designed outer rectangle, fitted to its screen.
// A window manager tells the frame only after the window is shown, and may change
// it, so the window is placed again whenever its frame changes while it is in its
// normal state. A move or resize by the user leaves the frame as it is and is kept.
class TWindowPlacement final : public QObject, public QAbstractNativeEventFilter {
public:
    TWindowPlacement(QWidget* window, const QRect& designedOuter);
    ~TWindowPlacement() override;

    // Places the window for the frame it has now, unless it is placed for it already.
    void Place();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceLater();

    QWidget* Window;
    QRect DesignedOuter;
    std::optional<QMargins> PlacedForFrame;
    bool PlacePending = false;
};

} // namespace bitlupe
