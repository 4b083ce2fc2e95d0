// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/form_fixture.h"
#include "ui/worksheet.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <map>
#include <set>

namespace bitlupe::testing {
namespace {

// Lessons played in the window, whose state the worksheet draws.
struct SheetLesson {
    const char* Name;
    const char* Input; // UTF-8; empty keeps the starting text
    int UpPresses;
    bool Even;
    bool MakeKey;
    friend void PrintTo(const SheetLesson& lesson, std::ostream* out) { *out << lesson.Name; }
};

constexpr double MillimetresPerDot = 1000.0 / sheet::DotsPerMetre;

bool Dark(QRgb pixel) {
    return qGray(pixel) < 128;
}

// The frame's width along the row through the box's middle: from the first dark dot on its
// left edge to the last on its right, read from the picture's pixels.
int FrameWidthAt(const QImage& image, const QRect& box) {
    const int y = box.center().y();
    int left = box.left() - 6;
    while (left < box.right() && !Dark(image.pixel(left, y)))
        ++left;
    int right = box.right() + 6;
    while (right > box.left() && !Dark(image.pixel(right, y)))
        --right;
    return right - left + 1;
}

std::vector<QRgb> Pixels(const QImage& image, const QRect& area) {
    std::vector<QRgb> pixels;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            pixels.push_back(image.pixel(x, y));
    return pixels;
}

class WorksheetTest : public FormTest, public ::testing::WithParamInterface<SheetLesson> {
protected:
    void SetUp() override {
        FormTest::SetUp();
        const SheetLesson& lesson = GetParam();
        if (*lesson.Input != '\0')
            SetInput(QString::fromUtf8(lesson.Input));
        Convert();
        for (int up = 0; up < lesson.UpPresses; ++up)
            PressUp();
        if (lesson.Even)
            ChooseItem(Form->ParityRadioGroup, 1);
        if (lesson.MakeKey) {
            Click(Form->RandomKeyBitBtn);
            Click(Form->ParityBitBtn);
        }
        QApplication::processEvents();
    }

    // The bit the lesson holds for a source cell of the sheet.
    QString LessonBit(CellGrid grid, int cell) const {
        const TDesState& state = Form->State();
        if (grid == CellGrid::BlockBitPanels)
            return QString(QLatin1Char(state.BitString[static_cast<std::size_t>(
                64 * (state.CurrentBlock - 1) + cell - 1)]));
        return QString(QLatin1Char(state.Key64[static_cast<std::size_t>(cell - 1)]));
    }
};

TEST_P(WorksheetTest, IsSeventeenCentimetresWideWithCellsOfAtLeastSixMillimetres) {
    for (const PracticePart part : AllPracticeParts) {
        SCOPED_TRACE(Describe(part).Name.data());
        const TDrawnPage sheet = DrawWorksheet(Form->State(), part);
        const QImage& image = sheet.Image;
        EXPECT_NEAR(1000.0 * image.width() / image.dotsPerMeterX(), 170.0, 0.5);
        EXPECT_EQ(image.dotsPerMeterX(), image.dotsPerMeterY());
        // One A4 page's text height, 25.7 cm, holds it whole, so no office program shrinks it.
        EXPECT_LT(1000.0 * image.height() / image.dotsPerMeterY(), 257.0);
        ASSERT_FALSE(sheet.Cells.empty());
        for (const TPlacedCell& placed : sheet.Cells) {
            ASSERT_TRUE(image.rect().contains(placed.Box.adjusted(-8, -40, 8, 8)));
            EXPECT_GE(FrameWidthAt(image, placed.Box) * MillimetresPerDot, 6.0)
                << static_cast<int>(placed.Cell.Grid) << " cell " << placed.Cell.Cell;
        }
    }
}

TEST_P(WorksheetTest, BoxesToFillAreExactlyThePartsCellsEmptyAndWhite) {
    for (const PracticePart part : AllPracticeParts) {
        SCOPED_TRACE(Describe(part).Name.data());
        const TDrawnPage sheet = DrawWorksheet(Form->State(), part);
        std::set<std::pair<CellGrid, int>> toFill;
        for (const TPlacedCell& placed : sheet.Cells) {
            if (!placed.Cell.WriteIn)
                continue;
            toFill.emplace(placed.Cell.Grid, placed.Cell.Cell);
            EXPECT_TRUE(placed.Cell.Text.isEmpty());
            // Inside the thin frame nothing but paper.
            for (const QRgb pixel : Pixels(sheet.Image, placed.Box.adjusted(4, 4, -4, -4)))
                ASSERT_EQ(pixel, qRgb(255, 255, 255)) << placed.Cell.Cell;
            // The frame itself is dark, and the position number stands above it.
            EXPECT_TRUE(Dark(sheet.Image.pixel(placed.Box.left() + 1, placed.Box.center().y())));
            const QRect number(placed.Box.left(), placed.Box.top() - sheet::NumberHeight,
                               placed.Box.width(), sheet::NumberHeight - 2);
            const std::vector<QRgb> above = Pixels(sheet.Image, number);
            EXPECT_TRUE(std::any_of(above.begin(), above.end(), Dark)) << placed.Cell.Cell;
            EXPECT_EQ(placed.Cell.Number, LabelNumber(placed.Cell.Grid, placed.Cell.Cell));
        }
        std::set<std::pair<CellGrid, int>> hidden;
        for (const CellGrid grid : AllCellGrids)
            for (int n = 1; n <= Describe(grid).Count; ++n)
                if (PartHides(part, grid, n))
                    hidden.emplace(grid, n);
        EXPECT_EQ(toFill, hidden);
    }
}

// Printed in black and white it stays legible: nothing but greys, mostly white paper, black
// text; the grey of a left-out parity bit is light.
TEST_P(WorksheetTest, IsGreyOnlyAndLight) {
    for (const PracticePart part : AllPracticeParts) {
        SCOPED_TRACE(Describe(part).Name.data());
        const QImage image = MakeWorksheet(Form->State(), part);
        long long lightness = 0;
        int black = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                ASSERT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel))
                    << x << ", " << y;
                lightness += qGray(pixel);
                black += qGray(pixel) == 0 ? 1 : 0;
            }
        EXPECT_GT(lightness / (image.width() * image.height()), 225);
        EXPECT_GT(black, 0);
        const TDrawnPage sheet = DrawWorksheet(Form->State(), part);
        for (const TPlacedCell& placed : sheet.Cells) {
            if (placed.Cell.Shaded) {
                EXPECT_GE(qGray(sheet.Image.pixel(placed.Box.left() + 5, placed.Box.top() + 5)),
                          200);
            }
        }
    }
}

// The bits the sheet gives are the lesson's, and the picture shows them: every cell with the
// same bit looks the same, a 0 differs from a 1.
TEST_P(WorksheetTest, ShowsTheLessonsSourceBits) {
    const TDesState& state = Form->State();
    for (const PracticePart part : AllPracticeParts) {
        SCOPED_TRACE(Describe(part).Name.data());
        const TDrawnPage sheet = DrawWorksheet(state, part);
        std::map<QString, std::vector<QRgb>> looks;
        int shown = 0;
        for (const TPlacedCell& placed : sheet.Cells) {
            if (placed.Cell.WriteIn)
                continue;
            const CellGrid grid = placed.Cell.Grid;
            ASSERT_TRUE(grid == CellGrid::BlockBitPanels || grid == CellGrid::KeyBitEdits);
            if (grid == CellGrid::KeyBitEdits && !GetParam().MakeKey) {
                EXPECT_TRUE(placed.Cell.Text.isEmpty());
                continue;
            }
            EXPECT_EQ(placed.Cell.Text, LessonBit(grid, placed.Cell.Cell))
                << static_cast<int>(grid) << " cell " << placed.Cell.Cell;
            EXPECT_EQ(placed.Cell.Text,
                      QString::fromStdString(Form->CellText(grid, placed.Cell.Cell)));
            const std::vector<QRgb> look = Pixels(sheet.Image, placed.Box);
            const QString key = placed.Cell.Text + (placed.Cell.Shaded ? "grey" : "");
            const auto [seen, first] = looks.emplace(key, look);
            EXPECT_TRUE(first || seen->second == look) << placed.Cell.Cell;
            ++shown;
        }
        // Without a key the parity and PC-1 sheets have no bits to give yet.
        if (!PartCovers(part, DerivedKind::IpRow) && !GetParam().MakeKey) {
            EXPECT_EQ(shown, 0);
            continue;
        }
        ASSERT_TRUE(looks.count("0") && looks.count("1"));
        EXPECT_NE(looks.at("0"), looks.at("1"));
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, WorksheetTest,
                         ::testing::Values(SheetLesson{"StartingTextBlock1Odd", "", 0, false, true},
                                           SheetLesson{"StartingTextBlock2Even", "", 1, true, true},
                                           SheetLesson{"LineBreaksUmlauts",
                                                       "Grüße\r\naus Köln\r\nÄÖÜ ß", 2, false,
                                                       true},
                                           SheetLesson{"NoKeyYet", "DES", 0, false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

using WorksheetClipboardTest = FormTest;

// On the clipboard the picture keeps its resolution, and with it its printed width.
TEST_F(WorksheetClipboardTest, CopyPutsThePictureWithItsSizeOnTheClipboard) {
    RunLesson();
    for (const PracticePart part : AllPracticeParts) {
        QGuiApplication::clipboard()->clear();
        CopyWorksheet(Form->State(), part);
        const QImage copied = QGuiApplication::clipboard()->image();
        const QImage drawn = MakeWorksheet(Form->State(), part);
        EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), drawn);
        EXPECT_EQ(copied.dotsPerMeterX(), sheet::DotsPerMetre);
    }
}

// The sheet names its part and the rule, and carries no sign of a practice run's results.
TEST_F(WorksheetClipboardTest, TitleNamesThePartAndTheRule) {
    RunLesson();
    for (const PracticePart part : AllPracticeParts) {
        const TSheetPage page = WorksheetPage(Form->State(), part);
        EXPECT_TRUE(page.Title.endsWith(QString::fromUtf8(Describe(part).Name.data())));
        ASSERT_FALSE(page.Lines.empty());
        EXPECT_EQ(page.Lines.front(),
                  QStringLiteral("Regel: ") + QString::fromUtf8(Describe(part).Rule.data()));
        std::vector<QString> texts = page.Lines;
        texts.push_back(page.Title);
        for (const TSheetBand& band : page.Bands)
            for (const TSheetGrid& grid : band) {
                texts.push_back(grid.Heading);
                texts.insert(texts.end(), grid.RowLabels.begin(), grid.RowLabels.end());
            }
        for (const QString& text : texts) {
            EXPECT_FALSE(text.contains(u'✔')) << text.toStdString();
            EXPECT_FALSE(text.contains(u'✘')) << text.toStdString();
        }
    }
    const TSheetPage parity = WorksheetPage(Form->State(), PracticePart::ParityBits);
    EXPECT_NE(std::find(parity.Lines.begin(), parity.Lines.end(),
                        QStringLiteral("Hier: ungerade Parität.")),
              parity.Lines.end());
}

} // namespace
} // namespace bitlupe::testing
