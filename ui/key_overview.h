// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace bitlupe {

// A small window over the lesson listing every key of the window in the order of the lesson,
// at the window's zoom. Esc, F1 or a click closes it; while it is open the lesson takes no
// input, so none of these keys reaches a command.
class TKeyOverview : public QDialog {
    Q_OBJECT

public:
    explicit TKeyOverview(QWidget* window);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// Opens the overview over the window, without waiting for it to close.
void ShowKeyOverview(QWidget* window);

} // namespace bitlupe
