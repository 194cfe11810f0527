// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_checks.h"
#include "pictures.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// Ratio 1 makes image coordinates equal window coordinates, and one fixed format lets images and
// colours be compared exactly.
QImage Picture(const char* name)
{
    return CarvolinPicture(name).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Takes the arrow's (230, 0, 0) and the banner's (200, 16, 24) but not the cross's (150, 0, 0); a
// half-transparent edge pixel fails on alpha.
bool IsRed(const QColor& c)
{
    return c.alpha() == 255 && c.red() > 180 && c.green() < 60 && c.blue() < 60;
}

}  // namespace

class CarvolinPictureSize : public testing::TestWithParam<PictureSize> {};

TEST_P(CarvolinPictureSize, HasItsSizeAndIsDrawnAgainAt2x)
{
    const QPixmap picture = CarvolinPicture(GetParam().name);
    // Stops here on a null picture, since the size and 2x checks below would mean nothing.
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), GetParam().size);
    ExpectDrawnAt2x(picture.toImage(), CarvolinPicture(GetParam().name, 2).toImage(), GetParam().name);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EveryPicture, CarvolinPictureSize,
    testing::Values(
        PictureSize{"banniere", {676, 72}},
        PictureSize{"quitter", {29, 24}},
        PictureSize{"recommencer", {16, 16}},
        PictureSize{"recommencer/disabled", {16, 16}},
        PictureSize{"question", {16, 16}},
        PictureSize{"question/disabled", {16, 16}},
        PictureSize{"livre", {16, 16}},
        PictureSize{"livre/disabled", {16, 16}},
        PictureSize{"fleche", {16, 16}},
        PictureSize{"juste", {20, 21}},
        PictureSize{"erreur", {22, 19}},
        PictureSize{"carte", {316, 338}},
        PictureSize{"icone", {16, 16}},
        PictureSize{"petite_carte", {48, 38}}),
    PictureTestName);
// clang-format on

TEST(CarvolinPicture, ArrowTipIsTheRedBottomRightPixel)
{
    const QImage arrow = Picture("fleche");
    EXPECT_TRUE(IsRed(arrow.pixelColor(15, 15)));
    for (const QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15)})
        EXPECT_EQ(arrow.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
}

TEST(CarvolinPicture, ArrowPointsDownRightFromTheTopLeft)
{
    // Red along the diagonal, none far from it: the arrow runs corner to corner.
    const QImage arrow = Picture("fleche");
    // (3, 3) lies on the shaft, which starts at (2.5, 2.5); the other two points lie well off the
    // diagonal, one on either side.
    EXPECT_GT(arrow.pixelColor(3, 3).alpha(), 0);
    EXPECT_EQ(arrow.pixelColor(12, 2).alpha(), 0);
    EXPECT_EQ(arrow.pixelColor(2, 12).alpha(), 0);
}

TEST(CarvolinPicture, MarksLieOnThePanelColour)
{
    const QColor panel(0xC6, 0xE4, 0xFD);
    for (const char* name : {"juste", "erreur"}) {
        const QImage mark = Picture(name);
        const int r = mark.width() - 1;
        const int b = mark.height() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
            EXPECT_EQ(mark.pixelColor(corner), panel) << name << " " << corner.x() << "," << corner.y();
    }
}

TEST(CarvolinPicture, TickIsGreenAndCrossDarkRed)
{
    const QImage tick = Picture("juste");
    const QImage cross = Picture("erreur");
    // The bounds are loose so that blended edge pixels may count. The cross's red must stay under
    // 200, so the arrow's 230 would not pass for it.
    EXPECT_GT(CountPixels(tick, [](const QColor& c) { return c.green() > 100 && c.red() < 80 && c.blue() < 80; }), 20);
    EXPECT_GT(CountPixels(cross, [](const QColor& c) { return c.red() > 100 && c.red() < 200 && c.green() < 40; }), 20);
}

TEST(CarvolinPicture, ButtonGlyphsHaveATransparentGround)
{
    for (const char* name : {"quitter", "recommencer", "question", "livre"})
        EXPECT_EQ(Picture(name).pixelColor(0, Picture(name).height() - 1).alpha(), 0) << name;
}

TEST(CarvolinPicture, DisabledGlyphsAreGreyCopies)
{
    for (const char* name : {"recommencer", "question", "livre"}) {
        const QImage normal = Picture(name);
        // The temporary string lives until Picture returns, so the pointer from c_str() stays
        // valid during the call.
        const QImage disabled = Picture((std::string(name) + "/disabled").c_str());
        EXPECT_NE(normal, disabled) << name;
        // The normal glyph must have colour, or the grey check on its copy would prove nothing.
        EXPECT_FALSE(IsGreyish(normal)) << name;
        EXPECT_TRUE(IsGreyish(disabled)) << name;
    }
}

TEST(CarvolinPicture, BannerIsWhiteWritingOnRed)
{
    const QImage banner = Picture("banniere");
    EXPECT_TRUE(IsRed(banner.pixelColor(0, 0)));
    int white = 0;
    // Counts along row 36, the middle of 72; only pixels fully covered by the writing equal white
    // exactly.
    for (int x = 0; x < banner.width(); ++x)
        white += banner.pixelColor(x, banner.height() / 2) == QColor(Qt::white) ? 1 : 0;
    EXPECT_GT(white, 20);
}

TEST(CarvolinPicture, UnknownNamesGiveNull)
{
    // Lookup is exact: a capital, a trailing slash or "/disabled" on a picture made without that
    // variant finds nothing.
    for (const char* name : {"", "inconnu", "Banniere", "fleche/disabled", "juste/disabled", "livre/"})
        EXPECT_TRUE(CarvolinPicture(name).isNull()) << name;
}
