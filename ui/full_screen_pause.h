// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

namespace bitlupe {

// On Wayland no window can give the keyboard to another. A compositor may keep it on a
// full-screen window although a window of the same program opens over it: sway does, and
// answers the new window's request for activation by marking it urgent only. A window that
// blocks the lesson (the key overview, a message box, any modal window to come) would then take
// no keys, and neither would the lesson behind it. So there the lesson leaves full screen as
// soon as such a window blocks it, before that window is mapped, and goes back to full screen
// once the lesson is free again. On other window systems nothing changes.
class TFullScreenPause : public QObject {
    Q_OBJECT

public:
    explicit TFullScreenPause(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* Window;
    bool Paused = false;
};

} // namespace bitlupe
