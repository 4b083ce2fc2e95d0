// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/panel.h"
#include "ui/widgets/static_text.h"

#include <gtest/gtest.h>

namespace {

// Draws or sizes small widgets and compares them with exact pixels, property values and font
// metrics. The cell test sets palette, font and caption first, then reads bevel, background and
// ink from one grabbed image. Text set through an accessor is read back as a Qt property and the
// reverse, so the two must stay bound. The typed suite runs one sizing test for each label type.
TEST(PanelTest, CellPaintsBevelBackgroundAndCentredCaption) {
    TPanel cell;
    cell.setGeometry(5, 32, 20, 20);
    QPalette pal = cell.palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Light, Qt::white);
    pal.setColor(QPalette::Dark, QColor(128, 128, 128));
    cell.setPalette(pal);
    QFont font("Courier New");
    font.setPixelSize(13);
    font.setBold(true);
    cell.setFont(font);
    cell.SetText("X");
    EXPECT_EQ(cell.property("text").toString(), "X");

    const QImage image = cell.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(19, 10), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(10, 19), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(0, 0, 128));
    int left = 20, right = -1, top = 20, bottom = -1;
    // The scan leaves out the outermost pixels, since the white bevel would count as ink. The navy
    // background has a grey value of 20, so only the caption's white passes 200.
    for (int y = 1; y < 19; ++y)
        for (int x = 1; x < 19; ++x)
            if (qGray(image.pixel(x, y)) > 200) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    // Without ink the bounds keep 20 and -1, whose mean is 9.5, so a blank cell would pass the
    // centring checks below.
    ASSERT_GE(right, left);
    EXPECT_NEAR((left + right) / 2.0, 9.5, 1.5);
    EXPECT_NEAR((top + bottom) / 2.0, 9.5, 1.5);
}

TEST(PanelTest, GroupBoxTextIsItsTitle) {
    TGroupBox box("Eingabeseite");
    EXPECT_EQ(box.property("text").toString(), "Eingabeseite");
    box.setProperty("text", "Ausgabeseite");
    EXPECT_EQ(box.title(), "Ausgabeseite");
}

template <typename T> class AutoSizeLabelTest : public ::testing::Test {};
using LabelTypes = ::testing::Types<TStaticText, TLabel>;
TYPED_TEST_SUITE(AutoSizeLabelTest, LabelTypes);

TYPED_TEST(AutoSizeLabelTest, SizesItselfToTextAndFontKeepingTopLeft) {
    QWidget parent;
    TypeParam label(&parent);
    label.setGeometry(10, 20, 20, 20);
    label.SetText("Anzahl");
    const QSize shortSize = label.size();
    EXPECT_EQ(shortSize, label.sizeHint());
    label.setText("Anzahl der Eingabezeichen:");
    EXPECT_GT(label.width(), shortSize.width());
    // The width must equal that of the literal characters, tags included, so the label has to show
    // markup as plain text.
    label.setProperty("text", "<b>58</b>");
    EXPECT_EQ(label.width(), label.fontMetrics().horizontalAdvance("<b>58</b>"));
    QFont font = label.font();
    font.setPixelSize(30);
    const int smallHeight = label.height();
    label.setFont(font);
    EXPECT_GT(label.height(), smallHeight);
    EXPECT_EQ(label.pos(), QPoint(10, 20));
    EXPECT_EQ(label.focusPolicy(), Qt::NoFocus);
}

} // namespace
