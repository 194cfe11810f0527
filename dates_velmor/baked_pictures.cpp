/*
 * Loads an embedded picture by name; an unknown name gives a null pixmap.
 */
#include "baked_pictures.h"

QPixmap BakedPicture(const QString& name)
{
    const QString path = QStringLiteral(":/pictures/") + name + QStringLiteral(".png");
    return QPixmap(path);
}
