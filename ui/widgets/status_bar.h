// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

#include <span>
#include <vector>

class QAccessibleInterface;

// Bar of text panels. Panel i ends at the sum of the widths of panels 0 to i; the last panel
// reaches the right end of the bar whatever its width. Texts are left-aligned in lowered frames.
// To assistive technology it is a status bar whose panels are static texts.
class TStatusBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QStringList panelTexts READ PanelTexts WRITE SetPanelTexts)

public:
    explicit TStatusBar(QWidget* parent = nullptr);

    void SetPanels(std::span<const int> widths, const QStringList& texts);
    // New widths for the panels there are; their texts stay.
    void SetPanelWidths(std::span<const int> widths);
    void SetLineWidth(int width);
    int PanelCount() const { return static_cast<int>(Widths.size()); }
    QRect PanelRect(int index) const;

    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);
    QStringList PanelTexts() const { return Texts; }
    // Texts beyond the number of panels are dropped, missing ones become empty.
    void SetPanelTexts(const QStringList& texts);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void TellPanelText(int index, const QString& old);

    std::vector<int> Widths;
    QStringList Texts;
    int FrameLineWidth = 1;
};

// The accessibility factory that gives the bar its panels; installed with the others by
// InstallWidgetAccessibility().
QAccessibleInterface* StatusBarAccessible(const QString& className, QObject* object);
