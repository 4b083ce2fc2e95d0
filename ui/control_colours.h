// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/look_ids.h"
#include "ui/widgets/bounded_cache.h"

#include <QColor>
#include <QHashFunctions>
#include <QObject>

#include <optional>
#include <vector>

class QWidget;

namespace bitlupe {

// The colours of the window's controls under the desktop's palette. The desktop's colours come
// from its palette; a fixed colour of the tables keeps its value where it stands on the
// background it was chosen for, or on another fixed colour, and is made legible where the desktop
// has put another background behind it. When the desktop changes its palette while the lesson
// runs, every control is coloured afresh.
class TControlColours : public QObject {
    Q_OBJECT

public:
    // Gives the window the button face as its background and follows the desktop's palette.
    explicit TControlColours(QWidget* window);

    // Colours a control, and colours it again after every change of the desktop's palette; the
    // control lives as long as the window.
    void Colour(QWidget* control, layout::ColourId text, layout::ColourId background);

    // Paints a coloured control in another pair of fixed colours for a while, e.g. to tell a
    // cell's state at a glance, until Unmark gives it back its own; a palette change keeps it.
    void Mark(QWidget* control, layout::ColourId text, layout::ColourId background);
    void Unmark(QWidget* control);
    // Colours a control afresh in its own colours or its mark, e.g. after it drew others itself.
    void RecolourControl(QWidget* control);

    // The colour a text of the tables is painted in on a background under the current palette;
    // a field (an edit) without a background of its own is filled with the window colour, any
    // other control shows the button face behind it. Worked out once per palette.
    QColor TextOn(layout::ColourId text, layout::ColourId background, bool field);

signals:
    // Every control has been coloured afresh after the desktop changed its palette.
    void Recoloured();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TColours {
        layout::ColourId Text;
        layout::ColourId Background;
    };
    struct TColoured {
        QWidget* Control;
        TColours Own;
        std::optional<TColours> Marked;
    };

    void ColourWindow();
    void SetMark(QWidget* control, std::optional<TColours> marked);
    void Apply(const TColoured& coloured);
    // Colours a control again once its palette is the one it inherits: it keeps whether the
    // toolkit fills its background, which a cell that paints every pixel itself leaves off.
    void Reapply(const TColoured& coloured);
    void Recolour();

    QWidget* Window;
    std::vector<TColoured> Controls;
    bool RecolourPending = false;
    // A text colour worked out: for a palette, by its key, and a text on a background.
    struct TShownKey {
        qint64 Palette;
        layout::ColourId Text;
        layout::ColourId Background;
        bool operator==(const TShownKey&) const = default;
        friend std::size_t qHash(const TShownKey& key, std::size_t seed = 0) {
            return qHashMulti(seed, key.Palette, static_cast<int>(key.Text),
                              static_cast<int>(key.Background));
        }
    };
    TBoundedCache<TShownKey, QColor> Shown;
};

} // namespace bitlupe
