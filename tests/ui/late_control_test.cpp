// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/form_fixture.h"
#include "ui/des_layout.h"

#include <QStyle>

namespace bitlupe::testing {
namespace {

// A control made after the window was built and zoomed, as the radio group makes its items anew
// whenever it is given them, has the window's keys and zoom like the controls built with it.
class LateControlTest : public FormTest {
protected:
    // Zooms first and replaces the radio items second, so that Late is made at 200 % and has not
    // lived through the zoom change itself. With the steps swapped, the tests would no longer
    // cover a control made after the zoom.
    void SetUp() override {
        FormTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone; without this check
        // the lines below would still run and use Form.
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        while (Form->ZoomPercent() < 200)
            QTest::keyClick(Form.get(), Qt::Key_Plus, Qt::ControlModifier);
        ASSERT_EQ(Form->ZoomPercent(), 200);
        Form->ParityRadioGroup->SetItems({QStringLiteral("ungerade"), QStringLiteral("gerade")});
        Form->ParityRadioGroup->SetItemIndex(0);
        QApplication::processEvents();
        // Fetched after SetItems, as a pointer taken earlier would belong to an item that has been
        // replaced.
        Late = Form->ParityRadioGroup->Item(0);
        ASSERT_NE(Late, nullptr);
        Late->setFocus(Qt::OtherFocusReason);
        // The focus can arrive later than the call that asks for it, so a test starts once Late
        // really holds it.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == Late; }));
    }

    QRadioButton* Late = nullptr;
};

TEST_F(LateControlTest, IsDrawnAtTheZoomAsTheItemsBuiltWithTheWindow) {
    QRadioButton* early = Form->DirectionRadioGroup->Item(0);
    for (const QStyle::PixelMetric metric :
         {QStyle::PM_ExclusiveIndicatorWidth, QStyle::PM_RadioButtonLabelSpacing}) {
        EXPECT_EQ(Late->style()->pixelMetric(metric, nullptr, Late),
                  early->style()->pixelMetric(metric, nullptr, early))
            << metric;
        // Equal metrics would prove little if neither item were zoomed, so the early one must also
        // exceed the value that the application's style gives without a widget.
        EXPECT_GT(early->style()->pixelMetric(metric, nullptr, early),
                  QApplication::style()->pixelMetric(metric))
            << metric;
    }
    EXPECT_DOUBLE_EQ(Late->font().pointSizeF(), early->font().pointSizeF());

    // Sent to Late itself: the zoom key has to work from there, and Late has to follow a zoom
    // change that comes after its making.
    QTest::keyClick(Late, Qt::Key_0, Qt::ControlModifier);
    ASSERT_EQ(Form->ZoomPercent(), 100);
    EXPECT_EQ(Late->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, Late),
              QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth));
}

struct LateKey {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    // Polled by the test until it returns true. The lambdas below capture nothing, so they convert
    // to this plain function pointer.
    bool (*Done)(const TForm1&);
    // GoogleTest finds this overload through the argument's type and prints the case's name
    // instead of its raw bytes.
    friend void PrintTo(const LateKey& c, std::ostream* out) { *out << c.Name; }
};

class LateKeyTest : public LateControlTest, public ::testing::WithParamInterface<LateKey> {};

TEST_P(LateKeyTest, TheWindowsKeysActOnIt) {
    QTest::keyClick(Late, GetParam().Key, GetParam().Modifiers);
    EXPECT_TRUE(QTest::qWaitFor([this] { return GetParam().Done(*Form); }, 1000));
}

INSTANTIATE_TEST_SUITE_P(Keys, LateKeyTest,
                         ::testing::Values(
                             // Enter clicks the first enabled default button, which makes a key.
                             LateKey{"Enter", Qt::Key_Return, Qt::NoModifier,
                                     [](const TForm1& f) {
                                         return f.DESStatusBar->PanelText(layout::PanelIndex(
                                                    layout::StatusPanel::KeyChosen)) == "JA";
                                     }},
                             LateKey{"Esc", Qt::Key_Escape, Qt::NoModifier,
                                     [](const TForm1& f) { return f.InputMemo->Text().isEmpty(); }},
                             LateKey{"AltU", Qt::Key_U, Qt::AltModifier,
                                     [](const TForm1& f) { return f.State().CharCount != 0; }}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace bitlupe::testing
