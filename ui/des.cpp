// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/des.h"

#include "core/block_views.h"
#include "ui/accessibility.h"
#include "ui/cell_hints.h"
#include "ui/des_layout.h"
#include "ui/widgets/windows1252.h"
#include "ui/window_placement.h"
#include "ui/zoom_style.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <map>
#include <type_traits>

// Resources of a static library are registered by hand, outside any namespace.
static void InitBitlupeResources() {
    Q_INIT_RESOURCE(bitlupe);
}

namespace bitlupe {

TForm1* Form1 = nullptr;

namespace {

using namespace layout;

constexpr QSize DesignedOuterSize{1343, 868};
constexpr QPoint DesignedPosition{189, 157};

const QString EncryptKeyCaption = QStringLiteral("zufälligen 56 Bit Key generieren");
const QString DecryptKeyCaption = QStringLiteral("56 Bit Key eintragen");
const QString ShowGroupsCaption = QStringLiteral("Sieben-Bit-Gruppen anzeigen?");
const QString ShowPlainCaption = QStringLiteral("Blocktext schalten");
const QString WarningCaption = QStringLiteral("Achtung");

QColor ColorOf(ColorId id) {
    const QPalette system = QApplication::palette();
    switch (id) {
    case ColorId::Default:
        return {};
    case ColorId::BtnFace:
        return system.color(QPalette::Button);
    case ColorId::Window:
        return system.color(QPalette::Base);
    case ColorId::WindowText:
        return system.color(QPalette::Text);
    case ColorId::BtnText:
        return system.color(QPalette::ButtonText);
    case ColorId::GradientActiveCaption:
        // No desktop setting for it exists here; this is the common default.
        return {185, 209, 234};
    case ColorId::Highlight:
        return system.color(QPalette::Highlight);
    case ColorId::Navy:
        return {0, 0, 128};
    case ColorId::Yellow:
        return {255, 255, 0};
    case ColorId::Fuchsia:
        return {255, 0, 255};
    case ColorId::MoneyGreen:
        return {192, 220, 192};
    case ColorId::Maroon:
        return {128, 0, 0};
    case ColorId::Green:
        return {0, 128, 0};
    case ColorId::Red:
        return {255, 0, 0};
    case ColorId::White:
        return {255, 255, 255};
    case ColorId::Black:
        return {0, 0, 0};
    }
    return {};
}

// A point size of the layout at a zoom; fonts are sized, never their pictures scaled.
qreal ZoomedPoints(int points, int percent) {
    return points * percent / 100.0;
}

QFont MakeWindowFont(int percent = 100) {
    // A metric twin of Arial, drawn 3 % tighter so that the captions laid out
    // for the classic 8 pt bitmap sans keep within their controls.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(ZoomedPoints(8, percent));
    font.setLetterSpacing(QFont::PercentageSpacing, 97);
    return font;
}

QFont CourierFont(int pointSize, int percent = 100) {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPointSizeF(ZoomedPoints(pointSize, percent));
    font.setBold(true);
    return font;
}

QFont FontOf(FontId id, int percent = 100) {
    switch (id) {
    case FontId::WindowFont:
    case FontId::Sans8:
    // Not the desktop's status bar font: the panels' widths were laid out for the 8 pt
    // window font, and a larger font cuts their texts off (Qt's default of 9 pt, used
    // where the desktop sets none, does so for four of them).
    case FontId::StatusBar:
        return MakeWindowFont(percent);
    case FontId::Serif8Bold:
    case FontId::Serif14Bold: {
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPointSizeF(ZoomedPoints(id == FontId::Serif8Bold ? 8 : 14, percent));
        font.setBold(true);
        font.setItalic(true);
        return font;
    }
    case FontId::Courier12:
        return CourierFont(12, percent);
    case FontId::Courier10:
        return CourierFont(10, percent);
    }
    return MakeWindowFont(percent);
}

// Colours a control: text in the roles that its kind paints text with, the
// background in the roles that it fills.
void ApplyColors(QWidget* widget, ColorId text, ColorId background) {
    if (text == ColorId::Default && background == ColorId::Default)
        return;
    QPalette palette = widget->palette();
    if (text != ColorId::Default)
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            for (auto group : {QPalette::Active, QPalette::Inactive})
                palette.setColor(group, role, ColorOf(text));
    if (background != ColorId::Default) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, ColorOf(background));
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

QString Number(long long value) {
    return QString::number(value);
}

QString GridCellName(std::string_view grid, int cell) {
    return QString::fromUtf8(grid.data(), static_cast<qsizetype>(grid.size())) + Number(cell);
}

// Places a fixed control at a zoom; static texts size themselves to their captions, so only
// their corner is fixed.
void PlaceFixed(QWidget* control, const ControlSpec& spec, int percent) {
    if (qobject_cast<TStaticText*>(control) != nullptr)
        control->move(Scaled(spec.Left, percent), Scaled(spec.Top, percent));
    else
        control->setGeometry(Scaled(spec.Left, percent), Scaled(spec.Top, percent),
                             Scaled(spec.Width, percent), Scaled(spec.Height, percent));
}

// Places a cell or a label of a grid at a zoom; a label sizes itself to its number and a key
// bit cell takes its height from its font.
template <typename Look>
void PlaceGridControl(QWidget* control, const WindowGrid& grid, const Look& look, bool label,
                      int cell, int percent) {
    const QPoint place = DesignedCellPlace(grid, label, cell);
    control->setGeometry(Scaled(place.x(), percent), Scaled(place.y(), percent),
                         Scaled(look.Width, percent),
                         look.Height > 0 ? Scaled(look.Height, percent) : control->height());
}

std::vector<int> StatusPanelWidths(int percent) {
    std::vector<int> widths;
    for (const StatusPanelSpec& panel : StatusPanels)
        widths.push_back(Scaled(panel.Width, percent));
    return widths;
}

template <typename Control> Control* CreateControl(const ControlSpec& spec, QWidget* parent) {
    Control* control = nullptr;
    if constexpr (std::is_same_v<Control, TBitBtn>)
        control = new TBitBtn(spec.Kind, parent);
    else
        control = new Control(parent);
    control->setObjectName(QString::fromUtf8(spec.Name.data(), spec.Name.size()));
    control->setFont(FontOf(spec.Font));
    ApplyColors(control, spec.TextColor, spec.Background);

    const QString caption = QString::fromUtf8(spec.Caption.data(), spec.Caption.size());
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
            texts.push_back(QString::fromUtf8(panel.Text.data(), panel.Text.size()));
        control->SetPanels(StatusPanelWidths(100), texts);
    } else {
        control->SetText(caption);
    }
    PlaceFixed(control, spec, 100);
    control->setEnabled(spec.Enabled);
    return control;
}

} // namespace

TForm1::TForm1(TDesState* state, std::unique_ptr<RandomGenerator> random)
    : OwnState(state ? nullptr : std::make_unique<TDesState>()),
      DesState(state ? state : OwnState.get()),
      Random(random ? std::move(random) : std::make_unique<ClockRandomGenerator>()) {
    Form1 = this;
    InitBitlupeResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Bitlupe"));
    setWindowIcon(QIcon(QStringLiteral(":/bitlupe/bitlupe.svg")));
    setFont(MakeWindowFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorOf(ColorId::BtnFace));
    setPalette(palette);

    // The controls keep their designed places; a smaller window scrolls.
    ClientScroller = new QScrollArea(this);
    ClientScroller->setObjectName(QStringLiteral("ClientScroller"));
    ClientScroller->setFrameShape(QFrame::NoFrame);
    ClientScroller->setFocusPolicy(Qt::NoFocus);
    ClientScroller->setWidgetResizable(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ClientScroller);
    ClientArea = new QWidget;
    ClientArea->setObjectName(QStringLiteral("ClientArea"));

    BuildFixedLayout();
    for (TEdit* count : {InputEdit, BinaryEdit, ASCIIEdit, EightBitGroupsEdit, AchtBitGroupEdit})
        count->SetShowWholeText(true);
    ClientArea->resize(Panel1->geometry().bottomRight().x() + 1,
                       Panel1->geometry().bottomRight().y() + 1);
    ClientScroller->setWidget(ClientArea);
    FormCreate(this);
    BuildTabOrder();
    NameControls(*this);
    NameCells(Cells);
    new TCellHints(this, Cells, *DesState, ClientArea);

    (new TWindowPlacement(this, QRect(DesignedPosition, DesignedOuterSize)))->Place();
    InputMemo->setFocus();
    qApp->installEventFilter(this);
    // Disabling a container drops the focus of the control inside it instead of passing it
    // on. It is passed on once the command has finished its other changes.
    FocusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (now == nullptr && old != nullptr && old->window() == this && !old->isEnabled())
                QMetaObject::invokeMethod(
                    this, [this, old = QPointer<QWidget>(old)] { FocusNextAfter(old); },
                    Qt::QueuedConnection);
        });
}

TForm1::~TForm1() {
    disconnect(FocusWatch);
    qApp->removeEventFilter(this);
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::BuildFixedLayout() {
    std::map<std::string_view, QWidget*> byName{{"Form1", ClientArea}};
    for (const ControlSpec& spec : FixedLayout) {
        QWidget* parent = byName.at(spec.Parent);
        std::visit(
            [&](auto member) {
                using Control =
                    std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                Control* control = CreateControl<Control>(spec, parent);
                this->*member = control;
                byName[spec.Name] = control;
                if (spec.Event == nullptr)
                    return;
                const ClickHandler handler = spec.Event;
                if constexpr (std::is_same_v<Control, TBitBtn>)
                    connect(control, &TBitBtn::clicked, this,
                            [this, handler, control] { (this->*handler)(control); });
                else if constexpr (std::is_same_v<Control, TRadioGroup>)
                    connect(control, &TRadioGroup::Click, this,
                            [this, handler, control] { (this->*handler)(control); });
            },
            spec.Member);
    }
    connect(CharacterBlockUpDown, &TUpDown::Click, this,
            [this](TUDBtnType button) { CharacterBlockUpDownClick(CharacterBlockUpDown, button); });
}

void TForm1::FormCreate(QObject*) {
    Random->SeedFromClock();
    DesState->CurrentBlock = 1;
    BuildGrids();
}

void TForm1::BuildGrids() {
    for (const WindowGrid& grid : WindowGrids) {
        const CellGridDescription& description = Describe(grid.Grid);
        TGroupBox* parent = this->*grid.Parent;
        // Builds one control of the cells or the labels and gives it its place, look and text.
        const auto build = [&](const auto& look, auto member, int n, const QString& text) {
            auto& controls = this->*member;
            using Control = std::remove_pointer_t<std::remove_reference_t<decltype(controls[1])>>;
            auto* control = new Control(parent);
            controls[n] = control;
            control->setObjectName(GridCellName(look.Name, n));
            PlaceGridControl(control, grid, look, std::is_same_v<Control, TLabel>, n, 100);
            const bool parityCell = IsParityCell(grid.Grid, n);
            const ColorId background = parityCell ? look.ParityBackground : look.Background;
            const ColorId textColor = parityCell ? look.ParityTextColor : look.TextColor;
            if constexpr (std::is_same_v<Control, TEdit>)
                control->SetKeepColoursWhenDisabled(true);
            ApplyColors(control, textColor, background);
            control->setEnabled(look.Enabled);
            control->setFont(CourierFont(look.PointSize));
            if constexpr (std::is_same_v<Control, TEdit>)
                control->AdjustHeightToFont();
            control->SetText(text);
            control->setVisible(true);
            return control;
        };
        // One grid after the other, and within a grid all labels before or after all cells:
        // the order decides which of two overlapping controls is drawn on top.
        std::vector<TLabel*> labels;
        std::vector<TBitCell::Control> cells;
        const auto buildLabels = [&] {
            for (int n = 1; n <= description.Count; ++n)
                labels.push_back(std::visit(
                    [&](auto member) {
                        return build(grid.Labels, member, n, Number(LabelNumber(grid.Grid, n)));
                    },
                    grid.Labels.Array));
        };
        const auto buildCells = [&] {
            for (int n = 1; n <= description.Count; ++n)
                cells.push_back(std::visit(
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
            Cells.Add(TBitCell(grid.Grid, n, cells[n - 1], labels[n - 1]));
    }
}

void TForm1::BuildTabOrder() {
    // Qt chains focus in creation order over the whole window; the lesson's
    // order is each container's controls in turn, depth first.
    std::vector<QWidget*> chain;
    std::vector<TBitBtn*> buttons;
    const std::function<void(QWidget*)> walk = [&](QWidget* parent) {
        for (QObject* child : parent->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget == nullptr)
                continue;
            if (auto* button = qobject_cast<TBitBtn*>(widget))
                buttons.push_back(button);
            if (qobject_cast<TMemo*>(widget) || qobject_cast<TEdit*>(widget) ||
                qobject_cast<TBitBtn*>(widget) || qobject_cast<TRadioGroup*>(widget))
                chain.push_back(widget);
            if (!qobject_cast<TRadioGroup*>(widget) && !qobject_cast<TMemo*>(widget))
                walk(widget);
        }
    };
    walk(Panel1);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    DepthFirstButtons = std::move(buttons);
}

QWidget* TForm1::CellWidget(CellGrid grid, int cell) const {
    return Cells.Cell(grid, cell).Widget();
}

void TForm1::SetCellText(CellGrid grid, int cell, std::string_view text) {
    Cells.Write(grid, cell, FromWindows1252(text), WritingStartingTexts);
}

std::string TForm1::CellText(CellGrid grid, int cell) const {
    return ToWindows1252(Cells.Cell(grid, cell).Text()).Bytes;
}

void TForm1::ShowStartingCells() {
    WritingStartingTexts = true;
    ShowStartingTexts(*this);
    WritingStartingTexts = false;
}

// ---- Keyboard -------------------------------------------------------------

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // While no control has the focus, the window itself receives the keys.
    QWidget* focus = QApplication::focusWidget();
    if (event->type() == QEvent::KeyPress &&
        (watched == focus || (focus == nullptr && watched == this))) {
        auto* target = static_cast<QWidget*>(watched);
        if (target->window() == this && HandleKey(target, *static_cast<QKeyEvent*>(event)))
            return true;
    }
    if (event->type() == QEvent::KeyPress && watched == this &&
        QApplication::focusWidget() == nullptr && HandleZoomKey(*static_cast<QKeyEvent*>(event)))
        return true;
    // Ctrl+wheel zooms the whole window wherever the pointer is; taken here, before a memo
    // would zoom its own font.
    if (event->type() == QEvent::Wheel && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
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
    return QWidget::eventFilter(watched, event);
}

void TForm1::FocusNextAfter(QWidget* disabled) {
    if (disabled == nullptr || focusWidget() != nullptr)
        return;
    for (QWidget* next = disabled->nextInFocusChain(); next != disabled;
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(this) &&
            next->focusProxy() == nullptr) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool TForm1::HandleZoomKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (modifiers != Qt::ControlModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        StepZoom(1);
        return true;
    case Qt::Key_Minus:
        StepZoom(-1);
        return true;
    case Qt::Key_0:
        SetZoom(100);
        return true;
    default:
        return false;
    }
}

void TForm1::StepZoom(int direction) {
    const auto current = std::find(ZoomSteps.begin(), ZoomSteps.end(), Zoom);
    const auto index = std::clamp<std::ptrdiff_t>(current - ZoomSteps.begin() + direction, 0,
                                                  std::ssize(ZoomSteps) - 1);
    SetZoom(ZoomSteps[static_cast<std::size_t>(index)]);
}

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

// Scrolls a memo so that its top line is the one that holds the character.
void ShowAtTop(TMemo* memo, int character) {
    const QTextBlock block = memo->document()->findBlock(character);
    if (!block.isValid() || block.layout() == nullptr)
        return;
    const QTextLine line = block.layout()->lineForTextPosition(character - block.position());
    memo->verticalScrollBar()->setValue(block.firstLineNumber() +
                                        (line.isValid() ? line.lineNumber() : 0));
}

} // namespace

void TForm1::SetZoom(int percent) {
    if (percent == Zoom)
        return;
    const int previous = Zoom;
    Zoom = percent;
    QScrollBar* across = ClientScroller->horizontalScrollBar();
    QScrollBar* down = ClientScroller->verticalScrollBar();
    const QPoint corner(across->value(), down->value());
    const std::array memos{InputMemo, ASCIIInputMemo, BinaryInputMemo};
    std::array<int, memos.size()> topCharacters{};
    for (std::size_t i = 0; i < memos.size(); ++i)
        topCharacters[i] = TopCharacter(memos[i]);

    ClientArea->setUpdatesEnabled(false);
    for (TMemo* memo : memos)
        memo->HoldLayout();
    ZoomStyledParts(percent);
    setFont(MakeWindowFont(percent));
    for (const ControlSpec& spec : FixedLayout) {
        std::visit(
            [&](auto member) {
                auto* control = this->*member;
                using Control = std::remove_pointer_t<decltype(control)>;
                // An edit is placed after its font, which sets its height from the font.
                control->setFont(FontOf(spec.Font, percent));
                PlaceFixed(control, spec, percent);
                if constexpr (std::is_same_v<Control, TBitBtn>)
                    control->SetPictureScale(percent / 100.0);
                else if constexpr (std::is_same_v<Control, TStatusBar>) {
                    control->SetPanelWidths(StatusPanelWidths(percent));
                    control->SetLineWidth(FrameWidth(percent));
                } else if constexpr (std::is_base_of_v<TGroupBox, Control>)
                    control->SetLineWidth(FrameWidth(percent));
                else if constexpr (std::is_same_v<Control, TPanel>)
                    control->setLineWidth(FrameWidth(percent));
            },
            spec.Member);
    }
    for (const WindowGrid& grid : WindowGrids) {
        const QFont cellFont = CourierFont(grid.Cells.PointSize, percent);
        const QFont labelFont = CourierFont(grid.Labels.PointSize, percent);
        for (int n = 1; n <= Describe(grid.Grid).Count; ++n) {
            // Placed before the font is set, as when they were built: a label then sizes
            // itself to its number and a key bit cell takes its height from its font.
            const TBitCell& cell = Cells.Cell(grid.Grid, n);
            PlaceGridControl(cell.Widget(), grid, grid.Cells, false, n, percent);
            cell.Widget()->setFont(cellFont);
            if (auto* panel = qobject_cast<TPanel*>(cell.Widget()))
                panel->setLineWidth(FrameWidth(percent));
            PlaceGridControl(cell.Label(), grid, grid.Labels, true, n, percent);
            cell.Label()->setFont(labelFont);
        }
    }
    ClientArea->resize(Panel1->geometry().bottomRight().x() + 1,
                       Panel1->geometry().bottomRight().y() + 1);
    for (TMemo* memo : memos)
        memo->ReleaseLayout();
    ClientArea->setUpdatesEnabled(true);

    // The content point at the view's top-left corner stays there, as far as the scroll
    // bars reach.
    across->setValue((corner.x() * percent + previous / 2) / previous);
    down->setValue((corner.y() * percent + previous / 2) / previous);
    for (std::size_t i = 0; i < memos.size(); ++i)
        ShowAtTop(memos[i], topCharacters[i]);
}

void TForm1::ZoomStyledParts(int percent) {
    if (ZoomStyle == nullptr) {
        ZoomStyle = new TZoomStyle(QStyleFactory::create(QApplication::style()->name()), this);
        // Labels and cell panels draw nothing of the style's own; the 600 of them keep it.
        for (QWidget* control : ClientArea->findChildren<QWidget*>())
            if (qobject_cast<TAutoSizeLabel*>(control) == nullptr &&
                qobject_cast<TPanel*>(control) == nullptr)
                control->setStyle(ZoomStyle);
        ViewBarStyle = new TZoomStyle(QStyleFactory::create(QApplication::style()->name()), this,
                                      TZoomStyle::TParts::ViewScrollBars);
        ClientScroller->horizontalScrollBar()->setStyle(ViewBarStyle);
        ClientScroller->verticalScrollBar()->setStyle(ViewBarStyle);
    }
    ZoomStyle->SetPercent(percent);
    ViewBarStyle->SetPercent(percent);
    // A memo keeps its frame's width, and its scroll bars their widths, until they are told
    // that the style changed.
    for (TMemo* memo : {InputMemo, ASCIIInputMemo, BinaryInputMemo})
        for (QWidget* control :
             {static_cast<QWidget*>(memo->verticalScrollBar()),
              static_cast<QWidget*>(memo->horizontalScrollBar()), static_cast<QWidget*>(memo)}) {
            QEvent changed(QEvent::StyleChange);
            QApplication::sendEvent(control, &changed);
        }
}

TBitBtn* TForm1::AcceleratorButton(QChar letter) const {
    for (TBitBtn* button : DepthFirstButtons)
        if (button->isEnabled() && button->AcceleratorLetter() == letter.toLower())
            return button;
    return nullptr;
}

TBitBtn* TForm1::FirstEnabledDefaultButton() const {
    for (TBitBtn* button : DepthFirstButtons)
        if (button->IsDefaultKind() && button->isEnabled())
            return button;
    return nullptr;
}

bool TForm1::HandleKey(QWidget* target, const QKeyEvent& key) {
    if (HandleZoomKey(key))
        return true;
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool inMemo = qobject_cast<TMemo*>(target) != nullptr;
    auto* onButton = qobject_cast<TBitBtn*>(target);
    const bool onRadioItem = qobject_cast<TRadioGroup*>(target->parentWidget()) != nullptr;

    const auto clickIfAny = [](TBitBtn* button) {
        if (button != nullptr)
            button->click();
        return true;
    };

    if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && modifiers == 0) {
        if (inMemo)
            return false;
        if (onButton != nullptr)
            return clickIfAny(onButton);
        return clickIfAny(FirstEnabledDefaultButton());
    }
    if (key.key() == Qt::Key_Escape && modifiers == 0) {
        if (inMemo)
            return true;
        return clickIfAny(DeleteBitBtn->isEnabled() ? DeleteBitBtn : nullptr);
    }
    if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) {
        const QChar letter = QChar(key.key()).toLower();
        const bool withAlt = (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier);
        // Shift only changes the letter's case, which does not count.
        const bool alone =
            (modifiers & ~Qt::ShiftModifier) == 0 && (onButton != nullptr || onRadioItem);
        if (withAlt || alone) {
            if (TBitBtn* button = AcceleratorButton(letter))
                return clickIfAny(button);
            return withAlt;
        }
    }
    return false;
}

// ---- Commands -------------------------------------------------------------

ParityKind TForm1::ChosenParityKind() const {
    return ParityRadioGroup->ItemIndex() == 0 ? ParityKind::Odd : ParityKind::Even;
}

void TForm1::BinaryBitBtnClick(QObject*) {
    // Text that the record cannot hold is refused before anything changes, so
    // the user keeps the text and can shorten or correct it.
    const TEncodeResult input = InputMemo->EncodedText();
    if (!input.Ok) {
        QMessageBox box(QMessageBox::NoIcon, WarningCaption,
                        QStringLiteral("Das Zeichen „%1“ an Stelle %2 der Eingabeseite hat keinen "
                                       "Windows-1252-Code und kann nicht umgewandelt werden.")
                            .arg(input.FirstBadCharacter)
                            .arg(input.FirstBadIndex),
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    if (input.Bytes.size() > MaxCharCount) {
        QMessageBox box(QMessageBox::NoIcon, WarningCaption,
                        QStringLiteral("Die Eingabeseite hat %1 Zeichen, es können aber höchstens "
                                       "%2 Zeichen umgewandelt werden (ein Zeilenumbruch zählt "
                                       "als zwei Zeichen).")
                            .arg(input.Bytes.size())
                            .arg(MaxCharCount),
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }

    CharacterBlockUpDown->setEnabled(true);
    DirectionRadioGroup->setEnabled(false);
    AchtBitGroupEdit->SetText(QStringLiteral("1"));
    DeleteBitBtn->setEnabled(false);
    BinaryBitBtn->setEnabled(false);

    const TConversionResult result = ConvertInput(*DesState, input.Bytes, *Random);
    if (result.InputEmpty) {
        QMessageBox box(QMessageBox::NoIcon, WarningCaption,
                        QStringLiteral("Die Eingabeseite darf nicht leer sein!"), QMessageBox::Ok,
                        this);
        box.exec();
    } else {
        // Each memo is set once: emptying it first would lay out the old text
        // for nothing.
        const QString added = FromWindows1252(result.AddedChars);
        InputMemo->AppendText(added);
        AddittionalEdit->SetText(added);
        CharacterBlockUpDown->SetMax(static_cast<std::int16_t>(result.BlockCount));
        InputEdit->SetText(Number(DesState->CharCount));
        ASCIIInputMemo->SetText(QString::fromLatin1(result.CodeLine));
        BinaryInputMemo->SetText(QString::fromLatin1(result.BitPatternLine));
    }

    BinaryEdit->SetText(Number(result.BitCount));
    EightBitGroupsEdit->SetText(QString::fromStdString(result.BlockCountText));
    ASCIIEdit->SetText(Number(result.CodeDigitCount));
    DESStatusBar->SetPanelText(3, Number(DesState->CharCount));
    SelectBlock(*DesState, 1, *this);
}

void TForm1::CharacterBlockUpDownClick(QObject*, TUDBtnType) {
    const int block = CharacterBlockUpDown->Position();
    AchtBitGroupEdit->SetText(Number(block));
    SelectBlock(*DesState, block, *this);
    DESStatusBar->SetPanelText(5, Number(block));
}

void TForm1::DirectionRadioGroupClick(QObject*) {
    InputEdit->Clear();
    const bool encrypt = DirectionRadioGroup->ItemIndex() == 0;
    if (encrypt) {
        InputMemo->setEnabled(true);
        BinaryInputMemo->Clear();
        CurrentCipherBitBtn->setEnabled(false);
        BinaryBitBtn->setEnabled(true);
        EncryptBitBtn->setEnabled(true);
        DecryptBitBtn->setEnabled(false);
        DESStatusBar->SetPanelText(1, QStringLiteral("Encryption"));
        RandomKeyBitBtn->setText(EncryptKeyCaption);
    } else {
        InputMemo->Clear();
        InputMemo->setEnabled(false);
        BinaryInputMemo->Clear();
        CurrentCipherBitBtn->setEnabled(true);
        BinaryBitBtn->setEnabled(false);
        DecryptBitBtn->setEnabled(true);
        EncryptBitBtn->setEnabled(false);
        DESStatusBar->SetPanelText(1, QStringLiteral("Decryption"));
        RandomKeyBitBtn->setText(DecryptKeyCaption);
    }
}

void TForm1::DeleteBitBtnClick(QObject*) {
    InputMemo->Clear();
    BinaryInputMemo->Clear();
}

void TForm1::RandomKeyBitBtnClick(QObject*) {
    DESStatusBar->SetPanelText(7, QStringLiteral("JA"));
    ParityBitBtn->setEnabled(true);
    SevenBitGroupsBitBtn->setText(ShowGroupsCaption);
    if (RandomKeyBitBtn->text() == EncryptKeyCaption) {
        GenerateKey(*DesState, *Random);
        KeyEdit->SetText(QString::fromStdString(DesState->Key56));
    }
}

void TForm1::SevenBitGroupsBitBtnClick(QObject*) {
    if (SevenBitGroupsBitBtn->text() == ShowGroupsCaption) {
        SevenBitGroupsBitBtn->setText(ShowPlainCaption);
        KeyEdit->SetText(QString::fromStdString(SevenBitGroupText(DesState->Key56)));
    } else {
        SevenBitGroupsBitBtn->setText(ShowGroupsCaption);
        KeyEdit->SetText(QString::fromStdString(DesState->Key56));
    }
}

void TForm1::ParityBitBtnClick(QObject*) {
    KeyPermutationBitBtn->setEnabled(true);
    ParityBitBtn->setEnabled(false);
    RandomKeyBitBtn->setEnabled(false);
    const std::string line = AddParityBits(*DesState, ChosenParityKind());
    ParityEdit->SetText(QString::fromStdString(line));
    ShowKeyBits(*DesState, *this);
    ShowKeyPermutation(*DesState, *this);
}

void TForm1::RetryBitBtnClick(QObject*) {
    DESStatusBar->SetPanelText(7, QStringLiteral("NEIN"));
    DirectionRadioGroup->setEnabled(true);
    CharacterBlockUpDown->setEnabled(false);
    CharacterBlockUpDown->SetPosition(1);
    AchtBitGroupEdit->SetText(QStringLiteral("1"));
    InputMemo->Clear();
    InputEdit->Clear();
    BinaryEdit->Clear();
    ASCIIInputMemo->Clear();
    AddittionalEdit->Clear();
    ASCIIEdit->Clear();
    CurrentCipherBitBtn->setEnabled(DirectionRadioGroup->ItemIndex() == 1);
    KeyPermutationBitBtn->setEnabled(false);
    BinaryBitBtn->setEnabled(true);
    EightBitGroupsEdit->Clear();
    BinaryInputMemo->Clear();
    ShowStartingCells();
    ParityEdit->Clear();
    KeyEdit->Clear();
    RandomKeyBitBtn->setEnabled(true);
    DESStatusBar->SetPanelText(5, QString());
}

} // namespace bitlupe
