// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_zoom.h"

#include "ui/control_look.h"
#include "ui/des_layout.h"
#include "ui/form_builder.h"
#include "ui/zoom_style.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <iterator>
#include <type_traits>

namespace bitlupe {

using namespace layout;

namespace {

// The first character a memo shows in its top line. Read from the lines as laid out, not by
// hit-testing the corner, which analyses the whole paragraph's characters first.
int TopCharacter(const TMemo* memo) {
    const int topLine = memo->verticalScrollBar()->value();
    const QTextBlock block = memo->document()->findBlockByLineNumber(topLine);
    if (!block.isValid())
        return 0;
    const QTextLayout* lines = block.layout();
    const int lineInBlock = topLine - block.firstLineNumber();
    if (lines == nullptr || lineInBlock < 0 || lineInBlock >= lines->lineCount())
        return block.position();
    return block.position() + lines->lineAt(lineInBlock).textStart();
}

// The line of a laid-out paragraph that holds the character: the last that starts at or before
// it. Searched among the lines' starts, which asking the layout would precede by analysing the
// whole paragraph's characters again, a long paragraph's most of a zoom step.
int LineHolding(const QTextLayout& lines, int character) {
    int first = 0;
    int last = lines.lineCount() - 1;
    while (first < last) {
        const int middle = (first + last + 1) / 2;
        if (lines.lineAt(middle).textStart() <= character)
            first = middle;
        else
            last = middle - 1;
    }
    return std::max(first, 0);
}

// Scrolls a memo so that its top line is the one that holds the character.
void ShowAtTop(TMemo* memo, int character) {
    const QTextBlock block = memo->document()->findBlock(character);
    if (!block.isValid() || block.layout() == nullptr)
        return;
    memo->verticalScrollBar()->setValue(block.firstLineNumber() +
                                        LineHolding(*block.layout(), character - block.position()));
}

} // namespace

TFormZoom::TFormZoom(QWidget* window, TFormControls& controls, const TCellGrids& cells,
                     QScrollArea* scroller)
    : QObject(window), Window(window), Controls(controls), Cells(cells), Scroller(scroller) {
    // A tooltip is a window of its own, whose font follows only the tooltips' own.
    QToolTip::setFont(MakeWindowFont(Zoom));
    for (QWidget* control : window->findChildren<QWidget*>())
        if (!control->isWindow())
            control->installEventFilter(this);
}

// A control is watched from the moment it is added to a watched one, and its style is made the
// zoom's once it is complete, when it is polished.
void TFormZoom::Follow(QWidget* control) {
    if (!control->isWindow() && control->window() == Window)
        control->installEventFilter(this);
}

// Labels and cell panels draw nothing of the style's own; the 600 of them keep it.
void TFormZoom::StyleAtZoom(QWidget* control) {
    if (ContentStyle != nullptr && Scroller->widget()->isAncestorOf(control) &&
        qobject_cast<TAutoSizeLabel*>(control) == nullptr &&
        qobject_cast<TPanel*>(control) == nullptr && control->style() != ContentStyle)
        control->setStyle(ContentStyle);
}

bool TFormZoom::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) {
            if (event->type() == QEvent::ChildAdded)
                Follow(static_cast<QWidget*>(child));
            else
                StyleAtZoom(static_cast<QWidget*>(child));
        }
    }
    if (event->type() == QEvent::ContextMenu) {
        // The memo's own menu, made here instead of by the memo so that it is dressed first.
        // The mouse asks its text area for it, the menu key the memo itself.
        auto* widget = static_cast<QWidget*>(watched);
        auto* memo = qobject_cast<TMemo*>(widget);
        if (auto* owner = qobject_cast<TMemo*>(widget->parentWidget());
            owner != nullptr && owner->viewport() == widget)
            memo = owner;
        if (memo != nullptr) {
            const auto* asked = static_cast<QContextMenuEvent*>(event);
            QMenu* menu =
                memo->createStandardContextMenu(memo->viewport()->mapFrom(widget, asked->pos()));
            menu->setAttribute(Qt::WA_DeleteOnClose);
            Dress(menu);
            menu->popup(asked->globalPos());
            return true;
        }
    }
    // A wheel turned over a control that does not scroll goes on to the view, which scrolls;
    // the memos and the scroll bars take it themselves. Ctrl+wheel is taken from all of them.
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            WheelRemainder += wheel->angleDelta().y();
            for (; WheelRemainder >= QWheelEvent::DefaultDeltasPerStep;
                 WheelRemainder -= QWheelEvent::DefaultDeltasPerStep)
                StepZoom(1);
            for (; WheelRemainder <= -QWheelEvent::DefaultDeltasPerStep;
                 WheelRemainder += QWheelEvent::DefaultDeltasPerStep)
                StepZoom(-1);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

std::array<TMemo*, 3> TFormZoom::Memos() const {
    return {Controls.InputMemo, Controls.ASCIIInputMemo, Controls.BinaryInputMemo};
}

TZoomStyle* TFormZoom::NewZoomStyle(TZoomStyle::TParts parts) {
    // Over a fresh instance of the application's style, which the proxy takes over.
    return new TZoomStyle(QStyleFactory::create(QApplication::style()->name()), this,
                          [this] { return Zoom; }, parts);
}

void TFormZoom::StepZoom(int direction) {
    SetZoom(NextZoomStep(Zoom, direction));
}

void TFormZoom::Dress(QWidget* popup) {
    if (PopupStyle == nullptr)
        PopupStyle = NewZoomStyle(TZoomStyle::TParts::Popups);
    popup->setFont(MakeWindowFont(Zoom));
    // A style reaches no child of the widget that it is set on.
    popup->setStyle(PopupStyle);
    for (QWidget* part : popup->findChildren<QWidget*>())
        part->setStyle(PopupStyle);
}

void TFormZoom::SetZoom(int percent) {
    if (percent == Zoom)
        return;
    const int previous = Zoom;
    Zoom = percent;
    QScrollBar* across = Scroller->horizontalScrollBar();
    QScrollBar* down = Scroller->verticalScrollBar();
    const QPoint corner(across->value(), down->value());
    const auto memos = Memos();
    std::array<int, memos.size()> topCharacters{};
    for (std::size_t i = 0; i < memos.size(); ++i)
        topCharacters[i] = TopCharacter(memos[i]);

    QWidget* content = Scroller->widget();
    content->setUpdatesEnabled(false);
    for (TMemo* memo : memos)
        memo->HoldLayout();
    ZoomStyledParts();
    QToolTip::setFont(MakeWindowFont(percent));
    LayOut(percent);
    content->resize(ContentSize(Controls));
    for (TMemo* memo : memos)
        memo->ReleaseLayout();
    content->setUpdatesEnabled(true);

    // The content point at the view's top-left corner stays there, as far as the scroll
    // bars reach.
    across->setValue((corner.x() * percent + previous / 2) / previous);
    down->setValue((corner.y() * percent + previous / 2) / previous);
    for (std::size_t i = 0; i < memos.size(); ++i)
        ShowAtTop(memos[i], topCharacters[i]);
    emit Zoomed(percent);
}

void TFormZoom::LayOut(int percent) {
    Window->setFont(MakeWindowFont(percent));
    for (const ControlSpec& spec : FixedLayout)
        PlaceFixed(Controls, spec, percent);
    for (const WindowGrid& grid : WindowGrids) {
        const QFont cellFont = GridFont(grid, false, percent);
        const QFont labelFont = GridFont(grid, true, percent);
        for (int n = 1; n <= Describe(grid.Grid).Count; ++n) {
            const TBitCell& cell = Cells.Cell(grid.Grid, n);
            PlaceGridControl(cell.Widget(), grid, false, n, percent, cellFont);
            PlaceGridControl(cell.Label(), grid, true, n, percent, labelFont);
        }
    }
}

void TFormZoom::ZoomStyledParts() {
    if (ContentStyle == nullptr) {
        ContentStyle = NewZoomStyle(TZoomStyle::TParts::Content);
        for (QWidget* control : Scroller->widget()->findChildren<QWidget*>())
            StyleAtZoom(control);
        ViewBarStyle = NewZoomStyle(TZoomStyle::TParts::ViewScrollBars);
        Scroller->horizontalScrollBar()->setStyle(ViewBarStyle);
        Scroller->verticalScrollBar()->setStyle(ViewBarStyle);
    }
    // A memo keeps its frame's width, and its scroll bars their widths, until they are told
    // that the style changed.
    for (TMemo* memo : Memos())
        for (QWidget* control :
             {static_cast<QWidget*>(memo->verticalScrollBar()),
              static_cast<QWidget*>(memo->horizontalScrollBar()), static_cast<QWidget*>(memo)}) {
            QEvent changed(QEvent::StyleChange);
            QApplication::sendEvent(control, &changed);
        }
}

} // namespace bitlupe
