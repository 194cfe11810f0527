/*
 * Checks how the map turns a click into a department and how it points at one. The free functions
 * are tested first on bare rectangles: arrow position, legend position and hit search. The
 * `Pointage` tests then run the whole form, where a draw or a click sets the current line, places
 * the arrow and legend and restarts the blinking countdown.
 */
#include "fixture.h"
#include "map.h"

#include <gtest/gtest.h>

namespace carvolin::test {
namespace {

TEST(Fleche, MoitiesTronqueesSepareesment)
{
    // Each edge is halved before the sum: 101/2 + 151/2 = 50 + 75 = 125, minus 10 gives 115, where
    // halving the sum would give 116. Negative halves truncate toward zero, so -3 gives -1 and
    // then -11.
    EXPECT_EQ(PositionFleche({101, 40, 151, 90}), QPoint(115, 55));
    EXPECT_EQ(PositionFleche({11, 11, 13, 13}), QPoint(1, 1));
    EXPECT_EQ(PositionFleche({-3, -3, 0, 0}), QPoint(-11, -11));
}

TEST(Legende, CalleeADroiteSeulementQuandLeRectangleEstTropADroite)
{
    // The limit is 362 - 60 = 302, and it is the first argument, the rectangle's left edge, that
    // is tested against it.
    EXPECT_EQ(GaucheLegende(100, 90, 362, 60), 90);
    EXPECT_EQ(GaucheLegende(301, 320, 362, 60), 320);
    EXPECT_EQ(GaucheLegende(302, 320, 362, 60), 302);
    // A wide rectangle with a small left edge keeps the arrow's left and runs past the edge.
    EXPECT_EQ(GaucheLegende(10, 330, 362, 60), 330);
}

TEST(CoupSurLaCarte, BordsExclusEtPlusPetitIndiceGagnant)
{
    // Entry 0 is a placeholder: departments count from 1, so 0 can mean that nothing was hit.
    const std::vector<TRect> r{{}, {10, 10, 30, 30}, {20, 20, 40, 40}};
    EXPECT_EQ(TrouverDepartement(r, 2, 15, 15), 1);
    EXPECT_EQ(TrouverDepartement(r, 2, 25, 25), 1);
    EXPECT_EQ(TrouverDepartement(r, 2, 35, 35), 2);
    for (const QPoint bord : {QPoint(10, 15), QPoint(30, 15), QPoint(15, 10), QPoint(15, 30)})
        EXPECT_EQ(TrouverDepartement(r, 2, bord.x(), bord.y()), 0);
    EXPECT_EQ(TrouverDepartement(r, 2, 100, 100), 0);
    EXPECT_EQ(TrouverDepartement(r, 5, 35, 35), 2);
}

class Pointage : public ::testing::Test {
protected:
    Pointage()
    {
        // The draw happens inside the form's creation, so the value must be queued before it.
        f.random.Queue({0});  // Ain
        f.Creer();
    }
    TForm1& form() { return *f.form; }
    FormFixture f;
};

TEST_F(Pointage, FlecheEtLegendeDuDepartementTire)
{
    EXPECT_EQ(form().imgFleche.Left, 10);
    EXPECT_EQ(form().imgFleche.Top, 10);
    EXPECT_EQ(form().lblLegende.Caption, " Ain ");
    EXPECT_EQ(form().lblLegende.Width, 5 * 6 + 4);
    EXPECT_EQ(form().lblLegende.Height, 13 + 4);
    EXPECT_EQ(form().lblLegende.Top, 0);
    EXPECT_EQ(form().lblLegende.Left, 10);
    EXPECT_TRUE(form().lblLegende.Visible);
    EXPECT_TRUE(form().Timer1.Enabled);
    EXPECT_EQ(form().ClignotementsRestants(), 9);
    EXPECT_GT(form().imgFleche.ZOrderStamp, 0);
    EXPECT_GT(form().lblLegende.ZOrderStamp, form().imgFleche.ZOrderStamp);
}

// Odd ticks hide the arrow and even ones show it; the ninth leaves it shown and stops the timer.
TEST_F(Pointage, ClignoteQuatreFoisPuisResteAffichee)
{
    std::vector<bool> vue;
    for (int tick = 0; tick < 9; ++tick) {
        form().Timer1Timer();
        vue.push_back(form().imgFleche.Visible);
    }
    EXPECT_EQ(vue, (std::vector<bool>{false, true, false, true, false, true, false, true, true}));
    EXPECT_FALSE(form().Timer1.Enabled);
}

TEST_F(Pointage, UnSecondPointageRelanceLeDecompte)
{
    for (int tick = 0; tick < 5; ++tick)
        form().Timer1Timer();
    EXPECT_FALSE(form().imgFleche.Visible);
    form().imgCarteMouseDown(50, 20);
    EXPECT_TRUE(form().imgFleche.Visible);
    EXPECT_EQ(form().ClignotementsRestants(), 9);
    for (int tick = 0; tick < 8; ++tick)
        form().Timer1Timer();
    EXPECT_TRUE(form().Timer1.Enabled);
    form().Timer1Timer();
    EXPECT_FALSE(form().Timer1.Enabled);
    EXPECT_TRUE(form().imgFleche.Visible);
}

TEST_F(Pointage, ClicHorsDesRectanglesRepointeLeDepartementPrecedent)
{
    form().imgCarteMouseDown(50, 20);
    EXPECT_EQ(form().iCourant, 2);
    EXPECT_EQ(form().cbbNoms.ItemIndex, 1);
    EXPECT_EQ(form().lblLegende.Caption, " Aisne ");
    // Uses up one tick, so that the 9 read below proves the countdown restarted.
    form().Timer1Timer();
    form().imgCarteMouseDown(340, 340);
    EXPECT_EQ(form().iCourant, 2);
    EXPECT_EQ(form().cbbNoms.ItemIndex, 1);
    EXPECT_EQ(form().ClignotementsRestants(), 9);
    EXPECT_FALSE(form().cbbNoms.Visible);
}

TEST_F(Pointage, CaseCocheeSansAccesNeMontreQueLeNom)
{
    form().cbxAfficher.SetChecked(true);  // opens the code panel
    EXPECT_TRUE(form().cdrMdP.Visible);
    form().imgCarteMouseDown(50, 20);
    EXPECT_EQ(form().lblLegende.Caption, " Aisne ");
    EXPECT_EQ(form().stNomActuel.Caption, "Ain");
    EXPECT_EQ(form().cbbNumero.Text, "");
}

TEST_F(Pointage, LegendeCalleeAuBordDroitDuPanneau)
{
    QStringList lignes = LignesExemple();
    lignes[12] = QString::fromUtf8("69/340,70,350,90,/Rhône/=/Auvergne-Rhône-Alpes/Lyon/");
    FormFixture g(lignes);
    g.random.Queue({11});
    TForm1& form = g.Creer();
    EXPECT_EQ(form.lblLegende.Width, 7 * 6 + 4);
    EXPECT_EQ(form.lblLegende.Left, 362 - form.lblLegende.Width);
}

}  // namespace
}  // namespace carvolin::test
