// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_icons.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

// Writes one PNG for each entry of kIconSizes and stops at the first failure, leaving the files
// already written. The exit code tells the build why: 2 for wrong arguments, 1 for an icon of the
// wrong size or one that cannot be saved.
int WriteDesktopIcons(int argc, char* argv[], const std::function<QImage(int size)>& draw)
{
    // Must come before the application object, which loads its platform plugin when constructed;
    // no display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> <name>\n", argv[0]);
        return 2;
    }
    const QString theme = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor/");
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (const int size : kIconSizes) {
        const QString path = theme + QStringLiteral("%1x%1/apps/").arg(size) + name + QStringLiteral(".png");
        // The result is not tested here: without the folder, the save below fails.
        QDir().mkpath(QFileInfo(path).path());
        const QImage icon = draw(size);
        if (icon.size() != QSize(size, size) || !icon.save(path)) {
            std::fprintf(stderr, "the %d px icon of %s was not written\n", size, argv[2]);
            return 1;
        }
    }
    return 0;
}
