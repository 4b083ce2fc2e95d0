// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control_colours.h"

#include "ui/control_look.h"
#include "ui/widgets/contrast.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace bitlupe {

using layout::ColourId;

namespace {

// The desktop's colours as the tables' fixed colours were chosen against: a light desktop with a
// light grey button face and white fields.
struct TChosenBackground {
    ColourId Id;
    QRgb Colour;
};

constexpr TChosenBackground ChosenBackgrounds[] = {
    {ColourId::BtnFace, 0xffefefef},
    {ColourId::Window, 0xffffffff},
    {ColourId::Highlight, 0xff308cc6},
    {ColourId::GradientActiveCaption, ClassicCaptionGradient},
};

bool IsField(const QWidget* control) {
    return qobject_cast<const QLineEdit*>(control) != nullptr ||
           qobject_cast<const QAbstractScrollArea*>(control) != nullptr;
}

} // namespace

TControlColours::TControlColours(QWidget* window) : QObject(window), Window(window) {
    ColourWindow();
    window->installEventFilter(this);
}

void TControlColours::ColourWindow() {
    QPalette palette;
    palette.setColor(QPalette::Window, ColourOf(ColourId::BtnFace));
    Window->setPalette(palette);
}

QColor TControlColours::TextOn(ColourId text, ColourId background, bool field) {
    if (IsDesktopColour(text) || !IsDesktopColour(background))
        return ColourOf(text);
    if (background == ColourId::Default)
        background = field ? ColourId::Window : ColourId::BtnFace;
    return Shown.Get({QApplication::palette().cacheKey(), text, background}, [text, background] {
        QColor chosenFor;
        for (const TChosenBackground& chosen : ChosenBackgrounds)
            if (chosen.Id == background)
                chosenFor = QColor::fromRgba(chosen.Colour);
        return FixedTextOn(ColourOf(text), ColourOf(background), chosenFor, AimedContrast);
    });
}

void TControlColours::Colour(QWidget* control, ColourId text, ColourId background) {
    Controls.push_back({control, {text, background}, std::nullopt});
    Apply(Controls.back());
}

void TControlColours::Mark(QWidget* control, ColourId text, ColourId background) {
    SetMark(control, TColours{text, background});
}

void TControlColours::Unmark(QWidget* control) {
    SetMark(control, std::nullopt);
}

void TControlColours::RecolourControl(QWidget* control) {
    const auto found = std::find_if(Controls.begin(), Controls.end(),
                                    [control](const TColoured& c) { return c.Control == control; });
    if (found == Controls.end())
        return;
    control->setPalette(QPalette());
    Reapply(*found);
}

void TControlColours::SetMark(QWidget* control, std::optional<TColours> marked) {
    const auto found = std::find_if(Controls.begin(), Controls.end(),
                                    [control](const TColoured& c) { return c.Control == control; });
    if (found == Controls.end() || (!found->Marked && !marked))
        return;
    found->Marked = marked;
    // From the palette that the control inherits, as when it was first coloured.
    control->setPalette(QPalette());
    Reapply(*found);
}

void TControlColours::Apply(const TColoured& coloured) {
    const TColours& shown = coloured.Marked.value_or(coloured.Own);
    ApplyColours(coloured.Control, shown.Text, shown.Background,
                TextOn(shown.Text, shown.Background, IsField(coloured.Control)));
}

void TControlColours::Reapply(const TColoured& coloured) {
    const bool filled = coloured.Control->autoFillBackground();
    Apply(coloured);
    coloured.Control->setAutoFillBackground(filled);
}

bool TControlColours::eventFilter(QObject* watched, QEvent* event) {
    // Qt tells every widget of the new palette in turn: the controls are coloured once it has
    // told them all.
    if (watched == Window && event->type() == QEvent::ApplicationPaletteChange &&
        !RecolourPending) {
        RecolourPending = true;
        QMetaObject::invokeMethod(this, &TControlColours::Recolour, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void TControlColours::Recolour() {
    RecolourPending = false;
    ColourWindow();
    // The colours set from the old palette go first, so that every widget starts again from the
    // window's. Some platform themes hand the new palette to every widget as its own (qt6ct
    // does); kept, it would hide the controls' colours, a memo's inside included.
    for (QWidget* widget : Window->findChildren<QWidget*>())
        widget->setPalette(QPalette());
    for (const TColoured& coloured : Controls)
        Reapply(coloured);
    emit Recoloured();
}

} // namespace bitlupe
