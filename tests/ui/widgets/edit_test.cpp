// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/edit.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

bool HasColour(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) +
                    qAbs(c.blue() - colour.blue()) <
                40)
                return true;
        }
    return false;
}

TEST(EditTest, HeightFollowsTheFont) {
    TEdit edit;
    edit.setGeometry(152, 144, 49, 40);
    for (const int pixels : {16, 11, 13}) {
        QFont font("Courier New");
        font.setPixelSize(pixels);
        font.setBold(true);
        edit.setFont(font);
        EXPECT_EQ(edit.height(), QFontMetrics(font).height() + 8) << pixels;
        EXPECT_EQ(edit.pos(), QPoint(152, 144));
        EXPECT_EQ(edit.width(), 49);
    }
}

TEST(EditTest, SetTextShowsTheStart) {
    TEdit edit;
    edit.resize(30, 26);
    edit.SetText("0110100101101001");
    EXPECT_EQ(edit.text(), "0110100101101001");
    EXPECT_EQ(edit.cursorPosition(), 0);
}

TEST(EditTest, DisabledTakesNeitherFocusNorTyping) {
    QWidget window;
    TEdit edit(&window);
    edit.SetText("93");
    edit.setEnabled(false);
    window.show();
    edit.setFocus();
    QTest::keyClicks(&edit, "17");
    EXPECT_FALSE(edit.hasFocus());
    EXPECT_EQ(edit.text(), "93");
}

TEST(EditTest, DisabledCellKeepsItsColoursOnlyWhenAsked) {
    const QColor green(0, 128, 0);
    for (const bool keep : {false, true}) {
        QWidget window;
        TEdit edit(&window);
        edit.SetKeepColoursWhenDisabled(keep);
        QPalette pal = edit.palette();
        pal.setColor(QPalette::Active, QPalette::Text, green);
        pal.setColor(QPalette::Inactive, QPalette::Text, green);
        pal.setColor(QPalette::Active, QPalette::Base, Qt::white);
        pal.setColor(QPalette::Inactive, QPalette::Base, Qt::white);
        edit.setPalette(pal);
        QFont font = edit.font();
        font.setPixelSize(14);
        font.setBold(true);
        edit.setFont(font);
        edit.SetText("88");
        edit.resize(40, edit.height());
        edit.setEnabled(false);
        window.show();
        const QImage image = edit.grab().toImage();
        EXPECT_EQ(HasColour(image, green), keep) << keep;
    }
}

} // namespace
