// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What ties a running program to its menu entry: docks and task bars group
// its windows with the entry, and show its icon at the size they need.
#include <QString>

class QWidget;

// Names the application and its windows' class after the desktop entry
// <desktopId>.desktop, and gives them the icon drawn at each size, from the
// executable's resources ":/desktop_icon/<size>.png". Call it once the
// application exists, with the main window.
void UseDesktopIdentity(const QString& desktopId, QWidget& window);
