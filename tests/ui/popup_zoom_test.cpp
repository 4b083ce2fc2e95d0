// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes, tooltips and menus at the zoom of the window.
#include "tests/ui/zoom_fixture.h"
#include "ui/source_outline.h"
#include "ui/des_layout.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>

namespace bitlupe::testing {
namespace {

// A popup's sizes at a zoom, measured against the same popup at 100 %.
class PopupZoomTest : public LessonZoomTest, public ::testing::WithParamInterface<int> {
protected:
    // Converts an empty input and returns what was seen of the box that this opens. It leaves the
    // window active again, so that a caller can go on with the zoom keys.
    SeenMessageBox EmptyInputBox() {
        SetInput(QString());
        SeenMessageBox seen = Convert();
        // The keys go to the active window, which the closed box was.
        Form->activateWindow();
        // An EXPECT, because an ASSERT returns without a value and cannot stand in a function that
        // returns the box.
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Form.get(); }));
        return seen;
    }
};

TEST_P(PopupZoomTest, TheAchtungBoxAppearsAtTheFactorWithCloseOnly) {
    const int percent = GetParam();
    // The reference has to be taken before ZoomTo, while the window still stands at its opening
    // zoom.
    const SeenMessageBox plain = EmptyInputBox();
    ASSERT_TRUE(plain.Seen);
    Click(Form->RetryBitBtn);
    ZoomTo(percent);
    const SeenMessageBox zoomed = EmptyInputBox();
    ASSERT_TRUE(zoomed.Seen);
    ExpectEmptyInputBox(zoomed);
    // The font must follow exactly: 8 points become 10 at 125 %, 16 at 200 % and 24 at 300 %.
    EXPECT_DOUBLE_EQ(zoomed.PointSize, 8.0 * percent / 100);
    const double factor = percent / 100.0;
    // About the factor: the text's width at a larger font grows a little less than its size.
    EXPECT_NEAR(zoomed.Size.width(), plain.Size.width() * factor, plain.Size.width() * factor / 10);
    // A tenth of the expected size is allowed: a plain box 100 pixels high may be 180 to 220 high
    // at 200 %.
    EXPECT_NEAR(zoomed.Size.height(), plain.Size.height() * factor,
                plain.Size.height() * factor / 10);
    for (const SeenMessageBox& box : {plain, zoomed}) {
        EXPECT_TRUE(box.Flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(box.Flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(box.Flags.testFlag(Qt::WindowMaximizeButtonHint));
    }
}

TEST_P(PopupZoomTest, TheErrorBoxAppearsAtTheFactor) {
    const int percent = GetParam();
    ZoomTo(percent);
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Form.get(); }));
    const SeenMessageBox seen = FailInAHandler();
    ASSERT_TRUE(seen.Seen);
    EXPECT_EQ(seen.Icon, QMessageBox::Critical);
    EXPECT_DOUBLE_EQ(seen.PointSize, 8.0 * percent / 100);
    EXPECT_FALSE(seen.Flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_P(PopupZoomTest, TooltipsSourceOutlinesAndTheMemosMenuAppearAtTheFactor) {
    const int percent = GetParam();
    ZoomTo(percent);
    QWidget* cell = Form->HalvesPanels[1];
    auto* scroller = Form->findChild<QScrollArea*>("ClientScroller");
    ASSERT_NE(scroller, nullptr);
    // At a larger zoom the cell can lie outside the view; it is scrolled in and the events are
    // processed before the pointer moves to it.
    scroller->ensureWidgetVisible(cell, 100, 100);
    QApplication::processEvents();
    QTest::mouseMove(cell, cell->rect().center());
    QApplication::processEvents();
    EXPECT_FALSE(ToolTipOf(cell).isEmpty());
    EXPECT_DOUBLE_EQ(QToolTip::font().pointSizeF(), 8.0 * percent / 100);
    QWidget* tip = nullptr;
    // The tooltip's label is a private class of Qt, so it is looked for by its class name among
    // the visible top-level windows. Its own font is checked besides the one that QToolTip
    // reports.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible())
            tip = window;
    ASSERT_NE(tip, nullptr);
    EXPECT_DOUBLE_EQ(tip->font().pointSizeF(), 8.0 * percent / 100);
    QToolTip::hideText();

    // Halves cell 1 takes its bit from block cell IP(1) = 58.
    auto* outline = Form->findChild<QWidget*>("SourceOutline");
    ASSERT_NE(outline, nullptr);
    ASSERT_TRUE(outline->isVisible());
    QWidget* source = Form->BlockBitPanels[58];
    // The expected frame is the source cell in the coordinates of the outline's parent, widened by
    // the zoomed margin on all four sides; a margin of 6 would make a cell 20 wide into an outline
    // 32 wide.
    const int margin = AtZoom(TSourceOutline::Margin, percent);
    EXPECT_EQ(outline->geometry(),
              QRect(source->mapTo(outline->parentWidget(), QPoint(0, 0)), source->size())
                  .adjusted(-margin, -margin, margin, margin));
    // Its dark edge, as wide as a third of the margin, then its bright line.
    const QImage picture = outline->grab().toImage();
    // The middle row crosses the left edge away from the corners. Whole-number division sets the
    // dark part: a margin of 7 gives 2 dark pixels and 5 bright ones, and a margin below 3 still
    // gives one dark pixel.
    const int row = picture.height() / 2;
    const int dark = std::max(1, margin / 3);
    for (int x = 0; x < margin; ++x)
        EXPECT_EQ(picture.pixelColor(x, row), x < dark ? QColor(0, 0, 0) : QColor(255, 170, 0))
            << "at " << x;

    // The memo's menu, asked for with the mouse over its text or with the menu key.
    TMemo* memo = Form->InputMemo;
    // Sends the request to the viewport for the mouse and to the memo itself for the menu key,
    // then waits for a popup. The result is null if none opens or if it is not a QMenu.
    const auto openMenu = [memo](QContextMenuEvent::Reason reason) -> QMenu* {
        QWidget* target = reason == QContextMenuEvent::Mouse ? memo->viewport() : memo;
        const QPoint inside = target->rect().center();
        QContextMenuEvent asked(reason, inside, target->mapToGlobal(inside));
        QApplication::sendEvent(target, &asked);
        (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; });
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    };
    // Asked without a widget, this is the unzoomed margin that the menu's own style is measured
    // against.
    const int margin100 = QApplication::style()->pixelMetric(QStyle::PM_MenuHMargin);
    int height = 0;
    for (const auto reason : {QContextMenuEvent::Keyboard, QContextMenuEvent::Mouse}) {
        QMenu* menu = openMenu(reason);
        ASSERT_NE(menu, nullptr) << "asked for by " << reason;
        EXPECT_DOUBLE_EQ(menu->font().pointSizeF(), 8.0 * percent / 100) << reason;
        EXPECT_EQ(menu->style()->pixelMetric(QStyle::PM_MenuHMargin, nullptr, menu),
                  AtZoom(margin100, percent))
            << reason;
        // Kept past the closing of the menu. The last pass is the one for the mouse, so the height
        // is compared below with a menu asked for in the same way.
        height = menu->height();
        // Closed before the next request, as openMenu would otherwise find this popup still active
        // and return it.
        menu->close();
    }
    ZoomTo(100);
    QMenu* plain = openMenu(QContextMenuEvent::Mouse);
    ASSERT_NE(plain, nullptr);
    // The divisor 1000 makes the tolerance a tenth of the expected height: a plain menu of 120
    // pixels should be 240 high at 200 %, give or take 24.
    EXPECT_NEAR(height, plain->height() * percent / 100.0, plain->height() * percent / 1000.0);
    plain->close();
}

INSTANTIATE_TEST_SUITE_P(Factors, PopupZoomTest, ::testing::Values(125, 200, 300));

} // namespace
} // namespace bitlupe::testing
