// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
// F11: the lesson full screen at the zoom that fits it, and back.
#include "tests/ui/zoom_fixture.h"
#include "ui/des_layout.h"
#include "ui/presentation.h"

#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <iterator>

namespace bitlupe::testing {
namespace {

TEST_F(LessonZoomTest, F11ShowsTheLessonFullScreenAndF11AgainGivesBackTheWindow) {
    Convert();
    PressUp();
    Click(Form->RandomKeyBitBtn);
    Click(Form->ParityBitBtn);
    Form->InputMemo->setFocus();
    QTextCursor cursor = Form->InputMemo->textCursor();
    cursor.setPosition(3);
    cursor.setPosition(11, QTextCursor::KeepAnchor);
    Form->InputMemo->setTextCursor(cursor);
    ZoomTo(125);
    const QRect frame = Form->frameGeometry();
    const Snapshot before = Take();
    auto* area = Form->findChild<QWidget*>("ClientArea");
    auto* scroller = Form->findChild<QScrollArea*>("ClientScroller");
    ASSERT_NE(area, nullptr);
    ASSERT_NE(scroller, nullptr);

    Key(Qt::Key_F11, Qt::NoModifier);
    const QRect screen = Form->screen()->geometry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form->geometry() == screen; }, 2000))
        << "the window stands at " << Form->geometry().x() << "," << Form->geometry().y();
    QApplication::processEvents();
    EXPECT_TRUE(Form->isFullScreen());
    const int fitted = FittedPercent(QSize(1321, 825), screen.size());
    EXPECT_EQ(Form->ZoomPercent(), fitted);
    // The lesson fills the screen in one direction and needs no scroll bar.
    EXPECT_EQ(area->size(), QSize(AtZoom(1321, fitted), AtZoom(825, fitted)));
    EXPECT_TRUE(area->width() > screen.width() - 14 || area->height() > screen.height() - 9);
    EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
    Snapshot presenting = Take();
    EXPECT_EQ(Differences(presenting.Shown, before.Shown), "");
    EXPECT_EQ(Differences(presenting.ToolTips, before.ToolTips), "");
    EXPECT_EQ(Differences(presenting.Selections, before.Selections), "");
    EXPECT_EQ(presenting.Focus, before.Focus);

    // The zoom keys go on from the fitted factor, to the step above it.
    Key(Qt::Key_Plus);
    EXPECT_EQ(Form->ZoomPercent(),
              *std::upper_bound(layout::ZoomSteps.begin(), layout::ZoomSteps.end(), fitted));
    EXPECT_TRUE(Form->isFullScreen());

    Key(Qt::Key_F11, Qt::NoModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form->frameGeometry() == frame; }, 2000))
        << "the frame stands at " << Form->frameGeometry().x() << "," << Form->frameGeometry().y()
        << " with " << Form->frameGeometry().width() << " x " << Form->frameGeometry().height();
    QApplication::processEvents();
    EXPECT_FALSE(Form->isFullScreen());
    EXPECT_EQ(Form->ZoomPercent(), 125);
    const Snapshot after = Take();
    EXPECT_EQ(Differences(after.Shown, before.Shown), "");
    EXPECT_EQ(Differences(after.ToolTips, before.ToolTips), "");
    EXPECT_EQ(Differences(after.Selections, before.Selections), "");
    EXPECT_EQ(after.Focus, before.Focus);
}

// The screen of the tests is 1920 x 1200, of other proportions than the lesson's 1321 x 825.
TEST_F(ZoomTest, PresentationModeCentresTheLessonOnTheScreenAndF11AgainPutsItBackInTheCorner) {
    auto* area = Form->findChild<QWidget*>("ClientArea");
    ASSERT_NE(area, nullptr);
    Key(Qt::Key_F11, Qt::NoModifier);
    const QRect screen = Form->screen()->geometry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form->geometry() == screen; }, 2000));
    QApplication::processEvents();
    const QRect lesson(area->mapTo(Form.get(), QPoint(0, 0)), area->size());
    ASSERT_LT(lesson.height(), screen.height() - 2);
    const int left = lesson.left();
    const int right = screen.width() - 1 - lesson.right();
    const int top = lesson.top();
    const int bottom = screen.height() - 1 - lesson.bottom();
    EXPECT_LE(std::abs(left - right), 1) << left << " left, " << right << " right";
    EXPECT_LE(std::abs(top - bottom), 1) << top << " above, " << bottom << " below";

    // Zoomed beyond the screen, the lesson scrolls from its corner as in the window.
    Key(Qt::Key_Plus);
    QApplication::processEvents();
    EXPECT_EQ(area->mapTo(Form.get(), QPoint(0, 0)), QPoint(0, 0));

    Key(Qt::Key_F11, Qt::NoModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Form->isFullScreen(); }, 2000));
    QApplication::processEvents();
    EXPECT_EQ(area->mapTo(Form.get(), QPoint(0, 0)), QPoint(0, 0));
}

// Full screen comes from the window system after the lesson is laid out at its new zoom. The
// window waits for it: painted before, it would show the new zoom in the old frame and be
// painted whole again, the memos' long texts laid out for it each time.
TEST_F(ZoomTest, F11PaintsTheWindowOnceAndAtItsNewSize) {
    const auto text = [](const QSize& size) {
        return std::to_string(size.width()) + " x " + std::to_string(size.height());
    };
    // The window's size at each paint of the memo.
    struct PaintSizes final : QObject {
        std::vector<QSize> Seen;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                Seen.push_back(static_cast<QWidget*>(watched)->window()->size());
            return QObject::eventFilter(watched, event);
        }
    } paints;
    Form->BinaryInputMemo->viewport()->installEventFilter(&paints);
    const QSize windowed = Form->size();
    const QSize screen = Form->screen()->geometry().size();
    const auto settled = [] {
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
    };
    for (const QSize& expected : {screen, windowed}) {
        paints.Seen.clear();
        Key(Qt::Key_F11, Qt::NoModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Form->size() == expected; }, 2000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !paints.Seen.empty(); }, 2000));
        settled();
        std::vector<std::string> seen;
        std::transform(paints.Seen.begin(), paints.Seen.end(), std::back_inserter(seen), text);
        EXPECT_EQ(seen, std::vector<std::string>{text(expected)});
    }
}

TEST_F(ZoomTest, EscKeepsItsMeaningAndCtrlMinusStepsDownInPresentationMode) {
    Key(Qt::Key_F11, Qt::NoModifier);
    ASSERT_TRUE(Form->isFullScreen());
    const int fitted = Form->ZoomPercent();
    Key(Qt::Key_Minus);
    EXPECT_EQ(Form->ZoomPercent(),
              *(std::lower_bound(layout::ZoomSteps.begin(), layout::ZoomSteps.end(), fitted) - 1));
    Form->BinaryBitBtn->setFocus();
    Key(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(Form->InputMemo->Text(), "");
    EXPECT_TRUE(Form->isFullScreen());
}

struct FitCase {
    int Width;
    int Height;
    int Percent;
};

class FittedPercentTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FittedPercentTest, TheLargestWholePercentAtWhichTheLessonFits) {
    const FitCase& c = GetParam();
    EXPECT_EQ(FittedPercent(QSize(1321, 825), QSize(c.Width, c.Height)), c.Percent);
}

// Worked out by hand from the panel's 1321 x 825 pixels, rounded half up at each percent.
INSTANTIATE_TEST_SUITE_P(Screens, FittedPercentTest,
                         ::testing::Values(FitCase{1920, 1080, 130}, FitCase{1280, 720, 87},
                                           FitCase{1024, 768, 77}, FitCase{3840, 2160, 261},
                                           FitCase{1321, 825, 100}, FitCase{1320, 825, 99},
                                           FitCase{10, 10, 1}),
                         [](const auto& info) {
                             return std::to_string(info.param.Width) + "x" +
                                    std::to_string(info.param.Height);
                         });

} // namespace
} // namespace bitlupe::testing
