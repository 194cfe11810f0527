// The build step that writes Carvolin's desktop icons from the vector copy of
// its window icon, which tools/carvolin_map draws from the département shapes.
#include "desktop_icons.h"

#include <QFile>

int main(int argc, char* argv[])
{
    return WriteDesktopIcons(argc, argv, [] {
        QFile file(QStringLiteral(CARVOLIN_ICON_SVG));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    });
}
