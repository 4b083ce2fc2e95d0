// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/radio_group.h"

#include <QEvent>
#include <QRadioButton>

TRadioGroup::TRadioGroup(QWidget* parent) : TGroupBox(parent) {}

void TRadioGroup::SetItems(const QStringList& items) {
    qDeleteAll(Items);
    Items.clear();
    Chosen = -1;
    for (const QString& caption : items) {
        auto* item = new QRadioButton(caption, this);
        const int index = static_cast<int>(Items.size());
        // clicked also comes from arrow keys, which click the item they move to.
        connect(item, &QAbstractButton::clicked, this, [this, index] { ItemClicked(index); });
        Items.append(item);
        item->show();
    }
    MakeChosenItemTabStop();
    ArrangeItems();
}

QRadioButton* TRadioGroup::Item(int index) const {
    return index >= 0 && index < Items.size() ? Items[index] : nullptr;
}

void TRadioGroup::SetItemIndex(int index) {
    if (index < -1 || index >= Items.size())
        return;
    Chosen = index;
    for (int i = 0; i < Items.size(); ++i) {
        // Auto-exclusive buttons refuse to uncheck the checked one directly.
        Items[i]->setAutoExclusive(false);
        Items[i]->setChecked(i == index);
        Items[i]->setAutoExclusive(true);
    }
    MakeChosenItemTabStop();
}

void TRadioGroup::ItemClicked(int index) {
    if (index == Chosen)
        return;
    Chosen = index;
    MakeChosenItemTabStop();
    emit Click();
}

// Qt moves the tab stop only to an item that gets the focus; a choice made by the program
// must move it too, or Tab would land on the item chosen before.
void TRadioGroup::MakeChosenItemTabStop() {
    for (int i = 0; i < Items.size(); ++i)
        Items[i]->setFocusPolicy(Chosen < 0 || i == Chosen ? Qt::StrongFocus : Qt::ClickFocus);
    setFocusProxy(Chosen >= 0 ? Items[Chosen] : nullptr);
}

// As a VCL radio group does: the items share the height below the caption evenly, in one
// column 8 pixels in from the left.
void TRadioGroup::ArrangeItems() {
    if (Items.isEmpty())
        return;
    const int count = static_cast<int>(Items.size());
    const int fontHeight = fontMetrics().height();
    const int freeHeight = height() - fontHeight - 5;
    const int itemHeight = qMax(freeHeight / count, 1);
    const int top = fontHeight + 1 + (freeHeight % count) / 2;
    for (int i = 0; i < count; ++i)
        Items[i]->setGeometry(8, top + i * itemHeight, qMax(width() - 10, 1), itemHeight);
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeItems();
}

void TRadioGroup::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        ArrangeItems();
}
