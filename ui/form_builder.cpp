// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_builder.h"

#include "core/cell_access.h"
#include "ui/control_colours.h"
#include "ui/control_look.h"
#include "ui/widgets/utf8.h"

#include <functional>
#include <map>
#include <type_traits>

namespace bitlupe {

using namespace layout;

namespace {

QString GridCellName(std::string_view grid, int cell) {
    return FromUtf8(grid) + QString::number(cell);
}

// Gives a fixed control its font, place and whatever else of its kind follows the zoom: the one
// placing of building and of every zoom step.
template <typename Control>
void PlaceAtZoom(Control* control, const ControlSpec& spec, int percent) {
    // The font first: an edit takes its height from it, and a static text sizes itself to it
    // and only keeps its corner.
    control->setFont(FontOf(spec.Font, percent));
    if constexpr (std::is_same_v<Control, TStaticText>)
        control->move(Scaled(spec.Left, percent), Scaled(spec.Top, percent));
    else
        control->setGeometry(Scaled(spec.Left, percent), Scaled(spec.Top, percent),
                             Scaled(spec.Width, percent), Scaled(spec.Height, percent));
    if constexpr (std::is_same_v<Control, TBitBtn>) {
        control->SetPictureScale(percent / 100.0);
    } else if constexpr (std::is_same_v<Control, TStatusBar>) {
        control->SetPanelWidths(StatusPanelWidths(percent));
        control->SetLineWidth(FrameWidth(percent));
    } else if constexpr (std::is_base_of_v<TGroupBox, Control>) {
        control->SetLineWidth(FrameWidth(percent));
    } else if constexpr (std::is_same_v<Control, TPanel>) {
        control->setLineWidth(FrameWidth(percent));
    }
}

template <typename Control>
Control* CreateControl(const ControlSpec& spec, QWidget* parent, TControlColours& colours) {
    Control* control = nullptr;
    if constexpr (std::is_same_v<Control, TBitBtn>)
        control = new TBitBtn(spec.Kind, parent);
    else
        control = new Control(parent);
    control->setObjectName(FromUtf8(spec.Name));
    colours.Colour(control, spec.TextColour, spec.Background);
    PlaceAtZoom(control, spec, 100);

    const QString caption = FromUtf8(spec.Caption);
    if constexpr (std::is_same_v<Control, TRadioGroup>) {
        QStringList parts = caption.split(QLatin1Char('|'));
        control->setTitle(parts.takeFirst());
        control->SetItems(parts);
        control->SetItemIndex(0);
    } else if constexpr (std::is_same_v<Control, TUpDown>) {
        control->SetMin(1);
        control->SetMax(100);
        control->SetPosition(1);
    } else if constexpr (std::is_same_v<Control, TStatusBar>) {
        QStringList texts;
        for (const StatusPanelSpec& panel : StatusPanels)
            texts.push_back(FromUtf8(panel.Text));
        control->SetPanels(StatusPanelWidths(100), texts);
    } else {
        control->SetText(caption);
    }
    control->setEnabled(spec.Enabled);
    if (!spec.AccessibleName.empty())
        control->setAccessibleName(FromUtf8(spec.AccessibleName));
    if (!spec.AccessibleDescription.empty())
        control->setAccessibleDescription(FromUtf8(spec.AccessibleDescription));
    return control;
}

} // namespace

void PlaceFixed(const TFormControls& controls, const ControlSpec& spec, int percent) {
    std::visit([&](auto member) { PlaceAtZoom(controls.*member, spec, percent); }, spec.Member);
}

void PlaceGridControl(QWidget* control, const WindowGrid& grid, bool label, int cell, int percent,
                      const QFont& font) {
    // Placed before the font is set: a label then sizes itself to its number once, and a key
    // bit cell takes its height from its font.
    const QPoint place = DesignedCellPlace(grid, label, cell);
    const int width = label ? grid.Labels.Width : grid.Cells.Width;
    const int height = label ? grid.Labels.Height : grid.Cells.Height;
    control->setGeometry(Scaled(place.x(), percent), Scaled(place.y(), percent),
                         Scaled(width, percent),
                         height > 0 ? Scaled(height, percent) : control->height());
    control->setFont(font);
    if (auto* panel = qobject_cast<TPanel*>(control))
        panel->setLineWidth(FrameWidth(percent));
}

QFont GridFont(const WindowGrid& grid, bool label, int percent) {
    return CourierFont(label ? grid.Labels.PointSize : grid.Cells.PointSize, percent);
}

std::vector<int> StatusPanelWidths(int percent) {
    std::vector<int> widths;
    for (const StatusPanelSpec& panel : StatusPanels)
        widths.push_back(Scaled(panel.Width, percent));
    return widths;
}

QSize ContentSize(const TFormControls& controls) {
    const QPoint corner = controls.Panel1->geometry().bottomRight();
    return {corner.x() + 1, corner.y() + 1};
}

void BuildFixedLayout(TFormControls& controls, QWidget* clientArea, TControlColours& colours) {
    std::map<std::string_view, QWidget*> byName{{"Form1", clientArea}};
    for (const ControlSpec& spec : FixedLayout) {
        QWidget* parent = byName.at(spec.Parent);
        std::visit(
            [&](auto member) {
                using Control =
                    std::remove_pointer_t<std::remove_reference_t<decltype(controls.*member)>>;
                Control* control = CreateControl<Control>(spec, parent, colours);
                controls.*member = control;
                byName[spec.Name] = control;
            },
            spec.Member);
    }
}

void BuildGrids(TFormControls& controls, TCellGrids& cells, TControlColours& colours) {
    for (const WindowGrid& grid : WindowGrids) {
        const CellGridDescription& description = Describe(grid.Grid);
        TGroupBox* parent = controls.*grid.Parent;
        const QFont cellFont = GridFont(grid, false, 100);
        const QFont labelFont = GridFont(grid, true, 100);
        // Builds one control of the cells or the labels and gives it its place, look and text.
        const auto build = [&](const auto& look, auto member, int n, const QString& text) {
            auto& gridControls = controls.*member;
            using Control =
                std::remove_pointer_t<std::remove_reference_t<decltype(gridControls[1])>>;
            auto* control = new Control(parent);
            gridControls[n] = control;
            control->setObjectName(GridCellName(look.Name, n));
            const bool label = std::is_same_v<Control, TLabel>;
            const bool parityCell = IsParityCell(grid.Grid, n);
            const ColourId background = parityCell ? look.ParityBackground : look.Background;
            const ColourId textColor = parityCell ? look.ParityTextColour : look.TextColour;
            if constexpr (std::is_same_v<Control, TEdit>)
                control->SetKeepColoursWhenDisabled(true);
            colours.Colour(control, textColor, background);
            // A cell panel paints every pixel itself. Filled by the toolkit as well, it would
            // count as opaque, and its group's first paint would be clipped around every cell:
            // a region so ragged that filling through it took longer than drawing the cells.
            if constexpr (std::is_same_v<Control, TPanel>)
                control->setAutoFillBackground(false);
            control->setEnabled(look.Enabled);
            PlaceGridControl(control, grid, label, n, 100, label ? labelFont : cellFont);
            if constexpr (std::is_same_v<Control, TEdit>)
                control->AdjustHeightToFont();
            control->SetText(text);
            control->setVisible(true);
            return control;
        };
        // One grid after the other, and within a grid all labels before or after all cells:
        // the order decides which of two overlapping controls is drawn on top.
        std::vector<TLabel*> labels;
        std::vector<TBitCell::Control> built;
        const auto buildLabels = [&] {
            for (int n = 1; n <= description.Count; ++n)
                labels.push_back(std::visit(
                    [&](auto member) {
                        return build(grid.Labels, member, n,
                                     QString::number(LabelNumber(grid.Grid, n)));
                    },
                    grid.Labels.Array));
        };
        const auto buildCells = [&] {
            for (int n = 1; n <= description.Count; ++n)
                built.push_back(std::visit(
                    [&](auto member) -> TBitCell::Control {
                        return build(grid.Cells, member, n,
                                     QString::fromStdString(StartingCellText(grid.Grid, n)));
                    },
                    grid.Cells.Array));
        };
        if (grid.LabelsFirst) {
            buildLabels();
            buildCells();
        } else {
            buildCells();
            buildLabels();
        }
        for (int n = 1; n <= description.Count; ++n)
            cells.Add(TBitCell(grid.Grid, n, built[n - 1], labels[n - 1]));
    }
}

void BuildTabOrder(QWidget* panel) {
    // Qt chains focus in creation order over the whole window; the lesson's
    // order is each container's controls in turn, depth first.
    std::vector<QWidget*> chain;
    const std::function<void(QWidget*)> walk = [&](QWidget* parent) {
        for (QObject* child : parent->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget == nullptr)
                continue;
            if (qobject_cast<TMemo*>(widget) || qobject_cast<TEdit*>(widget) ||
                qobject_cast<TBitBtn*>(widget) || qobject_cast<TRadioGroup*>(widget))
                chain.push_back(widget);
            if (!qobject_cast<TRadioGroup*>(widget) && !qobject_cast<TMemo*>(widget))
                walk(widget);
        }
    };
    walk(panel);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

} // namespace bitlupe
