// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/edit.h"

#include "ui/widgets/contrast.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// Added to the height of the given font: a font 16 pixels high makes an edit of 24.
constexpr int BorderHeight = 8;
// QLineEdit keeps this much room on each side of its text, inside the text margins.
constexpr int ToolkitSideMargin = 2;
// QLineEdit scrolls when the text and its one-pixel cursor do not fit.
constexpr int CursorWidth = 1;
} // namespace

// GivenFont has to be set before the height is taken, because AdjustHeightToFont measures it and
// not the font on show.
TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    GivenFont = font();
    AdjustHeightToFont();
    UpdateDisabledColours();
    connect(this, &QLineEdit::textChanged, this, [this] { FitText(); });
}

void TEdit::SetText(const QString& text) {
    QLineEdit::setText(text);
    setCursorPosition(0);
}

// Measuring GivenFont keeps the height steady while the shown font is scaled or narrowed.
void TEdit::AdjustHeightToFont() {
    resize(width(), QFontMetrics(GivenFont, this).height() + BorderHeight);
}

void TEdit::SetKeepColoursWhenDisabled(bool keep) {
    KeepColours = keep;
    UpdateDisabledColours();
}

void TEdit::SetLookOfDisabled(bool on) {
    LookOfDisabled = on;
    UpdateDisabledColours();
}

// setPalette sends a PaletteChange, which leads back here through changeEvent; the second pass
// finds its colours already in place, leaves changed false and so ends the recursion.
void TEdit::UpdateDisabledColours() {
    QPalette pal = palette();
    // The toolkit's grey for disabled text, or the cell's own colours.
    const QPalette::ColorGroup from = KeepColours ? QPalette::Active : QPalette::Disabled;
    // The greyed text is read from the application's palette because this edit's own disabled text
    // colour is overwritten below with the shifted shade.
    const QColor text = KeepColours ? pal.color(QPalette::Active, QPalette::Text)
                                    : QApplication::palette(this).color(from, QPalette::Text);
    const QColor background = pal.color(from, QPalette::Base);
    const TColourPair shown = LegiblePair({text, background}, AimedContrast);
    bool changed = false;
    const auto set = [&](QPalette::ColorRole role, const QColor& colour) {
        for (const QPalette::ColorGroup group :
             {QPalette::Disabled, QPalette::Active, QPalette::Inactive}) {
            if (group != QPalette::Disabled && !LookOfDisabled)
                continue;
            if (pal.color(group, role) != colour) {
                pal.setColor(group, role, colour);
                changed = true;
            }
        }
    };
    // A filled background around the frame takes the colour of the field inside it.
    if (KeepColours || pal.color(from, QPalette::Window) == background)
        set(QPalette::Window, shown.Background);
    set(QPalette::Text, shown.Text);
    set(QPalette::Base, shown.Background);
    if (changed)
        setPalette(pal);
}

void TEdit::SetShowWholeText(bool whole) {
    WholeText = whole;
    GivenFont = font();
    FitText();
}

// With 60 pixels inside the frame, a side margin of 0 leaves 60 - 2 * (0 + 2) = 56 for text and
// cursor, and one of -2 leaves all 60.
bool TEdit::Fits(const QFont& font, int sideMargin) const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int inside = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width();
    const int room = inside - 2 * (sideMargin + ToolkitSideMargin);
    return qRound(QFontMetricsF(font).horizontalAdvance(displayText())) + CursorWidth <= room;
}

void TEdit::SetTextScale(qreal scale) {
    if (scale == TextScale)
        return;
    TextScale = scale;
    ShowScaledFont();
}

QFont TEdit::ScaledFont() const {
    QFont font = GivenFont;
    if (TextScale == 1)
        return font;
    // A font sized in pixels reports a point size of -1, so the size that is set gets scaled: 10
    // points at 1.5 become 15, 13 pixels become 20.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * TextScale);
    else
        font.setPixelSize(qRound(font.pixelSize() * TextScale));
    return font;
}

void TEdit::ShowScaledFont() {
    if (WholeText) {
        FitText();
        return;
    }
    // setFont below re-enters this method through changeEvent before it returns; the flag stops
    // that.
    if (Fitting)
        return;
    const QFont font = ScaledFont();
    if (font == this->font())
        return;
    Fitting = true;
    setFont(font);
    Fitting = false;
}

// Each fit starts again from the scaled given font, so a text that gets shorter or an edit that
// gets wider regains its full letter width.
void TEdit::FitText() {
    if (!WholeText || Fitting)
        return;
    int sideMargin = 0;
    QFont font = ScaledFont();
    if (!Fits(font, sideMargin)) {
        sideMargin = -ToolkitSideMargin;
        // The first round, at 100, tries the wider room alone. The last stretch tried is 51, which
        // stays even if the text is still too wide.
        for (int stretch = QFont::Unstretched; stretch > QFont::UltraCondensed; --stretch) {
            font.setStretch(stretch);
            if (Fits(font, sideMargin))
                break;
        }
    }
    Fitting = true;
    setTextMargins(sideMargin, 0, sideMargin, 0);
    if (font != this->font())
        setFont(font);
    Fitting = false;
}

void TEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    FitText();
}

// Fonts set while Fitting is true are not taken as given; otherwise a scale of 1.5 would compound,
// from 10 points to 15 to 22.5.
void TEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
        // Taken before the new height, whose resize fits the text again.
        if (!Fitting)
            GivenFont = font();
        AdjustHeightToFont();
        ShowScaledFont();
        break;
    // Another style can give the contents a different width, which Fits depends on.
    case QEvent::StyleChange:
        FitText();
        break;
    case QEvent::PaletteChange:
        UpdateDisabledColours();
        break;
    default:
        break;
    }
}
