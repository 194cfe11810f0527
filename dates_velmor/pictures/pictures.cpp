// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"
#include "pictures_names.h"

#include "glyphs.h"
#include "picture_book.h"
#include "picture_tools.h"

#include <QPainter>
#include <QPolygonF>

namespace {

// Paints the quiz's pictures in code, each at a given pixel ratio, and serves them by name.
// DatesPicture looks a name up in the book, whose entry calls the matching painter, and turns the
// image into a pixmap. The painters work in logical units and leave the ratio to BlankImage, so
// their coordinates stay the same on dense screens.
QFont Script(bool bold = false)
{
    QFont font(QStringLiteral("Dancing Script"));
    font.setBold(bold);
    return font;
}

}  // namespace

// Expects a painter whose space is 32 by 32 units and does not clear the ground. The capitals take
// 1 to 9 from the top and the H 12 to 31, so the two boxes never touch.
void PaintDatesIcon(QPainter& painter)
{
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont capitals(QStringLiteral("DejaVu Sans Condensed"));
    capitals.setBold(true);
    const QRectF capitalsBox(1, 1, 30, 8);
    painter.setFont(FittedFont(capitals, {"DATES"}, capitalsBox.size()));
    painter.setPen(Qt::black);
    DrawCentredLines(painter, capitalsBox, {"DATES"}, 0.3);
    const QRectF letterBox(4, 12, 24, 19);
    painter.setFont(FittedFont(Script(true), {"H"}, letterBox.size()));
    painter.setPen(QColor(210, 0, 0));
    DrawCentredLines(painter, letterBox, {"H"}, 1.2);
}

namespace {

QImage Icon(int ratio)
{
    QImage image = BlankImage({32, 32}, ratio);
    QPainter painter(&image);
    PaintDatesIcon(painter);
    return image;
}

QImage Banner(int ratio)
{
    const QSize size(685, 55);
    QImage image = BlankImage(size, ratio, QColor(255, 255, 200));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QString text = "Les dates de l'Histoire";
    // The right and bottom margins are 2 larger to leave room for the shadow: with it, the
    // lettering keeps 12 at both sides and 5 above and below.
    const QRect box = QRect(QPoint(), size).adjusted(12, 5, -14, -7);
    painter.setFont(FittedFont(Script(true), {text}, box.size()));
    painter.setPen(QColor(150, 150, 130));
    // The shadow goes first so that the black text covers it.
    DrawCentredLines(painter, box.translated(2, 2), {text});
    painter.setPen(Qt::black);
    DrawCentredLines(painter, box, {text});
    return image;
}

QImage Quotation(int ratio)
{
    const QSize size(507, 168);
    QImage image = BlankImage(size, ratio, QColor(200, 228, 255));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QStringList lines = dates_velmor::Images::LignesCitation();
    const QRect box = QRect(QPoint(), size).adjusted(16, 14, -16, -14);
    // One font is fitted to all the lines together, so the longest line limits the size of the
    // others.
    painter.setFont(FittedFont(Script(), lines, box.size()));
    painter.setPen(Qt::black);
    DrawCentredLines(painter, box, lines);
    return image;
}

enum class Mouth { Grin, Straight, Down };

QImage Face(Mouth mouth, int ratio)
{
    QImage image = BlankImage({32, 32}, ratio, QColor(0, 100, 0));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 40, 0), 1));
    painter.setBrush(QColor(255, 220, 0));
    painter.drawEllipse(QRectF(2.5, 2.5, 27, 27));

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(9.5, 9, 3.5, 4.5));
    painter.drawEllipse(QRectF(19, 9, 3.5, 4.5));

    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    switch (mouth) {
    case Mouth::Grin:
        // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: 200 to 340
        // degrees passes through the bottom of the oval, which makes a smile.
        painter.drawArc(QRectF(9, 12, 14, 11), 200 * 16, 140 * 16);
        break;
    case Mouth::Straight:
        painter.drawLine(QPointF(10.5, 21.5), QPointF(21.5, 21.5));
        break;
    case Mouth::Down:
        // From 25 to 155 degrees the arc passes through the top, so the corners turn down.
        painter.drawArc(QRectF(9.5, 19.5, 13, 9), 25 * 16, 130 * 16);
        break;
    }
    return image;
}

QImage PlaySign(int ratio)
{
    QImage image = BlankImage({16, 16}, ratio);
    QPainter painter(&image);
    painter.setPen(QColor(90, 90, 90));
    painter.setBrush(QColor(235, 235, 235));
    // Drawn before antialiasing is switched on, to keep the frame sharp; with its one-unit pen it
    // covers 1 to 14 of the 16 units.
    painter.drawRect(1, 1, 13, 13);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF{QPointF(5, 3.5), QPointF(12, 8), QPointF(5, 12.5)});
    return image;
}

const PictureBook& Book()
{
    const auto yes = DisabledVariant::Yes;
    // Built on the first call and kept, so later look-ups share one table. The entries marked with
    // yes also ask for a disabled variant.
    static const PictureBook book = {
        {"icone", {Icon}},
        {"banniere", {Banner}},
        {"citation", {Quotation}},
        {"visage_bon", {[](int ratio) { return Face(Mouth::Grin, ratio); }}},
        {"visage_bof", {[](int ratio) { return Face(Mouth::Straight, ratio); }}},
        {"visage_mal", {[](int ratio) { return Face(Mouth::Down, ratio); }}},
        {"coche", {[](int ratio) {
             return TickPicture({27, 24}, ratio);
         }}},
        {"lecture", {PlaySign, yes}},
        {"question", {[](int ratio) { return QuestionBraceGlyph(BraceDots::None, ratio); }, yes}},
        {"fleche_circulaire", {CircularArrowGlyph, yes}},
        {"porte", {[](int ratio) { return DoorArrowPicture(Door::Open, ratio); }}},
    };
    return book;
}

}  // namespace

// Needs a running QGuiApplication, as any QPixmap does; the painters themselves work on QImage.
QPixmap DatesPicture(const QString& name, int ratio)
{
    return QPixmap::fromImage(FindPicture(Book(), name, ratio));
}
