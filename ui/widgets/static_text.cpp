#include "ui/widgets/static_text.h"

#include <QEvent>

TAutoSizeLabel::TAutoSizeLabel(QWidget* parent) : TAutoSizeLabel(QString(), parent) {}

TAutoSizeLabel::TAutoSizeLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    SetText(text);
}

void TAutoSizeLabel::SetText(const QString& text) {
    QLabel::setText(text);
    adjustSize();
}

void TAutoSizeLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        adjustSize();
}

TStaticText::TStaticText(QWidget* parent) : TStaticText(QString(), parent) {}

TStaticText::TStaticText(const QString& text, QWidget* parent) : TAutoSizeLabel(text, parent) {
    setFocusPolicy(Qt::NoFocus);
}

TLabel::TLabel(QWidget* parent) : TLabel(QString(), parent) {}

TLabel::TLabel(const QString& text, QWidget* parent) : TAutoSizeLabel(text, parent) {
    setAutoFillBackground(false);
}
