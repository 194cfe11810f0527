#pragma once
// The window's pictures as the build drew them, embedded in the program.
#include <QPixmap>
#include <QString>

// A null pixmap for a name that no picture has.
QPixmap BakedPicture(const QString& name);
