// SPDX-License-Identifier: GPL-3.0-or-later
#include "consultation.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <limits>

namespace carvolin::test {
namespace {

// Drives a form built on FormFixture through its event handlers and checks who may see the
// answers, and what seeing them costs the question and the series. Access comes from a
// command-line switch, the operator chord or the code panel; the form then shows the pointed
// département, and later evaluations are checked for marks and points. The handlers share the
// form's state, so each test follows the order of a real session: create, point or answer,
// consult, evaluate. Most tests queue a draw of 0 to know which question is asked. The tables at
// the end check the code's setting and the growing wait after wrong codes, on a clock the test
// sets by hand.
const QString kRefus = QString::fromUtf8("Code d'accès non valable : accès aux données refusé.");

// One command line and the state it should leave. The two flags are independent expectations: /V
// locks without granting access, /O grants access without locking, and an unknown switch does
// neither.
struct CommutateurCas {
    const char* nom;
    QStringList arguments;
    bool verrouille;
    bool acces;
};

class Commutateurs : public ::testing::TestWithParam<CommutateurCas> {};

// The lock shows in three controls at once: Quitter is disabled while btnQuestion and cbxAfficher
// are hidden. The pairs fix the order rule: /V then /O stays locked without access, /O then /V
// gives access without the lock. Case counts too, since /v changes nothing.
TEST_P(Commutateurs, SeulLePremierArgumentCompteExactement)
{
    FormFixture f;
    TForm1& form = f.Creer(GetParam().arguments);
    EXPECT_EQ(form.btnQuitter.Enabled, !GetParam().verrouille);
    EXPECT_EQ(form.btnQuestion.Visible, !GetParam().verrouille);
    EXPECT_EQ(form.cbxAfficher.Visible, !GetParam().verrouille);
    EXPECT_EQ(form.bAcces, GetParam().acces);
}

// The generator turns nom into the end of the test's name, so each must be unique and hold only
// letters, digits and underscores; hence "V_suivi" rather than the switches themselves.
INSTANTIATE_TEST_SUITE_P(Arguments, Commutateurs,
                         ::testing::Values(CommutateurCas{"aucun", {}, false, false},
                                           CommutateurCas{"V", {"/V"}, true, false},
                                           CommutateurCas{"V_suivi", {"/V", "/O"}, true, false},
                                           CommutateurCas{"O", {"/O"}, false, true},
                                           CommutateurCas{"O_puis_V", {"/O", "/V"}, false, true},
                                           CommutateurCas{"v_minuscule", {"/v"}, false, false},
                                           CommutateurCas{"autre", {"/X", "/V"}, false, false}),
                         [](const auto& info) { return std::string(info.param.nom); });

// FormCreate loads the data before it applies the switches, so with the file removed /V leaves the
// program free to quit. The file must go before Creer, which runs the loading. This plain TEST can
// reuse the suite name because the parameterised one is registered as Arguments/Commutateurs.
TEST(Commutateurs, SansDonneesAucunCommutateurNAgit)
{
    FormFixture f;
    QFile::remove(f.Chemin());
    TForm1& form = f.Creer({"/V"});
    EXPECT_TRUE(form.btnQuitter.Enabled);
    EXPECT_TRUE(form.btnQuestion.Visible);
}

// The chord is Ctrl+Alt+O exactly. Three near misses come first: Shift added, Alt left out,
// another letter. Checking that the form is still locked after them proves that the fourth key
// press alone does the unlocking.
TEST(Accord, ChordeOperateurDeverrouilleSansMessage)
{
    FormFixture f;
    TForm1& form = f.Creer({"/V"});
    form.FormKeyUp('O', {.Shift = true, .Ctrl = true, .Alt = true});
    form.FormKeyUp('O', {.Ctrl = true});
    form.FormKeyUp('P', {.Ctrl = true, .Alt = true});
    EXPECT_FALSE(form.bAcces);
    EXPECT_FALSE(form.btnQuitter.Enabled);
    form.FormKeyUp('O', {.Ctrl = true, .Alt = true});
    EXPECT_TRUE(form.bAcces);
    EXPECT_TRUE(form.btnQuitter.Enabled);
    EXPECT_TRUE(form.btnQuestion.Visible);
    EXPECT_TRUE(form.cbxAfficher.Visible);
    EXPECT_TRUE(f.dialogs.informations.isEmpty());
    EXPECT_FALSE(form.cdrInfo.Visible);
}

// FormCloseQuery answers with btnQuitter.Enabled, so whatever enables Quitter also lets the window
// close. The test takes the same form through both answers.
TEST(Verrou, LaFenetreNeSeFermePasAvantLAccord)
{
    FormFixture f;
    TForm1& form = f.Creer({"/V"});
    // Starts as true so that the false expected below can only come from the handler.
    bool peutFermer = true;
    form.FormCloseQuery(peutFermer);
    EXPECT_FALSE(peutFermer);
    // Refused, the close is told, for the pupil who cannot see it stayed.
    EXPECT_EQ(f.application.Announcement, QStringLiteral("Carvolin reste ouvert : la fermeture est verrouillée."));
    // Emptied so that the last check shows an accepted close announces nothing, rather than
    // finding the refusal's text still there.
    f.application.Announcement.clear();
    form.FormKeyUp('O', {.Ctrl = true, .Alt = true});
    form.FormCloseQuery(peutFermer);
    EXPECT_TRUE(peutFermer);
    EXPECT_TRUE(f.application.Announcement.isEmpty());
}

// F1 opens the help even with Ctrl and Alt held, unlike the chord, which is strict about its
// modifiers. A ZOrderStamp above 0 shows that the panel was also brought to the front, not merely
// made visible.
TEST(Aide, F1LeBoutonEtLaCroix)
{
    FormFixture f;
    TForm1& form = f.Creer();
    form.FormKeyUp(VK_F1, {.Ctrl = true, .Alt = true});
    EXPECT_TRUE(form.cdrInfo.Visible);
    EXPECT_GT(form.cdrInfo.ZOrderStamp, 0);
    form.StaticText2Click();
    EXPECT_FALSE(form.cdrInfo.Visible);
    form.btnAideClick();
    EXPECT_TRUE(form.cdrInfo.Visible);
}

// In the test, Terminate leaves a request that can be read afterwards; the test process itself
// goes on.
TEST(Quitter, DemandeLaFinDuProgramme)
{
    FormFixture f;
    f.Creer().btnQuitterClick();
    EXPECT_TRUE(f.application.TerminateRequested);
}

// Shared start for the tests that need a known question or type a code. Each test gets its own
// fixture, so wrong codes counted in one do not delay another.
class Consultation : public ::testing::Test {
protected:
    TForm1& Creer(QStringList arguments = {})
    {
        f.random.Queue({0});  // Ain
        return f.Creer(std::move(arguments));
    }
    // Types a code and presses the button in one step, whether or not the panel is open. It works
    // on f.form, so Creer must have run first.
    void Code(const QString& code)
    {
        f.form->txMdP.Text = code;
        f.form->btnMdPClick();
    }
    FormFixture f;
};

// Without access the request is put off, not refused: the panel comes to the front with the focus
// in its field, and the quiz stays visible behind it.
TEST_F(Consultation, SansAccesConsulterOuvreLePanneauDuCode)
{
    TForm1& form = Creer();
    form.btnQuestionClick();
    EXPECT_TRUE(form.cdrMdP.Visible);
    EXPECT_GT(form.cdrMdP.ZOrderStamp, 0);
    EXPECT_GT(form.txMdP.FocusStamp, 0);
    EXPECT_TRUE(form.gbxInterro.Visible);
}

// The département shown is the one last pointed at, not the one asked. The typed 01 is there to be
// replaced by 02, which shows that an answer belonging to another département does not survive.
TEST_F(Consultation, BonCodeMontreLeDepartementPointeEnRouge)
{
    TForm1& form = Creer();
    form.cbbNumero.Text = "01";
    form.imgCarteMouseDown(50, 20);  // points at Aisne; the form still asks Ain
    form.btnQuestionClick();
    Code("6248");
    EXPECT_TRUE(form.bAcces);
    EXPECT_TRUE(form.EnConsultation());
    EXPECT_FALSE(form.cdrMdP.Visible);
    EXPECT_EQ(form.txMdP.Text, "");
    EXPECT_EQ(form.stNomActuel.Caption, "Aisne");
    EXPECT_EQ(form.cbbPrefecture.Text, "Laon");
    EXPECT_EQ(form.cbbPrefecture.FontColor, QColor(Qt::red));
    EXPECT_EQ(form.cbbNumero.Text, "02");
    EXPECT_TRUE(form.cbbSp4.Visible);
    // A right code neither ends the series nor hides the quiz panels.
    EXPECT_TRUE(form.gbxInterro.Visible);
    EXPECT_TRUE(form.cdrScore.Visible);
    // Still the 1 counted when the first question was drawn; a series ended by the consultation
    // would read 0.
    EXPECT_EQ(form.nbCoups, 1);
    EXPECT_TRUE(f.dialogs.informations.isEmpty());
}

// Moving to another département must drop everything the earlier evaluation left: texts, colours,
// marks and the flags of sub-prefectures already found. Belley is right for Ain, so its flag is
// set first to give the change something to clear.
TEST_F(Consultation, BonCodeApresUnClicSurUnAutreDepartementLeMontreSurUnFormulairePropre)
{
    TForm1& form = Creer();  // asks Ain
    form.cbbSp1.Text = "Belley";
    form.btnEvalClick();
    ASSERT_TRUE(form.SousPrefectureJuste(0));
    form.imgCarteMouseDown(50, 20);  // Aisne, box unchecked
    form.btnQuestionClick();
    Code("6248");
    EXPECT_EQ(form.stNomActuel.Caption, "Aisne");
    EXPECT_EQ(form.LigneAttendue(), 2);
    const QStringList sousPrefectures{QString::fromUtf8("Château-Thierry"), "Saint-Quentin", "Soissons", "Vervins"};
    // All six boxes are checked though Aisne fills four: for k of 4 and 5, value(k) is past the
    // end of the list and gives an empty string, which is what a hidden box must hold.
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(form.tCbbSp[k]->Visible, k < 4) << k;
        EXPECT_EQ(form.tCbbSp[k]->Text, sousPrefectures.value(k)) << k;
        EXPECT_EQ(form.tImgSp[k]->Picture, "") << k;
        EXPECT_FALSE(form.SousPrefectureJuste(k)) << k;
    }
    for (TComboBox* box : {&form.cbbNumero, &form.cbbRegion, &form.cbbPrefecture, &form.cbbSp1, &form.cbbSp4})
        EXPECT_EQ(box->FontColor, QColor(Qt::red)) << box->Text.toStdString();
    EXPECT_EQ(form.imgNumero.Picture, "");
    EXPECT_EQ(form.stEval.Caption, "");
    // Seven fields count here: number, region, prefecture and four sub-prefectures. The old name
    // is not asked for Aisne.
    form.btnEvalClick();
    EXPECT_EQ(form.imgNumero.Picture, "juste");  // Aisne's number is now the one expected
    EXPECT_EQ(form.stEval.Caption, "7 / 7");
}

// When the département shown is the one asked, right answers stay as the pupil gave them, in black
// with their mark. Only the rest is filled in red, and without repeating Gex: the second box
// receives Belley.
TEST_F(Consultation, BonCodeSurLeDepartementPoseGardeSesReponsesJustes)
{
    TForm1& form = Creer();
    form.cbbSp1.Text = "Gex";
    form.btnEvalClick();
    form.btnQuestionClick();
    Code("6248");
    EXPECT_EQ(form.cbbSp1.Text, "Gex");
    EXPECT_EQ(form.cbbSp1.FontColor, QColor(Qt::black));
    EXPECT_EQ(form.imgSp1.Picture, "juste");
    EXPECT_EQ(form.cbbSp2.Text, "Belley");
    EXPECT_EQ(form.cbbSp2.FontColor, QColor(Qt::red));
}

// Each way the consultation can show the answers of the question being asked:
// evaluating the question afterwards marks it but scores nothing.
struct Revelation {
    const char* nom;
    // Must bring a form that asks Ain to the point where Ain's answers are on display, by whatever
    // route the case is about.
    std::function<void(TForm1&)> montrer;
};

class ReponsesMontrees : public ::testing::TestWithParam<Revelation> {};

// The marks and the points part ways here: evaluating gives 6 / 6, for number, region, prefecture
// and three sub-prefectures, yet the total stays 0 and no point text appears.
TEST_P(ReponsesMontrees, LaQuestionNeRapportePlusRien)
{
    FormFixture f;
    f.random.Queue({0});  // Ain
    TForm1& form = f.Creer();
    GetParam().montrer(form);
    // Stops the test if the route did not really show the answers; a score of 0 would then prove
    // nothing.
    ASSERT_EQ(form.stNomActuel.Caption, "Ain");
    ASSERT_EQ(form.cbbPrefecture.Text, "Bourg-en-Bresse");
    form.btnInterroClick();
    // Choosing an item and telling the form of the click are separate steps in the test, so the
    // handler is called by hand.
    form.cbbPrefecture.SelectItem(form.cbbPrefecture.IndexOf("Bourg-en-Bresse"));
    form.cbbPrefectureClick();
    form.btnEvalClick();
    EXPECT_EQ(form.stEval.Caption, "6 / 6");
    EXPECT_EQ(form.imgPref.Picture, "juste");
    EXPECT_EQ(form.rTotal, 0);
    EXPECT_EQ(form.stScore.Caption, "0");
    EXPECT_EQ(form.stPoint.Caption, "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Chemins, ReponsesMontrees,
    ::testing::Values(
        Revelation{"bon_code",
                   [](TForm1& form) {
                       form.btnQuestionClick();
                       form.txMdP.Text = "6248";
                       form.btnMdPClick();
                   }},
        Revelation{"case_cochee_accord_puis_carte",
                   [](TForm1& form) {
                       form.cbxAfficher.SetChecked(true);  // no access yet: only the code panel
                       form.FormKeyUp('O', {.Ctrl = true, .Alt = true});
                       form.imgCarteMouseDown(20, 20);  // Ain, the département asked
                   }}),
    [](const auto& info) { return std::string(info.param.nom); });
// clang-format on

struct CodeRefuse {
    const char* nom;
    const char* code;
};

class CodesRefuses : public ::testing::TestWithParam<CodeRefuse> {};

// A refusal undoes the request that opened the panel: the tick goes, the box is disabled, the
// panel closes and the field is emptied for the next try.
TEST_P(CodesRefuses, MessagePuisCaseDecocheeEtDesactivee)
{
    FormFixture f;
    TForm1& form = f.Creer();
    form.cbxAfficher.SetChecked(true);
    ASSERT_TRUE(form.cdrMdP.Visible);
    form.txMdP.Text = GetParam().code;
    form.btnMdPClick();
    EXPECT_EQ(f.dialogs.informations, QStringList{kRefus});
    EXPECT_FALSE(form.cbxAfficher.Checked);
    EXPECT_FALSE(form.cbxAfficher.Enabled);
    EXPECT_FALSE(form.cdrMdP.Visible);
    EXPECT_EQ(form.txMdP.Text, "");
    EXPECT_FALSE(form.bAcces);
}

// The padded cases show that the code is compared as text, character for character: surrounding
// spaces are not trimmed, and a leading zero makes a different code although the number is the
// same.
INSTANTIATE_TEST_SUITE_P(Codes, CodesRefuses,
                         ::testing::Values(CodeRefuse{"vide", ""}, CodeRefuse{"faux", "1234"},
                                           CodeRefuse{"espace_avant", " 6248"}, CodeRefuse{"espace_apres", "6248 "},
                                           CodeRefuse{"zero_devant", "06248"}),
                         [](const auto& info) { return std::string(info.param.nom); });

// Disabling the box outlasts the refusal. Neither the right code nor the chord enables it again,
// though both grant access. A single wrong code brings no wait, so the second can be tried at
// once.
TEST_F(Consultation, ApresUnRefusLeBonCodeDonneAccesEtLaCaseResteDesactivee)
{
    TForm1& form = Creer();
    form.btnQuestionClick();
    Code("0000");
    form.btnQuestionClick();
    EXPECT_TRUE(form.cdrMdP.Visible);
    Code("6248");
    EXPECT_TRUE(form.bAcces);
    EXPECT_FALSE(form.cbxAfficher.Enabled);
    form.FormKeyUp('O', {.Ctrl = true, .Alt = true});
    EXPECT_FALSE(form.cbxAfficher.Enabled);
}

// A configured code takes the place of the default rather than being accepted beside it, so the
// default is tried first and must fail.
TEST_F(Consultation, CodeConfigureRemplaceLeCodeParDefaut)
{
    f.random.Queue({0});
    TForm1& form = f.Creer({}, "1357");
    form.txMdP.Text = "6248";
    form.btnMdPClick();
    EXPECT_FALSE(form.bAcces);
    form.txMdP.Text = "1357";
    form.btnMdPClick();
    EXPECT_TRUE(form.bAcces);
}

// With access and the box unticked, btnQuestion ends the series: count and score return to 0 and
// the quiz panels are hidden. The département stays, and becomes the line expected by a later
// evaluation.
TEST_F(Consultation, ConsulterCaseDecocheeFinitLaSerie)
{
    TForm1& form = Creer({"/O"});
    RepondreJuste(form);
    form.btnEvalClick();
    form.btnTirerClick();
    ASSERT_EQ(form.nbCoups, 2);
    // Kept because the second draw is not queued by this test; the checks below compare with
    // whatever line came out.
    const int pointe = form.iCourant;
    form.btnQuestionClick();
    EXPECT_EQ(form.nbCoups, 0);
    EXPECT_EQ(form.rTotal, 0);
    EXPECT_EQ(form.stScore.Caption, "0");
    EXPECT_EQ(form.iCourant, pointe);
    EXPECT_EQ(form.LigneAttendue(), pointe);
    EXPECT_EQ(form.stNomActuel.Caption, form.ExtraireNom(pointe));
    EXPECT_EQ(form.cbbNumero.FontColor, QColor(Qt::red));
    EXPECT_FALSE(form.gbxInterro.Visible);
    EXPECT_FALSE(form.cdrScore.Visible);
    EXPECT_TRUE(form.cbxAfficher.Checked);
    // The new series' consultation hid the list: the press shows it again.
    EXPECT_TRUE(form.cbbNoms.Visible);
    // The list counts from 0 and the lines from 1, so line n is item n - 1.
    EXPECT_EQ(form.cbbNoms.ItemIndex, pointe - 1);
    EXPECT_TRUE(form.EnConsultation());
    EXPECT_TRUE(form.btnTirer.Enabled);

    // A second press shows the list and resets nothing.
    form.btnQuestionClick();
    EXPECT_TRUE(form.cbbNoms.Visible);
    EXPECT_EQ(form.cbbNoms.ItemIndex, pointe - 1);
}

// InitialiserSerie sets bSansPoints for the question it drops, and TirerQuestion clears it at the
// next draw. So the first evaluation reads 6 / 6 for no points, while the next question, answered
// right, brings the total to 1.
TEST_F(Consultation, LaQuestionAbandonneeParLaConsultationNeRapportePlusRien)
{
    TForm1& form = Creer({"/O"});  // the first question is drawn, not evaluated
    form.btnQuestionClick();       // ends the series
    form.btnInterroClick();
    form.btnEvalClick();  // the consulted answers, all right
    EXPECT_EQ(form.stEval.Caption, "6 / 6");
    EXPECT_EQ(form.nbCoups, 0);
    EXPECT_EQ(form.rTotal, 0);
    EXPECT_EQ(form.stScore.Caption, "0");
    form.btnTirerClick();  // a question of the new series counts again
    RepondreJuste(form);
    form.btnEvalClick();
    EXPECT_EQ(form.rTotal, 1);
}

TEST_F(Consultation, ParNomParLaCartePuisInterrogerEtEvaluer)
{
    TForm1& form = Creer({"/O"});
    form.btnQuestionClick();
    form.cbbNoms.SelectItem(2);  // Alpes-de-Haute-Provence
    form.cbbNomsClick();
    EXPECT_EQ(form.cbbAncien.Text, "Basses-Alpes");
    EXPECT_TRUE(form.Label2.Visible);
    EXPECT_EQ(form.iCourant, 3);
    EXPECT_TRUE(form.cbbNoms.Visible);

    form.imgCarteMouseDown(50, 50);  // Côtes-d'Armor, box checked and access granted
    EXPECT_EQ(form.stNomActuel.Caption, QString::fromUtf8("Côtes-d'Armor"));
    EXPECT_EQ(form.cbbRegion.Text, "Bretagne");
    EXPECT_EQ(form.cbbNoms.ItemIndex, 5);
    EXPECT_TRUE(form.cbbNoms.Visible);

    form.btnInterroClick();
    EXPECT_TRUE(form.gbxInterro.Visible);
    EXPECT_TRUE(form.cdrScore.Visible);
    // btnInterro brings the panels back without ending the consultation, which is why the change
    // of number just after does not enable btnEval.
    EXPECT_TRUE(form.EnConsultation());
    form.cbbNumeroChange();
    EXPECT_FALSE(form.btnEval.Enabled);
    form.btnEvalClick();
    EXPECT_EQ(form.imgNumero.Picture, "juste");  // expects the consulted département's number
}

TEST_F(Consultation, SansNomChoisiLaConsultationPrendLeDepartementPointe)
{
    TForm1& form = Creer({"/O"});
    ASSERT_EQ(form.cbbNoms.ItemIndex, -1);
    form.cbxAfficher.SetChecked(true);
    EXPECT_EQ(form.cbbNoms.ItemIndex, 0);
    EXPECT_EQ(form.stNomActuel.Caption, "Ain");
    EXPECT_FALSE(form.cbbNoms.Visible);
}

// The tick waits for the code instead of being taken back. Unlike btnQuestion, ticking the box
// does not move the focus into the code field.
TEST_F(Consultation, CaseCocheeSansAccesGardeLaCocheEtOuvreLePanneau)
{
    TForm1& form = Creer();
    form.cbxAfficher.SetChecked(true);
    EXPECT_TRUE(form.cbxAfficher.Checked);
    EXPECT_TRUE(form.cdrMdP.Visible);
    EXPECT_EQ(form.txMdP.FocusStamp, 0);
}

struct ReglageCas {
    const char* valeur;
    // Tells a setting that is absent from one that is set but empty: both give the default code,
    // but only the second gives a warning.
    bool present;
    const char* code;
    bool avertit;
};

class ReglageDuCode : public ::testing::TestWithParam<ReglageCas> {};

// Only exactly four digits are taken. The cases with / and : use the characters just before 0 and
// just after 9 in ASCII, to catch a range check that is off by one.
TEST_P(ReglageDuCode, QuatreChiffresSinonLeDefaut)
{
    const ReglageCode r = LireCodeAcces(GetParam().valeur, GetParam().present);
    EXPECT_EQ(r.code, GetParam().code);
    EXPECT_EQ(!r.avertissement.isEmpty(), GetParam().avertit);
    // The warning must not repeat the rejected value. The size test is needed because contains()
    // is true for an empty string.
    EXPECT_FALSE(r.avertissement.contains(GetParam().valeur) && QString(GetParam().valeur).size() > 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Valeurs, ReglageDuCode,
                         ::testing::Values(ReglageCas{"", false, "6248", false}, ReglageCas{"1357", true, "1357", false},
                                           ReglageCas{"0000", true, "0000", false},
                                           ReglageCas{"1989", true, "1989", false},
                                           ReglageCas{"9999", true, "9999", false},
                                           ReglageCas{"12/4", true, "6248", true},
                                           ReglageCas{"12:4", true, "6248", true},
                                           ReglageCas{"123", true, "6248", true},
                                           ReglageCas{"12345", true, "6248", true},
                                           ReglageCas{"12a4", true, "6248", true},
                                           ReglageCas{"", true, "6248", true}));
// clang-format on

// The hint says where the code is found, whatever the code: nothing of it.
TEST(IndiceDuCode, DitOuLeTrouverEtRienDuCode)
{
    QStringList fins;
    for (const char* code : {"6248", "0000", "9999", "1357"}) {
        FormFixture f;
        const QString texte = f.Creer({}, code).Label21.Caption;
        EXPECT_TRUE(texte.contains(QString::fromUtf8("entrer le code d'accès  (voir le guide de l'enseignant")));
        EXPECT_FALSE(texte.contains(QRegularExpression("[0-9]"))) << texte.toStdString();
        fins << texte;
    }
    // Every caption equals the first, so the hint does not vary with the code in any way, digits
    // or not.
    EXPECT_EQ(fins.count(fins.front()), fins.size());
}

// The number of wrong codes so far, and the seconds to wait before the next try.
struct AttenteCas {
    int refus;
    int secondes;
};
class AttenteDuCode : public ::testing::TestWithParam<AttenteCas> {};
// The wait starts at 2 s on the third refusal and doubles: 2, 4, 8. The sixth would give 16 and is
// held at 15. The largest int checks that a huge count still gives the ceiling and does not
// overflow.
TEST_P(AttenteDuCode, CroitApresLeTroisiemeRefusJusquAuPlafond)
{
    EXPECT_EQ(AttenteCode(GetParam().refus), GetParam().secondes);
}
INSTANTIATE_TEST_SUITE_P(Refus, AttenteDuCode,
                         ::testing::Values(AttenteCas{0, 0}, AttenteCas{2, 0}, AttenteCas{3, 2}, AttenteCas{4, 4},
                                           AttenteCas{5, 8}, AttenteCas{6, 15}, AttenteCas{40, 15},
                                           AttenteCas{std::numeric_limits<int>::max(), 15}));

// The clock is in milliseconds and moves only when the test sets it, so each limit can be checked
// to the millisecond.
TEST_F(Consultation, ApresTroisCodesFauxChaqueEssaiAttendEtLeDit)
{
    TForm1& form = Creer();
    Code("1111");
    Code("2222");
    EXPECT_EQ(f.dialogs.informations, (QStringList{kRefus, kRefus}));
    Code("3333");
    EXPECT_EQ(f.dialogs.informations.last(),
              kRefus
                  + QString::fromUtf8("\n\nAprès trois codes faux, chaque nouvel essai attend un peu plus : "
                                      "prochain essai possible dans 2 secondes."));
    // Too soon, the right code is not even tried, and the wait left is told.
    f.maintenant = 1001;
    // The wait ends at 2000, so 999 ms remain; they are told as 1 second, rounded up, with the
    // singular word.
    Code("6248");
    EXPECT_FALSE(form.bAcces);
    EXPECT_EQ(f.dialogs.informations.last(),
              QString::fromUtf8("Code d'accès non essayé : après trois codes faux, chaque nouvel essai attend un peu "
                                "plus. Prochain essai possible dans 1 seconde."));
    EXPECT_FALSE(form.cdrMdP.Visible);
    // An early try is no wrong code: the next wait is the fourth's, 4 s.
    f.maintenant = 2000;
    Code("4444");
    EXPECT_TRUE(f.dialogs.informations.last().endsWith(QString::fromUtf8("dans 4 secondes.")));
    // The fourth refusal at 2000 adds 4 s, so 5999 is one millisecond too soon and 6000 is the
    // first instant at which a code is tried.
    f.maintenant = 5999;
    Code("6248");
    EXPECT_FALSE(form.bAcces);
    f.maintenant = 6000;
    Code("6248");
    EXPECT_TRUE(form.bAcces);
    // Four refusals and two early tries make six messages; the accepted code adds none.
    EXPECT_EQ(f.dialogs.informations.size(), 6);
}

}  // namespace
}  // namespace carvolin::test
