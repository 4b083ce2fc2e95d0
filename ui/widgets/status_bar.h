// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

class QTimer;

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

    // What the panel shows: its text, or the message that stands over it.
    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);
    QStringList PanelTexts() const;
    // Texts beyond the number of panels are dropped, missing ones become empty.
    void SetPanelTexts(const QStringList& texts);

    // A passing message over one panel for the given time, as QStatusBar shows one over its
    // widgets. The panel's own text may change meanwhile; it is shown again, as it then stands,
    // when the message ends. A new message ends the one before.
    void ShowPanelMessage(int index, const QString& message, int milliseconds);
    void ClearPanelMessage();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShownTextChanged(int index, const QString& old);
    void TellPanelText(int index, const QString& old);

    std::vector<int> Widths;
    QStringList Texts;
    int FrameLineWidth = 1;
    int MessagePanel = -1; // none
    QString Message;
    QTimer* MessageTimer;
};

// The accessibility factory that gives the bar its panels; installed with the others by
// InstallWidgetAccessibility().
QAccessibleInterface* StatusBarAccessible(const QString& className, QObject* object);
