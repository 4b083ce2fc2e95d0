// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window at its zoom steps: keys and the wheel that zoom it, and what the lesson shows
// and holds apart from its layout, to compare across steps and modes.
#include "tests/ui/form_fixture.h"
#include "ui/widgets/memo.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

namespace bitlupe::testing {

// Rounded half up, as every length of the zoomed layout.
inline int AtZoom(int value, int percent) {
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

using Values = std::map<std::string, std::string>;

// The entries of two maps that differ, by their keys and both values.
inline std::string Differences(const Values& now, const Values& before) {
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

} // namespace bitlupe::testing
