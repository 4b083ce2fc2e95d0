// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the real window and runs a lesson in it by clicks, for screenshots
// and memory checks: "start" leaves the window as it opens; "lesson" converts
// the starting text, chooses block 2, makes a key, adds odd parity and fills
// PC-1; "hint" runs the lesson and rests the pointer on the first halves cell
// until its tooltip shows, after the zoom; "present" runs the lesson and presses F11; "achtung"
// converts an empty memo once the window is zoomed and leaves the message box open; "keys" opens
// the overview of the keys with F1 once the window is zoomed; "practice" runs the lesson in
// practice mode, reveals the parity bits and half the IP row, the fourth IP bit after a wrong
// prediction, and leaves the fifth current with a prediction; "practice-present" does that and
// presses F11, "practice-end" reveals the parity bits one by one to the summary. The window
// stays open for the given seconds (0: close at once). A third argument zooms the window to that
// percentage with Ctrl+Plus or Ctrl+Minus after the scene; a fourth names a PNG file for a picture
// of the whole content, the parts beyond the window's edges included.
#include "ui/application.h"
#include "ui/des.h"

#include <QApplication>
#include <QHelpEvent>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    bitlupe::TApplication application(argc, argv);
    const QString scene = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("lesson");
    const int seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    const int zoom = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 100;

    auto state = std::make_unique<bitlupe::TDesState>();
    int exitCode = 0;
    {
        bitlupe::TForm1 form(state.get());
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return 1;
        // The zoom keys are window shortcuts, which only an active window takes; without a
        // window manager nobody else activates it.
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form))
            return 1;
        QTest::qWait(300);
        const bool practiceEnd = scene == QLatin1String("practice-end");
        const bool practice = scene == QLatin1String("practice") ||
                              scene == QLatin1String("practice-present") || practiceEnd;
        if (practice)
            QTest::keyClick(&form, Qt::Key_F7);
        if (scene == QLatin1String("lesson") || scene == QLatin1String("hint") ||
            scene == QLatin1String("present") || practice) {
            QTest::mouseClick(form.BinaryBitBtn, Qt::LeftButton);
            QTest::mouseClick(form.CharacterBlockUpDown->UpButton(), Qt::LeftButton);
            QTest::mouseClick(form.RandomKeyBitBtn, Qt::LeftButton);
            QTest::mouseClick(form.ParityBitBtn, Qt::LeftButton);
        }
        // Two presses per revealed bit: 8 parity bits and 3 IP bits; IP cell 4 revealed after
        // a wrong prediction, and IP cell 5 current with a prediction.
        if (practiceEnd) {
            QTest::keyClick(&form, Qt::Key_F7, Qt::ShiftModifier);
            QTest::keyClick(&form, Qt::Key_F7, Qt::ShiftModifier);
            for (int parity = 1; parity <= 8; ++parity) {
                QTest::keyClick(&form, Qt::Key_F8);
                QTest::keyClick(QApplication::focusWidget(), parity % 3 == 0 ? Qt::Key_0 : Qt::Key_1);
                QTest::keyClick(&form, Qt::Key_F8);
            }
        } else if (practice) {
            for (int press = 0; press < 2 * (8 + 3) + 1; ++press)
                QTest::keyClick(&form, Qt::Key_F8);
            const bool one = form.CellText(bitlupe::CellGrid::IPBitPanels, 4) == "1";
            QTest::keyClick(&form, one ? Qt::Key_0 : Qt::Key_1);
            QTest::keyClick(&form, Qt::Key_F8);
            QTest::keyClick(&form, Qt::Key_F8);
            QTest::keyClick(&form, Qt::Key_1);
        }
        for (int step = 0; step < 10 && form.ZoomPercent() != zoom; ++step) {
            QWidget* target = QApplication::focusWidget();
            QTest::keyClick(target != nullptr ? target : &form,
                            form.ZoomPercent() < zoom ? Qt::Key_Plus : Qt::Key_Minus,
                            Qt::ControlModifier);
        }
        if (scene == QLatin1String("present") || scene == QLatin1String("practice-present"))
            QTest::keyClick(&form, Qt::Key_F11);
        if (scene == QLatin1String("keys"))
            QTest::keyClick(&form, Qt::Key_F1);
        if (scene == QLatin1String("hint")) {
            QWidget* cell = form.HalvesPanels[1];
            // At a zoom the cell may lie beyond the window's edge; the view is scrolled to it.
            if (auto* view = form.findChild<QScrollArea*>(QStringLiteral("ClientScroller")))
                view->ensureWidgetVisible(cell, 200, 200);
            const QPoint centre = cell->rect().center();
            QTest::mouseMove(cell, centre);
            // The event Qt sends once the pointer has rested; a synthetic move
            // does not always start that timer.
            QHelpEvent rested(QEvent::ToolTip, centre, cell->mapToGlobal(centre));
            QApplication::sendEvent(cell, &rested);
            QTest::qWait(500);
        }
        QTest::qWait(300);
        if (scene == QLatin1String("achtung")) {
            form.InputMemo->Clear();
            QTimer::singleShot(0, form.BinaryBitBtn, &QAbstractButton::click);
        }
        if (argc > 4) {
            auto* content = form.findChild<QWidget*>(QStringLiteral("ClientArea"));
            if (content == nullptr || !content->grab().save(QString::fromLocal8Bit(argv[4])))
                return 1;
        }
        std::printf("ready\n");
        std::fflush(stdout);
        QTimer::singleShot(seconds * 1000, &form, &QWidget::close);
        exitCode = bitlupe::TApplication::exec();
    }
    state.reset();
    return exitCode;
}
