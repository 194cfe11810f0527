// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"
#include "series.h"

#include <gtest/gtest.h>

#include <set>

namespace carvolin::test {
namespace {

struct AppreciationCas {
    double total;
    const char* texte;
};

class Appreciations : public ::testing::TestWithParam<AppreciationCas> {};

// Totals move by half points, so the rows sit on both sides of each limit. The limits are
// exclusive: 8.5 is "très bien" but 8 is only "bien", and likewise 5, 4 and 2 fall into the lower
// remark.
TEST_P(Appreciations, PremiereLigneSatisfaite)
{
    EXPECT_EQ(Appreciation(GetParam().total), QString::fromUtf8(GetParam().texte));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bornes, Appreciations,
                         ::testing::Values(AppreciationCas{10, "C'est parfait !"},
                                           AppreciationCas{9.5, "C'est très bien !"},
                                           AppreciationCas{8.5, "C'est très bien !"},
                                           AppreciationCas{8, "C'est bien !"},
                                           AppreciationCas{5.5, "C'est bien !"},
                                           AppreciationCas{5, "C'est passable."},
                                           AppreciationCas{4.5, "C'est passable."},
                                           AppreciationCas{4, "C'est insuffisant"},
                                           AppreciationCas{2.5, "C'est insuffisant"},
                                           AppreciationCas{2, "C'est très mauvais !"},
                                           AppreciationCas{0, "C'est très mauvais !"}));
// clang-format on

TEST(Tirage, JamaisLEnteteNiDeuxFoisLaMemeLigne)
{
    SeededRandom random(3);
    // One character per line of the data file, '0' for a line still free and 'X' for one drawn.
    // Index 0 is the header.
    QString tirages(13, u'0');
    std::set<int> vus;
    for (int n = 0; n < 12; ++n) {
        const int i = TirerLigne(random, tirages);
        ASSERT_GE(i, 1);
        ASSERT_LE(i, 12);
        EXPECT_TRUE(vus.insert(i).second);
        // Here the test marks the line as drawn. Without the mark the same line could come again,
        // and -1 would not be reached after twelve draws.
        tirages[i] = u'X';
    }
    EXPECT_EQ(TirerLigne(random, tirages), -1);
}

// The points arrive already worded, with their unit and decimal comma; the number serves to choose
// the remark.
TEST(Bilan, MessageComplet)
{
    EXPECT_EQ(MessageBilan("7,5 points", 7.5),
              QString::fromUtf8("Dix départements vous ont été présentés.\n"
                                "Vous avez obtenu 7,5 points sur 10.\n"
                                "C'est bien !\n"
                                "Pour recommencer, cliquez le bouton \"Nouvelle série de questions\"."));
}

class Serie : public ::testing::Test {
protected:
    // Evaluates the question on screen, with every answer right or every one empty.
    void Evaluer(bool juste)
    {
        // For a wrong evaluation the boxes are left as they are, which relies on their being empty
        // after a draw.
        if (juste)
            RepondreJuste(form());
        form().btnEvalClick();
    }
    TForm1& form() { return *f.form; }
    FormFixture f;
};

// Two counters differ here: `nbCoups` counts questions drawn and is 1 at once, while the caption
// counts questions evaluated and stays 0 until the click. Pas-de-Calais is used because its six
// sub-prefectures show every box.
TEST_F(Serie, DemarrageTireLaPremiereQuestion)
{
    f.random.Queue({4});
    TForm1& form = f.Creer();
    EXPECT_EQ(form.stNomActuel.Caption, "Pas-de-Calais");
    EXPECT_EQ(form.LigneAttendue(), 5);
    EXPECT_EQ(form.iCourant, 5);
    EXPECT_EQ(form.stNbQuest.Caption, "0");
    EXPECT_EQ(form.nbCoups, 1);
    EXPECT_FALSE(form.cbxAfficher.Checked);
    EXPECT_FALSE(form.btnTirer.Enabled);
    EXPECT_EQ(form.btnInterro.Glyph, form.btnTirer.Glyph);
    for (TComboBox* box : form.tCbbSp)
        EXPECT_TRUE(box->Visible);
    EXPECT_FALSE(form.cbbAncien.Visible);
    EXPECT_FALSE(form.Label2.Visible);
    EXPECT_TRUE(form.imgFleche.Visible);
    EXPECT_EQ(f.random.reseeds, 1);
    Evaluer(true);
    EXPECT_EQ(form.stNbQuest.Caption, "1");
}

TEST_F(Serie, LignesSansSousPrefectureEtAncienNomRepete)
{
    f.random.Queue({3});
    TForm1& form = f.Creer();  // Paris
    for (TComboBox* box : form.tCbbSp)
        EXPECT_FALSE(box->Visible);
    Evaluer(false);
    form.btnCorrigeClick();
    f.random.Queue({6});
    form.btnTirerClick();  // Territoire de Belfort: its old name repeats its name
    EXPECT_FALSE(form.cbbAncien.Visible);
    EXPECT_FALSE(form.cbbSp1.Visible);
}

TEST_F(Serie, DixQuestionsDifferentesPuisLeBilan)
{
    f.Creer();
    std::set<int> poses{form().LigneAttendue()};
    for (int q = 1; q < 10; ++q) {
        // Questions 2, 4, 6 and 8 are answered right and the others left empty, hence the 4 points
        // in the summary.
        Evaluer(q % 2 == 0);
        ASSERT_TRUE(form().btnTirer.Enabled);
        form().btnTirerClick();
        EXPECT_TRUE(poses.insert(form().LigneAttendue()).second);
    }
    EXPECT_EQ(poses.size(), 10u);
    EXPECT_EQ(*poses.begin(), 1);
    // The summary must wait for the tenth evaluation, not the tenth draw.
    EXPECT_TRUE(f.dialogs.informations.isEmpty());
    Evaluer(false);
    ASSERT_EQ(f.dialogs.informations.size(), 1);
    // Section 1 is the second line of the message, the one with the score.
    EXPECT_EQ(f.dialogs.informations.front().section('\n', 1, 1), "Vous avez obtenu 4 points sur 10.");
    EXPECT_FALSE(form().btnTirer.Enabled);
    EXPECT_EQ(form().stNbQuest.Caption, "10");

    // The correction enables the draw, which shows the message again and draws nothing.
    form().btnCorrigeClick();
    const QString nom = form().stNomActuel.Caption;
    form().btnTirerClick();
    EXPECT_EQ(f.dialogs.informations.size(), 2);
    EXPECT_EQ(form().stNomActuel.Caption, nom);
    EXPECT_EQ(form().nbCoups, 10);

    form().btnRecommencerClick();
    // Starting again draws a question immediately, so the count restarts at 1 rather than 0.
    EXPECT_EQ(form().nbCoups, 1);
    EXPECT_EQ(form().stScore.Caption, "0");
    EXPECT_EQ(form().stNbQuest.Caption, "0");
    EXPECT_EQ(form().rTotal, 0);
}

struct UniteCas {
    int justes;  // questions answered all right, out of the first ones
    int demis;   // questions with half a point
    const char* ligne;
};

class UniteDuScore : public ::testing::TestWithParam<UniteCas> {};

// The first `justes` questions are all right, the next `demis` lose only their number, and the
// rest stay empty. One of each gives 1 + 0.5 = 1,5, the first total to take the plural; 0 and 1
// keep the singular.
TEST_P(UniteDuScore, SingulierJusquAUn)
{
    FormFixture f;
    TForm1& form = f.Creer();
    for (int q = 0; q < 10; ++q) {
        // Creating the form has already drawn the first question.
        if (q > 0)
            form.btnTirerClick();
        if (q < GetParam().justes + GetParam().demis)
            RepondreJuste(form);
        if (q >= GetParam().justes && q < GetParam().justes + GetParam().demis)
            form.cbbNumero.Text = "00";
        form.btnEvalClick();
    }
    ASSERT_EQ(f.dialogs.informations.size(), 1);
    EXPECT_EQ(f.dialogs.informations.front().section('\n', 1, 1), QString::fromUtf8(GetParam().ligne));
}

INSTANTIATE_TEST_SUITE_P(Scores, UniteDuScore,
                         ::testing::Values(UniteCas{0, 0, "Vous avez obtenu 0 point sur 10."},
                                           UniteCas{1, 0, "Vous avez obtenu 1 point sur 10."},
                                           UniteCas{1, 1, "Vous avez obtenu 1,5 points sur 10."},
                                           UniteCas{10, 0, "Vous avez obtenu 10 points sur 10."}));

TEST_F(Serie, SansLigneRestanteLaSerieSArreteAuLieuDeTirer)
{
    f.Creer();
    // Marks every line as drawn while keeping the length, so the next draw finds nothing. The
    // summary then appears after a single question, and the name is cleared.
    form().sTirages = QString(form().sTirages.size(), u'X');
    const QString nom = form().stNomActuel.Caption;
    form().btnTirerClick();
    EXPECT_EQ(f.dialogs.informations.size(), 1);
    EXPECT_EQ(form().nbCoups, 1);
    EXPECT_EQ(form().stNomActuel.Caption, "");
    EXPECT_NE(nom, "");
}

TEST_F(Serie, NouvelleSerieEnCoursRepartDeZero)
{
    f.Creer();
    Evaluer(true);
    form().btnTirerClick();
    form().btnRecommencerClick();
    EXPECT_EQ(form().nbCoups, 1);
    // Exactly one mark shows that the earlier draws were wiped before the new first question was
    // drawn.
    EXPECT_EQ(form().sTirages.count(u'X'), 1);
    EXPECT_EQ(form().stScore.Caption, "0");
}

}  // namespace
}  // namespace carvolin::test
