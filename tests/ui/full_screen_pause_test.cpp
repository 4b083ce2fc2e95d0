// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/form_fixture.h"
#include "ui/key_overview.h"

namespace bitlupe::testing {
namespace {

using FullScreenPauseTest = FormTest;

// Only a Wayland compositor keeps the keyboard on a full-screen window; elsewhere the window
// that blocks the lesson gets it anyway, and the lesson stays full screen under it.
TEST_F(FullScreenPauseTest, OffWaylandTheLessonStaysFullScreenUnderTheKeyOverview) {
    ASSERT_FALSE(QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
    QTest::keyClick(Form.get(), Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form->isFullScreen(); }));
    QTest::keyClick(Form.get(), Qt::Key_F1);
    TKeyOverview* overview = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        overview = Form->findChild<TKeyOverview*>();
        return overview != nullptr && overview->isVisible();
    }));
    QApplication::processEvents();
    EXPECT_TRUE(Form->isFullScreen());
    overview->close();
    QApplication::processEvents();
    EXPECT_TRUE(Form->isFullScreen());
    QTest::keyClick(Form.get(), Qt::Key_F11);
}

} // namespace
} // namespace bitlupe::testing
