#include "picture_book.h"
#include "picture_tools.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QPainter>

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

// The bounding box of the pixels that are not transparent.
QRect InkBox(const QImage& image)
{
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
                          Case{{"Haute"}, {60, 200}}}) {
        QImage image = BlankImage(c.box + QSize(40, 40));
        const QRect box(QPoint(20, 20), c.box);
        QPainter painter(&image);
        painter.setFont(FittedFont(QFont("DejaVu Sans"), c.lines, box.size()));
        DrawCentredLines(painter, box, c.lines);
        painter.end();

        const QRect ink = InkBox(image);
        const std::string label = c.lines.join('/').toStdString();
        EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(ink)) << label;
        EXPECT_TRUE(ink.width() >= 0.9 * box.width() || ink.height() >= 0.9 * box.height()) << label;
        EXPECT_NEAR(ink.center().x(), box.center().x(), 2) << label;
        EXPECT_NEAR(ink.center().y(), box.center().y(), 2) << label;
    }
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
