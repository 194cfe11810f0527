// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of the form: the question, the result with the
// wrong fields and the corrections, the help, the consultation.
#include "annonces.h"
#include "fixture.h"

#include <gtest/gtest.h>

namespace carvolin::test {
namespace {

using Annonces = QuestionPosee;

TEST_F(Annonces, LaQuestionDitCeQuiEstDemande)
{
    struct Cas {
        int ligne;
        const char* annonce;
    };
    // clang-format off
    const Cas cas[] = {
        {1, "Question 1 sur 10 : Ain. Trouver son numéro, sa région, sa préfecture et ses 3 sous-préfectures."},
        {3, "Question 1 sur 10 : Alpes-de-Haute-Provence. Trouver son numéro, son ancien nom, sa région, sa "
            "préfecture et ses 3 sous-préfectures."},
        {9, "Question 1 sur 10 : Corse-du-Sud. Trouver son numéro, sa région, sa préfecture et sa sous-préfecture."},
        {4, "Question 1 sur 10 : Paris. Trouver son numéro, sa région et sa préfecture."},
    };
    // clang-format on
    for (const Cas& c : cas) {
        FormFixture fixture;
        fixture.random.Queue({c.ligne - 1});
        EXPECT_EQ(Annonce(fixture.Creer()), QString::fromUtf8(c.annonce)) << c.ligne;
    }
}

TEST_F(Annonces, LeResultatNommeLesChampsFauxPuisLesCorrections)
{
    TForm1& form = Poser(3);  // Alpes-de-Haute-Provence, with its old name
    RepondreJuste(form);
    form.cbbAncien.Text = "Alpes";
    form.cbbSp1.Text = "Castellane";
    form.cbbSp2.Text = "Castellane";  // given twice: the second is wrong
    form.btnEvalClick();
    EXPECT_EQ(Annonce(form),
              QString::fromUtf8("Réponses justes : 5 / 7. Notation : un demi-point. Score : 0,5 sur 1. Faux : "
                                "Nom ancien, Sous-préfecture 2."));
    form.btnCorrigeClick();
    EXPECT_TRUE(Annonce(form).endsWith(
        QString::fromUtf8(" Corrigé : Nom ancien : Basses-Alpes, Sous-préfecture 2 : Barcelonnette.")))
        << qPrintable(Annonce(form));
    EXPECT_EQ(NomMarque(form, Champs(form)[1]), QString::fromUtf8("Nom ancien : Faux"));
    EXPECT_EQ(NomMarque(form, Champs(form)[0]), QString::fromUtf8("Numéro : Juste"));
    EXPECT_EQ(NomMarque(form, Champs(form)[9]), QString());  // a sixth sub-prefecture is not asked
}

TEST_F(Annonces, ToutJuste)
{
    TForm1& form = Poser(1);
    RepondreJuste(form);
    form.btnEvalClick();
    EXPECT_TRUE(Annonce(form).endsWith(QStringLiteral(" Tout est juste."))) << qPrintable(Annonce(form));
}

// With access and "Afficher les données" ticked, an evaluation is told as
// one, not as the consultation the box showed before.
TEST_F(Annonces, UneEvaluationAvecLaCaseCocheeSAnnonceCommeTelle)
{
    f.random.Queue({0});
    TForm1& form = f.Creer({"/O"});
    form.cbxAfficher.SetChecked(true);
    ASSERT_TRUE(form.cbxAfficher.Checked);
    ASSERT_TRUE(Annonce(form).startsWith(QStringLiteral("Consultation : "))) << qPrintable(Annonce(form));
    RepondreJuste(form);
    form.btnEvalClick();
    ASSERT_TRUE(form.cbxAfficher.Checked);
    EXPECT_TRUE(Annonce(form).startsWith(QStringLiteral("Réponses justes : "))) << qPrintable(Annonce(form));
}

TEST_F(Annonces, LAidePuisLaConsultationPrennentLeDessus)
{
    TForm1& form = Poser(1);
    form.btnAideClick();
    EXPECT_TRUE(Annonce(form).startsWith(QStringLiteral("Comment jouer.")));
    form.FormKeyUp(27, {});  // Escape
    EXPECT_FALSE(form.cdrInfo.Visible);
    EXPECT_TRUE(Annonce(form).startsWith(QStringLiteral("Question 1 sur 10 : Ain.")));
}

}  // namespace
}  // namespace carvolin::test
