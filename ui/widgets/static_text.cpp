// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/static_text.h"

#include "ui/widgets/bounded_cache.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <cmath>
#include <memory>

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

// A text laid out as QPainter::drawText lays out a label's text: its lines one under the other,
// each starting on a whole pixel, and the height they take.
struct TLaidOutText {
    std::unique_ptr<QTextLayout> Layout;
    qreal Height = 0;
};

struct TLayoutKey {
    QFont Font;
    int Dpi = 0;
    QString Text;

    bool operator==(const TLayoutKey&) const = default;
};

size_t qHash(const TLayoutKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.Font, key.Dpi, key.Text);
}

std::shared_ptr<const TLaidOutText> LayOut(const QFont& font, const QPaintDevice* device,
                                           const QString& text) {
    // What drawing text into a rectangle makes of line breaks, returns and tabs.
    QString shown = text;
    for (QChar& c : shown) {
        if (c == u'\n')
            c = QChar::LineSeparator;
        else if (c == u'\r' || c == u'\t')
            c = u' ';
    }
    auto lines = std::make_shared<TLaidOutText>();
    lines->Layout = std::make_unique<QTextLayout>(shown, font, device);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    lines->Layout->setTextOption(option);
    lines->Layout->setCacheEnabled(true);
    const qreal leading = QFontMetricsF(lines->Layout->font()).leading();
    qreal height = -leading;
    lines->Layout->beginLayout();
    for (QTextLine line = lines->Layout->createLine(); line.isValid();
         line = lines->Layout->createLine()) {
        line.setLineWidth(0x01000000);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
    }
    lines->Layout->endLayout();
    lines->Height = height;
    return lines;
}

std::shared_ptr<const TLaidOutText> LaidOut(const QFont& font, const QPaintDevice* device,
                                            const QString& text) {
    static TBoundedCache<TLayoutKey, std::shared_ptr<const TLaidOutText>> laidOut;
    return laidOut.Get({font, device->logicalDpiY(), text},
                       [&] { return LayOut(font, device, text); });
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
    static TBoundedCache<TMeasuredText, QSize> measured;
    ensurePolished();
    resize(measured.Get({font(), margin(), indent(), frameWidth(), text()},
                        [this] { return sizeHint(); }));
}

void TAutoSizeLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // Sizing lays the text out; the window builds hundreds of labels font
    // first and text second, so an empty label waits for its text.
    if (event->type() == QEvent::FontChange && !text().isEmpty())
        FitToText();
}

bool TAutoSizeLabel::DrawsLaidOutText() const {
    constexpr Qt::TextInteractionFlags Interactive =
        Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
    return isEnabled() && !text().isEmpty() && !text().isRightToLeft() &&
           layoutDirection() == Qt::LeftToRight &&
           alignment() == (Qt::AlignLeft | Qt::AlignVCenter) && frameWidth() == 0 &&
           margin() == 0 && indent() <= 0 && !wordWrap() && buddy() == nullptr &&
           !(textInteractionFlags() & Interactive) &&
           qstrcmp(style()->metaObject()->className(), "QFusionStyle") == 0;
}

// Hundreds of number labels show a few texts in a few fonts, and drawing text into a rectangle
// lays it out anew each time. So each text is laid out once per font and drawn from that
// layout, at the place and in the colour that QLabel and the style give it.
void TAutoSizeLabel::paintEvent(QPaintEvent* event) {
    if (!DrawsLaidOutText()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const std::shared_ptr<const TLaidOutText> laidOut = LaidOut(painter.font(), this, text());
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    const QRect area = contentsRect();
    const qreal top = area.y() + (area.height() - laidOut->Height) / 2;
    for (int i = 0; i < laidOut->Layout->lineCount(); ++i)
        laidOut->Layout->lineAt(i).draw(&painter, QPointF(area.x(), top));
}

TStaticText::TStaticText(QWidget* parent) : TStaticText(QString(), parent) {}

TStaticText::TStaticText(const QString& text, QWidget* parent) : TAutoSizeLabel(text, parent) {
    setFocusPolicy(Qt::NoFocus);
}

TLabel::TLabel(QWidget* parent) : TLabel(QString(), parent) {}

TLabel::TLabel(const QString& text, QWidget* parent) : TAutoSizeLabel(text, parent) {
    setAutoFillBackground(false);
}
