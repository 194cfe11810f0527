// SPDX-License-Identifier: GPL-3.0-or-later
#include "series.h"

#include "data.h"
#include "form.h"
#include "texts.h"

namespace carvolin {

int TirerLigne(RandomSource& random, const QString& sTirages)
{
    if (sTirages.indexOf(u'0', 1) < 0)
        return -1;
    const int count = static_cast<int>(sTirages.size());
    int i = 0;
    do
        i = random.Random(count - 1) + 1;
    while (sTirages[i] != u'0');
    return i;
}

QString Appreciation(double rTotal)
{
    if (rTotal == 10)
        return QStringLiteral("C'est parfait !");
    if (rTotal > 8)
        return QStringLiteral("C'est très bien !");
    if (rTotal > 5)
        return QStringLiteral("C'est bien !");
    if (rTotal > 4)
        return QStringLiteral("C'est passable.");
    if (rTotal > 2)
        return QStringLiteral("C'est insuffisant");
    return QStringLiteral("C'est très mauvais !");
}

QString MessageBilan(const QString& scoreTexte, double rTotal)
{
    return QStringList{
        QStringLiteral("Dix départements vous ont été présentés."),
        QStringLiteral("Vous avez obtenu %1 sur 10.").arg(scoreTexte),
        Appreciation(rTotal),
        QStringLiteral("Pour recommencer, cliquez le bouton \"Nouvelle série de questions\"."),
    }
        .join(u'\n');
}

void TForm1::FormCreate()
{
    btnRecommencer.Enabled = false;
    ChargerDonnees();
    sTirages = QString(lstLignes.Count(), u'0');
    nbCoups = 0;
    rTotal = 0;
    bAcces = false;
    AppliquerCommutateurs();
    btnInterro.Glyph = btnTirer.Glyph;
    cbbRegion.SetSorted(true);
    bDonnees = true;
    btnRecommencer.Enabled = true;
    TirerQuestion();
    // The first key a pupil presses answers, as at every later question.
    cbbNumero.SetFocus();
}

void TForm1::ViderFormulaire()
{
    cbbPrefecture.SetText({});
    for (int k = 0; k < 6; ++k) {
        tCbbSp[k]->SetText({});
        tCbbSp[k]->Visible = false;
        tCbbSp[k]->FontColor = Qt::black;
        tImgSp[k]->Picture.clear();
        SousPrefectureJuste(k, false);
    }
    for (TComboBox* box : {&cbbAncien, &cbbNumero, &cbbRegion})
        box->SetText({});
    for (TTextControl* text : {&stNomActuel, &stEval, &stPoint})
        text->Caption.clear();
    for (TComboBox* box : {&cbbNumero, &cbbAncien, &cbbPrefecture, &cbbRegion})
        box->FontColor = Qt::black;
    btnEval.Enabled = false;
    btnCorrige.Enabled = false;
    for (TImage* mark : {&imgNumero, &imgPref, &imgAncien, &imgRegion})
        mark->Picture.clear();
}

void TForm1::InitialiserSerie()
{
    sTirages = QString(lstLignes.Count(), u'0');
    rTotal = 0;
    nbCoups = 0;
    stScore.Caption = QStringLiteral("0");
    stNbQuest.Caption = QStringLiteral("0");
    // The question on the form, if any, is dropped: evaluating it later scores nothing.
    bSansPoints = true;
    ViderFormulaire();
}

void TForm1::AfficherFiche()
{
    const Fiche fiche = LireFiche(sLigneCourante);
    stNomActuel.Caption = fiche.nom;
    cbbAncien.Visible = AncienNomReel(fiche);
    Label2.Visible = cbbAncien.Visible;
    for (int k = 0; k < kMaxSousPrefectures && k < fiche.sousPrefectures.size(); ++k)
        tCbbSp[k]->Visible = true;
}

void TForm1::btnTirerClick()
{
    TirerQuestion();
    // The question is answered from its first box; the focus would otherwise
    // pass from the disabled button to whatever follows it.
    cbbNumero.SetFocus();
}

void TForm1::TirerQuestion()
{
    // A code left half typed goes with the question it was asked at.
    FermerCode();
    cbbNoms.Visible = false;
    cdrScore.Visible = true;
    gbxInterro.Visible = true;
    if (nbCoups == 0)
        cbxAfficher.SetChecked(false);
    if (nbCoups >= nbCoupsMax) {
        BilanSerie();
        return;
    }
    ViderFormulaire();
    env.random.Randomize();
    const int i = TirerLigne(env.random, sTirages);
    // The loader refuses a file with fewer départements than a series asks,
    // so a line is always left; should none be, the series ends.
    if (i < 0) {
        BilanSerie();
        return;
    }
    sTirages[i] = u'X';
    sLigneCourante = lstLignes.Strings(i);
    LigneAttendue(i);
    cbbNoms.Visible = false;
    iCourant = i;
    bSansPoints = false;
    AfficherFiche();
    MontrerSurCarte(i);
    stNbQuest.Caption = IntToStr(nbCoups);
    ++nbCoups;
    btnTirer.Enabled = false;
    EnConsultation(false);
}

void TForm1::btnRecommencerClick()
{
    InitialiserSerie();
    btnTirerClick();
}

void TForm1::BilanSerie()
{
    const QString unite = rTotal > 1 ? QStringLiteral(" points") : QStringLiteral(" point");
    env.dialogs.Information(MessageBilan(stScore.Caption + unite, rTotal));
}

}  // namespace carvolin
