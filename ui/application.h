// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTranslator>

namespace bitlupe {

// The application object. An error that escapes a command is shown in a
// message box with a stop icon instead of ending the lesson.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The program file's name without extension, every letter after the
    // first in lower case.
    static QString TitleFromProgramPath(const QString& path);

private:
    void ShowError(const QString& message);

    QString ApplicationTitle;
    QTranslator QtTexts;
};

// Start-up, message loop and shut-down of the program; returns the exit code.
int RunBitlupe(int argc, char** argv);

} // namespace bitlupe
