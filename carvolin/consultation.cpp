#include "consultation.h"

#include "form.h"

namespace carvolin {

ReglageCode LireCodeAcces(const QString& reglage, bool present)
{
    const QString defaut = QString::fromLatin1(kCodeAccesParDefaut);
    if (!present)
        return {defaut, {}};
    const bool quatreChiffres = reglage.size() == 4
        && std::all_of(reglage.begin(), reglage.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (quatreChiffres)
        return {reglage, {}};
    return {defaut, QStringLiteral("CARVOLIN_CODE_ACCES doit contenir exactement quatre chiffres ; "
                                   "le code par défaut s'applique.")};
}

QString IndiceCode(const QString& code)
{
    int somme = 0;
    for (QChar c : code)
        somme += c.digitValue();
    return QStringLiteral("(quatre chiffres, dont la somme fait %1)").arg(somme);
}

QString AideCommande(const QString& dossierProgramme)
{
    return QStringLiteral(
               "Utilisation : carvolin [/V | /O]\n"
               "              carvolin --help | --version\n"
               "\n"
               "Carvolin, le quiz des départements : un département tiré au hasard est montré\n"
               "sur la carte de France ; trouvez son numéro, sa région, sa préfecture et ses\n"
               "sous-préfectures. Séries de dix questions. F1 affiche l'aide de la fenêtre.\n"
               "\n"
               "Premier argument (seul le premier compte, écrit tel quel) :\n"
               "  /V          verrouille la fenêtre : « Quitter » désactivé et consultation\n"
               "              cachée, jusqu'à la combinaison de touches de l'opérateur\n"
               "  /O          ouvre la consultation des données sans le code d'accès\n"
               "  --help      affiche cette aide\n"
               "  --version   affiche la version\n"
               "\n"
               "Réglage, par variable d'environnement :\n"
               "  CARVOLIN_CODE_ACCES   le code d'accès à la consultation, quatre chiffres ;\n"
               "                        toute autre valeur est refusée et le code par défaut\n"
               "                        s'applique\n"
               "\n"
               "Fichier de données, lu dans le dossier du programme :\n"
               "  %1\n")
        .arg(dossierProgramme + u'/' + QString::fromLatin1(kNomFichier));
}

void TForm1::cbbNomsClick()
{
    if (cbbNoms.ItemIndex < 0)
        cbbNoms.SelectItem(iCourant - 1);
    const int k = cbbNoms.ItemIndex;
    iCourant = k + 1;
    btnTirer.Tag = k + 1;
    sLigneCourante = lstLignes.Strings(k + 1);
    ViderFormulaire();
    AfficherFiche();
    MontrerSurCarte(k + 1);
    btnCorrigeClick();
    cbbNoms.Visible = true;
}

void TForm1::btnQuestionClick()
{
    if (!bAcces) {
        cdrMdP.Visible = true;
        cdrMdP.BringToFront();
        txMdP.SetFocus();
        return;
    }
    cbbNoms.Visible = true;
    cbbNoms.SelectItem(iCourant - 1);
    cbbNomsClick();
    btnQuestion.Tag = 1;
    gbxInterro.Visible = false;
    cdrScore.Visible = false;
    cbxAfficher.SetChecked(true);
    // The list, once shown, is where the next département is chosen.
    if (cbbNoms.Visible)
        cbbNoms.SetFocus();
}

void TForm1::cbxAfficherClick()
{
    if (!cbxAfficher.Checked)
        return;
    if (!bAcces) {
        cdrMdP.Visible = true;
        cdrMdP.BringToFront();
        return;
    }
    InitialiserSerie();
    cbbNoms.Visible = true;
    cbbNomsClick();
    cbbNoms.Visible = false;
}

void TForm1::btnMdPClick()
{
    if (txMdP.Text == env.codeAcces) {
        bAcces = true;
        btnQuestion.Tag = 1;
        // The answers on the form are kept only when they are the pointed
        // département's; another one is shown on a clean form, all as a correction.
        if (iCourant != btnTirer.Tag) {
            ViderFormulaire();
            btnTirer.Tag = iCourant;
        }
        sLigneCourante = lstLignes.Strings(iCourant);
        AfficherFiche();
        btnCorrigeClick();
    } else {
        env.dialogs.Information(QStringLiteral("Code d'accès non valable : accès aux données refusé."));
        cbxAfficher.SetChecked(false);
        cbxAfficher.Enabled = false;
    }
    FermerCode();
    // The focus leaves with the code box: back to "Consulter" after a refusal,
    // on to the next question once the data are shown.
    if (bAcces)
        btnTirer.SetFocus();
    else
        btnQuestion.SetFocus();
}

void TForm1::FermerCode()
{
    cdrMdP.Visible = false;
    txMdP.Text.clear();
}

void TForm1::AbandonnerCode()
{
    FermerCode();
    // The box ticked to ask for the code goes back as it was; nothing is refused.
    if (!bAcces)
        cbxAfficher.SetChecked(false);
    btnQuestion.SetFocus();
}

void TForm1::btnInterroClick()
{
    gbxInterro.Visible = true;
    cdrScore.Visible = true;
}

void TForm1::AppliquerCommutateurs()
{
    bAcces = false;
    if (env.arguments.isEmpty())
        return;
    const QString& premier = env.arguments.front();
    if (premier == QStringLiteral("/V")) {
        btnQuitter.Enabled = false;
        btnQuestion.Visible = false;
        cbxAfficher.Visible = false;
    }
    if (premier == QStringLiteral("/O"))
        bAcces = true;
}

void TForm1::FormKeyUp(int key, ShiftState shift)
{
    if (shift.Ctrl && shift.Alt && !shift.Shift && key == kLettreOperateur) {
        btnQuestion.Visible = true;
        btnQuitter.Enabled = true;
        cbxAfficher.Visible = true;
        bAcces = true;
    }
    if (key == VK_F1)
        btnAideClick();
    if (key == VK_ESCAPE) {
        if (cdrMdP.Visible)
            AbandonnerCode();
        else if (cdrInfo.Visible)
            StaticText2Click();
    }
}

void TForm1::btnAideClick()
{
    cdrInfo.Visible = true;
    cdrInfo.BringToFront();
}

void TForm1::StaticText2Click()
{
    cdrInfo.Visible = false;
}

void TForm1::btnQuitterClick()
{
    env.application.Terminate();
}

void TForm1::FormCloseQuery(bool& CanClose)
{
    // The lock keeps a pupil in the quiz: the window's close (Alt+F4, the
    // title bar) is refused for as long as Quit is, until the operator chord.
    CanClose = btnQuitter.Enabled;
}

}  // namespace carvolin
