// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include "core/des_state.h"
#include "ui/accessibility.h"
#include "ui/des.h"
#include "ui/message_box.h"

#include <QFileInfo>
#include <QLibraryInfo>

#include <exception>
#include <memory>

namespace bitlupe {

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), ApplicationTitle(TitleFromProgramPath(
                                    argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString())) {
    // No display name: on X11 Qt would append it to every window's title,
    // and the window and the message boxes carry their own captions.
    setApplicationName(QStringLiteral("bitlupe"));
    // Wayland's app_id: task bars and docks find the window's name and icon by it.
    setDesktopFileName(QStringLiteral("de.bitlupe.bitlupe"));
    setWindowIcon(QIcon(QStringLiteral(":/bitlupe/bitlupe.svg")));
    // The window is German whatever the locale, and so are Qt's own texts in it, such as the
    // memos' context menu.
    if (QtTexts.load(QStringLiteral("qtbase_de"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&QtTexts);
    InstallAccessibility();
}

QString TApplication::TitleFromProgramPath(const QString& path) {
    const QString base = QFileInfo(path).completeBaseName();
    if (base.isEmpty())
        return QStringLiteral("Bitlupe");
    return base.left(1) + base.mid(1).toLower();
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowError(QStringLiteral("Unbekannter Fehler"));
    }
    return true;
}

void TApplication::ShowError(const QString& message) {
    // Over the lesson, the box appears at the lesson's zoom.
    auto* lesson = qobject_cast<TForm1*>(activeWindow());
    ShowMessageBox(activeWindow(), lesson != nullptr ? &lesson->Zoom() : nullptr,
                   QMessageBox::Critical, ApplicationTitle, message);
}

int RunBitlupe(int argc, char** argv) {
    TApplication application(argc, argv);
    // The state outlives the window: it is released only after the window
    // and all its controls are gone.
    auto state = std::make_unique<TDesState>();
    int exitCode = 0;
    {
        TForm1 window(state.get());
        window.show();
        exitCode = TApplication::exec();
    }
    state.reset();
    return exitCode;
}

} // namespace bitlupe
