// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_icon.h"

#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

QList<QPolygonF> RingsOfSvg(const QByteArray& svg)
{
    QList<QPolygonF> rings;
    static const QRegularExpression path(QStringLiteral("<path d=\"([^\"]*)\""));
    static const QRegularExpression ring(QStringLiteral("M([^Z]*)Z"));
    static const QRegularExpression point(QStringLiteral("(-?[0-9.]+) (-?[0-9.]+)"));
    for (const auto& p : path.globalMatch(QString::fromUtf8(svg))) {
        for (const auto& r : ring.globalMatch(p.captured(1))) {
            QPolygonF polygon;
            for (const auto& xy : point.globalMatch(r.captured(1)))
                polygon << QPointF(xy.captured(1).toDouble(), xy.captured(2).toDouble());
            if (polygon.size() >= 3)
                rings << polygon;
        }
    }
    return rings;
}

namespace {

struct Look {
    qreal margin;  // between the plate's edge and France, in pixels
    qreal coast;   // the outline's width, in pixels
    qreal corner;  // the plate's corner radius, in pixels
};

// At the smallest sizes France must fill the plate and its outline stay one
// pixel; the larger ones grow margin and outline with the icon.
Look LookFor(int size)
{
    if (size <= 16)
        return {1.0, 1.0, 2.0};
    if (size <= 24)
        return {1.5, 1.0, 3.0};
    if (size <= 48)
        return {size / 12.0, size / 32.0, size / 8.0};
    return {size / 12.0, size / 40.0, size / 8.0};
}

}  // namespace

QImage CarvolinDesktopIcon(const QList<QPolygonF>& shapes, int size)
{
    // Drawn without anti-aliasing on a finer grid, then reduced: shapes that
    // touch fill their common border whole, where anti-aliasing each one
    // would let the plate show through between them.
    const int fine = std::clamp(1024 / size, 4, 16);
    const Look look = LookFor(size);
    QImage image(size * fine, size * fine, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(fine, fine);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kIconSea);
    painter.drawRoundedRect(QRectF(0, 0, size, size), look.corner, look.corner);
    painter.setRenderHint(QPainter::Antialiasing, false);

    QRectF bounds;
    for (const QPolygonF& shape : shapes)
        bounds = bounds.united(shape.boundingRect());
    const qreal room = size - 2 * (look.margin + look.coast);
    const qreal scale = room / std::max(bounds.width(), bounds.height());
    painter.translate(size / 2.0, size / 2.0);
    painter.scale(scale, scale);
    painter.translate(-bounds.center());
    // Widths in the shapes' units (the 16 px map's pixels). The seam width
    // closes the gaps, up to a sixteenth of a unit wide, that simplifying the
    // shapes left between neighbours: they grow with the icon.
    const qreal pixel = 1 / scale;
    const qreal seam = std::max(0.4 * pixel, 0.25);
    const auto fillAll = [&](const QColor& colour, qreal penWidth) {
        painter.setPen(QPen(colour, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(colour);
        for (const QPolygonF& shape : shapes)
            painter.drawPolygon(shape);
    };
    fillAll(kIconCoast, 2 * look.coast * pixel);
    fillAll(kIconLand, seam);
    painter.end();
    return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
