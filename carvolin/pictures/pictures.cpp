// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include "glyphs.h"
#include "picture_book.h"
#include "picture_tools.h"

#include <QPainter>
#include <QPolygonF>

// Outside any namespace, as the resource macro requires; a static library's
// resources are registered only when asked. The generator draws each map
// picture at both ratios, the finer one named "<name>@2x.png".
static QImage FromResource(const QString& name, int ratio)
{
    // A static initialiser runs once, so the registration happens on the first call and later
    // calls skip it.
    static const bool registered = [] {
        Q_INIT_RESOURCE(carvolin_pictures);
        return true;
    }();
    Q_UNUSED(registered);
    const QString suffix = ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio);
    QImage image(QStringLiteral(":/carvolin/") + name + suffix + QStringLiteral(".png"));
    // Without the ratio a 2x file would count as twice as wide and high in window pixels.
    image.setDevicePixelRatio(ratio);
    return image;
}

namespace {

// Ground of the tick and the cross; pictures_test.cpp repeats the value, so both change together.
const QColor panelBlue(0xC6, 0xE4, 0xFD);

// The map and the arrow let the panel show through their white, as a mask
// would, but baked in: start-up computes no mask.
QImage WhiteSeeThrough(QImage image)
{
    // In this format each pixel is one 32-bit QRgb, which the cast below relies on. Only opaque
    // pure white becomes transparent; a blended, nearly white edge pixel stays as it is.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == 0xFFFFFFFFu)
                line[x] = 0;
    }
    return image;
}

QImage Banner(int ratio)
{
    const QSize size(676, 72);
    QImage image = BlankImage(size, ratio, QColor(200, 16, 24));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QString text = QString::fromUtf8("Connaissez-vous bien vos départements ?");
    // The margins leave 644 by 56 of the 676 by 72 pixels; the font is fitted to the same box the
    // text is centred in.
    const QRect box = QRect(QPoint(), size).adjusted(16, 8, -16, -8);
    painter.setFont(FittedFont(QFont(QStringLiteral("Ecolier_court")), {text}, box.size()));
    painter.setPen(Qt::white);
    DrawCentredLines(painter, box, {text}, 1.2);
    return image;
}

QImage OpenBook(int ratio)
{
    QImage image = BlankImage({16, 16}, ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The cover shows under both pages; the pages sag towards the spine.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 70, 170));
    painter.drawPolygon(
        QPolygonF{QPointF(0, 4), QPointF(8, 6), QPointF(16, 4), QPointF(16, 14), QPointF(8, 15.5), QPointF(0, 14)});
    painter.setPen(QPen(QColor(60, 60, 60), 0.8));
    painter.setBrush(Qt::white);
    for (const qreal side : {-1.0, 1.0}) {
        // Mirrors one page about the spine at x = 8: at(2.5, y) has x 5.5 for side -1 and 10.5 for
        // side 1.
        const auto at = [side](qreal x, qreal y) { return QPointF(8 + side * x, y); };
        painter.drawPolygon(QPolygonF{at(0, 4), at(2.5, 2.2), at(7.4, 2.6), at(7.4, 12.6), at(2.5, 12.2), at(0, 14)});
        for (const qreal y : {5.0, 7.0, 9.0, 11.0})
            painter.drawLine(at(1.8, y), at(6, y + 0.3));
    }
    return image;
}

QImage PointerArrow(int ratio)
{
    QImage image = BlankImage({16, 16}, ratio);
    QPainter painter(&image);
    const QColor red(230, 0, 0);
    painter.setPen(QPen(red, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.setRenderHint(QPainter::Antialiasing);
    // The round cap carries the shaft a little past (11, 11), over the head's slanted side where x
    // + y = 23, so no gap shows between them.
    painter.drawLine(QPointF(2.5, 2.5), QPointF(11, 11));
    // Aliased head: the tip must be a whole red pixel on the bottom-right corner.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(red);
    // Polygon corners are pixel edges: 16 closes pixel 15, the tip that PositionFleche sets on the
    // centre of a rectangle.
    painter.drawPolygon(QPolygon{QPoint(16, 16), QPoint(16, 7), QPoint(7, 16)});
    return image;
}

QImage Cross(int ratio)
{
    QImage image = BlankImage({22, 19}, ratio, panelBlue);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(150, 0, 0), 3.6, Qt::SolidLine, Qt::RoundCap));
    // Both strokes pass through (11, 9.5), the middle of the 22 by 19 picture.
    painter.drawLine(QPointF(4, 3), QPointF(18, 16));
    painter.drawLine(QPointF(18, 3), QPointF(4, 16));
    return image;
}

const PictureBook& Book()
{
    const auto yes = DisabledVariant::Yes;
    // The book holds drawing functions, not images, so a picture can be drawn at whichever ratio
    // is asked. Entries marked yes also answer to the "/disabled" name; for the others that name
    // finds nothing.
    static const PictureBook book = {
        {"banniere", {Banner}},
        {"quitter", {[](int ratio) { return DoorArrowPicture(Door::Doorway, ratio); }}},
        {"recommencer", {CircularArrowGlyph, yes}},
        {"question", {[](int ratio) { return QuestionBraceGlyph(BraceDots::Black, ratio); }, yes}},
        {"livre", {OpenBook, yes}},
        {"fleche", {[](int ratio) { return WhiteSeeThrough(PointerArrow(ratio)); }}},
        {"juste", {[](int ratio) {
             return TickPicture({20, 21}, ratio, panelBlue);
         }}},
        {"erreur", {Cross}},
        {"carte", {[](int ratio) { return WhiteSeeThrough(FromResource(QStringLiteral("carte"), ratio)); }}},
        {"icone", {[](int ratio) { return FromResource(QStringLiteral("icone"), ratio); }}},
        {"petite_carte", {[](int ratio) { return FromResource(QStringLiteral("petite_carte"), ratio); }}},
    };
    return book;
}

}  // namespace

QPixmap CarvolinPicture(const QString& name, int ratio)
{
    // FindPicture's null image for an unknown name becomes a null pixmap here. QPixmap needs the
    // application object to exist first.
    return QPixmap::fromImage(FindPicture(Book(), name, ratio));
}
