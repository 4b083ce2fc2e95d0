// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_placement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdint>

namespace bitlupe {

QRect FitOuterRect(const QRect& designed, const QRect& available) {
    if (available.isEmpty() || available.contains(designed))
        return designed;
    const QSize size = designed.size().boundedTo(available.size());
    const int left =
        std::clamp(designed.left(), available.left(), available.right() + 1 - size.width());
    const int top =
        std::clamp(designed.top(), available.top(), available.bottom() + 1 - size.height());
    return {QPoint(left, top), size};
}

QMargins PlacementFrame(const QString& platformName, const QMargins& reported) {
    if (reported.isNull() && platformName.startsWith(QLatin1String("wayland")))
        return AssumedCompositorFrame;
    return reported;
}

bool PlacesAgain(const std::optional<QMargins>& placedFor, const QMargins& frame) {
    if (!placedFor.has_value())
        return true;
    return *placedFor != frame && !(frame.isNull() && !placedFor->isNull());
}

TWindowPlacement::TWindowPlacement(QWidget* window, const QRect& designedOuter)
    : QObject(window), Window(window), DesignedOuter(designedOuter) {
    Window->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

TWindowPlacement::~TWindowPlacement() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

void TWindowPlacement::Place() {
    PlacePending = false;
    if (Window->windowState() != Qt::WindowNoState)
        return;
    const QWindow* handle = Window->windowHandle();
    const QMargins frame = PlacementFrame(QGuiApplication::platformName(),
                                          handle != nullptr ? handle->frameMargins() : QMargins());
    if (!PlacesAgain(PlacedForFrame, frame))
        return;
    PlacedForFrame = frame;
    const QScreen* screen = Window->screen();
    const QRect outer =
        FitOuterRect(DesignedOuter, screen != nullptr ? screen->availableGeometry() : QRect());
    QSize client = outer.size().shrunkBy(frame);
    // Qt gives the frame rounded to whole device-independent pixels; at a
    // fractional scale the true frame may be up to a pixel larger, which a
    // window that fills the available area must not push off the screen.
    const qreal scale = handle != nullptr ? handle->devicePixelRatio() : 1.0;
    if (outer != DesignedOuter && scale != static_cast<int>(scale))
        client -= QSize(1, 1);
    // A top-level widget's position is that of its frame; its size is the client's.
    Window->resize(client);
    Window->move(outer.topLeft());
}

void TWindowPlacement::PlaceLater() {
    if (PlacePending)
        return;
    PlacePending = true;
    QTimer::singleShot(0, this, &TWindowPlacement::Place);
}

bool TWindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Window && event->type() == QEvent::Show)
        PlaceLater();
    return QObject::eventFilter(watched, event);
}

bool TWindowPlacement::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // The frame arrives as X events: the window is reparented into the frame, the
    // frame extents property is set, the window is configured. Qt reads the new
    // frame only after this filter has seen the event, so the placement waits.
    if (eventType != "xcb_generic_event_t")
        return false;
    constexpr std::uint8_t ReparentNotify = 21;
    constexpr std::uint8_t ConfigureNotify = 22;
    constexpr std::uint8_t PropertyNotify = 28;
    const std::uint8_t type = *static_cast<const std::uint8_t*>(message) & 0x7f;
    if (type == ReparentNotify || type == ConfigureNotify || type == PropertyNotify)
        PlaceLater();
    return false;
}

} // namespace bitlupe
