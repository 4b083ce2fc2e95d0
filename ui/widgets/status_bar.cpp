// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/status_bar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <qdrawutil.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
// PanelRect() gives the whole cell of a panel; paintEvent() takes this gap off its top and right,
// so a cell 50 wide gets a frame 48 wide starting at y 2.
constexpr int PanelGap = 2; // between neighbouring frames, and above them
// Shared by paintEvent() and TStatusPanelAccessible::characterRect(), so that the character
// rectangles start where the text is drawn.
constexpr int TextIndent = 3;

// The painted panels have no widgets of their own; to assistive technology each is a static
// text of the bar, named by its text and offering it as accessible text.
class TStatusPanelAccessible : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    TStatusPanelAccessible(TStatusBar* bar, int index) : Bar(bar), Index(index) {}

    // Panels are known by index, so an interface can outlast its panel: when the bar gets fewer
    // panels it turns invalid, and valid again once the index exists. text(), rect() and state()
    // ask this before they use Bar.
    bool isValid() const override { return !Bar.isNull() && Index < Bar->PanelCount(); }
    // A panel is no QObject, so events about it have to name this interface, as TellPanelText()
    // does.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return Bar.isNull() ? nullptr : Bar->window()->windowHandle();
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Bar.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation) const override {
        return {};
    }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && isValid() ? Bar->PanelText(Index) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect panel = Bar->PanelRect(Index);
        return {Bar->mapToGlobal(panel.topLeft()), panel.size()};
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !isValid() || !Bar->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The text base lies at its own address within the object, so the cast must come before
        // the conversion to void*; returning this itself would give the caller a wrong pointer.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    // The text, read only and never selected.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        return text(QAccessible::Name).mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(text(QAccessible::Name).size()); }
    QRect characterRect(int offset) const override {
        const QString shown = text(QAccessible::Name);
        // An invalid interface has an empty text, so any offset ends here and Bar is not null
        // below.
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics = Bar->fontMetrics();
        const QRect panel = rect();
        // The indent plus the advance of the text before the character: with the panel at 100 and
        // 20 pixels of text before it, the character starts at 123.
        const int left = panel.left() + TextIndent + metrics.horizontalAdvance(shown.left(offset));
        return {left, panel.top(), metrics.horizontalAdvance(shown.at(offset)), panel.height()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int offset = 0; offset < characterCount(); ++offset)
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QPointer<TStatusBar> Bar;
    int Index;
};

// The bar, with its panels as its children. It makes each panel's interface when it is first
// asked for and keeps it as long as it lives itself.
class TStatusBarAccessible : public QAccessibleWidget {
public:
    explicit TStatusBarAccessible(TStatusBar* bar)
        : QAccessibleWidget(bar, QAccessible::StatusBar) {}
    ~TStatusBarAccessible() override {
        // Registering handed the panel interfaces to QAccessible, so they are deleted through it
        // by id, not with delete.
        for (const QAccessible::Id id : PanelIds)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Bar()->PanelCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // PanelIds[i] must belong to panel i, so the places before the index are filled too: a
        // first call for panel 2 registers panels 0, 1 and 2. Entries stay when the bar loses
        // panels, which is why the check above goes by childCount() and not by the size of
        // PanelIds.
        while (static_cast<int>(PanelIds.size()) <= index)
            PanelIds.push_back(QAccessible::registerAccessibleInterface(
                new TStatusPanelAccessible(Bar(), static_cast<int>(PanelIds.size()))));
        return QAccessible::accessibleInterface(PanelIds[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Finds just the panels that child() has made so far; another interface gives -1.
        const auto found =
            std::find(PanelIds.begin(), PanelIds.end(),
                      QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child)));
        return found == PanelIds.end() ? -1 : static_cast<int>(found - PanelIds.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = Bar()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i)
            if (Bar()->PanelRect(i).contains(local))
                return child(i);
        return nullptr;
    }

private:
    TStatusBar* Bar() const { return static_cast<TStatusBar*>(widget()); }
    mutable std::vector<QAccessible::Id> PanelIds;
};

} // namespace

QAccessibleInterface* StatusBarAccessible(const QString& className, QObject* object) {
    // The name decides the cast below; null for any other leaves the object to the remaining
    // factories.
    if (className == QLatin1String("TStatusBar") && object != nullptr && object->isWidgetType())
        return new TStatusBarAccessible(static_cast<TStatusBar*>(object));
    return nullptr;
}

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent), MessageTimer(new QTimer(this)) {
    // No font of its own: it shows the window's 8 pt font, for which its panels' widths were
    // laid out; the desktop's status bar font, often larger, would cut their texts off.
    setForegroundRole(QPalette::ButtonText);
    MessageTimer->setSingleShot(true);
    connect(MessageTimer, &QTimer::timeout, this, &TStatusBar::ClearPanelMessage);
}

void TStatusBar::SetPanels(std::span<const int> widths, const QStringList& texts) {
    // The widths come first: SetPanelTexts() trims and pads the texts to PanelCount(), which is
    // the size of Widths.
    Widths.assign(widths.begin(), widths.end());
    SetPanelTexts(texts);
}

void TStatusBar::SetPanelWidths(std::span<const int> widths) {
    // The shorter list sets the limit, so the number of panels stays in step with Texts: 100, 50,
    // 80 given just 120 becomes 120, 50, 80.
    for (std::size_t i = 0; i < Widths.size() && i < widths.size(); ++i)
        Widths[i] = widths[i];
    update();
}

void TStatusBar::SetLineWidth(int width) {
    FrameLineWidth = width;
    update();
}

QRect TStatusBar::PanelRect(int index) const {
    if (index < 0 || index >= PanelCount())
        return {};
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += Widths[static_cast<std::size_t>(i)];
    // With widths 100, 50 and 80 in a bar 300 wide, panel 1 spans 100 to 150 and the last one 150
    // to 300, its own 80 unused. In a bar 120 wide the last one starts past the end, and qMax()
    // makes it zero wide instead of negative.
    const int right = index + 1 == PanelCount() ? qMax(width(), left)
                                                : left + Widths[static_cast<std::size_t>(index)];
    return QRect(left, 0, right - left, height());
}

QString TStatusBar::PanelText(int index) const {
    // MessagePanel is -1 while no message stands. value() gives an empty string for an index
    // without a text.
    return index == MessagePanel ? Message : Texts.value(index);
}

QStringList TStatusBar::PanelTexts() const {
    QStringList shown = Texts;
    if (MessagePanel >= 0 && MessagePanel < shown.size())
        shown[MessagePanel] = Message;
    return shown;
}

void TStatusBar::SetPanelText(int index, const QString& text) {
    if (index < 0 || index >= Texts.size() || Texts[index] == text)
        return;
    // Taken before the change. Under a message it equals the text shown afterwards, so
    // ShownTextChanged() neither repaints nor tells anything.
    const QString old = PanelText(index);
    Texts[index] = text;
    ShownTextChanged(index, old);
}

void TStatusBar::ShowPanelMessage(int index, const QString& message, int milliseconds) {
    if (index < 0 || index >= PanelCount())
        return;
    // Ends the message before, perhaps over another panel, so that its panel is repainted with its
    // own text; old is then the own text of the new panel. An index out of range has returned by
    // now and leaves a running message alone.
    ClearPanelMessage();
    const QString old = PanelText(index);
    MessagePanel = index;
    Message = message;
    MessageTimer->start(milliseconds);
    ShownTextChanged(index, old);
}

void TStatusBar::ClearPanelMessage() {
    if (MessagePanel < 0)
        return;
    MessageTimer->stop();
    // Both members are reset before ShownTextChanged() runs, since it asks PanelText() for what is
    // shown now; the message itself is passed as the old text.
    const int index = std::exchange(MessagePanel, -1);
    ShownTextChanged(index, std::exchange(Message, QString()));
}

// Called after the members have changed, with the text shown before. Equal texts stop here, for
// instance a message that reads the same as the panel's own text.
void TStatusBar::ShownTextChanged(int index, const QString& old) {
    if (PanelText(index) == old)
        return;
    update(PanelRect(index));
    TellPanelText(index, old);
}

// A screen reader hears the new text of a panel, as it hears a label's.
void TStatusBar::TellPanelText(int index, const QString& old) {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* panel = bar != nullptr ? bar->child(index) : nullptr;
    if (panel == nullptr)
        return;
    QAccessibleEvent named(panel, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleTextUpdateEvent changed(panel, 0, old, PanelText(index));
    QAccessible::updateAccessibility(&changed);
}

void TStatusBar::SetPanelTexts(const QStringList& texts) {
    Texts = texts.mid(0, PanelCount());
    while (Texts.size() < PanelCount())
        Texts.append(QString());
    update();
}

void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    painter.fillRect(rect(), pal.color(QPalette::Window));
    painter.setPen(pal.color(foregroundRole()));
    for (int i = 0; i < PanelCount(); ++i) {
        const QRect frame = PanelRect(i).adjusted(0, PanelGap, -PanelGap, 0);
        // Panels no wider than the gap, such as a last panel beyond the bar's end, have nothing to
        // draw.
        if (frame.width() <= 0)
            continue;
        qDrawShadePanel(&painter, frame, pal, true, FrameLineWidth);
        painter.setPen(pal.color(foregroundRole()));
        painter.drawText(frame.adjusted(TextIndent, 1, -1, -1),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, PanelText(i));
    }
}
