// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/des_tables.h"
#include "tests/ui/form_fixture.h"
#include "ui/des_layout.h"
#include "ui/presentation.h"
#include "ui/source_outline.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

namespace bitlupe::testing {
namespace {

// Rounded half up, as every length of the zoomed layout.
int AtZoom(int value, int percent) {
    return static_cast<int>(std::lround(value * percent / 100.0));
}

class ZoomTest : public FormTest {
protected:
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : Form.get(), static_cast<Qt::Key>(key),
                        modifiers);
    }
    void Wheel(QWidget* over, int delta, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        const QPointF local = QRectF(over->rect()).center();
        QWheelEvent wheel(local, over->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        // As from the mouse, the way QTest sends keys: a wheel that a control does not take goes
        // on to its parents.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QApplication::instance()->notify(over, &wheel);
    }
    // Steps from 100 % to the given step with Ctrl+Plus or Ctrl+Minus.
    void ZoomTo(int percent, int plusKey = Qt::Key_Plus,
                Qt::KeyboardModifiers plusModifiers = Qt::ControlModifier) {
        while (Form->ZoomPercent() < percent)
            Key(plusKey, plusModifiers);
        while (Form->ZoomPercent() > percent)
            Key(Qt::Key_Minus);
        QApplication::processEvents();
    }
};

struct ZoomStep {
    int Percent;
    int PlusKey;
    Qt::KeyboardModifiers PlusModifiers;
};

class ZoomStepTest : public ZoomTest, public ::testing::WithParamInterface<ZoomStep> {};

TEST_P(ZoomStepTest, EveryControlIsLaidOutAgainAtTheFactor) {
    const int percent = GetParam().Percent;
    const QSize windowSize = Form->size();
    ZoomTo(percent, GetParam().PlusKey, GetParam().PlusModifiers);
    ASSERT_EQ(Form->ZoomPercent(), percent);
    EXPECT_EQ(Form->size(), windowSize);
    EXPECT_EQ(Form->windowTitle(), "Bitlupe");

    const auto scaled = [percent](int v) { return AtZoom(v, percent); };
    for (const layout::ControlSpec& spec : layout::FixedLayout) {
        auto* control = Form->findChild<QWidget*>(QString::fromUtf8(spec.Name));
        ASSERT_NE(control, nullptr) << spec.Name;
        if (qobject_cast<TStaticText*>(control) != nullptr)
            EXPECT_EQ(control->pos(), QPoint(scaled(spec.Left), scaled(spec.Top))) << spec.Name;
        else
            EXPECT_EQ(control->geometry(), QRect(scaled(spec.Left), scaled(spec.Top),
                                                 scaled(spec.Width), scaled(spec.Height)))
                << spec.Name;
    }
    // A few fonts by their designed point sizes.
    EXPECT_DOUBLE_EQ(Form->InputMemo->font().pointSizeF(), 12.0 * percent / 100);
    EXPECT_DOUBLE_EQ(Form->EightBitGroupsEdit->font().pointSizeF(), 10.0 * percent / 100);
    EXPECT_DOUBLE_EQ(Form->StaticText5->font().pointSizeF(), 14.0 * percent / 100);
    EXPECT_DOUBLE_EQ(Form->DESStatusBar->font().pointSizeF(), 8.0 * percent / 100);
    EXPECT_DOUBLE_EQ(Form->BinaryBitBtn->font().pointSizeF(), 8.0 * percent / 100);
    EXPECT_EQ(Form->DESStatusBar->PanelRect(1).left(), scaled(100));
    EXPECT_EQ(Form->BinaryBitBtn->PictureScale(), percent / 100.0);

    // The same cells as at start, by the formula of each grid.
    struct Place {
        QWidget* Cell;
        int Left;
        int Top;
        double Points;
    };
    for (const Place& p : {
             Place{Form->KeyBitEdits[64], 5 + 25 * 31, 90, 9},
             Place{Form->KeyNumberLabels[2], 35, 20, 7},
             Place{Form->BlockBitPanels[64], 180, 277, 10},
             Place{Form->IPBitLabels[1], 10, 22, 7},
             Place{Form->HalvesPanels[33], 253, 30, 10},
             Place{Form->HalvesLabels[33], 260, 15, 7},
             Place{Form->KeyPermutationPanels[53], 355, 145, 10},
             Place{Form->KeyPermutationLabels[56], 435, 132, 7},
         }) {
        EXPECT_EQ(p.Cell->pos(), QPoint(scaled(p.Left), scaled(p.Top)))
            << p.Cell->objectName().toStdString();
        EXPECT_DOUBLE_EQ(p.Cell->font().pointSizeF(), p.Points * percent / 100)
            << p.Cell->objectName().toStdString();
    }
    for (const layout::WindowGrid& grid : layout::WindowGrids)
        for (int n = 1; n <= CellCount(grid.Grid); ++n) {
            const QPoint designed = layout::DesignedCellPlace(grid, false, n);
            QWidget* cell = Form->CellWidget(grid.Grid, n);
            EXPECT_EQ(cell->pos(), QPoint(scaled(designed.x()), scaled(designed.y())))
                << cell->objectName().toStdString();
            EXPECT_EQ(cell->width(), scaled(20)) << cell->objectName().toStdString();
        }
    EXPECT_EQ(Form->BlockBitPanels[1]->height(), scaled(20));

    const int frame = percent <= 150 ? 1 : AtZoom(1, percent);
    EXPECT_EQ(Form->Panel1->lineWidth(), frame);
    EXPECT_EQ(Form->BlockBitPanels[1]->lineWidth(), frame);
    EXPECT_EQ(Form->KeyBox->LineWidth(), frame);

    // The scroll area reaches the whole zoomed panel.
    auto* area = Form->findChild<QWidget*>("ClientArea");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->size(), QSize(scaled(1321), scaled(825)));

    // What the style draws at a fixed size grows too: the radio circles, the memos' scroll
    // bars and, above 150 %, their frames.
    const QStyle* designed = QApplication::style();
    QRadioButton* item = Form->ParityRadioGroup->Item(1);
    QStyleOptionButton radio;
    radio.initFrom(item);
    const QRect indicator =
        item->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &radio, item);
    EXPECT_EQ(indicator.size(),
              QSize(scaled(designed->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)),
                    scaled(designed->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight))));
    const int extent = designed->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int memoFrame = designed->pixelMetric(QStyle::PM_DefaultFrameWidth);
    for (TMemo* memo : {Form->InputMemo, Form->ASCIIInputMemo, Form->BinaryInputMemo}) {
        EXPECT_EQ(memo->verticalScrollBar()->width(), scaled(extent))
            << memo->objectName().toStdString();
        EXPECT_EQ(memo->frameWidth(), percent <= 150 ? memoFrame : scaled(memoFrame))
            << memo->objectName().toStdString();
        // The bar stands inside the frame, at the memo's right edge.
        const QScrollBar* bar = memo->verticalScrollBar();
        EXPECT_EQ(bar->mapTo(memo, QPoint(bar->width() - 1, 0)).x(),
                  memo->width() - 1 - memo->frameWidth())
            << memo->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ZoomStepTest,
    ::testing::Values(ZoomStep{75, Qt::Key_Plus, Qt::ControlModifier},
                      ZoomStep{100, Qt::Key_Plus, Qt::ControlModifier},
                      ZoomStep{125, Qt::Key_Plus, Qt::ControlModifier},
                      ZoomStep{150, Qt::Key_Equal, Qt::ControlModifier},
                      ZoomStep{175, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier},
                      ZoomStep{200, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier},
                      ZoomStep{250, Qt::Key_Equal, Qt::ControlModifier},
                      ZoomStep{300, Qt::Key_Plus, Qt::ControlModifier}),
    [](const auto& info) { return std::to_string(info.param.Percent); });

// Pixels in a row of a widget's picture, from its left edge, up to the first that is lighter.
int DarkPixelsFromTheLeft(QWidget* widget, int row, int lightest) {
    const QImage picture = widget->grab().toImage();
    int x = 0;
    while (x < picture.width() && qGray(picture.pixel(x, row)) <= lightest)
        ++x;
    return x;
}

// Where in an image's rows from top to bottom a scroll bar's arrow is: the pixels of the
// memo's yellow text colour, drawn over its dark blue. Pixels that the arrow's edge only
// partly covers count too.
QRect ArrowPlace(const QImage& picture, int top, int bottom) {
    QRect place;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y).red() > 80)
                place |= QRect(x, y, 1, 1);
    return place;
}

class DrawnLineTest : public ZoomTest, public ::testing::WithParamInterface<int> {};

TEST_P(DrawnLineTest, FramesGrowAbove150PercentAndArrowsWithEveryStep) {
    const int percent = GetParam();
    ZoomTo(percent);
    const int frame = layout::FrameWidth(percent);
    // The frame's grey is darker than the white field of an edit and a button's face.
    EXPECT_EQ(DarkPixelsFromTheLeft(Form->InputEdit, Form->InputEdit->height() / 2, 215), frame);
    EXPECT_EQ(DarkPixelsFromTheLeft(Form->BinaryBitBtn, Form->BinaryBitBtn->height() / 2, 215),
              frame);

    // The style's arrow is 8 pixels wide at 100 %, at a place between two pixels.
    QScrollBar* bar = Form->InputMemo->verticalScrollBar();
    const QImage picture = bar->grab().toImage();
    const QRect arrow = ArrowPlace(picture, 0, bar->height() / 2);
    EXPECT_GE(arrow.width(), AtZoom(8, percent) - 1);
    EXPECT_LE(arrow.width(), AtZoom(8, percent) + 1);
    // In the middle of its button, which is as long as the bar is wide.
    EXPECT_NEAR(arrow.center().y(), bar->width() / 2, 2);
}

INSTANTIATE_TEST_SUITE_P(Steps, DrawnLineTest, ::testing::Values(75, 100, 150, 175, 200, 250, 300));

TEST_F(ZoomTest, MemosAreLaidOutAtTheirNewWidthAndFont) {
    // Long enough for each memo to scroll; the text has both one long line and several lines.
    QString input;
    for (int i = 0; i < 60; ++i)
        input += QStringLiteral("Zeile %1: Verschiebe niemals auf morgen, was sich auch lohnt.\r\n")
                     .arg(i);
    SetInput(input);
    Convert();
    for (const int percent : {125, 200, 75, 100}) {
        ZoomTo(percent);
        for (TMemo* memo : {Form->InputMemo, Form->ASCIIInputMemo, Form->BinaryInputMemo}) {
            const int zoomedRange = memo->verticalScrollBar()->maximum();
            const int zoomedLines = memo->document()->lineCount();
            // Laid out anew from scratch at what the memo has now.
            memo->document()->markContentsDirty(0, memo->document()->characterCount());
            QApplication::processEvents();
            EXPECT_EQ(memo->document()->lineCount(), zoomedLines)
                << memo->objectName().toStdString() << " at " << percent;
            EXPECT_EQ(memo->verticalScrollBar()->maximum(), zoomedRange)
                << memo->objectName().toStdString() << " at " << percent;
        }
    }
}

TEST_F(ZoomTest, StopsAtTheEndsAndCtrlZeroGoesBackToTheDesignedLayout) {
    // The controls of the layout and the grids, whose names are their own.
    const auto named = [this] {
        std::vector<QWidget*> controls;
        for (QWidget* widget : Form->findChildren<QWidget*>())
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
                controls.push_back(widget);
        return controls;
    };
    std::map<QString, QRect> designed;
    for (QWidget* widget : named())
        designed[widget->objectName()] = widget->geometry();
    ASSERT_GT(designed.size(), 624u + 56u);

    for (int i = 0; i < 12; ++i)
        Key(Qt::Key_Plus);
    EXPECT_EQ(Form->ZoomPercent(), 300);
    Key(Qt::Key_0);
    EXPECT_EQ(Form->ZoomPercent(), 100);
    for (int i = 0; i < 5; ++i)
        Key(Qt::Key_Minus);
    EXPECT_EQ(Form->ZoomPercent(), 75);
    Key(Qt::Key_0);
    QApplication::processEvents();
    for (QWidget* widget : named())
        EXPECT_EQ(widget->geometry(), designed[widget->objectName()])
            << widget->objectName().toStdString();

    // The keys of the lesson keep their meaning: a minus or zero alone is typed.
    Form->InputMemo->setFocus();
    Form->InputMemo->moveCursor(QTextCursor::End);
    Key(Qt::Key_Minus, Qt::NoModifier);
    EXPECT_TRUE(Form->InputMemo->Text().endsWith("-"));
    EXPECT_EQ(Form->ZoomPercent(), 100);
}

TEST_F(ZoomTest, BackAt100PercentTheWindowLooksAsWhenItOpened) {
    Convert();
    PressUp();
    Click(Form->RandomKeyBitBtn);
    Click(Form->ParityBitBtn);
    // No caret, focus frame or hover that could blink or differ between the two pictures.
    QApplication::focusWidget()->clearFocus();
    QTest::mouseMove(Form.get(), QPoint(1, 1));
    QApplication::processEvents();
    auto* area = Form->findChild<QWidget*>("ClientArea");
    ASSERT_NE(area, nullptr);
    const QImage fresh = area->grab().toImage();

    ZoomTo(200);
    ASSERT_EQ(Form->ZoomPercent(), 200);
    ZoomTo(100);
    ASSERT_EQ(Form->ZoomPercent(), 100);
    const QImage back = area->grab().toImage();
    ASSERT_EQ(back.size(), fresh.size());
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            if (fresh.pixel(x, y) != back.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
    QWidget* under = area->childAt(first);
    EXPECT_EQ(differing, 0) << "the first at " << first.x() << "," << first.y() << " in "
                            << (under != nullptr ? under->objectName().toStdString() : "");
}

TEST_F(ZoomTest, CtrlWheelOverAMemoZoomsTheWholeWindowAndNeverTheMemoAlone) {
    struct Over {
        const char* Name;
        QWidget* Widget;
    };
    for (const Over& over :
         {Over{"memo", Form->ASCIIInputMemo->viewport()},
          Over{"input memo", Form->InputMemo->viewport()}, Over{"cell", Form->BlockBitPanels[10]},
          Over{"button", Form->BinaryBitBtn}}) {
        SCOPED_TRACE(over.Name);
        Wheel(over.Widget, 120);
        EXPECT_EQ(Form->ZoomPercent(), 125);
        for (TMemo* memo : {Form->InputMemo, Form->ASCIIInputMemo, Form->BinaryInputMemo})
            EXPECT_DOUBLE_EQ(memo->font().pointSizeF(), 15.0);
        EXPECT_EQ(Form->ASCIIInputMemo->geometry(), QRect(590, 30, 431, 141));
        // Half a notch is kept until the other half comes.
        Wheel(over.Widget, -60);
        EXPECT_EQ(Form->ZoomPercent(), 125);
        Wheel(over.Widget, -60);
        EXPECT_EQ(Form->ZoomPercent(), 100);
        for (TMemo* memo : {Form->InputMemo, Form->ASCIIInputMemo, Form->BinaryInputMemo})
            EXPECT_DOUBLE_EQ(memo->font().pointSizeF(), 12.0);
    }
    // Without Ctrl the wheel only scrolls.
    Wheel(Form->ASCIIInputMemo->viewport(), 120, Qt::NoModifier);
    EXPECT_EQ(Form->ZoomPercent(), 100);
    EXPECT_DOUBLE_EQ(Form->ASCIIInputMemo->font().pointSizeF(), 12.0);
}

using Values = std::map<std::string, std::string>;

// The entries of two maps that differ, by their keys and both values.
std::string Differences(const Values& now, const Values& before) {
    std::string differences;
    for (const auto& [key, value] : before)
        if (const auto found = now.find(key); found == now.end() || found->second != value)
            differences += key + ": " + value + " -> " +
                           (found == now.end() ? std::string("(none)") : found->second) + "\n";
    for (const auto& [key, value] : now)
        if (!before.contains(key))
            differences += "new " + key + ": " + value + "\n";
    return differences;
}

// Everything the lesson shows and holds, but the layout.
struct Snapshot {
    Values Shown; // per control: text, enabled state, accessible name and description
    Values ToolTips;
    Values Selections;
    std::map<std::string, int> TopCharacters;
    QWidget* Focus = nullptr;
};

class LessonZoomTest : public ZoomTest {
protected:
    static QString ToolTipOf(QWidget* widget) {
        const QPoint local = widget->rect().center();
        QHelpEvent help(QEvent::ToolTip, local, widget->mapToGlobal(local));
        QApplication::sendEvent(widget, &help);
        return QToolTip::text();
    }

    // The first character of the memo's top line, and where that line ends.
    static std::pair<int, int> TopLine(const TMemo* memo) {
        const int position = memo->cursorForPosition(QPoint(0, 0)).position();
        const QTextBlock block = memo->document()->findBlock(position);
        const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
        return {block.position() + line.textStart(),
                block.position() + line.textStart() + line.textLength()};
    }

    Snapshot Take() const {
        Snapshot s;
        for (QWidget* widget : Form->findChildren<QWidget*>()) {
            // Qt's own parts, such as the tooltip's label, are not the lesson's.
            const QString name = widget->objectName();
            if (name.isEmpty() || name.startsWith("qt"))
                continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            const QString shown =
                widget->property("text").toString() + QLatin1Char('|') +
                (widget->isEnabled() ? "enabled|" : "disabled|") +
                (face != nullptr ? face->text(QAccessible::Name) + QLatin1Char('|') +
                                       face->text(QAccessible::Description)
                                 : QString());
            s.Shown[name.toStdString()] += shown.toStdString();
        }
        for (const CellGrid grid : AllCellGrids)
            for (int n = 1; n <= CellCount(grid); ++n) {
                QWidget* cell = Form->CellWidget(grid, n);
                s.ToolTips[cell->objectName().toStdString()] = ToolTipOf(cell).toStdString();
            }
        for (TMemo* memo : {Form->InputMemo, Form->ASCIIInputMemo, Form->BinaryInputMemo}) {
            const QTextCursor cursor = memo->textCursor();
            s.Selections[memo->objectName().toStdString()] =
                std::to_string(cursor.anchor()) + ".." + std::to_string(cursor.position());
            s.TopCharacters[memo->objectName().toStdString()] = TopLine(memo).first;
        }
        s.Shown["status bar"] = Form->DESStatusBar->PanelTexts().join('|').toStdString();
        s.Shown["title"] = Form->windowTitle().toStdString();
        s.Focus = QApplication::focusWidget();
        const TDesState& state = Form->State();
        s.Shown["state"] = state.InputText + '|' + std::to_string(state.CharCount) + '|' +
                           state.BitString + '|' + std::to_string(state.CurrentBlock) + '|' +
                           state.Key56 + '|' + state.Key64;
        return s;
    }
};

TEST_F(LessonZoomTest, NothingButTheLayoutChangesAcrossZoomStepsMidLesson) {
    Convert();
    PressUp();
    PressUp();
    Click(Form->RandomKeyBitBtn);
    Click(Form->ParityBitBtn);
    // A scrolled memo, and a selection in the memo that has the focus.
    Form->BinaryInputMemo->verticalScrollBar()->setValue(3);
    Form->InputMemo->setFocus();
    QTextCursor cursor = Form->InputMemo->textCursor();
    cursor.setPosition(5);
    cursor.setPosition(17, QTextCursor::KeepAnchor);
    Form->InputMemo->setTextCursor(cursor);
    QApplication::processEvents();
    ASSERT_GT(TopLine(Form->BinaryInputMemo).first, 0);

    std::vector<std::unique_ptr<QSignalSpy>> handlers;
    for (TBitBtn* button : Form->findChildren<TBitBtn*>())
        handlers.push_back(std::make_unique<QSignalSpy>(button, &TBitBtn::clicked));
    for (TRadioGroup* group : {Form->DirectionRadioGroup, Form->ParityRadioGroup})
        handlers.push_back(std::make_unique<QSignalSpy>(group, &TRadioGroup::Click));
    handlers.push_back(std::make_unique<QSignalSpy>(Form->CharacterBlockUpDown, &TUpDown::Click));

    const Snapshot before = Take();
    struct Step {
        const char* Name;
        std::function<void()> Do;
        int Percent;
    };
    const Step steps[] = {
        {"Ctrl+Plus", [this] { Key(Qt::Key_Plus); }, 125},
        {"Ctrl+=", [this] { Key(Qt::Key_Equal); }, 150},
        {"Ctrl+wheel up over a memo", [this] { Wheel(Form->BinaryInputMemo->viewport(), 120); },
         175},
        {"Ctrl+Plus", [this] { Key(Qt::Key_Plus); }, 200},
        {"Ctrl+Plus", [this] { Key(Qt::Key_Plus); }, 250},
        {"Ctrl+Plus", [this] { Key(Qt::Key_Plus); }, 300},
        {"Ctrl+Minus", [this] { Key(Qt::Key_Minus); }, 250},
        {"Ctrl+0", [this] { Key(Qt::Key_0); }, 100},
        {"Ctrl+Minus", [this] { Key(Qt::Key_Minus); }, 75},
        {"Ctrl+wheel down over a cell", [this] { Wheel(Form->IPBitPanels[3], -120); }, 75},
        {"Ctrl+0", [this] { Key(Qt::Key_0); }, 100},
    };
    Snapshot previous = before;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        step.Do();
        QApplication::processEvents();
        ASSERT_EQ(Form->ZoomPercent(), step.Percent);
        Snapshot now = Take();
        // The top line of each memo still holds the character that began it before.
        for (TMemo* memo : {Form->InputMemo, Form->ASCIIInputMemo, Form->BinaryInputMemo}) {
            const int was = previous.TopCharacters[memo->objectName().toStdString()];
            const auto [first, end] = TopLine(memo);
            EXPECT_TRUE(first <= was && was <= end) << memo->objectName().toStdString() << " top "
                                                    << first << ".." << end << " was " << was;
        }
        EXPECT_EQ(Differences(now.Shown, before.Shown), "");
        EXPECT_EQ(Differences(now.ToolTips, before.ToolTips), "");
        EXPECT_EQ(Differences(now.Selections, before.Selections), "");
        EXPECT_EQ(now.Focus, before.Focus);
        previous = Take();
    }
    for (const auto& spy : handlers)
        EXPECT_EQ(spy->count(), 0) << spy->signal().toStdString();
}

TEST_F(ZoomTest, TheViewKeepsItsTopLeftContentPoint) {
    auto* scroller = Form->findChild<QScrollArea*>("ClientScroller");
    ASSERT_NE(scroller, nullptr);
    Form->resize(700, 500);
    QApplication::processEvents();
    scroller->horizontalScrollBar()->setValue(400);
    scroller->verticalScrollBar()->setValue(200);
    Key(Qt::Key_Plus);
    QApplication::processEvents();
    EXPECT_EQ(scroller->horizontalScrollBar()->value(), 500);
    EXPECT_EQ(scroller->verticalScrollBar()->value(), 250);
    Key(Qt::Key_0);
    EXPECT_EQ(scroller->horizontalScrollBar()->value(), 400);
    EXPECT_EQ(scroller->verticalScrollBar()->value(), 200);
}

TEST_F(ZoomTest, TheWindowDescriptionNamesTheKeys) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Form.get());
    ASSERT_NE(face, nullptr);
    const QString description = face->text(QAccessible::Description);
    for (const char* key : {"Strg+Plus", "Strg+Minus", "Strg+0", "Strg+Mausrad", "F11",
                            "Strg+Bild ab", "Strg+Bild auf"})
        EXPECT_TRUE(description.contains(QString::fromUtf8(key))) << key;
}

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

// A popup's sizes at a zoom, measured against the same popup at 100 %.
class PopupZoomTest : public LessonZoomTest, public ::testing::WithParamInterface<int> {
protected:
    SeenMessageBox EmptyInputBox() {
        SetInput(QString());
        SeenMessageBox seen = Convert();
        // The keys go to the active window, which the closed box was.
        Form->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Form.get(); }));
        return seen;
    }
};

TEST_P(PopupZoomTest, TheAchtungBoxAppearsAtTheFactorWithCloseOnly) {
    const int percent = GetParam();
    const SeenMessageBox plain = EmptyInputBox();
    ASSERT_TRUE(plain.Seen);
    Click(Form->RetryBitBtn);
    ZoomTo(percent);
    const SeenMessageBox zoomed = EmptyInputBox();
    ASSERT_TRUE(zoomed.Seen);
    ExpectEmptyInputBox(zoomed);
    EXPECT_DOUBLE_EQ(zoomed.PointSize, 8.0 * percent / 100);
    const double factor = percent / 100.0;
    // About the factor: the text's width at a larger font grows a little less than its size.
    EXPECT_NEAR(zoomed.Size.width(), plain.Size.width() * factor, plain.Size.width() * factor / 10);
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
    FailingReceiver failing;
    SeenMessageBox seen;
    const auto answer = AnswerNextMessageBox(seen);
    QEvent user(QEvent::User);
    QApplication::sendEvent(&failing, &user);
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
    scroller->ensureWidgetVisible(cell, 100, 100);
    QApplication::processEvents();
    QTest::mouseMove(cell, cell->rect().center());
    QApplication::processEvents();
    EXPECT_FALSE(ToolTipOf(cell).isEmpty());
    EXPECT_DOUBLE_EQ(QToolTip::font().pointSizeF(), 8.0 * percent / 100);
    QWidget* tip = nullptr;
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
    const int margin = AtZoom(TSourceOutline::Margin, percent);
    EXPECT_EQ(outline->geometry(),
              QRect(source->mapTo(outline->parentWidget(), QPoint(0, 0)), source->size())
                  .adjusted(-margin, -margin, margin, margin));
    // Its dark edge, as wide as a third of the margin, then its bright line.
    const QImage picture = outline->grab().toImage();
    const int row = picture.height() / 2;
    const int dark = std::max(1, margin / 3);
    for (int x = 0; x < margin; ++x)
        EXPECT_EQ(picture.pixelColor(x, row), x < dark ? QColor(0, 0, 0) : QColor(255, 170, 0))
            << "at " << x;

    // The memo's menu, asked for with the mouse over its text or with the menu key.
    TMemo* memo = Form->InputMemo;
    const auto openMenu = [memo](QContextMenuEvent::Reason reason) -> QMenu* {
        QWidget* target = reason == QContextMenuEvent::Mouse ? memo->viewport() : memo;
        const QPoint inside = target->rect().center();
        QContextMenuEvent asked(reason, inside, target->mapToGlobal(inside));
        QApplication::sendEvent(target, &asked);
        (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; });
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    };
    const int margin100 = QApplication::style()->pixelMetric(QStyle::PM_MenuHMargin);
    int height = 0;
    for (const auto reason : {QContextMenuEvent::Keyboard, QContextMenuEvent::Mouse}) {
        QMenu* menu = openMenu(reason);
        ASSERT_NE(menu, nullptr) << "asked for by " << reason;
        EXPECT_DOUBLE_EQ(menu->font().pointSizeF(), 8.0 * percent / 100) << reason;
        EXPECT_EQ(menu->style()->pixelMetric(QStyle::PM_MenuHMargin, nullptr, menu),
                  AtZoom(margin100, percent))
            << reason;
        height = menu->height();
        menu->close();
    }
    ZoomTo(100);
    QMenu* plain = openMenu(QContextMenuEvent::Mouse);
    ASSERT_NE(plain, nullptr);
    EXPECT_NEAR(height, plain->height() * percent / 100.0, plain->height() * percent / 1000.0);
    plain->close();
}

INSTANTIATE_TEST_SUITE_P(Factors, PopupZoomTest, ::testing::Values(125, 200, 300));

} // namespace
} // namespace bitlupe::testing
