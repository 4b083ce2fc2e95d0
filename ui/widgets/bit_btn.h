// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

enum class TBitBtnKind { bkOK, bkYes, bkCancel, bkHelp, bkIgnore, bkRetry, bkClose };

// Push button with an 18 x 18 picture of its kind left of its caption, both centred together.
// The caption may mark its accelerator letter with "&"; Qt's own mnemonic shortcut is not
// registered, because the window dispatches Alt+letter itself and a second shortcut would
// click the button twice.
class TBitBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE SetText)

public:
    static constexpr int PictureSize = 18;
    static constexpr int PictureSpacing = 4;

    TBitBtn(TBitBtnKind kind, QWidget* parent);

    TBitBtnKind Kind() const { return ButtonKind; }
    bool IsDefaultKind() const;

    // An empty caption stands for the stock caption of the kind, where it has one.
    void SetText(const QString& text);
    // Hides QAbstractButton::setText, which would register the mnemonic shortcut again.
    void setText(const QString& text) { SetText(text); }

    // The letter after a single "&", in lower case; null if the caption marks none.
    QChar AcceleratorLetter() const;
    // The letter that clicks the button from the keyboard: the one its caption marks, else the
    // one given here, for a button whose caption must stay as it is.
    QChar KeyLetter() const;
    void SetKeyLetter(QChar letter) { GivenLetter = letter.toLower(); }

    static QString StockCaption(TBitBtnKind kind);
    static QImage Picture(TBitBtnKind kind, bool enabled, qreal devicePixelRatio = 1.0);

    // The picture is drawn this many times its designed size, from its shapes.
    void SetPictureScale(qreal scale);
    qreal PictureScale() const { return Scale; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    qreal Scale = 1.0;
    TBitBtnKind ButtonKind;
    QChar GivenLetter;
};
