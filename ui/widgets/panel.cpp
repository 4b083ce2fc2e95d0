#include "ui/widgets/panel.h"

#include <QPainter>
#include <qdrawutil.h>

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void TPanel::SetText(const QString& text) {
    if (text == Caption)
        return;
    Caption = text;
    update();
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    painter.fillRect(rect(), pal.color(backgroundRole()));
    qDrawShadePanel(&painter, rect(), pal, false, lineWidth());
    if (!Caption.isEmpty()) {
        painter.setPen(pal.color(foregroundRole()));
        painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextSingleLine, Caption);
    }
}

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) {}

TGroupBox::TGroupBox(const QString& text, QWidget* parent) : QGroupBox(text, parent) {}
