// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>

class QWidget;
class TStatusBar;

namespace bitlupe {

// The lesson as a picture on the clipboard, for a worksheet or a slide: the whole lesson area at
// the view's zoom, as the window shows it (a bit that practice mode hides is a "?" there too),
// without the window's frame and with the parts that are scrolled out of sight. The clipboard
// offers it to other programs as PNG; nothing is written to a file.
class TAnnouncer;

class TLessonPicture : public QObject {
    Q_OBJECT

public:
    // How long the status panel says that the picture was copied.
    static constexpr int NoticeMilliseconds = 4000;

    // `lesson` is the widget that holds the whole lesson; the notice goes into the status
    // panel `panel` of `bar` as a passing message, so that the panel's own text comes back, and
    // to `announcer`, as a screen reader does not read a panel unless asked.
    TLessonPicture(QObject* owner, QWidget& lesson, TStatusBar& bar, int panel,
                   TAnnouncer& announcer);

    void Copy();

private:
    QImage Picture() const;

    QWidget& Lesson;
    TStatusBar& Bar;
    int Panel;
    TAnnouncer& Announcer;
};

} // namespace bitlupe
