// SPDX-License-Identifier: GPL-3.0-or-later
#include "consultation.h"

#include "form.h"

#include <algorithm>
#include <chrono>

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
    return {defaut,
            QStringLiteral("CARVOLIN_CODE_ACCES doit contenir exactement quatre chiffres ; "
                           "le code par défaut s'applique.")};
}

QString IndiceCode()
{
    return QStringLiteral("(voir le guide de l'enseignant, ou le réglage de l'école)");
}

qint64 HorlogeMonotone()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int AttenteCode(int refus)
{
    constexpr int kPremiere = 2;  // seconds, after the third wrong code
    constexpr int kPlafond = 15;
    if (refus < 3)
        return 0;
    return refus - 3 >= 3 ? kPlafond : std::min(kPremiere << (refus - 3), kPlafond);
}

QString TexteAttente(int secondes)
{
    return secondes == 1 ? QStringLiteral("1 seconde") : QStringLiteral("%1 secondes").arg(secondes);
}

void TForm1::cbbNomsClick()
{
    if (cbbNoms.ItemIndex < 0)
        cbbNoms.SelectItem(iCourant - 1);
    const int k = cbbNoms.ItemIndex;
    iCourant = k + 1;
    LigneAttendue(k + 1);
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
    EnConsultation(true);
    gbxInterro.Visible = false;
    cdrScore.Visible = false;
    cbxAfficher.SetChecked(true);
    // Ticking the box consulted again on a new series and hid the list: the
    // press still ends with the list shown, where the next département is
    // chosen, so that its first press consults as every later one does.
    cbbNoms.Visible = true;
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
    const qint64 maintenant = env.horloge();
    const qint64 attente = iEssaiPossible - maintenant;
    if (attente <= 0 && txMdP.Text == env.codeAcces) {
        bAcces = true;
        EnConsultation(true);
        // The answers on the form are kept only when they are the pointed
        // département's; another one is shown on a clean form, all as a correction.
        if (iCourant != LigneAttendue()) {
            ViderFormulaire();
            LigneAttendue(iCourant);
        }
        sLigneCourante = lstLignes.Strings(iCourant);
        AfficherFiche();
        btnCorrigeClick();
    } else {
        env.dialogs.Information(attente > 0 ? CodeNonEssaye(attente) : RefuserCode(maintenant));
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

QString TForm1::RefuserCode(qint64 maintenant)
{
    QString message = QStringLiteral("Code d'accès non valable : accès aux données refusé.");
    if (const int secondes = AttenteCode(++nbRefus); secondes > 0) {
        iEssaiPossible = maintenant + secondes * qint64(1000);
        message += QStringLiteral(
                       "\n\nAprès trois codes faux, chaque nouvel essai attend un peu plus : "
                       "prochain essai possible dans %1.")
                       .arg(TexteAttente(secondes));
    }
    return message;
}

QString TForm1::CodeNonEssaye(qint64 attente) const
{
    const int secondes = int((attente + 999) / 1000);
    return QStringLiteral(
               "Code d'accès non essayé : après trois codes faux, chaque nouvel essai attend un peu plus. "
               "Prochain essai possible dans %1.")
        .arg(TexteAttente(secondes));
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

}  // namespace carvolin
