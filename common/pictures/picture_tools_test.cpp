// SPDX-License-Identifier: GPL-3.0-or-later
#include "baked_pictures.h"
#include "picture_book.h"
#include "picture_tools.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QPainter>

// Checks the picture helpers by painting small images and reading their pixels back, then looks
// pictures up by name in a small book made with the same helpers. InkBox reduces a drawing to the
// rectangle of its visible pixels, which the fitting test compares with the box it asked for.
// Where a ratio is involved, the sizes read back are in device pixels, so expected values and
// tolerances are multiplied by it. The lookup tests share a fixture whose book holds one picture
// with a disabled variant and one without.
TEST(Greyed, KeepsTransparencyAndTurnsColoursGrey)
{
    QImage image = BlankImage({3, 1}, 1);
    image.setPixelColor(0, 0, QColor(255, 0, 0));
    image.setPixelColor(1, 0, QColor(0, 0, 255, 128));
    const QImage grey = Greyed(image);
    ASSERT_EQ(grey.size(), image.size());
    for (int x = 0; x < 3; ++x) {
        const QColor c = grey.pixelColor(x, 0);
        EXPECT_EQ(c.alpha(), image.pixelColor(x, 0).alpha()) << x;
        EXPECT_EQ(c.red(), c.green()) << x;
        EXPECT_EQ(c.green(), c.blue()) << x;
    }
}

TEST(Greyed, FadesBlackToAMidGrey)
{
    // Black has brightness 0, so it comes out at the bottom of the grey range, 112.
    const QColor c = Greyed(BlankImage({1, 1}, 1, Qt::black)).pixelColor(0, 0);
    EXPECT_GT(c.red(), 90);
    EXPECT_LT(c.red(), 160);
}

TEST(FirstInstalledFamily, SkipsUnknownFamiliesAndIgnoresCase)
{
    const QString known = QFontDatabase::families().value(0);
    // value(0) gives an empty string when no font is installed; stopping here keeps the
    // comparisons below from passing or failing for that reason.
    ASSERT_FALSE(known.isEmpty());
    EXPECT_EQ(FirstInstalledFamily({"No Such Face 1", known.toUpper(), "No Such Face 2"}), known);
    EXPECT_EQ(FirstInstalledFamily({"No Such Face 1", "No Such Face 2"}), QString());
    EXPECT_EQ(FirstInstalledFamily({}), QString());
}

TEST(BlankImage, HasRatioTimesThePixelsAndDrawsInWindowPixels)
{
    QImage image = BlankImage({4, 3}, 2);
    EXPECT_EQ(image.size(), QSize(8, 6));
    EXPECT_EQ(image.devicePixelRatio(), 2);
    QPainter painter(&image);
    painter.fillRect(QRect(3, 2, 1, 1), Qt::red);
    painter.end();
    // At ratio 2 the window pixel (3, 2) covers device columns 6 to 7 and rows 4 to 5. Its two
    // opposite corners are read here, and (5, 3) below lies just outside.
    for (const QPoint p : {QPoint(6, 4), QPoint(7, 5)})
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::red)) << p.x() << "," << p.y();
    EXPECT_EQ(image.pixelColor(5, 3).alpha(), 0);
    EXPECT_EQ(Greyed(image).devicePixelRatio(), 2);
}

// The bounding box of the pixels that are not transparent.
QRect InkBox(const QImage& image)
{
    // Stays a null rectangle when the image is wholly transparent.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 0)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(FittedFont, CentredLinesFillTheBoxWithoutLeavingIt)
{
    struct Case {
        QStringList lines;
        QSize box;
    };
    for (const Case& c : {Case{{"Une ligne"}, {300, 40}}, Case{{"Une ligne assez longue", "et une autre"}, {200, 120}},
                          Case{{"Haute"}, {60, 200}}})
        for (const int ratio : {1, 2}) {
            // The margin of 20 window pixels on each side keeps ink that leaves the box on the
            // canvas, where InkBox can see it.
            QImage image = BlankImage(c.box + QSize(40, 40), ratio);
            const QRect box(QPoint(20, 20), c.box);
            QPainter painter(&image);
            painter.setFont(FittedFont(QFont("DejaVu Sans"), c.lines, box.size()));
            DrawCentredLines(painter, box, c.lines);
            painter.end();

            // Measured in device pixels: at 2× the same block, twice as fine.
            const QRect ink = InkBox(image);
            const QRect deviceBox(box.topLeft() * ratio, box.size() * ratio);
            const std::string label = c.lines.join('/').toStdString() + " " + std::to_string(ratio);
            // One window pixel of slack on each side allows for antialiased edges.
            EXPECT_TRUE(deviceBox.adjusted(-ratio, -ratio, ratio, ratio).contains(ink)) << label;
            // One side nearly filled is enough: the font stops growing as soon as either the width
            // or the height is used up.
            EXPECT_TRUE(ink.width() >= 0.9 * deviceBox.width() || ink.height() >= 0.9 * deviceBox.height()) << label;
            EXPECT_NEAR(ink.center().x(), deviceBox.center().x(), 2 * ratio) << label;
            EXPECT_NEAR(ink.center().y(), deviceBox.center().y(), 2 * ratio) << label;
        }
}

TEST(MissingFaces, NamesEachMissingFaceWithItsPackage)
{
    const QString known = QFontDatabase::families().value(0);
    // Keeps the bytes alive while the face table points into them.
    const QByteArray knownName = known.toLatin1();
    const NeededFace faces[] = {{knownName.constData(), "fonts-known"}, {"No Such Face", "fonts-none"}};
    EXPECT_EQ(MissingFaces(faces), QStringList{QStringLiteral("\"No Such Face\" (Debian package fonts-none)")});
    EXPECT_TRUE(MissingFaces(std::span(faces, 1)).isEmpty());
}

class FindPictureTest : public testing::Test {
protected:
    // "seul" leaves the variant unset, which the test for missing names relies on.
    const PictureBook book = {
        {"rouge",
         {[](int ratio) {
              return BlankImage({2, 2}, ratio, Qt::red);
          },
          DisabledVariant::Yes}},
        {"seul", {[](int ratio) {
             return BlankImage({3, 1}, ratio, Qt::blue);
         }}},
    };
};

TEST_F(FindPictureTest, GivesThePaintedPictureByName)
{
    EXPECT_EQ(FindPicture(book, "rouge", 1).pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(FindPicture(book, "seul", 1).size(), QSize(3, 1));
    EXPECT_EQ(FindPicture(book, "seul", 2).size(), QSize(6, 2));
}

TEST_F(FindPictureTest, GivesAGreyedCopyForTheDisabledName)
{
    for (const int ratio : {1, 2}) {
        const QImage disabled = FindPicture(book, "rouge/disabled", ratio);
        ASSERT_EQ(disabled.size(), QSize(2, 2) * ratio);
        EXPECT_EQ(disabled, Greyed(FindPicture(book, "rouge", ratio)));
    }
}

TEST_F(FindPictureTest, GivesNullForNamesTheBookLacks)
{
    // These show that case counts, that "/disabled" needs a picture in front of it which has that
    // variant, and that the suffix is taken off once, not repeatedly.
    for (const QString name : {"", "bleu", "seul/disabled", "rouge/", "/disabled", "ROUGE", "rouge/disabled/disabled"})
        EXPECT_TRUE(FindPicture(book, name, 1).isNull()) << name.toStdString();
}
