// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/contrast.h"

#include "ui/widgets/bounded_cache.h"

#include <QHashFunctions>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// A shade of the colour's hue and saturation in 8 bits a channel, as it is painted.
QColor Shade(const QColor& hsl, int lightness) {
    return QColor(QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness).rgb());
}

// The lightest shade of the colour's hue and saturation, no lighter than the colour itself,
// that has the contrast against the other colour; black when none has.
QColor DarkerToContrast(const QColor& colour, const QColor& against, double contrast) {
    const QColor hsl = colour.toHsl();
    int lightest = 0;
    for (int low = 0, high = hsl.lightness(); low <= high;) {
        const int middle = (low + high) / 2;
        const QColor shade = Shade(hsl, middle);
        if (ContrastRatio(shade, against) >= contrast) {
            lightest = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return Shade(hsl, lightest);
}

// The shade of the colour's hue and saturation nearest to its own lightness, lighter or darker
// as asked, whose contrast against the other colour reaches the given one; none when no shade in
// that direction does. The luminance grows with the lightness, so the shades that reach it are
// those beyond one luminance.
std::optional<QColor> ShadeToContrast(const QColor& colour, const QColor& against,
                                      double contrast, bool lighter) {
    const double other = RelativeLuminance(against);
    const auto reaches = [&](const QColor& shade) {
        const double luminance = RelativeLuminance(shade);
        return lighter ? luminance >= contrast * (other + 0.05) - 0.05
                       : luminance <= (other + 0.05) / contrast - 0.05;
    };
    const QColor hsl = colour.toHsl();
    int low = lighter ? hsl.lightness() : 0;
    int high = lighter ? 255 : hsl.lightness();
    if (!reaches(Shade(hsl, lighter ? high : low)))
        return std::nullopt;
    // The nearest lightness that reaches it: the lowest when lighter, the highest when darker.
    while (low < high) {
        const int middle = lighter ? (low + high) / 2 : (low + high + 1) / 2;
        if (reaches(Shade(hsl, middle)) == lighter)
            high = lighter ? middle : middle - 1;
        else
            low = lighter ? middle + 1 : middle;
    }
    return Shade(hsl, low);
}

TColourPair MakeLegible(const TColourPair& pair, double contrast);

} // namespace

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TColourPair LegiblePair(const TColourPair& pair, double contrast) {
    // Every cell of a grid asks for the same few pairs, and the search takes dozens of powers.
    struct TAsked {
        QRgb Text;
        QRgb Background;
        double Contrast;
        bool operator==(const TAsked&) const = default;
    };
    struct THash {
        size_t operator()(const TAsked& asked) const {
            return qHashMulti(0, asked.Text, asked.Background, asked.Contrast);
        }
    };
    static TBoundedCache<TAsked, TColourPair, THash> answered;
    const bool plain = pair.Text.spec() == QColor::Rgb && pair.Background.spec() == QColor::Rgb;
    const TAsked asked{pair.Text.rgba(), pair.Background.rgba(), contrast};
    if (plain)
        return answered.Get(asked, [&] { return MakeLegible(pair, contrast); });
    return MakeLegible(pair, contrast);
}

namespace {

TColourPair MakeLegible(const TColourPair& pair, double contrast) {
    if (ContrastRatio(pair.Text, pair.Background) >= LegibleContrast)
        return pair;
    contrast = std::max(contrast, LegibleContrast);
    if (RelativeLuminance(pair.Text) <= RelativeLuminance(pair.Background))
        return {DarkerToContrast(pair.Text, pair.Background, contrast), pair.Background};
    // A light text on a dark background, as a dark desktop gives it, grows lighter; only where
    // it cannot does the background darken.
    if (const auto lighter = ShadeToContrast(pair.Text, pair.Background, contrast, true))
        return {*lighter, pair.Background};
    return {pair.Text, DarkerToContrast(pair.Background, pair.Text, contrast)};
}

} // namespace

QColor FixedTextOn(const QColor& text, const QColor& background, const QColor& chosenFor,
                   double contrast) {
    if (ContrastRatio(text, background) >= contrast ||
        ContrastRatio(background, chosenFor) < SameBackgroundContrast)
        return text;
    const bool lighterFirst =
        ContrastRatio(Qt::white, background) >= ContrastRatio(Qt::black, background);
    for (const bool lighter : {lighterFirst, !lighterFirst})
        if (const auto shade = ShadeToContrast(text, background, contrast, lighter))
            return *shade;
    return lighterFirst ? QColor(Qt::white) : QColor(Qt::black);
}
