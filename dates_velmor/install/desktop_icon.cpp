// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_icon.h"

#include "picture_tools.h"

#include <QPainter>

#include <algorithm>

// Paints one square icon, back to front: the plate, the capitals when the size allows them, then
// the red letter in the room that is left. Boxes and margins are fractions of the size, so one
// routine serves every size, and the rim never gets thinner than one pixel.
QImage DatesDesktopIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal rim = std::max(1.0, size / 32.0);
    // A pen straddles its outline, so half the rim is taken off each side: at 64 the rim is 2 and
    // the plate runs from 1 to 63.
    const QRectF plate = QRectF(0, 0, size, size).adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2);
    painter.setPen(QPen(kIconRim, rim));
    painter.setBrush(kIconPlate);
    painter.drawRoundedRect(plate, size / 8.0, size / 8.0);

    QFont script(QStringLiteral("Dancing Script"));
    script.setBold(true);
    const qreal inside = rim + size / 16.0;
    QRectF letterBox = QRectF(0, 0, size, size).adjusted(inside, inside, -inside, -inside);
    if (size >= kIconLetteringFrom) {
        QFont capitals(QStringLiteral("DejaVu Sans Condensed"));
        capitals.setBold(true);
        const QRectF capitalsBox(letterBox.left(), letterBox.top(), letterBox.width(), size * 0.24);
        painter.setFont(FittedFont(capitals, {QStringLiteral("DATES")}, capitalsBox.size()));
        painter.setPen(Qt::black);
        DrawCentredLines(painter, capitalsBox, {QStringLiteral("DATES")}, size / 100.0);
        // At 32 the capitals fill 3 to 10.68, so the H starts at 12.68.
        letterBox.setTop(capitalsBox.bottom() + size / 16.0);
    }
    painter.setFont(FittedFont(script, {QStringLiteral("H")}, letterBox.size()));
    painter.setPen(kIconRed);
    DrawCentredLines(painter, letterBox, {QStringLiteral("H")}, size / 24.0);
    return image;
}
