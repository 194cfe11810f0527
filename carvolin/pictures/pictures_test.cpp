#include "pictures.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

QImage Picture(const char* name)
{
    return CarvolinPicture(name).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool IsRed(const QColor& c)
{
    return c.alpha() == 255 && c.red() > 180 && c.green() < 60 && c.blue() < 60;
}

bool IsGreyish(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 0 && std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 12)
                return false;
        }
    return true;
}

}  // namespace

struct SizeCase {
    const char* name;
    QSize size;
};

void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.name << " " << c.size.width() << "x" << c.size.height();
}

class CarvolinPictureSize : public testing::TestWithParam<SizeCase> {};

TEST_P(CarvolinPictureSize, HasItsSize)
{
    const QPixmap picture = CarvolinPicture(GetParam().name);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPicture, CarvolinPictureSize,
    testing::Values(SizeCase{"banniere", {676, 72}}, SizeCase{"quitter", {29, 24}}, SizeCase{"recommencer", {16, 16}},
                    SizeCase{"recommencer/disabled", {16, 16}}, SizeCase{"question", {16, 16}},
                    SizeCase{"question/disabled", {16, 16}}, SizeCase{"livre", {16, 16}},
                    SizeCase{"livre/disabled", {16, 16}}, SizeCase{"fleche", {16, 16}}, SizeCase{"juste", {20, 21}},
                    SizeCase{"erreur", {22, 19}}, SizeCase{"carte", {316, 338}}, SizeCase{"icone", {16, 16}},
                    SizeCase{"petite_carte", {48, 38}}),
    [](const auto& info) {
        return QString(info.param.name).replace('/', '_').toStdString();
    });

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
    const auto count = [](const QImage& image, auto test) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += test(image.pixelColor(x, y)) ? 1 : 0;
        return n;
    };
    EXPECT_GT(count(tick, [](QColor c) { return c.green() > 100 && c.red() < 80 && c.blue() < 80; }), 20);
    EXPECT_GT(count(cross, [](QColor c) { return c.red() > 100 && c.red() < 200 && c.green() < 40; }), 20);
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
        const QImage disabled = Picture((std::string(name) + "/disabled").c_str());
        EXPECT_NE(normal, disabled) << name;
        EXPECT_FALSE(IsGreyish(normal)) << name;
        EXPECT_TRUE(IsGreyish(disabled)) << name;
    }
}

TEST(CarvolinPicture, BannerIsWhiteWritingOnRed)
{
    const QImage banner = Picture("banniere");
    EXPECT_TRUE(IsRed(banner.pixelColor(0, 0)));
    int white = 0;
    for (int x = 0; x < banner.width(); ++x)
        white += banner.pixelColor(x, banner.height() / 2) == QColor(Qt::white) ? 1 : 0;
    EXPECT_GT(white, 20);
}

TEST(CarvolinPicture, UnknownNamesGiveNull)
{
    for (const char* name : {"", "inconnu", "Banniere", "fleche/disabled", "juste/disabled", "livre/"})
        EXPECT_TRUE(CarvolinPicture(name).isNull()) << name;
}
