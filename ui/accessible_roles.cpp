// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_roles.h"

#include <QAccessibleWidget>
#include <QFrame>

namespace bitlupe {
namespace {

// A frame is asked for its role each time: a panel gets its controls after it is made, and an
// accessibility event may have made its interface before.
class TFramePartAccessible : public QAccessibleWidget {
public:
    explicit TFramePartAccessible(QFrame* frame) : QAccessibleWidget(frame) {}

    QAccessible::Role role() const override {
        return HoldsWidgets() ? QAccessible::Pane : QAccessible::StaticText;
    }

private:
    bool HoldsWidgets() const {
        for (const QObject* child : widget()->children())
            if (child->isWidgetType())
                return true;
        return false;
    }
};

} // namespace

QAccessibleInterface* WindowPartAccessible(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Only the classes for which nothing more special was found: a QLabel, a QGroupBox, a
    // dialog or a scroll area keep the interfaces Qt gives them.
    if (className == QLatin1String("QFrame"))
        return new TFramePartAccessible(static_cast<QFrame*>(widget));
    // Qt makes a plain top-level QWidget a client area, which reaches screen readers as a
    // filler; they then find no window around the focus and keep silent. As a window it also
    // carries the active state, which Qt sets for windows.
    if (className == QLatin1String("QWidget") && widget->windowType() == Qt::Window)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace bitlupe
