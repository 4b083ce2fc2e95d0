// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/bit_btn.h"

#include "ui/widgets/bounded_cache.h"

#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QtMath>

#include <utility>

namespace {

// Draws push buttons whose pictures are built from vector shapes and stand to the left of the
// caption. The drawing functions share one logical coordinate system; Picture maps it to pixels
// through the image's device pixel ratio and turns the result grey for a disabled button.
// paintEvent lets the style paint the bare button, then places a cached picture and the caption
// itself. Captions go in through SetText, which keeps Qt from making its own shortcut of the
// marked letter; AcceleratorLetter reads that letter back from the caption.
const QColor TickGreen(0, 140, 0);
const QColor CrossRed(210, 0, 0);
const QColor HelpTeal(0, 128, 128);
const QColor FigureGreen(0, 128, 0);
const QColor ArrowGreen(0, 150, 0);

QPen RoundPen(const QColor& colour, qreal width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void DrawTick(QPainter& p) {
    // The wide dark stroke comes first: the 2.6 stroke over the 4.2 one leaves a rim of 0.8 on
    // each side.
    p.setPen(RoundPen(TickGreen.darker(130), 4.2));
    const QPolygonF tick{{3.0, 9.5}, {7.0, 13.5}, {15.0, 4.0}};
    p.drawPolyline(tick);
    p.setPen(RoundPen(TickGreen, 2.6));
    p.drawPolyline(tick);
}

void DrawCross(QPainter& p) {
    // Both diagonals are drawn dark before either is drawn bright. Finishing one diagonal at a
    // time would lay the second one's dark rim across the first at the crossing.
    for (const auto& [pen, width] : {std::pair{CrossRed.darker(140), 4.2}, {CrossRed, 2.6}}) {
        p.setPen(RoundPen(pen, width));
        p.drawLine(QPointF(4.5, 4.5), QPointF(13.5, 13.5));
        p.drawLine(QPointF(13.5, 4.5), QPointF(4.5, 13.5));
    }
}

void DrawQuestionMark(QPainter& p) {
    QPainterPath hook;
    hook.moveTo(5.0, 6.0);
    // The negative sweep runs clockwise from the left end of the circle over the top, to 180 - 250
    // = -70 degrees, at the lower right. From there the curve bends back to the middle, above the
    // dot.
    hook.arcTo(QRectF(5.0, 1.5, 8.0, 8.0), 180.0, -250.0);
    hook.quadTo(9.0, 9.5, 9.0, 12.0);
    p.setPen(RoundPen(HelpTeal, 2.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    // Without a pen the dot keeps its radius of 1.7; the round pen would add half its width, 1.3.
    p.setPen(Qt::NoPen);
    p.setBrush(HelpTeal);
    p.drawEllipse(QPointF(9.0, 15.5), 1.7, 1.7);
}

void DrawWalkingFigure(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(FigureGreen);
    p.drawEllipse(QPointF(10.5, 2.6), 2.0, 2.0);
    p.setPen(RoundPen(FigureGreen, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(10.0, 5.5), QPointF(8.5, 10.5)); // body
    p.drawPolyline(QPolygonF{{5.5, 9.0}, {7.5, 6.5}, {10.0, 5.8}, {12.0, 8.5}, {14.5, 9.0}});
    p.drawPolyline(QPolygonF{{8.5, 10.5}, {6.5, 13.5}, {4.0, 16.0}}); // back leg
    p.drawPolyline(QPolygonF{{8.5, 10.5}, {11.5, 13.0}, {11.5, 16.5}, {13.5, 16.5}});
}

// Two arcs around the centre, each ending in an arrowhead that points along the circle,
// so that each arrow chases the tail of the other.
void DrawRetryArrows(QPainter& p) {
    const QPointF centre(9.0, 9.0);
    constexpr qreal Radius = 5.5;
    // The arcs run from 30 to 145 and from 210 to 325 degrees, which leaves two gaps of 65 degrees
    // for the arrowheads.
    for (const qreal start : {30.0, 210.0}) {
        constexpr qreal Span = 115.0;
        QPainterPath arc;
        const QRectF box(centre.x() - Radius, centre.y() - Radius, 2 * Radius, 2 * Radius);
        // Moves to the start of the arc first, as arcTo would otherwise join it by a line to the
        // path's origin.
        arc.arcMoveTo(box, start);
        arc.arcTo(box, start, Span);
        p.setPen(RoundPen(ArrowGreen, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);

        const qreal end = qDegreesToRadians(start + Span);
        // Qt counts arc angles counter-clockwise while y grows downwards, hence the minus before
        // the sine. For the first arc, which ends at 145 degrees, this gives about (4.5, 5.8).
        const QPointF tip = centre + QPointF(Radius * qCos(end), -Radius * qSin(end));
        // Direction of travel of a counter-clockwise arc (y grows downwards).
        const QPointF along(-qSin(end), -qCos(end));
        // The direction of travel turned by a right angle. Both vectors have length 1, so the
        // arrowhead is 3.2 long and 6.4 wide at its base, which sits on the arc's end.
        const QPointF across(along.y(), -along.x());
        p.setPen(Qt::NoPen);
        p.setBrush(ArrowGreen);
        p.drawPolygon(QPolygonF{tip + 3.2 * along, tip + 3.2 * across, tip - 3.2 * across});
    }
}

void DrawOpenDoor(QPainter& p) {
    const QColor frame(90, 60, 30);
    const QColor wood(190, 120, 50);
    // Doorway, dark inside, with the frame around it.
    p.setPen(QPen(frame, 1.2));
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(5.5, 1.5, 9.0, 15.0));
    // Floor line.
    p.setPen(QPen(QColor(80, 80, 80), 1.0));
    p.drawLine(QPointF(1.0, 16.5), QPointF(17.0, 16.5));
    // Leaf swung open towards the viewer on the left hinge: its free edge looks taller.
    p.setPen(QPen(frame, 1.0));
    p.setBrush(wood);
    // The free edge is 17 high against 15 at the hinge. The leaf shares the doorway's left edge,
    // and the knob is painted last to lie on top of it.
    p.drawPolygon(QPolygonF{{5.5, 1.5}, {1.5, 0.5}, {1.5, 17.5}, {5.5, 16.5}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 200, 60));
    p.drawEllipse(QPointF(2.8, 9.5), 0.9, 0.9);
}

void DrawPicture(QPainter& p, TBitBtnKind kind) {
    // A kind without a case here draws nothing, so its picture stays transparent.
    switch (kind) {
    case TBitBtnKind::bkOK:
    case TBitBtnKind::bkYes:
        DrawTick(p);
        break;
    case TBitBtnKind::bkCancel:
        DrawCross(p);
        break;
    case TBitBtnKind::bkHelp:
        DrawQuestionMark(p);
        break;
    case TBitBtnKind::bkIgnore:
        DrawWalkingFigure(p);
        break;
    case TBitBtnKind::bkRetry:
        DrawRetryArrows(p);
        break;
    case TBitBtnKind::bkClose:
        DrawOpenDoor(p);
        break;
    }
}

// The disabled picture: the shape in grey over a white copy shifted by one pixel, the
// embossed look of a disabled glyph.
QImage GreyForm(const QImage& picture) {
    QImage grey = picture;
    QImage light = picture;
    for (int y = 0; y < picture.height(); ++y) {
        // Reading pixels as QRgb needs a format of 32 bits, which Picture supplies. scanLine
        // detaches each copy, so the picture passed in stays unchanged.
        auto* greyLine = reinterpret_cast<QRgb*>(grey.scanLine(y));
        auto* lightLine = reinterpret_cast<QRgb*>(light.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int alpha = qAlpha(greyLine[x]);
            // Squeezes the grey into the range 80 to 220: black becomes 80 and 255 becomes 80 +
            // 140. No part of the shape turns fully black or white.
            const int value = 80 + qGray(greyLine[x]) * 140 / 255;
            // The image stores premultiplied colours, so the new ones are multiplied by alpha
            // again; white at alpha 128 is stored as 128 in each channel.
            greyLine[x] = qPremultiply(qRgba(value, value, value, alpha));
            lightLine[x] = qPremultiply(qRgba(255, 255, 255, alpha));
        }
    }
    QImage result(picture.size(), QImage::Format_ARGB32_Premultiplied);
    // Set before the painter begins, so that the offset of 1.0 below is in logical units: two
    // device pixels at a ratio of 2.
    result.setDevicePixelRatio(picture.devicePixelRatio());
    result.fill(Qt::transparent);
    QPainter p(&result);
    p.drawImage(QPointF(1.0, 1.0), light);
    p.drawImage(QPointF(0.0, 0.0), grey);
    return result;
}

// Used both to measure and to draw the caption. With different flags the "&" could count towards
// the width without being drawn, and the text would sit off centre.
constexpr int CaptionFlags = Qt::TextShowMnemonic | Qt::TextSingleLine;

// Holds everything that Picture's result depends on. A further input to the drawing must become a
// field here, or the cache would hand out a picture made for another value.
struct TPictureKey {
    TBitBtnKind Kind;
    bool Enabled;
    qreal Ratio;

    bool operator==(const TPictureKey&) const = default;
};

size_t qHash(const TPictureKey& key, size_t seed = 0) {
    return qHashMulti(seed, static_cast<int>(key.Kind), key.Enabled, key.Ratio);
}

} // namespace

TBitBtn::TBitBtn(TBitBtnKind kind, QWidget* parent) : QPushButton(parent), ButtonKind(kind) {
    SetText(QString());
    // window() is looked up at the click, so the button closes whichever window it is in by then.
    if (kind == TBitBtnKind::bkClose)
        connect(this, &QAbstractButton::clicked, this, [this] { window()->close(); });
}

bool TBitBtn::IsDefaultKind() const {
    return ButtonKind == TBitBtnKind::bkOK || ButtonKind == TBitBtnKind::bkYes;
}

void TBitBtn::SetText(const QString& text) {
    // setText makes the shortcut anew from the caption, so the shortcut has to be cleared after
    // it. An empty text brings back the stock caption, which is itself empty for most kinds.
    QPushButton::setText(text.isEmpty() ? StockCaption(ButtonKind) : text);
    // Qt makes a shortcut of the "&" letter; the window's keyboard handles the accelerators
    // itself, in its own rules, so the button adds no key of its own.
    setShortcut(QKeySequence());
}

// Returns the letter after the first single "&", in lower case: "S&chließen" gives "c". A null
// character means that there is none; a lone "&" at the end does not count.
QChar TBitBtn::AcceleratorLetter() const {
    const QString caption = text();
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        // Steps over the second half of "&&", which stands for a plain ampersand. Otherwise "&&x"
        // would yield "x".
        ++i;
    }
    return {};
}

// A letter marked in the caption wins; GivenLetter counts only when there is none.
QChar TBitBtn::KeyLetter() const {
    const QChar marked = AcceleratorLetter();
    return marked.isNull() ? GivenLetter : marked;
}

QString TBitBtn::StockCaption(TBitBtnKind kind) {
    switch (kind) {
    case TBitBtnKind::bkClose:
        return QStringLiteral("S&chließen");
    case TBitBtnKind::bkRetry:
        return QStringLiteral("&Wiederholen");
    default:
        return {};
    }
}

QImage TBitBtn::Picture(TBitBtnKind kind, bool enabled, qreal devicePixelRatio) {
    // Rounded up, so that a fractional ratio does not cut off the last partial pixel.
    const int side = qCeil(PictureSize * devicePixelRatio);
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    {
        // The block ends the painter before the picture is returned or handed to GreyForm.
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        DrawPicture(p, kind);
    }
    return enabled ? picture : GreyForm(picture);
}

// Only repaints: the scale takes effect in paintEvent, where it sets the picture's side and gap
// and is part of the cache key.
void TBitBtn::SetPictureScale(qreal scale) {
    Scale = scale;
    update();
}

void TBitBtn::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With text and icon emptied, the style draws only the button itself; otherwise the caption
    // would appear twice.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        contents.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));

    const QString caption = text();
    const int textWidth = caption.isEmpty() ? 0 : fontMetrics().size(CaptionFlags, caption).width();
    const int side = qRound(PictureSize * Scale);
    const int spacing = qRound(PictureSpacing * Scale);
    // Picture, gap and caption are centred as one block, and without a caption the gap goes too.
    // With a side of 18, a gap of 4 and a text of 40, the block is 62 wide and starts 19 into
    // contents of 100.
    const int total = side + (textWidth > 0 ? spacing + textWidth : 0);
    const int left = contents.x() + (contents.width() - total) / 2;
    const int top = contents.y() + (contents.height() - side) / 2;
    // Drawn at the scaled resolution and shown at its scaled size: the shapes stay sharp.
    // Drawing a picture from its shapes takes longer than the rest of the button; the window's
    // buttons show a few kinds, each drawn once per state and resolution.
    static TBoundedCache<TPictureKey, QImage> drawn;
    // On a screen of ratio 2 with a scale of 1.5 the picture is drawn at ratio 3.
    const TPictureKey key{ButtonKind, isEnabled(), devicePixelRatioF() * Scale};
    QImage picture = drawn.Get(key, [&] { return Picture(key.Kind, key.Enabled, key.Ratio); });
    // Back at the screen's ratio, the same pixels cover the scaled size. The change detaches this
    // copy, so the cached image keeps its own ratio.
    picture.setDevicePixelRatio(devicePixelRatioF());
    painter.drawImage(QPoint(left, top), picture);
    if (textWidth > 0) {
        const QRect textRect(left + side + spacing, contents.y(), textWidth, contents.height());
        style()->drawItemText(&painter, textRect, Qt::AlignLeft | Qt::AlignVCenter | CaptionFlags,
                              option.palette, isEnabled(), caption, QPalette::ButtonText);
    }
}

void TBitBtn::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter on the number pad carries the keypad modifier, which is not tested here, so it
        // clicks like Return. With Shift, Ctrl or Alt the event is ignored and passes on to the
        // parent widget.
        if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
            event->ignore();
        } else {
            click();
        }
        return;
    }
    QPushButton::keyPressEvent(event);
}
