// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QWidget>

namespace bitlupe {

class TFormZoom;

// One line of the banner: as large as the banner's font, smaller only as far as a long line needs
// to fit the window's width, so that no number of it is cut off.
class TBannerLine : public QLabel {
    Q_OBJECT

public:
    explicit TBannerLine(QWidget* parent);

    // The font's pixel size at which the line is drawn when it fits.
    void SetPixelSize(int pixels);
    void SetLine(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fit();

    int PixelSize = 0;
};

// What the class reads while it practises: the rule behind the last revealed bit, and where the
// class stands (the part, the progress and the count). It stands below the lesson, outside the
// view that scrolls and zooms, so that it is on screen at every zoom and moves no control of the
// lesson; its letters are large enough for the back row of a classroom at the fitted zoom.
class TPracticeBanner : public QWidget {
    Q_OBJECT

public:
    TPracticeBanner(QWidget* parent, const TFormZoom& zoom);

    // The letters' pixel size at 100 %; they grow with the zoom.
    static constexpr int DesignedPixels = 22;
    // The banner's height at a zoom, for fitting the lesson and the banner into a screen.
    static int HeightAt(int percent);

    // Shows the banner with practice mode and hides it after. A window in its normal state grows
    // by the banner's height while it is shown, as far as the screen has room, so that the whole
    // lesson stays in view; full screen or maximised, the lesson is fitted or scrolls instead.
    void SetShown(bool shown);
    void SetLines(const QString& explanation, const QString& standing);
    QString Explanation() const { return ExplanationLine->text(); }
    QString Standing() const { return StandingLine->text(); }

private:
    void Dress(int percent);

    TBannerLine* ExplanationLine;
    TBannerLine* StandingLine;
    int Grown = 0; // what the window grew by for the banner
};

} // namespace bitlupe
