// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/widgets/panel.h"

#include <QGroupBox>
#include <QList>

class QRadioButton;

// Framed group of radio items in one column. Click() comes only when the user chooses the
// item that was not chosen; the program's SetItemIndex() raises nothing.
class TRadioGroup : public TGroupBox {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText)
    Q_PROPERTY(int itemIndex READ ItemIndex WRITE SetItemIndex)

public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    QString Text() const { return title(); }
    void SetText(const QString& text) { setTitle(text); }

    void SetItems(const QStringList& items);
    int Count() const { return static_cast<int>(Items.size()); }
    QRadioButton* Item(int index) const;

    // -1 when no item is chosen.
    int ItemIndex() const { return Chosen; }
    void SetItemIndex(int index);

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ArrangeItems();
    void ItemClicked(int index);
    void MakeChosenItemTabStop();

    QList<QRadioButton*> Items;
    int Chosen = -1;
};
