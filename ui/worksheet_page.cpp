// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/worksheet_page.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace bitlupe {
namespace {

// Lays out a page of grids and paints it into an image. DrawPage first measures the title, the
// lines and the bands, because the image needs its height before a painter can open on it, and
// then goes through the same parts again to draw them. CellOrigin, PixelWidth and PixelHeight rest
// on the same constants, so a change to the spacing in one must be made in the others. Each cell
// drawn is also recorded with its box.
constexpr int HeadingHeight = 56;
constexpr int GridGap = 64;   // between grids of a band
constexpr int BandGap = 36;   // between bands
constexpr int FrameWidth = 2; // 0.17 mm: thin on paper, yet it survives a copier
const QColor Ink(0, 0, 0);
const QColor Paper(255, 255, 255);
const QColor Shade(216, 216, 216);
const QColor NumberInk(64, 64, 64);

// Sizes are in pixels, not points, so that the resolution set on the image does not change them:
// 34 pixels are 2.9 mm on paper.
QFont SheetFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Text wrapped to the page's width, and its height.
QRect WrappedBox(const QFont& font, const QString& text, int top) {
    const QFontMetrics metrics(font);
    // The height of 10000 is only room to wrap in; the result is the box that the text really
    // takes, starting at top.
    const QRect area(sheet::Margin, top, sheet::Width - 2 * sheet::Margin, 10000);
    return metrics.boundingRect(area, Qt::TextWordWrap, text);
}

// The sizes are matched to the cell: numbers of 24 go into a strip of 32, bits of 52 into a box of
// 80.
struct Fonts {
    QFont Title = SheetFont(50, true);
    QFont Line = SheetFont(34);
    QFont Heading = SheetFont(34, true);
    QFont Label = SheetFont(30);
    QFont Number = SheetFont(24);
    QFont Bit = SheetFont(52, true);
};

// Gives the top left corner of the cell's frame, below its number. With 8 columns, index 9 is row
// 1, column 1: 88 right of the labels and 56 + 124 + 32 = 212 down. Columns must not be 0.
QPoint CellOrigin(const TSheetGrid& grid, int index, QPoint gridAt) {
    const int row = index / grid.Columns;
    const int column = index % grid.Columns;
    const int gap = column == grid.Columns - 1 ? grid.GapBeforeLastColumn : 0;
    return gridAt + QPoint(grid.LabelWidth + column * sheet::CellPitch + gap,
                           HeadingHeight + row * sheet::RowPitch + sheet::NumberHeight);
}

void DrawCell(QPainter& painter, const Fonts& fonts, const TSheetCell& cell, const QRect& box) {
    painter.fillRect(box, cell.Shaded ? Shade : Paper);
    painter.setPen(QPen(Ink, FrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Without this a brush left in the painter would fill the rectangle and cover the shading.
    painter.setBrush(Qt::NoBrush);
    // The pen straddles the path; inset by half its width, the frame stays inside the box.
    const qreal half = FrameWidth / 2.0;
    painter.drawRect(QRectF(box).adjusted(half, half, -half, -half));
    // Four pixels wider on each side, the strip is 88 wide, exactly the cell pitch, so strips of
    // neighbouring cells touch but do not overlap.
    const QRect numberBox(box.left() - 4, box.top() - sheet::NumberHeight, box.width() + 8,
                          sheet::NumberHeight);
    painter.setFont(fonts.Number);
    painter.setPen(NumberInk);
    painter.drawText(numberBox, Qt::AlignHCenter | Qt::AlignBottom, QString::number(cell.Number));
    // A box to write in stays empty even if its cell carries a text.
    if (!cell.WriteIn && !cell.Text.isEmpty()) {
        painter.setFont(fonts.Bit);
        painter.setPen(Ink);
        painter.drawText(box, Qt::AlignCenter, cell.Text);
    }
}

void DrawGrid(QPainter& painter, const Fonts& fonts, const TSheetGrid& grid, QPoint at,
              std::vector<TPlacedCell>& placed) {
    painter.setFont(fonts.Heading);
    painter.setPen(Ink);
    // A heading may reach into the gap before the next grid.
    painter.drawText(QRect(at, QSize(grid.PixelWidth() + GridGap - 8, HeadingHeight - 12)),
                     Qt::AlignLeft | Qt::AlignBottom, grid.Heading);
    painter.setFont(fonts.Label);
    for (std::size_t row = 0; row < grid.RowLabels.size(); ++row) {
        // The index of the row's first cell gives the height, so the label is centred on the box
        // and not on the number above it.
        const QPoint cellAt = CellOrigin(grid, static_cast<int>(row) * grid.Columns, at);
        painter.drawText(QRect(at.x(), cellAt.y(), grid.LabelWidth - 12, sheet::CellSize),
                         Qt::AlignLeft | Qt::AlignVCenter, grid.RowLabels[row]);
    }
    for (std::size_t i = 0; i < grid.Cells.size(); ++i) {
        const QRect box(CellOrigin(grid, static_cast<int>(i), at),
                        QSize(sheet::CellSize, sheet::CellSize));
        DrawCell(painter, fonts, grid.Cells[i], box);
        // Cells are added in drawing order, across all grids of the page.
        placed.push_back({grid.Cells[i], box});
    }
}

// The tallest grid sets the height; an empty band has none.
int BandHeight(const TSheetBand& band) {
    int height = 0;
    for (const TSheetGrid& grid : band)
        height = std::max(height, grid.PixelHeight());
    return height;
}

} // namespace

int TSheetGrid::PixelWidth() const {
    // Counts pitches between columns and then one bare cell, so no space trails: 8 columns without
    // labels are 7 * 88 + 80 = 696.
    return LabelWidth + (Columns - 1) * sheet::CellPitch + GapBeforeLastColumn + sheet::CellSize;
}

int TSheetGrid::PixelHeight() const {
    return HeadingHeight + Rows() * sheet::RowPitch;
}

TDrawnPage DrawPage(const TSheetPage& page) {
    const Fonts fonts;
    // The height follows from what the page holds: measured first, then drawn.
    int top = sheet::Margin;
    const QRect titleBox = WrappedBox(fonts.Title, page.Title, top);
    top = titleBox.bottom() + 12;
    std::vector<QRect> lineBoxes;
    for (const QString& line : page.Lines) {
        lineBoxes.push_back(WrappedBox(fonts.Line, line, top));
        top = lineBoxes.back().bottom() + 6;
    }
    // The drawing below starts at this same height and adds the same steps; if the two differ, the
    // last band is cut off or leaves a blank strip.
    int height = top + BandGap / 2;
    for (const TSheetBand& band : page.Bands)
        height += BandHeight(band) + BandGap;

    TDrawnPage drawn;
    drawn.Image = QImage(sheet::Width, height + sheet::Margin, QImage::Format_RGB32);
    drawn.Image.setDotsPerMeterX(sheet::DotsPerMetre);
    drawn.Image.setDotsPerMeterY(sheet::DotsPerMetre);
    // A new QImage holds undefined pixels until it is filled.
    drawn.Image.fill(Paper);
    QPainter painter(&drawn.Image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Ink);
    painter.setFont(fonts.Title);
    painter.drawText(titleBox, Qt::TextWordWrap, page.Title);
    painter.setFont(fonts.Line);
    for (std::size_t i = 0; i < page.Lines.size(); ++i)
        painter.drawText(lineBoxes[i], Qt::TextWordWrap, page.Lines[i]);

    int y = top + BandGap / 2;
    for (const TSheetBand& band : page.Bands) {
        int x = sheet::Margin;
        for (const TSheetGrid& grid : band) {
            DrawGrid(painter, fonts, grid, QPoint(x, y), drawn.Cells);
            // Grids are not wrapped to a new row; a band wider than the page runs off its right
            // edge, so whoever builds the page keeps it narrow enough.
            x += grid.PixelWidth() + GridGap;
        }
        y += BandHeight(band) + BandGap;
    }
    return drawn;
}

} // namespace bitlupe
