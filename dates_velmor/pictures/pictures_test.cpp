// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_checks.h"
#include "pictures.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// Converting to one fixed format lets two pictures be compared with == or != by their pixels,
// whatever formats the pixmaps hand back. The format is not premultiplied, so a half-transparent
// pixel keeps its own colour. An unknown name ends as a null image, which has no pixels to read.
QImage Picture(const std::string& name)
{
    return DatesPicture(QString::fromStdString(name)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Ranges instead of one exact shade, so the green can be adjusted a little: (0, 128, 0) passes,
// (0, 160, 0) does not. Full opacity is required.
bool IsDarkGreen(const QColor& c)
{
    return c.alpha() == 255 && c.green() >= 60 && c.green() <= 140 && c.red() < 40 && c.blue() < 40;
}

// Green must be above 180, which keeps orange out: (255, 220, 0) passes, (255, 165, 0) fails.
bool IsYellow(const QColor& c)
{
    return c.alpha() == 255 && c.red() > 200 && c.green() > 180 && c.blue() < 80;
}

}  // namespace

class DatesPictureSize : public testing::TestWithParam<PictureSize> {};

TEST_P(DatesPictureSize, HasItsSizeAndIsDrawnAgainAt2x)
{
    const QPixmap picture = DatesPicture(GetParam().name);
    // Stops this case at once for a missing picture, since the size and 2x checks below would have
    // nothing to work on.
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), GetParam().size);
    ExpectDrawnAt2x(picture.toImage(), DatesPicture(GetParam().name, 2).toImage(), GetParam().name);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EveryPicture, DatesPictureSize,
    testing::Values(
        PictureSize{"icone", {32, 32}},
        PictureSize{"banniere", {685, 55}},
        PictureSize{"citation", {507, 168}},
        PictureSize{"visage_bon", {32, 32}},
        PictureSize{"visage_bof", {32, 32}},
        PictureSize{"visage_mal", {32, 32}},
        PictureSize{"coche", {27, 24}},
        PictureSize{"lecture", {16, 16}},
        PictureSize{"lecture/disabled", {16, 16}},
        PictureSize{"question", {16, 16}},
        PictureSize{"question/disabled", {16, 16}},
        PictureSize{"fleche_circulaire", {16, 16}},
        PictureSize{"fleche_circulaire/disabled", {16, 16}},
        PictureSize{"porte", {29, 24}}),
    PictureTestName);
// clang-format on

TEST(DatesPicture, FacesAreYellowOnDarkGreen)
{
    for (const std::string name : {"visage_bon", "visage_bof", "visage_mal"}) {
        const QImage face = Picture(name);
        // Pixel indices run from 0 to 31 in a 32-pixel square, so these are the four outermost
        // pixels: the green has to fill the square up to its edges.
        for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
            EXPECT_TRUE(IsDarkGreen(face.pixelColor(corner))) << name << " " << corner.x() << "," << corner.y();
        EXPECT_TRUE(IsYellow(face.pixelColor(16, 16))) << name;
    }
}

TEST(DatesPicture, FacesDifferByTheirMouth)
{
    // The eyes are alike; only the lower half tells the faces apart.
    const QImage grin = Picture("visage_bon");
    const QImage straight = Picture("visage_bof");
    const QImage down = Picture("visage_mal");
    // Compares rows 0 to 13. Rows 14 and 15 belong to neither half and may differ or not.
    EXPECT_EQ(grin.copy(0, 0, 32, 14), straight.copy(0, 0, 32, 14));
    // All three pairs are compared, because two inequalities prove nothing about the third: grin
    // and down could be equal while both differ from straight.
    EXPECT_NE(grin.copy(0, 16, 32, 16), straight.copy(0, 16, 32, 16));
    EXPECT_NE(straight.copy(0, 16, 32, 16), down.copy(0, 16, 32, 16));
    EXPECT_NE(grin.copy(0, 16, 32, 16), down.copy(0, 16, 32, 16));
}

TEST(DatesPicture, GroundsOfTheWritings)
{
    const QImage banner = Picture("banniere");
    const QImage quotation = Picture("citation");
    // Lightness is the mean of the largest and smallest colour component, so an opaque grey of 39
    // counts and one of 40 does not. Blended edge pixels of the letters mostly fall outside.
    const auto isBlack = [](const QColor& c) { return c.alpha() == 255 && c.lightness() < 40; };
    const QColor bannerGround = banner.pixelColor(0, 0);
    // The cap on blue makes this a pale yellow: plain white fails.
    EXPECT_TRUE(bannerGround.red() > 240 && bannerGround.green() > 240 && bannerGround.blue() < 230);
    const QColor quotationGround = quotation.pixelColor(0, 0);
    EXPECT_TRUE(quotationGround.blue() > 240 && quotationGround.red() < quotationGround.blue());
    EXPECT_GT(CountPixels(banner, isBlack), 500);
    EXPECT_GT(CountPixels(quotation, isBlack), 500);
}

TEST(DatesPicture, TransparentGrounds)
{
    for (const std::string name : {"icone", "coche", "lecture", "question", "fleche_circulaire", "porte"}) {
        const QImage image = Picture(name);
        // Checks the bottom left and top right corners, using the picture's own size because these
        // pictures are not all square.
        EXPECT_EQ(image.pixelColor(0, image.height() - 1).alpha(), 0) << name;
        EXPECT_EQ(image.pixelColor(image.width() - 1, 0).alpha(), 0) << name;
    }
}

TEST(DatesPicture, IconHasBlackLettersAboveARedOne)
{
    const QImage icon = Picture("icone");
    const auto black = [](const QColor& c) { return c.alpha() > 200 && c.lightness() < 60; };
    const auto red = [](const QColor& c) { return c.alpha() > 200 && c.red() > 150 && c.green() < 60; };
    EXPECT_GT(CountPixels(icon.copy(0, 0, 32, 11), black), 10);
    // Rows 14 to 31 must be free of black. Rows 11 to 13 are left out, as room for the edge
    // between the two parts.
    EXPECT_EQ(CountPixels(icon.copy(0, 14, 32, 18), black), 0);
    EXPECT_GT(CountPixels(icon.copy(0, 12, 32, 20), red), 20);
}

TEST(DatesPicture, DisabledGlyphsAreGreyCopies)
{
    for (const std::string name : {"lecture", "question", "fleche_circulaire"}) {
        const QImage normal = Picture(name);
        const QImage disabled = Picture(name + "/disabled");
        // Needed besides the grey check, which a disabled name giving back an already grey normal
        // picture would also pass.
        EXPECT_NE(normal, disabled) << name;
        EXPECT_TRUE(IsGreyish(disabled)) << name;
    }
}

TEST(DatesPicture, UnknownNamesGiveNull)
{
    // Names match exactly, capitals included, and a "/disabled" name exists only where a second
    // image does: the door and the faces have none.
    for (const char* name : {"", "inconnu", "Icone", "porte/disabled", "visage_bon/disabled", "lecture/"})
        EXPECT_TRUE(DatesPicture(name).isNull()) << name;
}
