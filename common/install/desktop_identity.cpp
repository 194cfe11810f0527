// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_identity.h"

#include "desktop_icons.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

void UseDesktopIdentity(const QString& desktopId, QWidget& window)
{
    // On X11 the windows' class is the application's name; the entry's
    // StartupWMClass says the same id. Wayland takes the desktop file's name.
    QCoreApplication::setApplicationName(desktopId);
    QGuiApplication::setDesktopFileName(desktopId);
    QIcon icon;
    for (const int size : kIconSizes)
        icon.addFile(QStringLiteral(":/desktop_icon/%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    window.setWindowIcon(icon);
}
