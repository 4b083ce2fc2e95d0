// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace bitlupe {

class TFormZoom;

// A small window over the lesson listing every key of the window in the order of the lesson,
// at the window's zoom. Esc, F1 or a click closes it; while it is open the lesson takes no
// input, so none of these keys reaches a command.
class TKeyOverview : public QDialog {
    Q_OBJECT

public:
    // Dressed at the zoom of the window it stands over.
    TKeyOverview(QWidget* window, TFormZoom& zoom);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// Opens the overview over the window, without waiting for it to close.
void ShowKeyOverview(QWidget* window, TFormZoom& zoom);

} // namespace bitlupe
