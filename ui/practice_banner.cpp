// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/practice_banner.h"

#include "ui/form_zoom.h"
#include "ui/zoom_rules.h"

#include <QFontMetrics>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace bitlupe {
namespace {

// A long line may shrink to this share of the banner's letters, never further.
constexpr int LeastPercentOfTheLetters = 55;
// In pixels at 100 %: the space above and below the two lines; Dress doubles it at the left and
// right.
constexpr int DesignedMargin = 4;

// Measuring and drawing both take their font from here, so a width found in Fit is the width
// drawn. The floor of 1 is needed because Qt refuses a pixel size of zero or less.
QFont BannerFont(int pixels) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(1, pixels));
    font.setBold(true);
    return font;
}

} // namespace

TBannerLine::TBannerLine(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    // The line keeps its height when it shrinks to fit; the width it needs is no minimum.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void TBannerLine::SetPixelSize(int pixels) {
    PixelSize = pixels;
    Fit();
}

void TBannerLine::SetLine(const QString& text) {
    setText(text);
    setAccessibleName(text);
    Fit();
}

// The width decides how far the letters shrink. Fit sets a height that does not depend on the
// width, so the resize it may cause settles at once.
void TBannerLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Fit();
}

void TBannerLine::Fit() {
    const int room = std::max(1, contentsRect().width());
    // With PixelSize 22 this is 22 * 55 / 100 = 12, so a long line goes from 22 down to 12 pixels
    // and stays at 12 even if it is still too wide.
    const int least = std::max(1, PixelSize * LeastPercentOfTheLetters / 100);
    int pixels = PixelSize;
    // Starts from the full size each time, so a line that had shrunk grows again when its text
    // gets shorter or the window wider.
    while (pixels > least && QFontMetrics(BannerFont(pixels)).horizontalAdvance(text()) > room)
        --pixels;
    setFont(BannerFont(pixels));
    // The height is that of the full size, so the banner does not jump as lines change.
    setFixedHeight(QFontMetrics(BannerFont(PixelSize)).height());
}

TPracticeBanner::TPracticeBanner(QWidget* parent, const TFormZoom& zoom)
    : QWidget(parent), ExplanationLine(new TBannerLine(this)), StandingLine(new TBannerLine(this)) {
    setObjectName(QStringLiteral("PracticeBanner"));
    ExplanationLine->setObjectName(QStringLiteral("PracticeExplanation"));
    StandingLine->setObjectName(QStringLiteral("PracticeStanding"));
    // The desktop's highlight pair: legible on every scheme, and unlike any part of the lesson.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Highlight);
    for (QLabel* line : {ExplanationLine, StandingLine})
        line->setForegroundRole(QPalette::HighlightedText);
    auto* lines = new QVBoxLayout(this);
    lines->setSpacing(0);
    lines->addWidget(ExplanationLine);
    lines->addWidget(StandingLine);
    // Needs the layout made above, as Dress sets the margins through layout().
    Dress(zoom.Percent());
    connect(&zoom, &TFormZoom::Zoomed, this, &TPracticeBanner::Dress);
    hide();
}

// Static, so a caller can plan for the banner's height without having one. It has to match what
// Dress and Fit set up: two lines at full letter size, no spacing, one margin above and one below.
int TPracticeBanner::HeightAt(int percent) {
    return 2 * QFontMetrics(BannerFont(layout::Scaled(DesignedPixels, percent))).height() +
           2 * layout::Scaled(DesignedMargin, percent);
}

void TPracticeBanner::SetShown(bool shown) {
    if (shown == isVisible())
        return;
    QWidget* window = this->window();
    const bool normal =
        (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0;
    if (shown) {
        show();
        // A window that is maximised, full screen or not yet shown keeps its size, and Grown stays
        // 0.
        if (!normal || !window->isVisible())
            return;
        const QScreen* screen = window->screen();
        const int room = screen != nullptr ? screen->availableGeometry().bottom() -
                                                 window->frameGeometry().bottom()
                                           : 0;
        // Takes what the banner wants or what is left below the window, whichever is less: a hint
        // of 66 with 40 pixels free grows by 40, and a window already past the screen's edge by 0.
        Grown = std::clamp(sizeHint().height(), 0, std::max(0, room));
        window->resize(window->width(), window->height() + Grown);
        return;
    }
    hide();
    // Takes back just the amount added, so a resize by the user in between is kept: 600 grown to
    // 640 and dragged to 700 returns to 660.
    if (normal && Grown > 0)
        window->resize(window->width(), window->height() - Grown);
    Grown = 0;
}

void TPracticeBanner::SetLines(const QString& explanation, const QString& standing) {
    ExplanationLine->SetLine(explanation);
    StandingLine->SetLine(standing);
}

void TPracticeBanner::Dress(int percent) {
    const int margin = layout::Scaled(DesignedMargin, percent);
    layout()->setContentsMargins(2 * margin, margin, 2 * margin, margin);
    for (TBannerLine* line : {ExplanationLine, StandingLine})
        line->SetPixelSize(layout::Scaled(DesignedPixels, percent));
}

} // namespace bitlupe
