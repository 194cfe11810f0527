// SPDX-License-Identifier: GPL-3.0-or-later
// The real window on a 2× screen with the shipped data: sharp pictures, and
// clicks in window pixels still find the département drawn under them.
#include "baked_pictures.h"
#include "dense_screen.h"
#include "form.h"
#include "main_window.h"
#include "map.h"
#include "map_walk.h"
#include "test_support.h"

#include <QLabel>
#include <QTest>

#include <memory>

namespace carvolin {
namespace {

class DenseScreen : public ::testing::Test, protected ShippedWindow {
protected:
    DenseScreen()
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

TEST_F(DenseScreen, EveryPictureHasTwiceItsPixels)
{
    ASSERT_TRUE(dialogs.errors.isEmpty());
    ExpectEveryPictureDense(window);
}

TEST_F(DenseScreen, ClicksFindTheDepartementThatTheFineMapShows)
{
    const QImage ids(QStringLiteral(CARVOLIN_SOURCE_DIR "/tests/data/carte_ids@2x.png"));
    ASSERT_FALSE(ids.isNull());
    auto* map = window.Find<QLabel>(QStringLiteral("imgCarte"));
    auto* arrow = window.Find<QLabel>(QStringLiteral("imgFleche"));
    const QImage shown = map->grab().toImage();
    // The grab is in device pixels, so the samples below double each map coordinate.
    ASSERT_EQ(shown.size(), map->size() * 2);
    // The first line is the header, hence one département less than there are lines. The check on
    // n keeps a short list from passing with hardly a click.
    const int n = form.lstLignes.Count() - 1;
    ASSERT_GT(n, 90);
    for (int i = 1; i <= n; ++i) {
        const TRect& r = form.tRectangles[i];
        const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QTest::mouseClick(map, Qt::LeftButton, {}, centre);
        ASSERT_EQ(form.iCourant, i) << "line " << i;
        // The red channel of this picture holds the line number. A centre at (75, 30) is read at
        // pixel (150, 60).
        EXPECT_EQ(qRed(ids.pixel(centre * 2)), i) << "line " << i;
        // The map shows its own colour there, not the white ground let through the mask.
        EXPECT_NE(shown.pixelColor(centre * 2), QColor(Qt::white)) << "line " << i;
        // The arrow's tip is 15 pixels right of and below its corner. Taking off the map's corner
        // gives map coordinates; the tip must fall in the département, not exactly on its centre.
        const QPoint tip = arrow->geometry().topLeft() + QPoint(15, 15) - map->geometry().topLeft();
        EXPECT_EQ(TrouverDepartement(form.tRectangles, n, tip.x(), tip.y()), i) << "line " << i;
    }
}

TEST_F(DenseScreen, EachCentreClickedAfterItsNeighbourConsultsItsDepartement)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ConsultWithTheCode(window, QStringLiteral("6248"));
    ASSERT_TRUE(form.bAcces);
    ExpectEachCentreClickedConsultsItsDepartement(window, form);
}

}  // namespace
}  // namespace carvolin

int main(int argc, char* argv[])
{
    return RunDenseScreenTests(argc, argv, SubstituteFreeFaces);
}
