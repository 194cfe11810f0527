// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_identity.h"

#include "desktop_icons.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

void NameAfterDesktopEntry(const QString& desktopId, const QString& windowClass)
{
    QCoreApplication::setApplicationName(windowClass);
    QGuiApplication::setDesktopFileName(desktopId);
}

void UseDesktopIcon(QWidget& window)
{
    QIcon icon;
    for (const int size : kIconSizes)
        icon.addFile(QStringLiteral(":/desktop_icon/%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    window.setWindowIcon(icon);
}
