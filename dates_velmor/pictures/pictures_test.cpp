#include "pictures.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

QImage Picture(const std::string& name)
{
    return DatesPicture(QString::fromStdString(name)).toImage().convertToFormat(QImage::Format_ARGB32);
}

int Spread(const QColor& c)
{
    return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
}

bool IsGreyish(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 0 && Spread(image.pixelColor(x, y)) > 12)
                return false;
    return true;
}

int CountPixels(const QImage& image, const std::function<bool(const QColor&)>& test)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

bool IsDarkGreen(const QColor& c)
{
    return c.alpha() == 255 && c.green() >= 60 && c.green() <= 140 && c.red() < 40 && c.blue() < 40;
}

bool IsYellow(const QColor& c)
{
    return c.alpha() == 255 && c.red() > 200 && c.green() > 180 && c.blue() < 80;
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

class DatesPictureSize : public testing::TestWithParam<SizeCase> {};

TEST_P(DatesPictureSize, HasItsSize)
{
    const QPixmap picture = DatesPicture(GetParam().name);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPicture, DatesPictureSize,
    testing::Values(SizeCase{"icone", {32, 32}}, SizeCase{"banniere", {685, 55}}, SizeCase{"citation", {507, 168}},
                    SizeCase{"visage_bon", {32, 32}}, SizeCase{"visage_bof", {32, 32}},
                    SizeCase{"visage_mal", {32, 32}}, SizeCase{"coche", {27, 24}}, SizeCase{"lecture", {16, 16}},
                    SizeCase{"lecture/disabled", {16, 16}}, SizeCase{"question", {16, 16}},
                    SizeCase{"question/disabled", {16, 16}}, SizeCase{"fleche_circulaire", {16, 16}},
                    SizeCase{"fleche_circulaire/disabled", {16, 16}}, SizeCase{"porte", {29, 24}}),
    [](const auto& info) {
        return QString(info.param.name).replace('/', '_').toStdString();
    });

TEST(DatesPicture, FacesAreYellowOnDarkGreen)
{
    for (const std::string name : {"visage_bon", "visage_bof", "visage_mal"}) {
        const QImage face = Picture(name);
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
    EXPECT_EQ(grin.copy(0, 0, 32, 14), straight.copy(0, 0, 32, 14));
    EXPECT_NE(grin.copy(0, 16, 32, 16), straight.copy(0, 16, 32, 16));
    EXPECT_NE(straight.copy(0, 16, 32, 16), down.copy(0, 16, 32, 16));
    EXPECT_NE(grin.copy(0, 16, 32, 16), down.copy(0, 16, 32, 16));
}

TEST(DatesPicture, GroundsOfTheWritings)
{
    const QImage banner = Picture("banniere");
    const QImage quotation = Picture("citation");
    const auto isBlack = [](const QColor& c) { return c.alpha() == 255 && c.lightness() < 40; };
    const QColor bannerGround = banner.pixelColor(0, 0);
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
    EXPECT_EQ(CountPixels(icon.copy(0, 14, 32, 18), black), 0);
    EXPECT_GT(CountPixels(icon.copy(0, 12, 32, 20), red), 20);
}

TEST(DatesPicture, DisabledGlyphsAreGreyCopies)
{
    for (const std::string name : {"lecture", "question", "fleche_circulaire"}) {
        const QImage normal = Picture(name);
        const QImage disabled = Picture(name + "/disabled");
        EXPECT_NE(normal, disabled) << name;
        EXPECT_TRUE(IsGreyish(disabled)) << name;
    }
}

TEST(DatesPicture, UnknownNamesGiveNull)
{
    for (const char* name : {"", "inconnu", "Icone", "porte/disabled", "visage_bon/disabled", "lecture/"})
        EXPECT_TRUE(DatesPicture(name).isNull()) << name;
}
