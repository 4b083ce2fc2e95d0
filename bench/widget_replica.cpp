// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/widget_replica.h"

#include "ui/widgets/bit_btn.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/status_bar.h"

#include <QAbstractButton>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace bitlupe::bench {
namespace {

// One widget as the replicas need it. Fonts and palettes are written only where the widget was
// given its own, as the replicas then set them.
struct TNode {
    // Index of the parent in the written list, lower than the node's own index; -1 marks the
    // window, which comes first.
    qint32 Parent = -1;
    // Name of a stock Qt class, by which Make and MakeStock choose what to build.
    QString Class;
    QString Name;
    QString Text;
    QString AccessibleName;
    // Relative to the parent widget, as QWidget::geometry gives it.
    QRect Geometry;
    bool Shown = true;
    bool Enabled = true;
    bool AutoFill = false;
    // QFont::toString form, read back by FontOf; empty leaves the copy to inherit its font.
    QString Font;
    // Either empty or exactly ColourCount entries in the order of ColoursOf; BuildReplica refuses
    // any other length.
    QList<QRgb> Colours;
    qint32 FrameStyle = 0;
    qint32 LineWidth = 1;
    // Vertical policy only; Walk fills it and MakeStock reads it for plain text edits alone.
    qint32 ScrollBars = Qt::ScrollBarAsNeeded;
    // A button's picture, as raw pixels: a PNG would be read through every image plugin.
    QSize PictureSize;
    // Premultiplied ARGB rows without padding; empty for every widget but a TBitBtn.
    QByteArray Picture;
};

// The fields go out untagged, so their order and types are the file format. Any change here has to
// be made in operator>> as well, or each later field is read from the wrong bytes.
QDataStream& operator<<(QDataStream& out, const TNode& node) {
    return out << node.Parent << node.Class << node.Name << node.Text << node.AccessibleName
               << node.Geometry << node.Shown << node.Enabled << node.AutoFill << node.Font
               << node.Colours << node.FrameStyle << node.LineWidth << node.ScrollBars
               << node.PictureSize << node.Picture;
}

// Reads in exactly the order operator<< writes. A file that ends early shows up in the stream's
// status, which BuildReplica checks once after the whole list.
QDataStream& operator>>(QDataStream& in, TNode& node) {
    return in >> node.Parent >> node.Class >> node.Name >> node.Text >> node.AccessibleName >>
           node.Geometry >> node.Shown >> node.Enabled >> node.AutoFill >> node.Font >>
           node.Colours >> node.FrameStyle >> node.LineWidth >> node.ScrollBars >>
           node.PictureSize >> node.Picture;
}

// Length of a full colour list. BuildReplica compares against it before calling PaletteOf, which
// indexes without a check of its own.
constexpr int ColourCount = int{QPalette::NColorGroups} * int{QPalette::NColorRoles};

// Flattens the palette group by group, so a colour stands at group * NColorRoles + role. If there
// were 20 roles, role 3 of group 1 would be entry 23.
QList<QRgb> ColoursOf(const QPalette& palette) {
    QList<QRgb> colours;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            colours.push_back(palette
                                  .color(static_cast<QPalette::ColorGroup>(group),
                                         static_cast<QPalette::ColorRole>(role))
                                  .rgba());
    return colours;
}

// Inverse of ColoursOf and bound to the same loop order. The list must hold ColourCount entries.
QPalette PaletteOf(const QList<QRgb>& colours) {
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            palette.setColor(static_cast<QPalette::ColorGroup>(group),
                             static_cast<QPalette::ColorRole>(role),
                             QColor::fromRgba(colours[group * int{QPalette::NColorRoles} + role]));
    return palette;
}

QFont FontOf(const QString& description) {
    QFont font;
    font.fromString(description);
    return font;
}

// The nearest class Qt itself has.
QString StockClass(const QWidget* widget) {
    // Climbs from the widget's own class towards QObject and stops at the first name starting with
    // Q. A program class derived from QLabel thus becomes QLabel, and a name in a namespace such
    // as bitlupe:: is passed over too.
    for (const QMetaObject* meta = widget->metaObject(); meta != nullptr; meta = meta->superClass())
        if (meta->className()[0] == 'Q')
            return QString::fromLatin1(meta->className());
    return QStringLiteral("QWidget");
}

// Appends the widget and then what lies under it, depth first, so a parent stands before its
// children, as BuildReplica requires. For a window whose first child is a status bar with two
// panels, the window is 0, the bar 1, the panels 2 and 3, and the window's next child 4.
void Walk(QWidget* widget, qint32 parent, QList<TNode>& nodes) {
    TNode node;
    node.Parent = parent;
    node.Class = StockClass(widget);
    node.Name = widget->objectName();
    node.AccessibleName = widget->accessibleName();
    node.Geometry = widget->geometry();
    // isVisible would also be false for children of a window that is not on screen; isHidden tells
    // about the widget itself.
    node.Shown = !widget->isHidden();
    // This is the effective state: a child of a disabled parent reads as disabled too, and its
    // copy is then disabled in its own right.
    node.Enabled = widget->isEnabled();
    node.AutoFill = widget->autoFillBackground();
    if (widget->testAttribute(Qt::WA_SetFont))
        node.Font = widget->font().toString();
    if (widget->testAttribute(Qt::WA_SetPalette))
        node.Colours = ColoursOf(widget->palette());
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        node.Text = label->text();
    else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        node.Text = edit->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        node.Text = button->text();
    else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        node.Text = group->title();
    else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) {
        node.Text = memo->toPlainText();
        node.ScrollBars = memo->verticalScrollBarPolicy();
    }
    if (const auto* frame = qobject_cast<const QFrame*>(widget)) {
        node.FrameStyle = frame->frameStyle();
        node.LineWidth = frame->lineWidth();
    }
    // A panel with a caption is, in stock Qt, a framed label.
    if (const auto* panel = qobject_cast<const TPanel*>(widget)) {
        // Replaces the class found by StockClass, so that MakeStock builds a label able to carry
        // the caption.
        node.Class = QStringLiteral("QLabel");
        node.Text = panel->Text();
        node.AutoFill = true;
    }
    if (qobject_cast<const TBitBtn*>(widget) != nullptr) {
        QImage picture(QSize(16, 16), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        // Copies the button's 16 by 16 area from (4, 4): widget pixel (4, 4) lands at (0, 0) and
        // (19, 19) at (15, 15). What a smaller button does not cover stays transparent.
        widget->render(&picture, {}, QRegion(4, 4, 16, 16));
        node.PictureSize = picture.size();
        // The byte array makes its own copy, as the image ends with this block. At 4 bytes a pixel
        // it holds 16 * 16 * 4 = 1024 bytes.
        node.Picture =
            QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
    }
    // Taken before the push, so it is the index this node gets and the parent index its children
    // carry.
    const auto self = static_cast<qint32>(nodes.size());
    nodes.push_back(node);
    // A status bar's panels, in stock Qt, are framed labels.
    if (const auto* bar = qobject_cast<const TStatusBar*>(widget)) {
        for (int i = 0; i < bar->PanelCount(); ++i) {
            TNode panel;
            panel.Parent = self;
            panel.Class = QStringLiteral("QLabel");
            panel.Text = bar->PanelText(i);
            panel.Geometry = bar->PanelRect(i);
            panel.FrameStyle = QFrame::Panel | QFrame::Sunken;
            nodes.push_back(panel);
        }
    }
    // Controls that make their own inner widgets make them again in the replica.
    if (const auto* area = qobject_cast<const QScrollArea*>(widget)) {
        // Recorded directly under the area, leaving out the viewport between them, so that
        // BuildReplica can hand it to setWidget.
        if (area->widget() != nullptr)
            Walk(area->widget(), self, nodes);
        // Going on to the child loop would record the area's viewport and scroll bars, and the
        // inner widget a second time.
        return;
    }
    if (qobject_cast<const QPlainTextEdit*>(widget) != nullptr)
        return;
    // The children list also holds layouts and other objects that are no widgets, and dialogs that
    // are windows of their own; both are left out. Keeping the list's order lets overlapping
    // siblings stack alike in the replica.
    for (QObject* child : widget->children())
        if (auto* childWidget = qobject_cast<QWidget*>(child);
            childWidget != nullptr && !childWidget->isWindow())
            Walk(childWidget, self, nodes);
}

// A widget that draws its text and nothing else.
class TTextOnly final : public QWidget {
public:
    TTextOnly(const QString& text, QWidget* parent) : QWidget(parent), Text(text) {}

protected:
    // A painter starts with the widget's font and foreground colour, so those BuildReplica sets
    // after construction are used here. Without text not even a painter is opened.
    void paintEvent(QPaintEvent*) override {
        if (Text.isEmpty())
            return;
        QPainter painter(this);
        painter.drawText(rect(), Qt::AlignCenter, Text);
    }

private:
    QString Text;
};

// Builds the control named by the node's class; a class not listed becomes a plain QWidget. Name,
// font, colours, state and place are left to BuildReplica, which sets them alike for other
// replicas.
QWidget* MakeStock(const TNode& node, QWidget* parent) {
    const QString& kind = node.Class;
    QWidget* widget = nullptr;
    if (kind == u"QLabel") {
        auto* label = new QLabel(parent);
        // Style 0 is a plain label with Qt's default alignment. A framed one, such as a status bar
        // panel with Panel and Sunken, has its text centred.
        if (node.FrameStyle != 0) {
            label->setFrameStyle(node.FrameStyle);
            label->setLineWidth(node.LineWidth);
            label->setAlignment(Qt::AlignCenter);
        }
        label->setText(node.Text);
        widget = label;
    } else if (kind == u"QLineEdit") {
        widget = new QLineEdit(node.Text, parent);
    } else if (kind == u"QPushButton") {
        auto* button = new QPushButton(node.Text, parent);
        // The image reads the node's bytes in place, so size and format must be those Walk
        // recorded.
        if (!node.Picture.isEmpty()) {
            const QImage picture(reinterpret_cast<const uchar*>(node.Picture.constData()),
                                 node.PictureSize.width(), node.PictureSize.height(),
                                 QImage::Format_ARGB32_Premultiplied);
            button->setIcon(QIcon(QPixmap::fromImage(picture)));
        }
        widget = button;
    } else if (kind == u"QRadioButton") {
        widget = new QRadioButton(node.Text, parent);
    } else if (kind == u"QToolButton") {
        widget = new QToolButton(parent);
    } else if (kind == u"QGroupBox") {
        widget = new QGroupBox(node.Text, parent);
    } else if (kind == u"QFrame") {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(node.FrameStyle);
        frame->setLineWidth(node.LineWidth);
        widget = frame;
    } else if (kind == u"QPlainTextEdit") {
        auto* memo = new QPlainTextEdit(node.Text, parent);
        memo->setVerticalScrollBarPolicy(static_cast<Qt::ScrollBarPolicy>(node.ScrollBars));
        widget = memo;
    } else {
        widget = new QWidget(parent);
    }
    if (!node.AccessibleName.isEmpty())
        widget->setAccessibleName(node.AccessibleName);
    return widget;
}

// Scroll areas are made before the replica is looked at, since in every kind the inner widget has
// to be given to a real one.
QWidget* Make(const TNode& node, QWidget* parent, TReplica replica) {
    if (node.Class == u"QScrollArea") {
        auto* area = new QScrollArea(parent);
        area->setFrameShape(QFrame::NoFrame);
        // The layout installs itself on the parent, and a widget can have only one, so this serves
        // a single scroll area in a parent.
        auto* layout = new QVBoxLayout(parent);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(area);
        return area;
    }
    switch (replica) {
    case TReplica::Stock:
        return MakeStock(node, parent);
    case TReplica::TextOnly:
        if (node.Class == u"QPlainTextEdit")
            return new QPlainTextEdit(node.Text, parent);
        return new TTextOnly(node.Text, parent);
    case TReplica::Empty:
        break;
    }
    return new QWidget(parent);
}

} // namespace

// Collects the whole tree before opening the file. Returns false when the file cannot be opened or
// the stream reports an error. No stream version is set here or in BuildReplica, so both sides
// should run the same Qt.
bool WriteWidgetTree(QWidget* window, const QString& file) {
    QList<TNode> nodes;
    Walk(window, -1, nodes);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&out);
    stream << nodes;
    return stream.status() == QDataStream::Ok;
}

// Reads the whole list, then builds it in one pass, each widget under a parent already built. Any
// failure returns an empty window and zero milliseconds.
TBuiltReplica BuildReplica(const QString& file, TReplica replica) {
    QElapsedTimer reading;
    reading.start();
    QList<TNode> nodes;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QDataStream stream(&in);
    stream >> nodes;
    if (stream.status() != QDataStream::Ok || nodes.isEmpty())
        return {};
    // Taken after decoding and before the first widget is made, so building is not counted.
    const double readMilliseconds = static_cast<double>(reading.nsecsElapsed()) * 1e-6;
    // Owns the widgets built so far, all children of the first.
    std::unique_ptr<QWidget> window;
    std::vector<QWidget*> built;
    for (const TNode& node : nodes) {
        // Only the first is a window; every other names one built before it as its parent.
        if (node.Parent >= static_cast<qint32>(built.size()) ||
            (node.Parent < 0) != built.empty() ||
            (!node.Colours.isEmpty() && node.Colours.size() != ColourCount))
            return {};
        // The check above keeps this index in range: with three widgets built, parent 2 passes and
        // 3 is refused.
        QWidget* parent = node.Parent < 0 ? nullptr : built[static_cast<size_t>(node.Parent)];
        auto* area = qobject_cast<QScrollArea*>(parent);
        // The inner widget of a scroll area starts without a parent; setWidget below puts it into
        // the viewport and takes ownership.
        QWidget* widget = Make(node, area != nullptr ? nullptr : parent, replica);
        widget->setObjectName(node.Name);
        // An empty replica draws nothing, so it is spared the cost of fonts, palettes and states.
        if (replica != TReplica::Empty) {
            if (!node.Font.isEmpty())
                widget->setFont(FontOf(node.Font));
            if (!node.Colours.isEmpty())
                widget->setPalette(PaletteOf(node.Colours));
            widget->setAutoFillBackground(node.AutoFill);
            widget->setEnabled(node.Enabled);
        }
        widget->setGeometry(node.Geometry);
        if (parent != nullptr)
            widget->setVisible(node.Shown);
        // Has to follow setGeometry, as setWidget resizes a widget that was never given a size to
        // its size hint.
        if (area != nullptr)
            area->setWidget(widget);
        if (built.empty())
            window.reset(widget);
        built.push_back(widget);
    }
    // The scroll area takes the window's size from its layout, as in the window.
    if (QLayout* layout = window->layout())
        layout->activate();
    return {std::move(window), readMilliseconds};
}

} // namespace bitlupe::bench
