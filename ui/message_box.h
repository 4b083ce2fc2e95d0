// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

namespace bitlupe {

class TFormZoom;

// Shows a modal message box with one OK button and waits until it is closed. Its title bar offers
// closing only, as a box of fixed size does; it appears at the zoom of the window it belongs to,
// when that window zooms (zoom not null).
void ShowMessageBox(QWidget* parent, TFormZoom* zoom, QMessageBox::Icon icon,
                    const QString& caption, const QString& text);

} // namespace bitlupe
