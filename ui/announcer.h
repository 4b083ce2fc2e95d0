// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QAccessibleInterface;
class QTimer;
class QWidget;

namespace bitlupe {

// What the lesson's commands tell a screen reader, in the window's own words.
namespace spoken {

QString Conversion(long long characters, long long blocks);
QString Block(int block, int blocks);
QString Parity(bool odd);
inline const QString KeyMade = QStringLiteral("56-Bit-Schlüssel erzeugt");
inline const QString KeyInGroups = QStringLiteral("Schlüssel in Sieben-Bit-Gruppen");
inline const QString KeyWhole = QStringLiteral("Schlüssel als Blocktext");
inline const QString Reset = QStringLiteral("Alles zurückgesetzt");
inline const QString PictureCopied =
    QStringLiteral("Lektion als Bild in die Zwischenablage kopiert");

} // namespace spoken

// Tells a screen reader what a command did, without moving the focus: the student keeps the
// place they were reading, and hears the result once, after everything else the command changed.
// Nothing is said unless a command asks, and only once the window has been quiet for a moment:
// Orca drops what it is told while it still works through a command's hundreds of cell changes,
// and commands in quick succession, a block key held down, are heard as the last one. A focus that
// moves meanwhile, the student reading on with Tab, drops the text, so that it does not cut off
// what they asked for.
//
// Where Qt has announcements (6.8 on), it sends one. Before, it shows a notice that paints
// nothing: a notification, which Orca speaks when it is shown. Inside the status bar Orca speaks
// only its text, without the word for the role; the bar lists only its panels, so the notice is
// neither among the panels that Orca reads from the bar nor drawn in the window or its picture.
class TAnnouncer : public QObject {
    Q_OBJECT

public:
    // How long the window stays quiet before a text is spoken.
    static constexpr int QuietMilliseconds = 1500;

    // `bar` is the window's status bar, which holds the notice.
    TAnnouncer(QObject* owner, QWidget& bar);

    void Announce(const QString& text);

signals:
    // Each text as it is handed to the screen reader.
    void Spoken(const QString& text);

private:
    void Speak();

    QWidget* Notice = nullptr;
    QTimer* Quiet = nullptr;
    QString Pending;
    bool InCommand = false; // between an announcement and the command's return to the event loop
};

// The notice's interface: a notification that takes no focus.
QAccessibleInterface* AnnouncerAccessible(const QString& className, QObject* object);

} // namespace bitlupe
