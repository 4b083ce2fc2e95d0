// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/status_bar.h"

#include <QAccessible>
#include <QTest>

#include <array>
#include <gtest/gtest.h>

namespace {

// Checks a nine-panel status bar from three sides: where its panels lie, which texts it stores and
// paints, and what an accessibility client reads from it. Each test starts from a new bar with the
// constructor's widths and texts, so the numbers and strings expected below hold only for those
// values. Painting is judged from a grabbed image, and accessibility through the interfaces that
// Qt hands out for the bar and its panels.
class StatusBarTest : public ::testing::Test {
protected:
    StatusBarTest() {
        // The nine widths add up to 725, well short of the bar's 1319, so a last panel that kept
        // its own 50 pixels would be told apart from one that stretches.
        Bar.setGeometry(1, 805, 1319, 19);
        Bar.SetPanels(Widths,
                      {"Arbeitsrichtung", "Encryption", "Anzahl Eingabezeichen:", "",
                       "Aktuelle 8-Zeichen-Matrix:", "1", "56 Bit Key gew\u00E4hlt:", "NEIN", ""});
    }

    static constexpr std::array Widths{100, 65, 135, 50, 155, 25, 105, 40, 50};
    TStatusBar Bar;
};

TEST_F(StatusBarTest, PanelEdgesAreRunningSumsAndLastReachesTheEnd) {
    // Each entry is the sum of the widths so far, as in 100 + 65 = 165; only the last is the bar's
    // width instead of 675 + 50 = 725.
    const int rightEdges[] = {100, 165, 300, 350, 505, 530, 635, 675, 1319};
    ASSERT_EQ(Bar.PanelCount(), 9);
    int left = 0;
    for (int i = 0; i < 9; ++i) {
        const QRect panel = Bar.PanelRect(i);
        EXPECT_EQ(panel.left(), left) << i;
        // QRect::right() is one less than left plus width, so the edge is computed by hand.
        EXPECT_EQ(panel.left() + panel.width(), rightEdges[i]) << i;
        EXPECT_EQ(panel.height(), Bar.height()) << i;
        left = rightEdges[i];
    }
    // At 700 the bar is narrower than the 725 of all widths: the last panel must shrink to 25
    // pixels as well as stretch.
    Bar.resize(700, 19);
    EXPECT_EQ(Bar.PanelRect(8).left() + Bar.PanelRect(8).width(), 700);
    EXPECT_TRUE(Bar.PanelRect(9).isNull());
}

TEST_F(StatusBarTest, PanelTexts) {
    EXPECT_EQ(Bar.PanelText(5), "1");
    EXPECT_EQ(Bar.PanelText(7), "NEIN");
    Bar.SetPanelText(7, "JA");
    Bar.SetPanelText(3, "96");
    // An index outside 0 to 8 must neither add a panel nor change one; the size and the texts read
    // next would show it.
    Bar.SetPanelText(9, "ignored");
    Bar.SetPanelText(-1, "ignored");
    const QStringList texts = Bar.property("panelTexts").toStringList();
    ASSERT_EQ(texts.size(), 9);
    EXPECT_EQ(texts[3], "96");
    EXPECT_EQ(texts[7], "JA");
    EXPECT_EQ(texts[8], "");
    EXPECT_EQ(Bar.PanelText(9), QString());

    // A list shorter than the panels empties the rest, here panel 2, and leaves the panel count
    // alone.
    Bar.setProperty("panelTexts", QStringList{"a", "b"});
    EXPECT_EQ(Bar.PanelText(1), "b");
    EXPECT_EQ(Bar.PanelText(2), "");
    EXPECT_EQ(Bar.PanelTexts().size(), 9);
}

TEST_F(StatusBarTest, TextIsDrawnLeftAlignedInsideItsPanel) {
    Bar.SetPanelTexts({});
    Bar.SetPanelText(4, "WWWW");
    QPalette pal = Bar.palette();
    // Only the text is black; the greys of the edges lie far above the threshold of 60 used below,
    // so they do not count as ink.
    pal.setColor(QPalette::ButtonText, Qt::black);
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Dark, Qt::gray);
    pal.setColor(QPalette::Light, Qt::gray);
    Bar.setPalette(pal);
    const QImage image = Bar.grab().toImage();
    // Without any ink, left stays at the image's width and fails the upper bound below, so an
    // unpainted text cannot pass.
    int left = image.width();
    int right = -1;
    for (int y = 3; y < image.height() - 2; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 60) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    const QRect panel = Bar.PanelRect(4);
    EXPECT_GE(left, panel.left() + 1);
    EXPECT_LE(left, panel.left() + 6);
    EXPECT_LT(right, panel.left() + panel.width());
}

// A screen reader finds a status bar whose panels are static texts, named by their texts, with
// the same text as accessible text, which changes with the panel.
TEST_F(StatusBarTest, AssistiveTechnologyReadsEachPanelAsItStands) {
    Bar.show();
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(&Bar);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    ASSERT_EQ(bar->childCount(), 9);
    for (int i = 0; i < 9; ++i) {
        QAccessibleInterface* panel = bar->child(i);
        ASSERT_NE(panel, nullptr) << i;
        EXPECT_EQ(panel->role(), QAccessible::StaticText) << i;
        EXPECT_EQ(panel->text(QAccessible::Name), Bar.PanelText(i)) << i;
        ASSERT_NE(panel->textInterface(), nullptr) << i;
        EXPECT_EQ(panel->textInterface()->text(0, panel->textInterface()->characterCount()),
                  Bar.PanelText(i));
        EXPECT_EQ(panel->parent(), bar);
        EXPECT_EQ(bar->indexOfChild(panel), i);
        EXPECT_EQ(panel->rect(),
                  QRect(Bar.mapToGlobal(Bar.PanelRect(i).topLeft()), Bar.PanelRect(i).size()));
        EXPECT_EQ(bar->childAt(panel->rect().center().x(), panel->rect().center().y()), panel);
    }

    Bar.SetPanelText(1, "Decryption");
    EXPECT_EQ(bar->child(1)->text(QAccessible::Name), "Decryption");
    EXPECT_EQ(bar->child(1)->textInterface()->text(0, 10), "Decryption");
    EXPECT_EQ(bar->child(1)->textInterface()->characterCount(), 10);
}

// A passing message stands over one panel, for screen readers as on the screen; whatever the
// panel's own text became meanwhile comes back when it ends, and nothing else is touched.
TEST_F(StatusBarTest, APassingMessageGivesThePanelBackAsItThenStands) {
    Bar.show();
    // The same interface is kept through all the changes, so it has to read the panel's present
    // text at each call.
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(&Bar)->child(8);
    ASSERT_NE(panel, nullptr);
    Bar.SetPanelText(8, "vorher");
    Bar.ShowPanelMessage(8, "kopiert", 200);
    EXPECT_EQ(Bar.PanelText(8), "kopiert");
    EXPECT_EQ(Bar.PanelTexts()[8], "kopiert");
    EXPECT_EQ(panel->text(QAccessible::Name), "kopiert");
    EXPECT_EQ(Bar.PanelText(7), "NEIN");

    // The panel's own text changes underneath; the message stays in front.
    Bar.SetPanelText(8, "nachher");
    EXPECT_EQ(Bar.PanelText(8), "kopiert");
    // The message lasts 200 ms; the long limit only leaves room for a slow machine.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Bar.PanelText(8) != "kopiert"; }, 5000));
    EXPECT_EQ(Bar.PanelText(8), "nachher");
    EXPECT_EQ(panel->text(QAccessible::Name), "nachher");

    // A second message ends the first at once, on whatever panel it stood.
    Bar.ShowPanelMessage(8, "eins", 60000);
    // A minute is longer than the test runs, so only the next message or the clearing call can end
    // these two.
    Bar.ShowPanelMessage(3, "zwei", 60000);
    EXPECT_EQ(Bar.PanelText(8), "nachher");
    EXPECT_EQ(Bar.PanelText(3), "zwei");
    Bar.ClearPanelMessage();
    EXPECT_EQ(Bar.PanelText(3), "");
    // A message for a panel that does not exist must show nowhere, so the whole list is compared.
    Bar.ShowPanelMessage(9, "kein Feld", 60000);
    EXPECT_EQ(Bar.PanelTexts(),
              (QStringList{"Arbeitsrichtung", "Encryption", "Anzahl Eingabezeichen:", "",
                           "Aktuelle 8-Zeichen-Matrix:", "1", "56 Bit Key gew\u00E4hlt:", "NEIN",
                           "nachher"}));
}

} // namespace
