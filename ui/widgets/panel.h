// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QGroupBox>

// Rectangle in its palette's background colour with a raised 1-pixel bevel and its caption
// centred. Children are placed by hand; hundreds of these serve as bit cells, so it paints
// everything itself and has no layout.
class TPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText)

public:
    explicit TPanel(QWidget* parent = nullptr);

    QString Text() const { return Caption; }
    void SetText(const QString& text);
    // Draws the caption at this multiple of the font's size: a sparse sign standing among
    // digits needs a larger glyph to carry as much ink as they do.
    void SetCaptionScale(qreal scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString Caption;
    qreal CaptionScale = 1;
};

// Frame with its caption in the top edge; children are placed by hand, relative to the
// box's top-left corner.
class TGroupBox : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText)

public:
    explicit TGroupBox(QWidget* parent = nullptr);
    explicit TGroupBox(const QString& text, QWidget* parent = nullptr);

    QString Text() const { return title(); }
    void SetText(const QString& text) { setTitle(text); }

    void SetLineWidth(int width);
    int LineWidth() const { return FrameLineWidth; }

protected:
    // An etched frame with the caption set into its top edge, as classic
    // desktops draw it, whatever the style would do.
    void paintEvent(QPaintEvent* event) override;

private:
    int FrameLineWidth = 1;
};
