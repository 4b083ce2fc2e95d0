// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message_box.h"

#include "ui/form_zoom.h"
#include "ui/zoom_rules.h"

#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace bitlupe {
namespace {

// The width beyond which a message box wraps its text on a large screen.
constexpr int MessageWrapWidth = 500;

} // namespace

void ShowMessageBox(QWidget* parent, TFormZoom* zoom, QMessageBox::Icon icon,
                    const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent,
                    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
    if (zoom != nullptr) {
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
