// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible name and the tooltip of every cell, through a lesson, against a recorded
// file. With BITLUPE_WRITE_CELL_NAMES set to a path the test writes that file instead.
#include "tests/ui/form_fixture.h"

#include <QAccessible>
#include <QFile>
#include <QHelpEvent>
#include <QToolTip>

#include <functional>

namespace bitlupe::testing {
namespace {

// Turns each cell into one tab-separated line after every stage of a lesson and compares the
// lines, in order, with the recorded ones. Escaping keeps a tooltip of several lines on one line
// and stops a tab in a text from looking like a field separator. The stages build on each other,
// each running in the window the one before has left, so their order is part of the recording, as
// is the order of grids and cells.
QString Escaped(QString text) {
    // Backslashes come first; done last, the replacement would double those just written for line
    // breaks and tabs.
    return text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"));
}

class CellNamesTest : public FormTest {
protected:
    QString ToolTipOf(QWidget* widget) {
        const QPoint local = widget->rect().center();
        QHelpEvent help(QEvent::ToolTip, local, widget->mapToGlobal(local));
        QApplication::sendEvent(widget, &help);
        return QToolTip::text();
    }

    // One line per cell: stage, control, accessible name, tooltip.
    QStringList Record(const QString& stage) {
        QStringList lines;
        for (const CellGrid grid : AllCellGrids)
            for (int cell = 1; cell <= CellCount(grid); ++cell) {
                QWidget* widget = Form->CellWidget(grid, cell);
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
                // A widget without an accessible interface is recorded with an empty name, so the
                // number of lines stays the same.
                const QString name = face != nullptr ? face->text(QAccessible::Name) : QString();
                lines << QStringList{stage, widget->objectName(), Escaped(name),
                                     Escaped(ToolTipOf(widget))}
                             .join(QLatin1Char('\t'));
            }
        return lines;
    }
};

TEST_F(CellNamesTest, EveryCellKeepsItsNameAndHintThroughTheLesson) {
    struct Stage {
        const char* Name;
        std::function<void()> Step;
    };
    const Stage stages[] = {
        {"start", [] {}},
        {"converted", [this] { Convert(); }},
        {"block 3",
         [this] {
             PressUp();
             PressUp();
         }},
        {"key and parity",
         [this] {
             Click(Form->RandomKeyBitBtn);
             Click(Form->ParityBitBtn);
         }},
        {"reset", [this] { Click(Form->RetryBitBtn); }},
    };
    QStringList seen;
    for (const Stage& stage : stages) {
        stage.Step();
        // Work that the step has queued is done before the cells are read.
        QApplication::processEvents();
        seen << Record(QString::fromUtf8(stage.Name));
    }
    // Four grids of 64 cells and one of 56 make 312. This is checked before the writing branch, so
    // an incomplete recording is not written.
    ASSERT_EQ(seen.size(), 5 * 312);

    const QString written = qEnvironmentVariable("BITLUPE_WRITE_CELL_NAMES");
    if (!written.isEmpty()) {
        QFile out(written);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write((seen.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }
    QFile in(QStringLiteral(BITLUPE_TEST_DATA_DIR "/cell_names.txt"));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << in.fileName().toStdString();
    // The file ends with a line break, which would otherwise give one empty part too many.
    const QStringList expected =
        QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A differing count ends the test here, so the loop does not index past the end of the
    // expected lines.
    ASSERT_EQ(seen.size(), expected.size());
    for (qsizetype i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i].toStdString(), expected[i].toStdString());
}

} // namespace
} // namespace bitlupe::testing
