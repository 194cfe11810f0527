// SPDX-License-Identifier: GPL-3.0-or-later
#include "glyphs.h"

#include "picture_tools.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>

namespace {

// Shared so that the circular arrow matches the question mark, and the door's arrow matches the
// tick; darkGreen outlines the green shapes.
const QColor arrowRed(214, 30, 24);
const QColor arrowGreen(30, 150, 40);
const QColor darkGreen(10, 90, 20);

}  // namespace

QImage CircularArrowGlyph(int ratio)
{
    // No coordinate below is multiplied by ratio: they are all in the 16 × 16 units of the
    // picture.
    QImage image = BlankImage({16, 16}, ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The ring runs counter-clockwise from the top to the upper right, where the head sits.
    const QPointF centre(8, 8);
    // With a pen 2 wide the ring reaches 6.5 from the centre, from 1.5 to 14.5, and stays inside
    // the image.
    const qreal radius = 5.5;
    const qreal startDegrees = 125;
    const qreal spanDegrees = 250;
    painter.setPen(QPen(arrowRed, 2, Qt::SolidLine, Qt::FlatCap));
    // drawArc counts in sixteenths of a degree, counter-clockwise from three o'clock: 125 becomes
    // 2000 and 250 becomes 4000.
    painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), qRound(startDegrees * 16),
                    qRound(spanDegrees * 16));

    const qreal end = qDegreesToRadians(startDegrees + spanDegrees);
    // The sine is negated because y grows downwards. The arc ends at 375 degrees, that is 15, so
    // outward is about (0.97, -0.26) and ahead, the direction of travel there, about (-0.26,
    // -0.97): nearly straight up.
    const QPointF outward(qCos(end), -qSin(end));
    const QPointF ahead(-qSin(end), -qCos(end));
    const QPointF tail = centre + radius * outward;
    painter.setPen(Qt::NoPen);
    painter.setBrush(arrowRed);
    // The tip lies 4 beyond the arc's end; the base, 6.4 wide, is set back by 0.4 to overlap the
    // ring and leave no gap.
    painter.drawPolygon(
        QPolygonF{tail + 4.0 * ahead, tail + 3.2 * outward - 0.4 * ahead, tail - 3.2 * outward - 0.4 * ahead});

    painter.setBrush(Qt::black);
    painter.drawRect(QRectF(7, 4, 2, 5));
    painter.drawRect(QRectF(7, 10, 2, 2));
    return image;
}

QImage QuestionBraceGlyph(BraceDots dots, int ratio)
{
    QImage image = BlankImage({16, 16}, ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath brace;
    brace.moveTo(5, 1.5);
    // The two curves mirror each other about y = 8 and meet in the brace's point at (1, 8); change
    // them together.
    brace.cubicTo(2.5, 1.5, 3.5, 7.5, 1, 8);
    brace.cubicTo(3.5, 8.5, 2.5, 14.5, 5, 14.5);
    painter.setPen(QPen(QColor(30, 60, 200), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(brace);

    if (dots == BraceDots::Black) {
        // Whole-number rectangles keep the dots sharp although antialiasing is on.
        for (const int y : {3, 7, 11})
            painter.fillRect(QRect(5, y, 2, 2), Qt::black);
    }

    QPainterPath hook;
    hook.moveTo(9, 5);
    hook.cubicTo(9, 1.5, 14.5, 1.5, 14.5, 4.8);
    hook.cubicTo(14.5, 7.2, 11.8, 7.2, 11.8, 10);
    painter.setPen(QPen(arrowRed, 2.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(hook);
    painter.setPen(Qt::NoPen);
    painter.setBrush(arrowRed);
    // Centred on x = 11.8, where the hook ends.
    painter.drawRect(QRectF(10.7, 12, 2.2, 2.2));
    return image;
}

QImage DoorArrowPicture(Door door, int ratio)
{
    QImage image = BlankImage({29, 24}, ratio);
    QPainter painter(&image);

    // The frame and its dark opening, at the right.
    const QRect opening(16, 2, 9, 21);
    // The frame is filled whole and the opening painted over it, which leaves a border of 2 at the
    // left, top and right and 1 at the bottom. Both come before antialiasing is turned on, which
    // only the slanted shapes need.
    painter.fillRect(opening.adjusted(-2, -2, 2, 1), QColor(110, 70, 35));
    painter.fillRect(opening, QColor(40, 30, 25));

    painter.setRenderHint(QPainter::Antialiasing);
    if (door == Door::Open) {
        // The leaf swung towards the viewer on its left hinge.
        painter.setPen(QPen(QColor(90, 50, 20), 1));
        painter.setBrush(QColor(190, 130, 70));
        painter.drawPolygon(QPolygonF{QPointF(14.5, 0.5), QPointF(9.5, 3.5), QPointF(9.5, 21.5), QPointF(14.5, 23.5)});
    }

    // The arrow reaches past the frame's edge into the opening.
    const QPolygonF arrow{QPointF(1, 10),  QPointF(13, 10), QPointF(13, 6), QPointF(22, 12.5),
                          QPointF(13, 19), QPointF(13, 15), QPointF(1, 15)};
    painter.setPen(QPen(darkGreen, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(arrowGreen);
    // Drawn last, so that it covers the leaf and the frame's left side; its tip at x = 22 lies
    // within the opening, which runs from 16 to 25.
    painter.drawPolygon(arrow);
    return image;
}

QImage TickPicture(QSize size, int ratio, const QColor& ground)
{
    QImage image = BlankImage(size, ratio, ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal w = size.width();
    const qreal h = size.height();
    // The shorter side sets the thickness, so a long, narrow image does not get a clumsy tick: 16
    // × 16 gives about 2.9.
    const qreal stroke = std::min(w, h) / 5.5;
    const QPolygonF tick{QPointF(0.12 * w, 0.55 * h), QPointF(0.40 * w, 0.82 * h), QPointF(0.88 * w, 0.16 * h)};
    // The wider dark line goes first; the green one over it leaves an outline of 0.75 on each
    // side.
    painter.setPen(QPen(darkGreen, stroke + 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(tick);
    painter.setPen(QPen(arrowGreen, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(tick);
    return image;
}
