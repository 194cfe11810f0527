// SPDX-License-Identifier: GPL-3.0-or-later
// The data file and the map shipped with the program agree.
#include "data.h"
#include "fixture.h"
#include "map.h"

#include <QImage>
#include <gtest/gtest.h>

#include <set>

namespace carvolin::test {
namespace {

class DonneesLivrees : public ::testing::Test {
protected:
    DonneesLivrees() : form(Environnement{CARVOLIN_SOURCE_DIR, {}, "6248", ",", random, dialogs, mesure, application})
    {
        RunHandler(dialogs, application.Title, [&] { form.FormCreate(); });
    }
    RecordingDialogs dialogs;
    FixedMeasurer mesure;
    TApplication application{"Carvolin"};
    SeededRandom random{1};
    TForm1 form;
};

TEST_F(DonneesLivrees, SeChargentSansErreur)
{
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    EXPECT_EQ(form.cbbNoms.Count(), 101);
    EXPECT_EQ(form.cbbRegion.Count(), 18);
    const QStringList numeros = form.cbbNumero.Items;
    EXPECT_EQ(QSet<QString>(numeros.begin(), numeros.end()).size(), numeros.size());
    for (const char* numero : {"01", "2A", "2B", "95", "971", "976"})
        EXPECT_TRUE(numeros.contains(numero)) << numero;
    EXPECT_EQ(form.cbbAncien.Count(), 6);
}

// Clicks come in window pixels at any ratio; on a 2× screen each covers a
// 2 × 2 block of the map drawn for it, which must show the same département.
class CarteAuRapport : public DonneesLivrees, public testing::WithParamInterface<int> {};

TEST_P(CarteAuRapport, ChaqueRectangleEstDansSonDepartementSurLaCarte)
{
    const int rapport = GetParam();
    const QString suffixe = rapport == 1 ? QString() : QStringLiteral("@%1x").arg(rapport);
    const QImage ids(QStringLiteral(CARVOLIN_SOURCE_DIR "/tests/data/carte_ids") + suffixe + QStringLiteral(".png"));
    ASSERT_EQ(ids.size(), QSize(316, 338) * rapport);
    const int n = form.lstLignes.Count() - 1;
    for (int i = 1; i <= n; ++i) {
        const TRect& r = form.tRectangles[i];
        ASSERT_GE(r.Right - r.Left, 5) << i;
        ASSERT_GE(r.Bottom - r.Top, 5) << i;
        for (int y = (r.Top + 1) * rapport; y < r.Bottom * rapport; ++y)
            for (int x = (r.Left + 1) * rapport; x < r.Right * rapport; ++x)
                ASSERT_EQ(qRed(ids.pixel(x, y)), i) << "line " << i << " at " << x << "," << y;
        // The arrow's tip, the centre as the pointing computes it, hits the same département.
        const QPoint tip = PositionFleche(r) + QPoint(10, 10);
        EXPECT_EQ(TrouverDepartement(form.tRectangles, n, tip.x(), tip.y()), i);
    }
}

INSTANTIATE_TEST_SUITE_P(UnEtDeux, CarteAuRapport, testing::Values(1, 2));

TEST_F(DonneesLivrees, AucunRectangleNEnChevaucheUnAutre)
{
    const int n = form.lstLignes.Count() - 1;
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            const TRect& a = form.tRectangles[i];
            const TRect& b = form.tRectangles[j];
            const bool separes =
                a.Right <= b.Left + 1 || b.Right <= a.Left + 1 || a.Bottom <= b.Top + 1 || b.Bottom <= a.Top + 1;
            EXPECT_TRUE(separes) << i << " and " << j;
        }
}

}  // namespace
}  // namespace carvolin::test
