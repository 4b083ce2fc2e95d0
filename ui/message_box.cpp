// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message_box.h"

#include "ui/des_layout.h"
#include "ui/form_zoom.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace bitlupe {
namespace {

// The width beyond which a message box wraps its text on a large screen.
constexpr int MessageWrapWidth = 500;

// On Wayland no window can give the keyboard to another. A compositor may keep it on a full-screen
// window although the window's own box opens over it (sway does, and answers the box's request
// for activation by marking it urgent only), and to a keyboard user the lesson looks frozen. So
// there the window leaves full screen while its box is open and goes back once it is closed.
class TFullScreenPause {
public:
    explicit TFullScreenPause(QWidget* window) {
        if (window == nullptr || !window->isFullScreen() ||
            !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            return;
        Window = window;
        Window->setWindowState(Window->windowState() & ~Qt::WindowFullScreen);
    }
    ~TFullScreenPause() {
        if (!Window.isNull())
            Window->setWindowState(Window->windowState() | Qt::WindowFullScreen);
    }
    TFullScreenPause(const TFullScreenPause&) = delete;
    TFullScreenPause& operator=(const TFullScreenPause&) = delete;

private:
    QPointer<QWidget> Window;
};

} // namespace

void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                    const QString& text) {
    const TFullScreenPause pause(parent != nullptr ? parent->window() : nullptr);
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent,
                    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
    if (TFormZoom* zoom = TZoomedWindow::ZoomOf(parent)) {
        zoom->Dress(&box);
        // The box wraps a text wider than a fixed 500 pixels; at a zoom the text keeps the
        // lines it has at 100 %, as far as the screen allows.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            const QScreen* screen = box.screen();
            const int room = screen != nullptr ? screen->availableGeometry().width() * 3 / 4 : 0;
            label->setMinimumWidth(
                std::min({label->fontMetrics().horizontalAdvance(text),
                          layout::Scaled(MessageWrapWidth, zoom->Percent()), room}));
        }
    }
    // The icon's picture is taken at the size that the box's style gives when it is set.
    box.setIcon(icon);
    box.exec();
}

} // namespace bitlupe
