// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_pictures.h"

#include <QCommonStyle>
#include <QIcon>

// Picks a picture by name: the button's is requested at 16 window pixels times the ratio and
// tagged with it, the frame's is loaded as stored.
QPixmap ToolkitPicture(const QString& name, int ratio)
{
    if (name == QLatin1String("ok")) {
        QPixmap picture = QCommonStyle().standardIcon(QStyle::SP_DialogOkButton).pixmap(16 * ratio);
        picture.setDevicePixelRatio(ratio);
        return picture;
    }
    if (name == QLatin1String("cadre_groupe"))
        return QPixmap(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
    return {};
}
