// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/bit_cells.h"
#include "ui/form_controls.h"
#include "ui/zoom_style.h"

#include <QObject>

#include <array>

class QScrollArea;
class QWidget;

namespace bitlupe {

// The view's zoom for a class in front of a projector: the zoom keys of the window's key table,
// and Ctrl+wheel wherever the pointer is, the memos included, step it.
// Every control is laid out again at the factor with its fonts and frames; the lesson itself
// does not change, and the window keeps its size. The window's popups are dressed at the factor.
// The zoom is the one holder of the factor: whatever draws at it asks it. It follows the
// window's controls as they come, so a control made later is zoomed like those built first.
class TFormZoom : public QObject {
    Q_OBJECT

public:
    TFormZoom(QWidget* window, TFormControls& controls, const TCellGrids& cells,
              QScrollArea* scroller);

    int Percent() const { return Zoom; }
    // To the next step up or down; from a factor between the steps, to the nearest step that way.
    void StepZoom(int direction);
    // Any whole percent, a step or one between the steps.
    void SetZoom(int percent);

    // Gives a popup of the window and its parts the window font and a style at the factor:
    // a popup is a window of its own and inherits neither.
    void Dress(QWidget* popup);

signals:
    void Zoomed(int percent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow(QWidget* control);
    void StyleAtZoom(QWidget* control);
    void ZoomStyledParts();
    void LayOut(int percent);
    std::array<TMemo*, 3> Memos() const;
    TZoomStyle* NewZoomStyle(TZoomStyle::TParts parts);

    QWidget* Window;
    TFormControls& Controls;
    const TCellGrids& Cells;
    QScrollArea* Scroller;
    int Zoom = 100;
    // Made at the first zoom step; until then the controls draw with the application's style.
    TZoomStyle* ContentStyle = nullptr;
    TZoomStyle* ViewBarStyle = nullptr;
    TZoomStyle* PopupStyle = nullptr;
    int WheelRemainder = 0;
};

} // namespace bitlupe
