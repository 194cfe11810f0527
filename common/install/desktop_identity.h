// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What ties a running program to its menu entry: docks and task bars group
// its windows with the entry, and show its icon at the size they need.
#include <QString>

class QWidget;

// Names the application after the desktop entry <desktopId>.desktop: on X11
// the windows' class (the entry's StartupWMClass), on Wayland the
// application's id. Call it before the application object and any window are
// made: the class is read when the first window is.
void NameAfterDesktopEntry(const QString& desktopId);

// Gives the application's windows, and this one, the icon drawn at each size,
// from the executable's resources ":/desktop_icon/<size>.png".
void UseDesktopIcon(QWidget& window);
