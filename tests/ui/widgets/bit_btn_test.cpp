// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/bit_btn.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives live TBitBtn widgets with Qt test events and checks their captions, accelerator letters,
// clicks and window closing, then reads pixels to judge pictures, centring and greying. This array
// feeds the loops of the closing, picture and centring tests, so a kind left out of it escapes
// those checks. Pixel checks work on grabbed or generated images and use tolerances, because
// smoothed edges and font rendering blur exact values. IsGrey classifies picture pixels, while
// ContentColumns finds the horizontal extent that the centring test compares with font metrics.
constexpr TBitBtnKind AllKinds[] = {
    TBitBtnKind::bkOK,     TBitBtnKind::bkYes,   TBitBtnKind::bkCancel, TBitBtnKind::bkHelp,
    TBitBtnKind::bkIgnore, TBitBtnKind::bkRetry, TBitBtnKind::bkClose};

// An empty caption brings up the stock text of bkClose and bkRetry but leaves bkOK blank; a
// caption that isn't empty replaces whatever the kind would supply.
TEST(BitBtnTest, CaptionStockTextAndAcceleratorLetter) {
    const struct {
        TBitBtnKind Kind;
        QString Caption;
        QString Text;
        // Expected in lower case, with a null QChar for no accelerator. A doubled ampersand is
        // skipped, so "Fish && &Chips" gives c and "A&&B" gives none; the trailing ampersand in
        // "Ende&" has no letter after it and gives none either.
        QChar Letter;
    } cases[] = {
        {TBitBtnKind::bkClose, "", "S&chlie\u00DFen", u'c'},
        {TBitBtnKind::bkRetry, "", "&Wiederholen", u'w'},
        {TBitBtnKind::bkHelp, "&Umwandeln in Bin\u00E4rmuster", "&Umwandeln in Bin\u00E4rmuster",
         u'u'},
        {TBitBtnKind::bkHelp, "&S-Boxen zuschalten", "&S-Boxen zuschalten", u's'},
        {TBitBtnKind::bkOK, "Encrypt", "Encrypt", QChar()},
        {TBitBtnKind::bkOK, "", "", QChar()},
        {TBitBtnKind::bkYes, "Fish && &Chips", "Fish && &Chips", u'c'},
        {TBitBtnKind::bkYes, "A&&B", "A&&B", QChar()},
        {TBitBtnKind::bkYes, "Ende&", "Ende&", QChar()},
    };
    for (const auto& c : cases) {
        TBitBtn button(c.Kind, nullptr);
        button.SetText(c.Caption);
        EXPECT_EQ(button.text(), c.Text);
        EXPECT_EQ(button.property("text").toString(), c.Text);
        EXPECT_EQ(button.AcceleratorLetter(), c.Letter) << c.Text.toStdString();
        // Writing through the Qt property must take the same path as SetText: an empty string
        // written to a bkClose button has to leave the stock text in place, not blank it.
        button.setProperty("text", c.Caption);
        EXPECT_EQ(button.text(), c.Text);
    }
}

TEST(BitBtnTest, QtMnemonicShortcutIsNotRegistered) {
    QWidget window;
    TBitBtn button(TBitBtnKind::bkHelp, &window);
    button.SetText("&Umwandeln");
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    window.show();
    window.activateWindow();
    // Qt matches a window shortcut only while its window is active. Without this wait the test
    // could pass merely because no shortcut was able to fire.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The key goes to the window and not to the button, so only a registered shortcut could turn
    // it into a press.
    QTest::keyClick(&window, Qt::Key_U, Qt::AltModifier);
    // A mnemonic shortcut would press the button at once and click it after a delay.
    EXPECT_FALSE(button.isDown());
    EXPECT_EQ(clicks.count(), 0);
}

enum class TPress { Mouse, Space, Enter, ShiftEnter, Call };

class BitBtnClickTest : public ::testing::TestWithParam<std::tuple<TPress, bool>> {};

TEST_P(BitBtnClickTest, EmitsClickedOnlyWhenEnabled) {
    const auto [press, enabled] = GetParam();
    QWidget window;
    TBitBtn button(TBitBtnKind::bkOK, &window);
    button.SetText("Encrypt");
    button.setGeometry(8, 8, 193, 25);
    button.setEnabled(enabled);
    window.show();
    button.setFocus();
    // The spy is attached just before the press, so the count covers that press alone.
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    switch (press) {
    case TPress::Mouse:
        QTest::mouseClick(&button, Qt::LeftButton);
        break;
    case TPress::Space:
        QTest::keyClick(&button, Qt::Key_Space);
        break;
    case TPress::Enter:
        QTest::keyClick(&button, Qt::Key_Return);
        break;
    case TPress::ShiftEnter:
        QTest::keyClick(&button, Qt::Key_Return, Qt::ShiftModifier);
        break;
    case TPress::Call:
        button.click();
        break;
    }
    // Shift+Enter must not click even an enabled button. Enter on an enabled button therefore
    // expects 1, Shift+Enter on the same button 0, and Space on a disabled one 0.
    EXPECT_EQ(clicks.count(), enabled && press != TPress::ShiftEnter ? 1 : 0);
}

// Five presses times two enabled states give ten tests.
INSTANTIATE_TEST_SUITE_P(Presses, BitBtnClickTest,
                         ::testing::Combine(::testing::Values(TPress::Mouse, TPress::Space,
                                                              TPress::Enter, TPress::ShiftEnter,
                                                              TPress::Call),
                                            ::testing::Bool()));

TEST(BitBtnTest, OnlyCloseKindClosesItsWindow) {
    for (const TBitBtnKind kind : AllKinds) {
        QWidget window;
        // The box puts a level between button and window, so closing the button's direct parent
        // would leave the window visible and fail for bkClose.
        QWidget box(&window);
        auto* button = new TBitBtn(kind, &box);
        button->setGeometry(8, 8, 193, 25);
        window.show();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(window.isVisible(), kind != TBitBtnKind::bkClose) << int(kind);
    }
}

// A colour counts as grey when its largest and smallest channels differ by at most 6: (120, 124,
// 126) is grey, (120, 124, 127) is not. Alpha is ignored, so callers test it themselves.
bool IsGrey(QColor c) {
    return qMax(qMax(c.red(), c.green()), c.blue()) - qMin(qMin(c.red(), c.green()), c.blue()) <= 6;
}

TEST(BitBtnTest, DisabledPictureIsGreyAndEnabledIsColoured) {
    for (const TBitBtnKind kind : AllKinds) {
        int colouredEnabled = 0;
        int colouredDisabled = 0;
        int visibleDisabled = 0;
        const QImage enabled = TBitBtn::Picture(kind, true);
        const QImage disabled = TBitBtn::Picture(kind, false);
        ASSERT_EQ(enabled.size(), QSize(18, 18));
        ASSERT_EQ(disabled.size(), QSize(18, 18));
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 18; ++x) {
                const QColor on = enabled.pixelColor(x, y);
                const QColor off = disabled.pixelColor(x, y);
                // Each condition adds 0 or 1. Enabled pixels count only when nearly opaque, but a
                // disabled pixel with the faintest alpha must already be grey, so tinted soft
                // edges fail too.
                colouredEnabled += on.alpha() > 200 && !IsGrey(on);
                colouredDisabled += off.alpha() > 0 && !IsGrey(off);
                visibleDisabled += off.alpha() > 200;
            }
        EXPECT_GT(colouredEnabled, 10) << int(kind);
        EXPECT_EQ(colouredDisabled, 0) << int(kind);
        // Without this lower bound an entirely transparent disabled picture would pass the grey
        // check.
        EXPECT_GT(visibleDisabled, 10) << int(kind);
    }
}

// Columns whose pixels differ from the button face of the same row, inside the bevel.
std::pair<int, int> ContentColumns(const QImage& image) {
    // These start values make the first differing pixel set both ends. If nothing differs, the
    // result is {width, -1}.
    int left = image.width();
    int right = -1;
    for (int y = 4; y < image.height() - 4; ++y) {
        // The face colour is read anew in each row, so shading from top to bottom isn't taken for
        // content. Column 4 must therefore be bare face.
        const QColor face = image.pixelColor(4, y);
        for (int x = 4; x < image.width() - 4; ++x) {
            const QColor c = image.pixelColor(x, y);
            // The three channel differences are summed: 25 in each makes 75 and counts as content,
            // 15 in each makes 45 and doesn't.
            if (qAbs(c.red() - face.red()) + qAbs(c.green() - face.green()) +
                    qAbs(c.blue() - face.blue()) >
                60) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    return {left, right};
}

TEST(BitBtnTest, PictureAndCaptionAreCentredTogether) {
    const QString captions[] = {"Generierung Parity-Bit", "&Umwandeln in Bin\u00E4rmuster", ""};
    QWidget sheet;
    sheet.setAutoFillBackground(true);
    // The window font of the layout: 11-pixel letters.
    QFont font = sheet.font();
    font.setPixelSize(11);
    sheet.setFont(font);
    sheet.resize(2 * 205 + 8, int(std::size(AllKinds)) * 33 + 8);
    int row = 0;
    for (const TBitBtnKind kind : AllKinds) {
        for (const bool enabled : {true, false}) {
            auto* button = new TBitBtn(kind, &sheet);
            button->SetText(kind == TBitBtnKind::bkOK     ? captions[0]
                            : kind == TBitBtnKind::bkHelp ? captions[1]
                                                          : QString());
            if (kind == TBitBtnKind::bkYes)
                button->SetText("zuf\u00E4lligen Key");
            button->setEnabled(enabled);
            // Enabled buttons stand in the left column and disabled ones 205 pixels further right.
            // The seventh row starts at 8 + 33 * 6 = 206 and ends within the sheet's height of
            // 239.
            button->setGeometry(enabled ? 8 : 213, 8 + 33 * row, 193, 25);
        }
        ++row;
    }
    sheet.show();
    if (qEnvironmentVariableIsSet("BITLUPE_BUTTONS_PNG"))
        sheet.grab().save(qEnvironmentVariable("BITLUPE_BUTTONS_PNG"));

    for (auto* button : sheet.findChildren<TBitBtn*>()) {
        const QImage image = button->grab().toImage();
        const auto [left, right] = ContentColumns(image);
        const QString caption = button->text();
        // TextShowMnemonic keeps the ampersand of "&Umwandeln" out of the width, as it isn't
        // drawn.
        const int textWidth =
            caption.isEmpty() ? 0
                              : button->fontMetrics().size(Qt::TextShowMnemonic, caption).width();
        // Picture, a gap of 4 and the text: a text 100 wide gives 122, so 117 to 122 columns are
        // accepted. Without a caption the gap goes too, leaving 18.
        const int expected = 18 + (textWidth > 0 ? 4 + textWidth : 0);
        // The drawn shapes leave a pixel or two of their 18-pixel square empty.
        EXPECT_LE(right - left + 1, expected) << caption.toStdString();
        EXPECT_GE(right - left + 1, expected - 5) << caption.toStdString();
        // The right column is inclusive, hence the added 1: columns 36 to 156 have their middle at
        // 96.5, exactly half of 193.
        EXPECT_NEAR((left + right + 1) / 2.0, image.width() / 2.0, 2.0) << caption.toStdString();
    }
}

TEST(BitBtnTest, DisabledCaptionIsGreyed) {
    QWidget window;
    TBitBtn button(TBitBtnKind::bkHelp, &window);
    button.SetText("WWWWWW");
    button.resize(193, 25);
    window.show();
    // Grabs the button in its current state on each call and returns its lowest grey level, so the
    // same closure measures it before and after disabling.
    const auto darkest = [&button] {
        const QImage image = button.grab().toImage();
        int value = 255;
        for (int y = 5; y < image.height() - 5; ++y)
            for (int x = 40; x < image.width() - 10; ++x)
                value = qMin(value, qGray(image.pixel(x, y)));
        return value;
    };
    const int enabledDarkest = darkest();
    button.setEnabled(false);
    EXPECT_GT(darkest(), enabledDarkest + 40);
}

} // namespace
