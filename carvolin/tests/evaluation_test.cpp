// SPDX-License-Identifier: GPL-3.0-or-later
#include "data.h"
#include "evaluation.h"
#include "fixture.h"

#include <gtest/gtest.h>

namespace carvolin::test {
namespace {

// Checks how answers are judged, first through plain functions and then through the form. Evaluer
// compares a set of answers with a line's fields, PointsQuestion turns the count of right ones
// into points, and CorrigerSousPrefectures decides what goes into the boxes. The form tests follow
// a question in its order: Poser asks it, the answers are filled in, btnEvalClick marks and scores
// them, and btnCorrigeClick then shows the right ones. Handlers are called directly, after the
// fields they read have been set.
const QString kLigne = "02/40,10,60,30,/Aisne/=/Hauts-de-France/Laon/Soissons/Vervins/";
// The fourth field holds a real old name instead of "=", which adds a question: six are asked here
// against five for the line above.
const QString kAncienLigne =
    QString::fromUtf8("22/40,40,60,60,/Côtes-d'Armor/Côtes-du-Nord/Bretagne/Saint-Brieuc/Dinan/Guingamp/");

struct EvalCas {
    const char* nom;
    QString ligne;
    // Given as number, old name, region, prefecture, then sub-prefectures. An old name of {} means
    // that it was not asked, which differs from an empty answer.
    Reponses reponses;
    int justes;
    int posees;
    // One mark per box, in the order of the boxes. Places left out of an initialiser are false, so
    // {true, true} means that the last four are not right.
    std::array<bool, 6> sousPrefectures;
};

class Evaluation : public ::testing::TestWithParam<EvalCas> {};

TEST_P(Evaluation, JugeChaqueReponseContreSonChamp)
{
    const EvalCas& c = GetParam();
    // The expected number is passed apart from the record, as the line's first two characters. In
    // "deux_sur_cinq", "00" is not "02", Gex is not in the line and the last box is empty, so
    // region and prefecture make 2 of 5.
    const Jugement j = Evaluer(LireFiche(c.ligne), c.ligne.left(2), c.reponses);
    EXPECT_EQ(j.justes, c.justes);
    EXPECT_EQ(j.posees, c.posees);
    EXPECT_EQ(j.sousPrefectures, c.sousPrefectures);
}

using S = std::optional<QString>;
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cas, Evaluation,
    ::testing::Values(
        EvalCas{"tout_juste", kLigne, {"02", {}, "Hauts-de-France", "Laon", {S("Soissons"), S("Vervins")}}, 5, 5,
                {true, true}},
        EvalCas{"ordre_quelconque", kLigne, {"02", {}, "Hauts-de-France", "Laon", {S("Vervins"), S("Soissons")}}, 5,
                5, {true, true}},
        EvalCas{"deux_sur_cinq", kLigne, {"00", {}, "Hauts-de-France", "Laon", {S("Gex"), S("")}}, 2, 5,
                {false, false}},
        EvalCas{"meme_sous_prefecture_deux_fois", kLigne,
                {"02", {}, "Hauts-de-France", "Laon", {S("Soissons"), S("Soissons")}}, 4, 5, {true, false}},
        EvalCas{"case_vide", kLigne, {"02", {}, "", "Laon", {S("Soissons"), S("")}}, 3, 5, {true, false}},
        // A wrong answer that happens to be another field of the line is wrong.
        EvalCas{"nom_donne_pour_prefecture", kLigne, {"02", {}, "Hauts-de-France", "Aisne", {S("Soissons"), S("Vervins")}},
                4, 5, {true, true}},
        EvalCas{"prefecture_donnee_pour_sous_prefecture", kLigne,
                {"02", {}, "Hauts-de-France", "Laon", {S("Laon"), S("Vervins")}}, 4, 5, {false, true}},
        EvalCas{"texte_a_cheval_sur_deux_champs", kLigne,
                {"02", {}, "Hauts-de-France", "Laon", {S("Soissons/Vervins"), S("Vervins")}}, 4, 5, {false, true}},
        EvalCas{"region_donnee_pour_ancien_nom", kAncienLigne,
                {"22", S("Bretagne"), "Bretagne", "Saint-Brieuc", {S("Dinan"), S("Guingamp")}}, 5, 6,
                {true, true}},
        EvalCas{"ancien_nom_juste", kAncienLigne,
                {"22", S(QString::fromUtf8("Côtes-du-Nord")), "Bretagne", "Saint-Brieuc", {S("Dinan"), S("Guingamp")}},
                6, 6, {true, true}},
        EvalCas{"casse_et_accents_comptent", kAncienLigne,
                {"22", S(QString::fromUtf8("côtes-du-nord")), "bretagne", "Saint-Brieuc", {S("Dinan"), S("Guingamp")}},
                4, 6, {true, true}},
        EvalCas{"numero_00_toujours_faux", kLigne,
                {"00", {}, "Hauts-de-France", "Laon", {S("Soissons"), S("Vervins")}}, 4, 5, {true, true}}),
    [](const auto& info) { return std::string(info.param.nom); });
// clang-format on

TEST(Evaluation, UneLigneSansChampVideNeRendPasJusteUneCaseVide)
{
    // The old name's field is empty between its two slashes, so an empty answer equals it, yet it
    // must not count. The three right answers are number, region and prefecture.
    const Jugement j = Evaluer(LireFiche("01/0,0,9,9,/N//R/P/"), "01", {"01", S(""), "R", "P", {}});
    EXPECT_FALSE(j.ancien);
    EXPECT_EQ(j.justes, 3);
}

// Full marks give one point. With five asked, the step to the half point lies between one right
// answer and two.
TEST(Points, UnDemiOuZero)
{
    EXPECT_EQ(PointsQuestion(5, 5).texte, "1 pt");
    EXPECT_EQ(PointsQuestion(5, 5).valeur, 1);
    EXPECT_EQ(PointsQuestion(2, 5).texte, QString::fromUtf8("½ pt"));
    // 0.5 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(PointsQuestion(2, 5).valeur, 0.5);
    EXPECT_EQ(PointsQuestion(1, 5).texte, "0 pt");
    EXPECT_EQ(PointsQuestion(0, 3).valeur, 0);
}

TEST(Correction, SousPrefecturesRestantesDansLesCasesFausses)
{
    // Answers B (right) and X (wrong) for sub-prefectures A and B: A goes where X was.
    const auto c =
        CorrigerSousPrefectures({"A", "B"}, {"B", "X", "", "", "", ""}, {true, false, false, false, false, false});
    // No value means that the box is left alone: B was right and stays.
    EXPECT_FALSE(c[0]);
    EXPECT_EQ(c[1], S("A"));
    // A was the last name to place, so the remaining boxes get an empty text, which clears them.
    EXPECT_EQ(c[2], S(""));
    EXPECT_EQ(c[5], S(""));
}

// With no name left to place, even the unused boxes get no value, unlike in the test above, where
// they got an empty text.
TEST(Correction, RienQuandToutEstJuste)
{
    const auto c =
        CorrigerSousPrefectures({"A", "B"}, {"A", "B", "", "", "", ""}, {true, true, false, false, false, false});
    for (const auto& v : c)
        EXPECT_FALSE(v);
}

using Question = QuestionPosee;

TEST_F(Question, ToutJusteDonneUnPointEtPasDeCorrige)
{
    TForm1& form = Poser(1);  // Ain: three sub-prefectures
    RepondreJuste(form);
    form.btnEvalClick();
    // Number, region and prefecture, plus the three sub-prefectures.
    EXPECT_EQ(form.stEval.Caption, "6 / 6");
    EXPECT_EQ(form.stPoint.Caption, "1 pt");
    EXPECT_FALSE(form.btnCorrige.Enabled);
    EXPECT_TRUE(form.btnTirer.Enabled);
    EXPECT_FALSE(form.btnEval.Enabled);
    EXPECT_EQ(form.imgNumero.Picture, "juste");
    // Boxes are numbered from 0 here, so 2 is the third one, cbbSp3.
    EXPECT_TRUE(form.SousPrefectureJuste(2));
    EXPECT_EQ(form.stScore.Caption, "1");
    EXPECT_EQ(form.stNbQuest.Caption, "1");
}

// Pas-de-Calais has six sub-prefectures: the sixth box is judged and counted
// as the first five are.
TEST_F(Question, LaSixiemeSousPrefectureEstJugeeEtComptee)
{
    TForm1& form = Poser(5);
    ASSERT_EQ(form.stNomActuel.Caption, "Pas-de-Calais");
    ASSERT_TRUE(form.cbbSp6.Visible);
    RepondreJuste(form);
    ASSERT_EQ(form.cbbSp6.Text, "Saint-Omer");
    form.btnEvalClick();
    // Three answers besides the six sub-prefectures; leaving out the last box would give 8.
    EXPECT_EQ(form.stEval.Caption, "9 / 9");
    EXPECT_EQ(form.imgSp6.Picture, "juste");
    EXPECT_TRUE(form.SousPrefectureJuste(5));
    EXPECT_EQ(form.stPoint.Caption, "1 pt");
}

TEST_F(Question, UneSixiemeSousPrefectureFausseEstMarqueeEtNonComptee)
{
    TForm1& form = Poser(5);
    RepondreJuste(form);
    form.cbbSp6.Text = "Arras";  // the prefecture, not a sub-prefecture
    form.btnEvalClick();
    EXPECT_EQ(form.stEval.Caption, "8 / 9");
    EXPECT_EQ(form.imgSp6.Picture, "erreur");
    EXPECT_FALSE(form.SousPrefectureJuste(5));
}

TEST_F(Question, ReponsesFaussesPuisCorrigeEnRouge)
{
    TForm1& form = Poser(3);  // Alpes-de-Haute-Provence, with its old name
    ASSERT_TRUE(form.cbbAncien.Visible);
    RepondreJuste(form);
    form.cbbAncien.Text = "Alpes";
    form.cbbSp1.Text = "Castellane";
    form.cbbSp2.Text = "Castellane";
    form.cbbSp3.Text = "";
    form.btnEvalClick();
    // Number, region, prefecture and the first Castellane are right. The old name is wrong, the
    // second Castellane repeats one already counted, and the third box is empty.
    EXPECT_EQ(form.stEval.Caption, "4 / 7");
    EXPECT_EQ(form.stPoint.Caption, QString::fromUtf8("½ pt"));
    EXPECT_EQ(form.imgAncien.Picture, "erreur");
    EXPECT_EQ(form.imgSp1.Picture, "juste");
    EXPECT_EQ(form.imgSp2.Picture, "erreur");
    EXPECT_TRUE(form.btnCorrige.Enabled);
    // The score is shown with a decimal comma.
    EXPECT_EQ(form.stScore.Caption, "0,5");

    form.btnCorrigeClick();
    EXPECT_EQ(form.cbbAncien.Text, "Basses-Alpes");
    EXPECT_EQ(form.cbbAncien.FontColor, QColor(Qt::red));
    EXPECT_EQ(form.cbbSp1.Text, "Castellane");
    EXPECT_EQ(form.cbbSp1.FontColor, QColor(Qt::black));
    // Castellane is taken by the first box, so the two names left fill the wrong boxes in turn.
    EXPECT_EQ(form.cbbSp2.Text, "Barcelonnette");
    EXPECT_EQ(form.cbbSp3.Text, "Forcalquier");
    EXPECT_EQ(form.cbbSp3.FontColor, QColor(Qt::red));
    EXPECT_EQ(form.cbbNumero.FontColor, QColor(Qt::black));
    EXPECT_FALSE(form.btnCorrige.Enabled);
    EXPECT_FALSE(form.btnEval.Enabled);
    EXPECT_TRUE(form.btnTirer.Enabled);
    // The correction changes no mark and no score.
    EXPECT_EQ(form.imgSp2.Picture, "erreur");
    EXPECT_EQ(form.stScore.Caption, "0,5");
}

TEST_F(Question, UneSeuleReponseJusteDonneZero)
{
    TForm1& form = Poser(2);
    form.cbbNumero.Text = "02";
    form.btnEvalClick();
    EXPECT_EQ(form.stEval.Caption, "1 / 7");
    EXPECT_EQ(form.stPoint.Caption, "0 pt");
    // One right answer of seven earns nothing, so the total does not move.
    EXPECT_EQ(form.rTotal, 0);
}

TEST_F(Question, ReevaluerNeCompteLesPointsQuUneFois)
{
    TForm1& form = Poser(1);
    RepondreJuste(form);
    form.cbbRegion.Text = "Corse";
    form.cbbPrefecture.Text = "Gex";
    // With region and prefecture this makes three wrong answers. The three sub-prefectures remain
    // right, and 3 of 6 gives the half point.
    form.cbbNumero.Text = "00";
    form.btnEvalClick();
    EXPECT_EQ(form.stPoint.Caption, QString::fromUtf8("½ pt"));
    RepondreJuste(form);
    // Evaluating disabled the button; a change to an answer enables it again.
    form.cbbNumeroChange();
    EXPECT_TRUE(form.btnEval.Enabled);
    form.btnEvalClick();
    form.btnEvalClick();
    // The marks and the count follow the new answers, but the point and the total keep what the
    // first evaluation gave, even after two more.
    EXPECT_EQ(form.stEval.Caption, "6 / 6");
    EXPECT_EQ(form.imgRegion.Picture, "juste");
    EXPECT_EQ(form.stPoint.Caption, QString::fromUtf8("½ pt"));
    EXPECT_EQ(form.rTotal, 0.5);
    EXPECT_EQ(form.stScore.Caption, "0,5");
}

TEST_F(Question, ChoisirDansUneListeActiveEvaluer)
{
    TForm1& form = Poser(1);
    EXPECT_FALSE(form.btnEval.Enabled);
    form.cbbSp1.ItemIndex = 2;
    form.cbbSp1Click();
    EXPECT_EQ(form.cbbSp1.Text, form.cbbSp1.Items[2]);
    EXPECT_TRUE(form.btnEval.Enabled);
    // Switched off by hand, so that the check below shows the effect of the prefecture list alone.
    form.btnEval.Enabled = false;
    form.cbbPrefecture.ItemIndex = 0;
    form.cbbPrefectureClick();
    // The caret stands after the first character with nothing selected.
    EXPECT_EQ(form.cbbPrefecture.SelStart, 1);
    EXPECT_EQ(form.cbbPrefecture.SelLength, 0);
    EXPECT_TRUE(form.btnEval.Enabled);
}

TEST_F(Question, SaisieEnConsultationNActivePasEvaluer)
{
    TForm1& form = Poser(1);
    // The same change event enables btnEval during a question, so it is this mode that holds it
    // back.
    form.EnConsultation(true);
    form.cbbNumeroChange();
    EXPECT_FALSE(form.btnEval.Enabled);
}

TEST_F(Question, UnClicSurLaCarteNeChangePasLeCorrige)
{
    TForm1& form = Poser(1);
    form.btnEvalClick();
    form.imgCarteMouseDown(50, 20);  // Aisne
    EXPECT_EQ(form.iCourant, 2);
    form.btnCorrigeClick();
    // The correction must follow the question asked, not iCourant, or Aisne's "02" would appear
    // here.
    EXPECT_EQ(form.cbbNumero.Text, "01");
    EXPECT_EQ(form.cbbPrefecture.Text, "Bourg-en-Bresse");
}

}  // namespace
}  // namespace carvolin::test
