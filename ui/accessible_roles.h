// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace bitlupe {

// The roles screen readers expect of the window's plain parts, where Qt's own would mislead
// them: a top-level widget is a window, active while it has the focus, and a frame inside it a
// pane when it holds controls or a static text when it shows a text of its own (a cell).
// Screen readers take every frame for a window of its own, and one that is not active hides
// the focus inside it from them.
QAccessibleInterface* WindowPartAccessible(const QString& className, QObject* object);

} // namespace bitlupe
