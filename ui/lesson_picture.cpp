// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lesson_picture.h"

#include "ui/announcer.h"
#include "ui/widgets/status_bar.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>

namespace bitlupe {

TLessonPicture::TLessonPicture(QObject* owner, QWidget& lesson, TStatusBar& bar, int panel,
                               TAnnouncer& announcer)
    : QObject(owner), Lesson(lesson), Bar(bar), Panel(panel), Announcer(announcer) {}

// Rendered, not read from the screen: the widget paints itself whole, also where the view is
// scrolled away or the window is smaller than the lesson.
QImage TLessonPicture::Picture() const {
    return Lesson.grab().toImage();
}

void TLessonPicture::Copy() {
    QGuiApplication::clipboard()->setImage(Picture());
    // No box to close: the teacher goes on at once, and a screen reader reads the panel.
    Bar.ShowPanelMessage(Panel, spoken::PictureCopied, NoticeMilliseconds);
    Announcer.Announce(spoken::PictureCopied);
}

} // namespace bitlupe
