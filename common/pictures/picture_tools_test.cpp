#include "picture_book.h"
#include "picture_tools.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetricsF>

TEST(Greyed, KeepsTransparencyAndTurnsColoursGrey)
{
    QImage image = BlankImage({3, 1});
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
    const QColor c = Greyed(BlankImage({1, 1}, Qt::black)).pixelColor(0, 0);
    EXPECT_GT(c.red(), 90);
    EXPECT_LT(c.red(), 160);
}

TEST(FirstInstalledFamily, SkipsUnknownFamiliesAndIgnoresCase)
{
    const QString known = QFontDatabase::families().value(0);
    ASSERT_FALSE(known.isEmpty());
    EXPECT_EQ(FirstInstalledFamily({"No Such Face 1", known.toUpper(), "No Such Face 2"}), known);
    EXPECT_EQ(FirstInstalledFamily({"No Such Face 1", "No Such Face 2"}), QString());
    EXPECT_EQ(FirstInstalledFamily({}), QString());
}

TEST(ScriptFont, FallsBackToAnItalicFaceWhenNoCandidateIsInstalled)
{
    EXPECT_TRUE(ScriptFont({"No Such Face"}).italic());
}

TEST(FittedFont, TakesTheLargestSizeThatFitsTheBox)
{
    const QStringList lines = {"Une ligne assez longue", "et une autre"};
    const QSizeF box(200, 80);
    QFont font = FittedFont(QFont("DejaVu Sans"), lines, box);
    const auto fits = [&](const QFont& f) {
        const QFontMetricsF m(f);
        return m.horizontalAdvance(lines[0]) <= box.width() && m.height() + m.lineSpacing() <= box.height();
    };
    EXPECT_TRUE(fits(font));
    font.setPixelSize(font.pixelSize() + 1);
    EXPECT_FALSE(fits(font));
}

class FindPictureTest : public testing::Test {
protected:
    const PictureBook book = {
        {"rouge", {[] { return BlankImage({2, 2}, Qt::red); }, DisabledVariant::Yes}},
        {"seul", {[] { return BlankImage({3, 1}, Qt::blue); }}},
    };
};

TEST_F(FindPictureTest, GivesThePaintedPictureByName)
{
    EXPECT_EQ(FindPicture(book, "rouge").pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(FindPicture(book, "seul").size(), QSize(3, 1));
}

TEST_F(FindPictureTest, GivesAGreyedCopyForTheDisabledName)
{
    const QImage disabled = FindPicture(book, "rouge/disabled");
    ASSERT_EQ(disabled.size(), QSize(2, 2));
    EXPECT_EQ(disabled, Greyed(FindPicture(book, "rouge")));
}

TEST_F(FindPictureTest, GivesNullForNamesTheBookLacks)
{
    for (const QString name : {"", "bleu", "seul/disabled", "rouge/", "/disabled", "ROUGE", "rouge/disabled/disabled"})
        EXPECT_TRUE(FindPicture(book, name).isNull()) << name.toStdString();
}
