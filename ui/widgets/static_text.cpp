// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/static_text.h"

#include <QEvent>
#include <QHash>

namespace {

// What a label's size depends on. The font itself is the key, not its text form, which takes
// longer to write than the text takes to measure.
struct TMeasuredText {
    QFont Font;
    int Margin = 0;
    int Indent = 0;
    int Frame = 0;
    QString Text;

    bool operator==(const TMeasuredText&) const = default;
};

size_t qHash(const TMeasuredText& key, size_t seed = 0) {
    return qHashMulti(seed, key.Font, key.Margin, key.Indent, key.Frame, key.Text);
}

} // namespace

TAutoSizeLabel::TAutoSizeLabel(QWidget* parent) : TAutoSizeLabel(QString(), parent) {}

TAutoSizeLabel::TAutoSizeLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    if (!text.isEmpty())
        SetText(text);
}

void TAutoSizeLabel::SetText(const QString& text) {
    QLabel::setText(text);
    FitToText();
}

// Hundreds of number labels share a few fonts and texts, and measuring a text shapes it; a zoom
// step gives each label a new font. So each text is measured once per font.
void TAutoSizeLabel::FitToText() {
    static QHash<TMeasuredText, QSize> measured;
    ensurePolished();
    const TMeasuredText key{font(), margin(), indent(), frameWidth(), text()};
    auto size = measured.constFind(key);
    if (size == measured.cend()) {
        if (measured.size() > 4096)
            measured.clear();
        size = measured.insert(key, sizeHint());
    }
    resize(*size);
}

void TAutoSizeLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // Sizing lays the text out; the window builds hundreds of labels font
    // first and text second, so an empty label waits for its text.
    if (event->type() == QEvent::FontChange && !text().isEmpty())
        FitToText();
}

TStaticText::TStaticText(QWidget* parent) : TStaticText(QString(), parent) {}

TStaticText::TStaticText(const QString& text, QWidget* parent) : TAutoSizeLabel(text, parent) {
    setFocusPolicy(Qt::NoFocus);
}

TLabel::TLabel(QWidget* parent) : TLabel(QString(), parent) {}

TLabel::TLabel(const QString& text, QWidget* parent) : TAutoSizeLabel(text, parent) {
    setAutoFillBackground(false);
}
