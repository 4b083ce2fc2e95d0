// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/des_tables.h"
#include "tests/ui/zoom_fixture.h"
#include "ui/des_layout.h"

#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>

#include <functional>

namespace bitlupe::testing {
namespace {

// Checks the window's zoom from outside: keys or the Ctrl wheel change the factor, then geometry,
// fonts, drawn pixels and lesson state are compared with the designed layout. The ZoomTest and
// LessonZoomTest fixtures supply Form and the helpers that send input. Two parameterised suites
// look at single zoom factors, one by the widgets' properties and one by the pixels they paint.
// The remaining tests walk through sequences of steps, because wheel remainders, scroll positions
// and the way back to 100 percent depend on what came before.
struct ZoomStep {
    int Percent;
    int PlusKey;
    Qt::KeyboardModifiers PlusModifiers;
};

class ZoomStepTest : public ZoomTest, public ::testing::WithParamInterface<ZoomStep> {};

TEST_P(ZoomStepTest, EveryControlIsLaidOutAgainAtTheFactor) {
    const int percent = GetParam().Percent;
    const QSize windowSize = Form->size();
    // The key and modifiers come from the parameter, so that between them the steps cover the
    // different ways a keyboard can report Ctrl and plus.
    ZoomTo(percent, GetParam().PlusKey, GetParam().PlusModifiers);
    // Every expectation below is computed from this percentage, so a wrong factor ends the test
    // here instead of failing for each control.
    ASSERT_EQ(Form->ZoomPercent(), percent);
    // The outer window keeps its size at each factor; only the panel inside its scroll area grows.
    EXPECT_EQ(Form->size(), windowSize);
    EXPECT_EQ(Form->windowTitle(), "Bitlupe");

    // Expected values are scaled from the designed number, never from the previous step's result,
    // so rounding cannot add up over several steps.
    const auto scaled = [percent](int v) { return AtZoom(v, percent); };
    for (const layout::ControlSpec& spec : layout::FixedLayout) {
        auto* control = Form->findChild<QWidget*>(QString::fromUtf8(spec.Name));
        ASSERT_NE(control, nullptr) << spec.Name;
        // For a static text only the position is compared; the width and height in its table row
        // are not checked.
        if (qobject_cast<TStaticText*>(control) != nullptr)
            EXPECT_EQ(control->pos(), QPoint(scaled(spec.Left), scaled(spec.Top))) << spec.Name;
        else
            EXPECT_EQ(control->geometry(), QRect(scaled(spec.Left), scaled(spec.Top),
                                                 scaled(spec.Width), scaled(spec.Height)))
                << spec.Name;
    }
    // A few fonts by their designed point sizes.
    EXPECT_DOUBLE_EQ(Form->InputMemo->font().pointSizeF(), 12.0 * percent / 100);
    // Point sizes may be fractions, so pointSizeF is read: 10 points at 125 percent are 12.5,
    // which an integer size could not hold.
    EXPECT_DOUBLE_EQ(Form->EightBitGroupsEdit->font().pointSizeF(), 10.0 * percent / 100);
    EXPECT_DOUBLE_EQ(Form->StaticText5->font().pointSizeF(), 14.0 * percent / 100);
    EXPECT_DOUBLE_EQ(Form->DESStatusBar->font().pointSizeF(), 8.0 * percent / 100);
    EXPECT_DOUBLE_EQ(Form->BinaryBitBtn->font().pointSizeF(), 8.0 * percent / 100);
    EXPECT_EQ(Form->DESStatusBar->PanelRect(1).left(), scaled(100));
    // Dividing by 100.0 keeps the fraction; an integer division would turn 175 percent into 1
    // instead of 1.75.
    EXPECT_EQ(Form->BinaryBitBtn->PictureScale(), percent / 100.0);

    // The same cells as at start, by the formula of each grid.
    struct Place {
        QWidget* Cell;
        int Left;
        int Top;
        double Points;
    };
    // Cell numbers count from 1. Key bit 64 is the 32nd cell of its row, 31 steps of 25 after the
    // left edge at 5, so at x = 780 by design and at 1560 at 200 percent.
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
        // pos() is relative to the cell's parent, so the designed places are also those within the
        // parent and not within the window.
        EXPECT_EQ(p.Cell->pos(), QPoint(scaled(p.Left), scaled(p.Top)))
            << p.Cell->objectName().toStdString();
        EXPECT_DOUBLE_EQ(p.Cell->font().pointSizeF(), p.Points * percent / 100)
            << p.Cell->objectName().toStdString();
    }
    // The samples above are written out by hand; this loop covers every cell of the grids in the
    // layout table.
    for (const layout::WindowGrid& grid : layout::WindowGrids)
        for (int n = 1; n <= CellCount(grid.Grid); ++n) {
            const QPoint designed = layout::DesignedCellPlace(grid, false, n);
            QWidget* cell = Form->CellWidget(grid.Grid, n);
            // The whole designed offset is scaled at once. Scaling the distance between cells
            // first would add up its rounding: 25 at 75 percent is 18.75, and 31 steps of a
            // rounded 19 give 589 where 581.25 is meant.
            EXPECT_EQ(cell->pos(), QPoint(scaled(designed.x()), scaled(designed.y())))
                << cell->objectName().toStdString();
            EXPECT_EQ(cell->width(), scaled(20)) << cell->objectName().toStdString();
        }
    // The loop compares only widths, so one block cell stands in for the height.
    EXPECT_EQ(Form->BlockBitPanels[1]->height(), scaled(20));

    // Frames stay one pixel wide up to and including 150 percent and are scaled only above it, to
    // 2 pixels at 200 and 3 at 300.
    const int frame = percent <= 150 ? 1 : AtZoom(1, percent);
    EXPECT_EQ(Form->Panel1->lineWidth(), frame);
    EXPECT_EQ(Form->BlockBitPanels[1]->lineWidth(), frame);
    EXPECT_EQ(Form->KeyBox->LineWidth(), frame);

    // The scroll area reaches the whole zoomed panel.
    auto* area = Form->findChild<QWidget*>("ClientArea");
    ASSERT_NE(area, nullptr);
    // The designed panel is 1321 by 825, so at 200 percent it has to be 2642 by 1650.
    EXPECT_EQ(area->size(), QSize(scaled(1321), scaled(825)));

    // What the style draws at a fixed size grows too: the radio circles, the memos' scroll
    // bars and, above 150 %, their frames.
    const QStyle* designed = QApplication::style();
    // The application's style gives the unscaled measures, while the item's own style is asked for
    // what it really uses. The comparison needs the application's style to stay unscaled at every
    // factor.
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
        // The memo's frame follows the same limit as the panels' frames, but starts from the
        // style's own width instead of 1.
        EXPECT_EQ(memo->frameWidth(), percent <= 150 ? memoFrame : scaled(memoFrame))
            << memo->objectName().toStdString();
        // The bar stands inside the frame, at the memo's right edge.
        const QScrollBar* bar = memo->verticalScrollBar();
        // Compares the last pixel column of the bar with the last one inside the frame: a memo 431
        // wide with a frame of 2 has it at 431 - 1 - 2 = 428.
        EXPECT_EQ(bar->mapTo(memo, QPoint(bar->width() - 1, 0)).x(),
                  memo->width() - 1 - memo->frameWidth())
            << memo->objectName().toStdString();
    }
}

// The last argument names each case by its percentage. Test names must be unique and may hold only
// letters, digits and underscores, so no percent sign is added.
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
    // grab() renders the widget into a picture of its own, so what covers it on the screen does
    // not matter.
    const QImage picture = widget->grab().toImage();
    int x = 0;
    // The width is tested before the pixel is read. A row without any lighter pixel gives the full
    // width, which then fails against the expected frame.
    while (x < picture.width() && qGray(picture.pixel(x, row)) <= lightest)
        ++x;
    return x;
}

// Where in an image's rows from top to bottom a scroll bar's arrow is: the pixels of the
// memo's yellow text colour, drawn over its dark blue. Pixels that the arrow's edge only
// partly covers count too.
QRect ArrowPlace(const QImage& picture, int top, int bottom) {
    // Starts as a null rectangle, which a union ignores, so the first matching pixel sets the
    // place. Without any match the width stays 0 and the caller's lower bound fails.
    QRect place;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y).red() > 80)
                place |= QRect(x, y, 1, 1);
    return place;
}

// The parameter is the zoom percentage alone; how the factor is reached by keys is left to
// ZoomStepTest.
class DrawnLineTest : public ZoomTest, public ::testing::WithParamInterface<int> {};

TEST_P(DrawnLineTest, FramesGrowAbove150PercentAndArrowsWithEveryStep) {
    const int percent = GetParam();
    ZoomTo(percent);
    const int frame = layout::FrameWidth(percent);
    // The frame's grey is darker than the white field of an edit and a button's face.
    EXPECT_EQ(DarkPixelsFromTheLeft(Form->InputEdit, Form->InputEdit->height() / 2, 215), frame);
    // Half the height keeps the row clear of the corners. Counting stops at the first light pixel,
    // so the button's picture and caption further in do not matter.
    EXPECT_EQ(DarkPixelsFromTheLeft(Form->BinaryBitBtn, Form->BinaryBitBtn->height() / 2, 215),
              frame);

    // The style's arrow is 8 pixels wide at 100 %, at a place between two pixels.
    QScrollBar* bar = Form->InputMemo->verticalScrollBar();
    const QImage picture = bar->grab().toImage();
    // Only the upper half of the bar is searched, otherwise the arrow at the lower end would be
    // united with this one.
    const QRect arrow = ArrowPlace(picture, 0, bar->height() / 2);
    // One pixel either way is allowed for partly covered edges: at 200 percent the arrow may be 15
    // to 17 pixels wide.
    EXPECT_GE(arrow.width(), AtZoom(8, percent) - 1);
    EXPECT_LE(arrow.width(), AtZoom(8, percent) + 1);
    // In the middle of its button, which is as long as the bar is wide.
    EXPECT_NEAR(arrow.center().y(), bar->width() / 2, 2);
}

// 150 and 175 stand on the two sides of the limit above which frames grow.
INSTANTIATE_TEST_SUITE_P(Steps, DrawnLineTest, ::testing::Values(75, 100, 150, 175, 200, 250, 300));

TEST_F(ZoomTest, MemosAreLaidOutAtTheirNewWidthAndFont) {
    // Long enough for each memo to scroll; the text has both one long line and several lines.
    QString input;
    for (int i = 0; i < 60; ++i)
        input += QStringLiteral("Zeile %1: Verschiebe niemals auf morgen, was sich auch lohnt.\r\n")
                     .arg(i);
    SetInput(input);
    Convert();
    // The order makes the memos both grow and shrink, goes below the designed size and ends where
    // it began.
    for (const int percent : {125, 200, 75, 100}) {
        ZoomTo(percent);
        for (TMemo* memo : {Form->InputMemo, Form->ASCIIInputMemo, Form->BinaryInputMemo}) {
            // Both numbers are read before the document is marked dirty, as they are the layout
            // that the zoom itself left behind.
            const int zoomedRange = memo->verticalScrollBar()->maximum();
            const int zoomedLines = memo->document()->lineCount();
            // Laid out anew from scratch at what the memo has now.
            memo->document()->markContentsDirty(0, memo->document()->characterCount());
            // Lets the new layout reach the scroll bar's range before it is compared.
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
        // Names beginning with qt_ belong to helper widgets that Qt makes inside its own controls.
        std::vector<QWidget*> controls;
        for (QWidget* widget : Form->findChildren<QWidget*>())
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
                controls.push_back(widget);
        return controls;
    };
    // Keyed by object name, so widgets sharing a name would collapse into one entry.
    std::map<QString, QRect> designed;
    for (QWidget* widget : named())
        designed[widget->objectName()] = widget->geometry();
    // Guards against an empty comparison: more than 680 distinct names must have been collected.
    ASSERT_GT(designed.size(), 624u + 56u);

    // Six steps lead from 100 to 300, so the remaining presses must leave the factor where it is.
    for (int i = 0; i < 12; ++i)
        Key(Qt::Key_Plus);
    EXPECT_EQ(Form->ZoomPercent(), 300);
    Key(Qt::Key_0);
    EXPECT_EQ(Form->ZoomPercent(), 100);
    // One step leads from 100 down to 75; the other four presses meet the lower end.
    for (int i = 0; i < 5; ++i)
        Key(Qt::Key_Minus);
    EXPECT_EQ(Form->ZoomPercent(), 75);
    Key(Qt::Key_0);
    QApplication::processEvents();
    // The widgets are collected anew. One whose name was not there at the start would get a null
    // rectangle from the map.
    for (QWidget* widget : named())
        EXPECT_EQ(widget->geometry(), designed[widget->objectName()])
            << widget->objectName().toStdString();

    // The keys of the lesson keep their meaning: a minus or zero alone is typed.
    Form->InputMemo->setFocus();
    // The typed minus lands at the cursor, so the cursor must be at the end for the check of the
    // last character.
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
    // Had the zoom not moved, the two pictures would agree without proving anything.
    ASSERT_EQ(Form->ZoomPercent(), 200);
    ZoomTo(100);
    ASSERT_EQ(Form->ZoomPercent(), 100);
    const QImage back = area->grab().toImage();
    // The loops below read both pictures within the bounds of the first, so the sizes must agree.
    ASSERT_EQ(back.size(), fresh.size());
    int differing = 0;
    QPoint first(-1, -1);
    // The count rises only for pixels that differ, and the old count of 0 marks the first one, in
    // order from top to bottom and left to right.
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            if (fresh.pixel(x, y) != back.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
    // If nothing differs, the point is still (-1, -1), outside the area, and childAt gives null;
    // the message allows for that.
    QWidget* under = area->childAt(first);
    EXPECT_EQ(differing, 0) << "the first at " << first.x() << "," << first.y() << " in "
                            << (under != nullptr ? under->objectName().toStdString() : "");
}

TEST_F(ZoomTest, CtrlWheelOverAMemoZoomsTheWholeWindowAndNeverTheMemoAlone) {
    struct Over {
        const char* Name;
        QWidget* Widget;
    };
    // For memos the viewport is the target, as it is the widget under the pointer that gets the
    // wheel event. Each round starts and ends at 100 percent, so the next one can rely on it.
    for (const Over& over :
         {Over{"memo", Form->ASCIIInputMemo->viewport()},
          Over{"input memo", Form->InputMemo->viewport()}, Over{"cell", Form->BlockBitPanels[10]},
          Over{"button", Form->BinaryBitBtn}}) {
        SCOPED_TRACE(over.Name);
        // Qt reports one notch of a common wheel as 120, so this is exactly one step and leaves no
        // remainder.
        Wheel(over.Widget, 120);
        EXPECT_EQ(Form->ZoomPercent(), 125);
        for (TMemo* memo : {Form->InputMemo, Form->ASCIIInputMemo, Form->BinaryInputMemo})
            EXPECT_DOUBLE_EQ(memo->font().pointSizeF(), 15.0);
        EXPECT_EQ(Form->ASCIIInputMemo->geometry(), QRect(590, 30, 431, 141));
        // Half a notch is kept until the other half comes.
        Wheel(over.Widget, -60);
        EXPECT_EQ(Form->ZoomPercent(), 125);
        // The two halves add up to -120 and make one step down, from 125 to 100.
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
    // Leaves the anchor at 5 and the cursor at 17, a selection of twelve characters whose
    // direction is known too.
    cursor.setPosition(17, QTextCursor::KeepAnchor);
    // textCursor() returns a copy, so the selection takes effect only when it is set again.
    Form->InputMemo->setTextCursor(cursor);
    QApplication::processEvents();
    // The binary memo must really be scrolled, or keeping its top line would be no test.
    ASSERT_GT(TopLine(Form->BinaryInputMemo).first, 0);

    // The spies are made after the lesson's own clicks, so they count only signals sent during
    // zooming. They are held by pointer because a QSignalSpy can be neither copied nor moved.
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
    // The steps run in order and each starts from the factor the last one left. The wheel step at
    // 75 expects no change, as that is the lower end.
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
    // Content is compared with the state before all steps, but top lines with the previous step,
    // since each new line break may make another character the first of the line.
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
            // The earlier first character need only lie within the new top line: if it was 120, a
            // line from 100 to 160 is accepted.
            EXPECT_TRUE(first <= was && was <= end) << memo->objectName().toStdString() << " top "
                                                    << first << ".." << end << " was " << was;
        }
        EXPECT_EQ(Differences(now.Shown, before.Shown), "");
        EXPECT_EQ(Differences(now.ToolTips, before.ToolTips), "");
        EXPECT_EQ(Differences(now.Selections, before.Selections), "");
        EXPECT_EQ(now.Focus, before.Focus);
        previous = Take();
    }
    // A zoom that set a control's value through its handlers, or took a key for a click, would
    // show up here.
    for (const auto& spy : handlers)
        EXPECT_EQ(spy->count(), 0) << spy->signal().toStdString();
}

TEST_F(ZoomTest, TheViewKeepsItsTopLeftContentPoint) {
    auto* scroller = Form->findChild<QScrollArea*>("ClientScroller");
    ASSERT_NE(scroller, nullptr);
    // Makes the window smaller than the panel, so that both scroll bars have room to move.
    Form->resize(700, 500);
    QApplication::processEvents();
    scroller->horizontalScrollBar()->setValue(400);
    scroller->verticalScrollBar()->setValue(200);
    Key(Qt::Key_Plus);
    QApplication::processEvents();
    // The point at the top left moves with the factor: 400 becomes 500 and 200 becomes 250 at 125
    // percent.
    EXPECT_EQ(scroller->horizontalScrollBar()->value(), 500);
    EXPECT_EQ(scroller->verticalScrollBar()->value(), 250);
    Key(Qt::Key_0);
    EXPECT_EQ(scroller->horizontalScrollBar()->value(), 400);
    EXPECT_EQ(scroller->verticalScrollBar()->value(), 200);
}

TEST_F(ZoomTest, TheWindowDescriptionNamesTheKeys) {
    // Asks through the accessibility interface, the way a screen reader gets the text, rather than
    // reading the widget's property.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Form.get());
    ASSERT_NE(face, nullptr);
    const QString description = face->text(QAccessible::Description);
    for (const char* key : {"Strg+Plus", "Strg+Minus", "Strg+0", "Strg+Mausrad", "F11",
                            "Strg+Bild ab", "Strg+Bild auf"})
        EXPECT_TRUE(description.contains(QString::fromUtf8(key))) << key;
}

} // namespace
} // namespace bitlupe::testing
