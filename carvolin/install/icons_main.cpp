// SPDX-License-Identifier: GPL-3.0-or-later
// The build step that writes Carvolin's desktop icons from the département
// shapes of its small map's vector copy, which tools/carvolin_map draws.
#include "desktop_icon.h"
#include "desktop_icons.h"

#include <QFile>

int main(int argc, char* argv[])
{
    QFile file(QStringLiteral(CARVOLIN_ICON_SVG));
    const QList<QPolygonF> shapes = file.open(QIODevice::ReadOnly) ? RingsOfSvg(file.readAll()) : QList<QPolygonF>();
    if (shapes.isEmpty())
        return 1;
    return WriteDesktopIcons(argc, argv, [&](int size) { return CarvolinDesktopIcon(shapes, size); });
}
