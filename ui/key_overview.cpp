// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/key_overview.h"

#include "ui/form_zoom.h"
#include "ui/key_table.h"
#include "ui/widgets/utf8.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

namespace bitlupe {

// Fills a window-modal dialog with one row of labels per entry of WindowKeys and a closing hint,
// then has the zoom dress it. Dressing comes last because it styles only the parts that exist by
// then. ShowKeyOverview makes the dialog delete itself on closing, so it hands no pointer back.
TKeyOverview::TKeyOverview(QWidget* window, TFormZoom& zoom) : QDialog(window) {
    setObjectName(QStringLiteral("KeyOverview"));
    setWindowTitle(QStringLiteral("Tasten von Bitlupe"));
    setWindowModality(Qt::WindowModal);
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(16);
    int row = 0;
    for (const WindowKey& key : WindowKeys) {
        auto* keys = new QLabel(FromUtf8(key.GermanKeys), this);
        keys->setObjectName(QStringLiteral("KeyOverviewKeys") + QString::number(row + 1));
        // Only the weight is set: size and face follow the overview's font at the zoom.
        QFont bold;
        bold.setBold(true);
        keys->setFont(bold);
        auto* description = new QLabel(FromUtf8(key.Description), this);
        description->setObjectName(QStringLiteral("KeyOverviewText") + QString::number(row + 1));
        grid->addWidget(keys, row, 0);
        grid->addWidget(description, row, 1);
        ++row;
    }
    auto* hint =
        new QLabel(QStringLiteral("Esc, F1 oder ein Klick schließt diese Übersicht."), this);
    hint->setObjectName(QStringLiteral("KeyOverviewHint"));
    // After the loop row equals the number of table rows, so the hint spans both columns below the
    // last one.
    grid->addWidget(hint, row, 0, 1, 2);
    zoom.Dress(this);
}

void TKeyOverview::keyPressEvent(QKeyEvent* event) {
    // F1 held down would open and close the overview by turns.
    if (event->isAutoRepeat())
        return;
    // The keypad flag does not count, but Shift+F1 goes on to QDialog.
    if ((event->key() == Qt::Key_Escape || event->key() == Qt::Key_F1) &&
        (event->modifiers() & ~Qt::KeypadModifier) == 0) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

// A press on a label gets here too, since a plain-text QLabel ignores it and Qt offers it to the
// parent.
void TKeyOverview::mousePressEvent(QMouseEvent*) {
    close();
}

void ShowKeyOverview(QWidget* window, TFormZoom& zoom) {
    auto* overview = new TKeyOverview(window, zoom);
    overview->setAttribute(Qt::WA_DeleteOnClose);
    overview->show();
}

} // namespace bitlupe
