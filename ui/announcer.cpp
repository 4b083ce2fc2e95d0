// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace bitlupe {

namespace spoken {

QString Conversion(long long characters, long long blocks) {
    return QStringLiteral("%1 Zeichen, %2 %3")
        .arg(characters)
        .arg(blocks)
        .arg(blocks == 1 ? QStringLiteral("Block") : QStringLiteral("Blöcke"));
}

QString Block(int block, int blocks) {
    return QStringLiteral("Block %1 von %2").arg(block).arg(blocks);
}

QString Parity(bool odd) {
    return QStringLiteral("Paritätsbits angefügt, %1 Parität; Key-Blöcke C und D gefüllt")
        .arg(odd ? QStringLiteral("ungerade") : QStringLiteral("gerade"));
}

} // namespace spoken

namespace {

// Paints nothing and takes neither the pointer nor the focus; it has no size, so nothing of it
// is drawn, not even into a picture of the window.
class TNotice : public QWidget {
    Q_OBJECT

public:
    explicit TNotice(QWidget* parent) : QWidget(parent) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        hide();
    }
};

class TNoticeAccessible : public QAccessibleWidget {
public:
    explicit TNoticeAccessible(QWidget* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = false;
        return state;
    }
};

} // namespace

QAccessibleInterface* AnnouncerAccessible(const QString& className, QObject* object) {
    if (object != nullptr && object->isWidgetType() &&
        className == QLatin1String(TNotice::staticMetaObject.className()))
        return new TNoticeAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

TAnnouncer::TAnnouncer(QObject* owner, QWidget& bar)
    : QObject(owner), Notice(new TNotice(&bar)), Quiet(new QTimer(this)) {
    Quiet->setSingleShot(true);
    Quiet->setInterval(QuietMilliseconds);
    connect(Quiet, &QTimer::timeout, this, &TAnnouncer::Speak);
    connect(qApp, &QApplication::focusChanged, this, [this] {
        // The command's own last step may still move the focus (to the input memo, after a
        // reset); only a focus that the student moves afterwards drops the text.
        if (InCommand)
            return;
        Quiet->stop();
        Pending.clear();
    });
}

// The command's own changes, a focus that leaves a button it disabled among them, come before:
// the text is asked for at the end of a command.
void TAnnouncer::Announce(const QString& text) {
    Pending = text;
    Quiet->start();
    // The command ends when control returns to the event loop.
    if (!InCommand) {
        InCommand = true;
        QTimer::singleShot(0, this, [this] { InCommand = false; });
    }
}

void TAnnouncer::Speak() {
    const QString text = std::exchange(Pending, QString());
    if (text.isEmpty())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(Notice->window(), text);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
#else
    // Orca speaks a notification when it is shown, and a new name of one already shown not at
    // all: the notice is shown afresh for every text.
    Notice->hide();
    Notice->setAccessibleName(text);
    Notice->show();
#endif
    emit Spoken(text);
}

} // namespace bitlupe

#include "announcer.moc"
