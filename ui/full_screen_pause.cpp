// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/full_screen_pause.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace bitlupe {

TFullScreenPause::TFullScreenPause(QWidget* window) : QObject(window), Window(window) {
    window->installEventFilter(this);
}

namespace {

// Whether the window system keeps the keyboard on a full-screen window.
bool KeyboardStaysOnFullScreen() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

bool TFullScreenPause::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Window) {
        // Qt tells the window that it is blocked before the window over it is shown, and that
        // it is free after that window has been hidden.
        if (event->type() == QEvent::WindowBlocked && !Paused && Window->isFullScreen() &&
            KeyboardStaysOnFullScreen()) {
            Paused = true;
            Window->setWindowState(Window->windowState() & ~Qt::WindowFullScreen);
        } else if (event->type() == QEvent::WindowUnblocked && Paused) {
            Paused = false;
            Window->setWindowState(Window->windowState() | Qt::WindowFullScreen);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace bitlupe
