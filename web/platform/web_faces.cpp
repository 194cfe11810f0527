// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_faces.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>

// Registers with Qt each face in the resource folder :/faces, warning of one it cannot add and
// going on, then changes just the family of the application's default font.
void CarryFaces()
{
    for (QDirIterator face(QStringLiteral(":/faces")); face.hasNext();)
        if (QFontDatabase::addApplicationFont(face.next()) < 0)
            qWarning("cannot add the face %s", qPrintable(face.filePath()));
    QFont font = QGuiApplication::font();
    font.setFamily(QStringLiteral("DejaVu Sans"));
    QGuiApplication::setFont(font);
}
