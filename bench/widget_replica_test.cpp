// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The replicas are floors only if they hold the window's whole tree: a widget left out would
// make the floor cheaper than the window could ever be.
#include "bench/widget_replica.h"
#include "ui/des.h"
#include "ui/widgets/panel.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

namespace bitlupe::bench {
namespace {

// Writes the form's widget tree to a temporary file, builds it again as each kind of replica, and
// compares the two by object name. Place and hidden state must agree in every kind; text, font and
// accessible name only in the stock one. ShownText lets a panel be compared with the label that
// replaces it, by asking each class for its own text. A separate test covers a file that does not
// exist.
QString ShownText(const QWidget* widget) {
    if (const auto* panel = qobject_cast<const TPanel*>(widget))
        return panel->Text();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    return {};
}

class WidgetReplicaTest : public ::testing::TestWithParam<TReplica> {};

TEST_P(WidgetReplicaTest, HoldsEveryNamedWidgetInItsPlace) {
    TForm1 form;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString tree = folder.filePath(QStringLiteral("tree"));
    ASSERT_TRUE(WriteWidgetTree(&form, tree));
    const std::unique_ptr<QWidget> replica = BuildReplica(tree, GetParam()).Window;
    ASSERT_NE(replica, nullptr);
    int compared = 0;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        // Names starting with qt_ belong to widgets Qt makes inside its own controls, which the
        // written tree need not hold.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        SCOPED_TRACE(name.toStdString());
        const auto* copy = replica->findChild<QWidget*>(name);
        // Stops the test here, as the lines below dereference the copy.
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->geometry(), widget->geometry());
        EXPECT_EQ(copy->isHidden(), widget->isHidden());
        if (GetParam() == TReplica::Stock) {
            EXPECT_EQ(ShownText(copy), ShownText(widget));
            EXPECT_EQ(copy->font(), widget->font());
            EXPECT_EQ(copy->accessibleName(), widget->accessibleName());
        }
        ++compared;
    }
    // Without this floor the test would pass even if the loop had skipped every widget.
    EXPECT_GT(compared, 600);
}

TEST(WidgetReplicaFileTest, UnreadableTreeBuildsNothing) {
    QTemporaryDir folder;
    EXPECT_EQ(BuildReplica(folder.filePath(QStringLiteral("missing")), TReplica::Stock).Window,
              nullptr);
}

INSTANTIATE_TEST_SUITE_P(Replicas, WidgetReplicaTest,
                         ::testing::Values(TReplica::Stock, TReplica::TextOnly, TReplica::Empty));

} // namespace
} // namespace bitlupe::bench
