// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Installs the accessibility factories of the widgets that paint parts without widgets of
// their own (the status bar's panels) or stand for another kind of control (the up-down as a
// spin box). Called once, after the application object is made and before the first widget is
// asked for its interface: an interface once made is kept for the widget's life.
void InstallWidgetAccessibility();
