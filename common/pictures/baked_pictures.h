#pragma once
// The window's pictures as the build drew them, embedded in the program, so
// that start-up decodes them instead of drawing them again.
#include <QPixmap>
#include <QString>

// A null pixmap for a name that no picture has.
QPixmap BakedPicture(const QString& name);

// The build step: draws each named picture and writes it as "<folder>/<name>.png".
// argv: <folder> <name>...
int BakePictures(int argc, char* argv[], QPixmap (*draw)(const QString& name));
