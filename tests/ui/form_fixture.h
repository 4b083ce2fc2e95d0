// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/core/test_support.h"
#include "ui/des.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace bitlupe::testing {

// A repeatable generator for the window: cycles through its draws, each
// taken modulo the number of values asked for.
using CyclingRandom = BasicScriptedRandom<ModuloFit>;

// Stands in for a command that fails with an error: a QEvent::User sent to it throws.
class FailingReceiver final : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User)
            throw std::runtime_error("Bit 65 gibt es nicht");
        return QObject::event(event);
    }
};

struct SeenMessageBox {
    QString Caption;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    int ButtonCount = 0;
    bool Seen = false;
    // How it looked: the point size of its text, its size and its title bar's buttons.
    double PointSize = 0;
    QSize Size;
    Qt::WindowFlags Flags;
    // What the window showed while the box was open.
    bool BinaryBitBtnEnabled = true;
    bool UpDownEnabled = false;
};

// The box that refuses an empty input: caption, text, no icon and one OK button.
inline void ExpectEmptyInputBox(const SeenMessageBox& seen) {
    EXPECT_EQ(seen.Caption, "Achtung");
    EXPECT_EQ(seen.Text, "Die Eingabeseite darf nicht leer sein!");
    EXPECT_EQ(seen.Icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.ButtonCount, 1);
}

// Closes the next modal message box from a timer, the way a user would,
// remembering what it said. The timer lives as long as the returned guard.
[[nodiscard]] inline std::unique_ptr<QTimer> AnswerNextMessageBox(SeenMessageBox& seen,
                                                                  TForm1* form = nullptr) {
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(5);
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(),
                     [timer = timer.get(), &seen, form] {
                         auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                         if (box == nullptr)
                             return;
                         seen.Caption = box->windowTitle();
                         seen.Text = box->text();
                         seen.Icon = box->icon();
                         seen.ButtonCount = static_cast<int>(box->buttons().size());
                         if (const auto* label = box->findChild<QLabel*>("qt_msgbox_label"))
                             seen.PointSize = label->font().pointSizeF();
                         seen.Size = box->size();
                         seen.Flags = box->windowFlags();
                         seen.Seen = true;
                         if (form != nullptr) {
                             seen.BinaryBitBtnEnabled = form->BinaryBitBtn->isEnabled();
                             seen.UpDownEnabled = form->CharacterBlockUpDown->isEnabled();
                         }
                         timer->stop();
                         box->button(QMessageBox::Ok)->click();
                     });
    timer->start();
    return timer;
}

// A command that fails with an error while the event loop runs it: the box that the
// application shows for it, answered.
inline SeenMessageBox FailInAHandler() {
    FailingReceiver receiver;
    SeenMessageBox seen;
    const auto answer = AnswerNextMessageBox(seen);
    QEvent failing(QEvent::User);
    QApplication::sendEvent(&receiver, &failing);
    return seen;
}

class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto random = std::make_unique<CyclingRandom>(std::vector<int>{33, 1, 94, 0, 200, 65, 222});
        Random = random.get();
        Form = std::make_unique<TForm1>(nullptr, std::move(random));
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        Form->activateWindow();
        QApplication::processEvents();
    }

    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    void ChooseItem(TRadioGroup* group, int index) {
        QAbstractButton* item = group->Item(index);
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    }
    void PressUp() { Click(Form->CharacterBlockUpDown->UpButton()); }
    void PressDown() { Click(Form->CharacterBlockUpDown->DownButton()); }

    // Runs the conversion; when the input is empty the message box is answered.
    SeenMessageBox Convert() {
        SeenMessageBox seen;
        const auto answer = AnswerNextMessageBox(seen, Form.get());
        Click(Form->BinaryBitBtn);
        QApplication::processEvents();
        return seen;
    }
    void SetInput(const QString& text) { Form->InputMemo->SetText(text); }
    // The whole lesson: the text converted, block 2, a key with its parity bits.
    void RunLesson() {
        Convert();
        PressUp();
        Click(Form->RandomKeyBitBtn);
        Click(Form->ParityBitBtn);
        QApplication::processEvents();
    }

    QString Panel(int index) const { return Form->DESStatusBar->PanelText(index); }
    std::string Row(CellGrid grid, int firstCell, int length = 8) const {
        std::string row;
        for (int cell = firstCell; cell < firstCell + length; ++cell)
            row += Form->CellText(grid, cell);
        return row;
    }

    CyclingRandom* Random = nullptr;
    std::unique_ptr<TForm1> Form;
};

} // namespace bitlupe::testing
