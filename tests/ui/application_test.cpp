// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/form_fixture.h"
#include "ui/application.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace bitlupe::testing {
namespace {

// Covers three duties of the application object: deriving a title from a program path, reporting
// an error that escapes an event handler, and showing Qt's own menu texts in German. The title is
// tested through a static function and needs no window. The other two tests run on the form
// fixture and send their events directly to a receiver or to the memo's viewport.
TEST(ApplicationTitleTest, ProgramNameWithLowerCaseTail) {
    EXPECT_EQ(TApplication::TitleFromProgramPath("/usr/bin/bitlupe"), "bitlupe");
    // The directory and the extension are dropped, and of the upper case name only the first
    // letter stays: BITLUPE.EXE gives Bitlupe. The next path has neither directory nor extension
    // and comes back unchanged.
    EXPECT_EQ(TApplication::TitleFromProgramPath("C:/Programme/BITLUPE.EXE"), "Bitlupe");
    EXPECT_EQ(TApplication::TitleFromProgramPath("form_tests"), "form_tests");
}

using ApplicationTest = FormTest;

TEST_F(ApplicationTest, ErrorEscapingAHandlerIsShownAndTheWindowStays) {
    const SeenMessageBox seen = FailInAHandler();
    ASSERT_TRUE(seen.Seen);
    EXPECT_EQ(seen.Icon, QMessageBox::Critical);
    EXPECT_EQ(seen.Text, "Bit 65 gibt es nicht");
    // The box is captioned with the program's name, as it was started.
    EXPECT_EQ(seen.Caption,
              TApplication::TitleFromProgramPath(QCoreApplication::arguments().value(0)));
    EXPECT_EQ(seen.ButtonCount, 1);
    EXPECT_TRUE(Form->isVisible());
    Click(Form->RandomKeyBitBtn);
    EXPECT_EQ(Panel(7), "JA");
}

// Qt's own texts in the window are German whatever the locale; the memos' context menu is
// the one the user meets first.
TEST_F(ApplicationTest, MemoContextMenuIsGerman) {
    TMemo* memo = Form->InputMemo;
    const QPoint inside = memo->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside,
                            memo->viewport()->mapToGlobal(inside));
    QApplication::sendEvent(memo->viewport(), &event);
    (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu";
    QStringList shown;
    // The texts are copied before the menu is closed. What follows a tab is the shortcut and &
    // marks the access key, so "&Kopieren\tCtrl+C" is listed as "Kopieren".
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            shown << action->text().section(u'\t', 0, 0).remove(u'&');
    menu->close();
    for (const char* german : {"Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren",
                               "Einfügen", "Löschen", "Alles auswählen"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(german)))
            << german << " missing from: " << shown.join(", ").toStdString();
}

} // namespace
} // namespace bitlupe::testing
