#include "pictures.h"

#include "glyphs.h"
#include "picture_book.h"
#include "picture_tools.h"

#include <QPainter>
#include <QPolygonF>

namespace {

QFont Script(bool bold = false)
{
    return ScriptFont({"Dancing Script", "Z003", "URW Chancery L"}, bold);
}

QImage Icon()
{
    QImage image = BlankImage({32, 32});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont capitals({"DejaVu Sans Condensed", "DejaVu Sans", "Liberation Sans Narrow", "sans-serif"});
    capitals.setBold(true);
    const QRectF capitalsBox(1, 1, 30, 8);
    painter.setFont(FittedFont(capitals, {"DATES"}, capitalsBox.size()));
    painter.setPen(Qt::black);
    DrawCentredLines(painter, capitalsBox, {"DATES"}, 0.3);
    const QRectF letterBox(4, 12, 24, 19);
    painter.setFont(FittedFont(Script(true), {"H"}, letterBox.size()));
    painter.setPen(QColor(210, 0, 0));
    DrawCentredLines(painter, letterBox, {"H"}, 1.2);
    return image;
}

QImage Banner()
{
    QImage image = BlankImage({685, 55}, QColor(255, 255, 200));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QString text = "Les dates de l'Histoire";
    const QRect box = image.rect().adjusted(12, 5, -14, -7);
    painter.setFont(FittedFont(Script(true), {text}, box.size()));
    painter.setPen(QColor(150, 150, 130));
    DrawCentredLines(painter, box.translated(2, 2), {text});
    painter.setPen(Qt::black);
    DrawCentredLines(painter, box, {text});
    return image;
}

QImage Quotation()
{
    QImage image = BlankImage({507, 168}, QColor(200, 228, 255));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QStringList lines = {
        QString::fromUtf8("« Marignan 1515 : la seule date d'histoire"),
        QString::fromUtf8("que tout le monde retient, parce qu'elle"),
        QString::fromUtf8("a le bon goût de bégayer. » (Hilaire Bredouille)"),
    };
    const QRect box = image.rect().adjusted(16, 14, -16, -14);
    painter.setFont(FittedFont(Script(), lines, box.size()));
    painter.setPen(Qt::black);
    DrawCentredLines(painter, box, lines);
    return image;
}

enum class Mouth { Grin, Straight, Down };

QImage Face(Mouth mouth)
{
    QImage image = BlankImage({32, 32}, QColor(0, 100, 0));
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
        painter.drawArc(QRectF(9, 12, 14, 11), 200 * 16, 140 * 16);
        break;
    case Mouth::Straight:
        painter.drawLine(QPointF(10.5, 21.5), QPointF(21.5, 21.5));
        break;
    case Mouth::Down:
        painter.drawArc(QRectF(9.5, 19.5, 13, 9), 25 * 16, 130 * 16);
        break;
    }
    return image;
}

QImage PlaySign()
{
    QImage image = BlankImage({16, 16});
    QPainter painter(&image);
    painter.setPen(QColor(90, 90, 90));
    painter.setBrush(QColor(235, 235, 235));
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
    static const PictureBook book = {
        {"icone", {Icon}},
        {"banniere", {Banner}},
        {"citation", {Quotation}},
        {"visage_bon", {[] { return Face(Mouth::Grin); }}},
        {"visage_bof", {[] { return Face(Mouth::Straight); }}},
        {"visage_mal", {[] { return Face(Mouth::Down); }}},
        {"coche", {[] { return TickPicture({27, 24}); }}},
        {"lecture", {PlaySign, yes}},
        {"question", {[] { return QuestionBraceGlyph(BraceDots::None); }, yes}},
        {"fleche_circulaire", {CircularArrowGlyph, yes}},
        {"porte", {[] { return DoorArrowPicture(Door::Open); }}},
    };
    return book;
}

}  // namespace

QPixmap DatesPicture(const QString& name)
{
    return QPixmap::fromImage(FindPicture(Book(), name));
}
