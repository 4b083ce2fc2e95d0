// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/radio_group.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives a two-item radio group by setter, mouse and keyboard, and counts the Click signals that
// follow. The constructor fills the group and waits for an active window, and SetUp stops the test
// if that failed, because focus and keys depend on it. Members are built in declaration order:
// Before precedes Group, which puts it ahead in the tab order, and Clicks needs Group to exist.
// Window owns both child widgets.
class RadioGroupTest : public ::testing::Test {
protected:
    RadioGroupTest() {
        Group->setGeometry(408, 288, 201, 161);
        Group->SetText("Arbeitsrichtung");
        Group->SetItems({"Encrypt", "Decrypt"});
        Group->SetItemIndex(0);
        Window.resize(700, 500);
        Window.show();
        Window.activateWindow();
        Active = QTest::qWaitForWindowActive(&Window);
    }

    // A fatal assertion returns from its function, which a constructor does not allow, so the
    // constructor stores the result and it is checked here.
    void SetUp() override { ASSERT_TRUE(Active); }

    QWidget Window;
    QLineEdit* Before = new QLineEdit(&Window);
    TRadioGroup* Group = new TRadioGroup(&Window);
    QSignalSpy Clicks{Group, &TRadioGroup::Click};
    bool Active = false;
};

// Both the setter and the property move the check mark silently. The count of 0 also covers the
// calls in the fixture's constructor.
TEST_F(RadioGroupTest, ProgramSettingRaisesNoClick) {
    Group->SetItemIndex(1);
    EXPECT_EQ(Group->ItemIndex(), 1);
    EXPECT_TRUE(Group->Item(1)->isChecked());
    EXPECT_FALSE(Group->Item(0)->isChecked());
    Group->setProperty("itemIndex", 0);
    EXPECT_EQ(Group->ItemIndex(), 0);
    EXPECT_TRUE(Group->Item(0)->isChecked());
    EXPECT_EQ(Clicks.count(), 0);
}

// The values index the name table in PrintTo, so both must keep the same order.
enum class TChoose { Mouse, Space, Down, Up };

struct TChoice {
    TChoose How;
    int Item;      // the item clicked, or the focused item a key goes to
    int ItemIndex; // chosen afterwards
    int ClickCount;
};

void PrintTo(const TChoice& choice, std::ostream* out) {
    const char* how[] = {"mouse", "space", "down", "up"};
    *out << how[static_cast<int>(choice.How)] << " on item " << choice.Item;
}

class RadioGroupChoiceTest : public RadioGroupTest,
                             public ::testing::WithParamInterface<TChoice> {};

TEST_P(RadioGroupChoiceTest, ClickOnlyWhenChosenItemChanges) {
    const TChoice choice = GetParam();
    QRadioButton* item = Group->Item(choice.Item);
    item->setFocus();
    switch (choice.How) {
    case TChoose::Mouse:
        // A radio button takes clicks only on its indicator and label. The point near the left
        // edge hits it even when the caption is much shorter than the item.
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
        break;
    case TChoose::Space:
        QTest::keyClick(item, Qt::Key_Space);
        break;
    case TChoose::Down:
        QTest::keyClick(item, Qt::Key_Down);
        break;
    case TChoose::Up:
        QTest::keyClick(item, Qt::Key_Up);
        break;
    }
    EXPECT_EQ(Group->ItemIndex(), choice.ItemIndex);
    EXPECT_TRUE(Group->Item(choice.ItemIndex)->isChecked());
    EXPECT_EQ(Clicks.count(), choice.ClickCount);
}

// Item 0 is chosen at the start. Clicking it or pressing space on it therefore gives no signal,
// while Down from it moves the choice to item 1 and gives one.
INSTANTIATE_TEST_SUITE_P(Choices, RadioGroupChoiceTest,
                         ::testing::Values(TChoice{TChoose::Mouse, 1, 1, 1},
                                           TChoice{TChoose::Mouse, 0, 0, 0},
                                           TChoice{TChoose::Space, 1, 1, 1},
                                           TChoice{TChoose::Space, 0, 0, 0},
                                           TChoice{TChoose::Down, 0, 1, 1}));

TEST_F(RadioGroupTest, SecondClickOnSameItemRaisesNothing) {
    QRadioButton* item = Group->Item(1);
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    EXPECT_EQ(Clicks.count(), 1);
    // The spy keeps counting: one signal from the two clicks, then one more as Up moves the choice
    // from item 1 to item 0.
    Group->Item(1)->setFocus();
    QTest::keyClick(Group->Item(1), Qt::Key_Up);
    EXPECT_EQ(Group->ItemIndex(), 0);
    EXPECT_EQ(Clicks.count(), 2);
}

TEST_F(RadioGroupTest, FocusGoesToChosenItem) {
    for (const int chosen : {1, 0}) {
        Group->SetItemIndex(chosen);
        Before->setFocus();
        QTest::keyClick(Before, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Group->Item(chosen)) << chosen;
        // Focus goes back first, otherwise the item would still hold it from the Tab and the next
        // check would prove nothing.
        Before->setFocus();
        Group->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), Group->Item(chosen)) << chosen;
    }
}

TEST_F(RadioGroupTest, ItemsShareTheHeightBelowTheCaption) {
    Group->SetItems({"a", "b", "c", "d"});
    const int captionBottom = Group->fontMetrics().height();
    int previousBottom = captionBottom;
    for (int i = 0; i < Group->Count(); ++i) {
        const QRect item = Group->Item(i)->geometry();
        EXPECT_GE(item.top(), previousBottom) << i;
        EXPECT_EQ(item.height(), Group->Item(0)->height()) << i;
        EXPECT_EQ(item.left(), 8);
        EXPECT_LE(item.right(), Group->width() - 1);
        // QRect::bottom() is the last row inside the item, so one more gives the first row that
        // the next item may use.
        previousBottom = item.bottom() + 1;
    }
    // The items must nearly fill the group. With a caption 16 pixels high, 161 - 16 - 8 = 137, so
    // four items need at least 35 pixels each, and the last check allows at most 36.
    EXPECT_GE(Group->Count() * Group->Item(0)->height(), Group->height() - captionBottom - 5 - 3);
    EXPECT_LE(previousBottom, Group->height());
    // Replacing the items drops the earlier choice of item 0 and leaves none chosen.
    EXPECT_EQ(Group->ItemIndex(), -1);
}

} // namespace
