// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/form_fixture.h"
#include "ui/des_layout.h"
#include "ui/lesson_picture.h"

#include <QClipboard>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace bitlupe::testing {
namespace {

constexpr int SparePanel = layout::PanelIndex(layout::StatusPanel::Spare);
const QString CopiedNotice = QStringLiteral("Lektion als Bild in die Zwischenablage kopiert");

// The designed size of the panel that holds the lesson, at a zoom.
QSize LessonSizeAt(int percent) {
    const auto panel = std::find_if(layout::FixedLayout.begin(), layout::FixedLayout.end(),
                                    [](const auto& spec) { return spec.Name == "Panel1"; });
    return {layout::Scaled(panel->Width, percent), layout::Scaled(panel->Height, percent)};
}

QImage Comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// The pixels in which two pictures of one size differ; all of them when the sizes differ.
qsizetype DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return qsizetype(std::max(a.width(), b.width())) * std::max(a.height(), b.height());
    const QImage first = Comparable(a);
    const QImage second = Comparable(b);
    qsizetype differing = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            differing += first.pixel(x, y) != second.pixel(x, y);
    return differing;
}

// Above 100 % the zoom style draws the controls' frames magnified, and a frame's corner pixel
// then falls by the clip of the paint: the window's own paints of one place differ among
// themselves in a few such pixels (4 of 1.1 million seen at 150 %). A fault of the picture (its
// part, its zoom, a cell as it was not shown) differs in hundreds.
constexpr qsizetype StrayCornerPixels = 16;

class LessonPictureTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        Scroller = Form->findChild<QScrollArea*>("ClientScroller");
        ASSERT_NE(Scroller, nullptr);
        QGuiApplication::clipboard()->clear();
    }

    QWidget* Lesson() const { return Scroller->widget(); }

    // Ctrl+Shift+C where the focus is, as a teacher presses it.
    void CopyPicture() {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : Form.get(), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QApplication::processEvents();
    }

    static QImage ClipboardPicture() { return QGuiApplication::clipboard()->image(); }

    // What the window shows of the lesson now, and where that part lies in the lesson.
    struct Seen {
        QImage Pixels;
        QRect InLesson;
    };
    Seen SeenInWindow() const {
        const QPoint lessonAt = Lesson()->mapTo(Form.get(), QPoint(0, 0));
        const QRect view(Scroller->viewport()->mapTo(Form.get(), QPoint(0, 0)),
                         Scroller->viewport()->size());
        const QRect visible = QRect(lessonAt, Lesson()->size()) & view;
        return {Form->grab(visible).toImage(), visible.translated(-lessonAt)};
    }

    QScrollArea* Scroller = nullptr;
};

struct ZoomCase {
    const char* Name;
    Qt::Key Key; // pressed with Ctrl
    int Presses;
    int Percent;
    friend void PrintTo(const ZoomCase& c, std::ostream* out) { *out << c.Name; }
};

class LessonPictureZoomTest : public LessonPictureTest,
                              public ::testing::WithParamInterface<ZoomCase> {};

// The picture is the whole lesson at the zoom, pixel for pixel as the window draws it: the part
// in view and the part scrolled away alike, without the window's frame or scroll bars.
TEST_P(LessonPictureZoomTest, IsTheWholeLessonAsTheWindowDrawsIt) {
    const ZoomCase& c = GetParam();
    RunLesson();
    for (int press = 0; press < c.Presses; ++press)
        QTest::keyClick(Form.get(), c.Key, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form->ZoomPercent() == c.Percent; }, 2000));
    Form->RetryBitBtn->setFocus(); // no blinking cursor between the grabs
    QApplication::processEvents();

    // The view at its top-left and at its bottom-right corner: beyond 100 % they show
    // different parts.
    Scroller->horizontalScrollBar()->setValue(0);
    Scroller->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    const Seen topLeft = SeenInWindow();
    Scroller->horizontalScrollBar()->setValue(Scroller->horizontalScrollBar()->maximum());
    Scroller->verticalScrollBar()->setValue(Scroller->verticalScrollBar()->maximum());
    QApplication::processEvents();
    const Seen bottomRight = SeenInWindow();
    if (c.Percent > 100) {
        ASSERT_NE(topLeft.InLesson, bottomRight.InLesson) << "the window shows the whole lesson";
    }

    CopyPicture();
    ASSERT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
    const QImage picture = ClipboardPicture();
    EXPECT_EQ(picture.size(), LessonSizeAt(c.Percent));
    for (const Seen& seen : {topLeft, bottomRight}) {
        SCOPED_TRACE(QStringLiteral("%1,%2 %3x%4")
                         .arg(seen.InLesson.x())
                         .arg(seen.InLesson.y())
                         .arg(seen.InLesson.width())
                         .arg(seen.InLesson.height())
                         .toStdString());
        EXPECT_LE(DifferingPixels(picture.copy(seen.InLesson), seen.Pixels), StrayCornerPixels);
    }
    // Copying changed nothing of the view.
    EXPECT_EQ(Form->ZoomPercent(), c.Percent);
    EXPECT_EQ(Scroller->verticalScrollBar()->value(), Scroller->verticalScrollBar()->maximum());
}

INSTANTIATE_TEST_SUITE_P(Zooms, LessonPictureZoomTest,
                         ::testing::Values(ZoomCase{"At100", Qt::Key_0, 0, 100},
                                           ZoomCase{"At150", Qt::Key_Plus, 2, 150},
                                           ZoomCase{"At75", Qt::Key_Minus, 1, 75}),
                         [](const auto& info) { return std::string(info.param.Name); });

// In practice mode the picture is a worksheet: it differs from the revealed lesson's picture
// inside the hidden cells, where it shows their "?", and in the practice wording, nowhere else.
TEST_F(LessonPictureTest, InPracticeModeTheHiddenCellsShowTheirQuestionMark) {
    QTest::keyClick(Form.get(), Qt::Key_F7);
    Convert();
    Form->RetryBitBtn->setFocus();
    QApplication::processEvents();
    CopyPicture();
    const QImage worksheet = Comparable(ClipboardPicture());
    std::vector<QRect> hidden;
    for (const CellGrid grid : {CellGrid::IPBitPanels, CellGrid::HalvesPanels})
        for (int n = 1; n <= 8; ++n) {
            ASSERT_EQ(Form->ShownCellText(grid, n), "?");
            const QWidget* cell = Form->CellWidget(grid, n);
            hidden.emplace_back(cell->mapTo(Lesson(), QPoint(0, 0)), cell->size());
        }
    const QRect bar(Form->DESStatusBar->mapTo(Lesson(), QPoint(0, 0)), Form->DESStatusBar->size());

    QTest::keyClick(Form.get(), Qt::Key_F8, Qt::ShiftModifier);
    CopyPicture();
    const QImage solution = Comparable(ClipboardPicture());
    ASSERT_EQ(worksheet.size(), solution.size());

    std::vector<int> changedInCell(hidden.size(), 0);
    int changedElsewhere = 0;
    for (int y = 0; y < worksheet.height(); ++y)
        for (int x = 0; x < worksheet.width(); ++x) {
            if (worksheet.pixel(x, y) == solution.pixel(x, y))
                continue;
            const auto in = std::find_if(hidden.begin(), hidden.end(),
                                         [&](const QRect& r) { return r.contains(x, y); });
            if (in != hidden.end())
                ++changedInCell[static_cast<std::size_t>(in - hidden.begin())];
            else if (!bar.contains(x, y))
                ++changedElsewhere;
        }
    EXPECT_EQ(changedElsewhere, 0);
    for (std::size_t i = 0; i < hidden.size(); ++i)
        EXPECT_GT(changedInCell[i], 0) << "hidden cell " << i << " looks revealed";
    // And a hidden cell on the picture is the cell on the screen, "?" and all.
    const QWidget* first = Form->CellWidget(CellGrid::IPBitPanels, 1);
    EXPECT_EQ(
        solution.copy(hidden.front()),
        Comparable(
            Form->grab(QRect(first->mapTo(Form.get(), QPoint(0, 0)), first->size())).toImage()));
}

// The notice passes without a box and gives the panel back as it would stand without it: here
// the practice wording, which changed while the notice was shown.
TEST_F(LessonPictureTest, TheNoticePassesAndThePanelShowsWhatItWouldHaveShown) {
    QTest::keyClick(Form.get(), Qt::Key_F7);
    Convert();
    Form->RetryBitBtn->setFocus();
    QApplication::processEvents();
    const QString before = Panel(SparePanel);
    ASSERT_EQ(before, "Übungsmodus: 16 Bits verdeckt");
    CopyPicture();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Panel(SparePanel), CopiedNotice);
    QTest::keyClick(Form.get(), Qt::Key_F8);
    EXPECT_EQ(Panel(SparePanel), CopiedNotice);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Panel(SparePanel) != CopiedNotice; },
                                TLessonPicture::NoticeMilliseconds + 5000));
    EXPECT_EQ(Panel(SparePanel), "Übungsmodus: 16 Bits verdeckt, aktuell IP-Zelle 1");
}

// Ctrl+C stays the memos' own copy of the selected text; Ctrl+Shift+C copies the picture from
// a memo too, and types nothing into it.
TEST_F(LessonPictureTest, CtrlCInAMemoStillCopiesItsText) {
    Form->InputMemo->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Form->InputMemo->hasFocus(); }, 2000));
    const QString memo = Form->InputMemo->Text();
    QTest::keyClick(Form->InputMemo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Form->InputMemo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Form->InputMemo->toPlainText());
    EXPECT_FALSE(QGuiApplication::clipboard()->text().isEmpty());
    EXPECT_NE(Panel(SparePanel), CopiedNotice);

    CopyPicture();
    EXPECT_EQ(ClipboardPicture().size(), LessonSizeAt(100));
    EXPECT_EQ(Panel(SparePanel), CopiedNotice);
    EXPECT_EQ(Form->InputMemo->Text(), memo);
    EXPECT_TRUE(Form->InputMemo->hasFocus());
}

} // namespace
} // namespace bitlupe::testing
