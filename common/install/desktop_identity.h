// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What ties a running program to its menu entry: docks and task bars group
// its windows with the entry, and show its icon at the size they need.
#include <QIcon>
#include <QString>

// Ties the application to the desktop entry <desktopId>.desktop: on Wayland
// by the application's id, on X11 by the windows' class, which is the
// application's name (the one screen readers say too), windowClass, also the
// entry's StartupWMClass. Call it before the application object and any
// window are made: the class is read when the first window is.
void NameAfterDesktopEntry(const QString& desktopId, const QString& windowClass);

// The icon drawn at each size, <folder>/<size>.png, read only when a size is
// asked for: the nearest drawing at least that large, scaled down if need be.
QIcon DesktopIcon(const QString& folder);

// Gives the application's windows the icon from the executable's resources
// ":/desktop_icon", message boxes shown at start-up included.
void UseDesktopIcon();
