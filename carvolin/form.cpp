// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include "consultation.h"

namespace carvolin {

// Sets only the starting state of the controls and reads no file: the answer lists are filled
// later by ChargerDonnees.
TForm1::TForm1(Environnement environnement) : env(environnement)
{
    // The state of the controls when the window is created.
    for (TControl* hidden :
         std::initializer_list<TControl*>{&cdrInfo, &cdrMdP, &imgFleche, &lblLegende, &Label2, &cbbAncien, &cbbSp2,
                                          &cbbSp3, &cbbSp4, &cbbSp5, &cbbSp6, &cbbNoms})
        hidden->Visible = false;
    for (TButton* disabled : {&btnTirer, &btnEval, &btnCorrige})
        disabled->Enabled = false;
    // Written straight to the field, before OnClick is set, so that cbxAfficherClick does not run
    // while the form is being built.
    cbxAfficher.Checked = true;
    // Held by the box itself, since its row in kBindings has no handler. It captures this, so the
    // form must stay at one address.
    cbxAfficher.OnClick = [this] { Recevoir(&TForm1::cbxAfficherClick); };
    Timer1.Interval = 500;

    cdrCarte.Width = 362;
    lblLegende.Left = 25;
    lblLegende.Top = 336;
    imgFleche.Left = 10;
    imgFleche.Top = 10;

    stScore.Caption = QStringLiteral("0");
    stNbQuest.Caption = QStringLiteral("0");
    cbbNoms.Text = QStringLiteral("Choisir un département");
    // cbbNoms must stay out of this list: cbbNomsClick takes item k as line k + 1 of the file,
    // which holds only in file order.
    for (TComboBox* sorted : {&cbbPrefecture, &cbbSp1, &cbbSp2, &cbbSp3, &cbbSp4, &cbbSp5, &cbbSp6})
        sorted->Sorted = true;
    Label21.Caption = QStringLiteral(
                          "Pour obtenir les données sur les départements  : cliquer le bouton Consulter "
                          "ou  cocher la case Afficher les données, La première fois, entrer le code "
                          "d'accès  ")
        + IndiceCode();

    Image1.Picture = QStringLiteral("petite_carte");
    Image2.Picture = QStringLiteral("banniere");
    imgCarte.Picture = QStringLiteral("carte");
    imgFleche.Picture = QStringLiteral("fleche");
    imgJuste.Picture = QStringLiteral("juste");
    imgErreur.Picture = QStringLiteral("erreur");
    btnQuestion.Glyph = QStringLiteral("livre");
    btnInterro.Glyph = QStringLiteral("livre");
    btnRecommencer.Glyph = QStringLiteral("recommencer");
    btnTirer.Glyph = QStringLiteral("question");
    btnQuitter.Glyph = QStringLiteral("quitter");

    // Needed before ChargerDonnees, which hands these pointers to RemplirListes, where the first
    // one is dereferenced.
    tCbbSp = {&cbbSp1, &cbbSp2, &cbbSp3, &cbbSp4, &cbbSp5, &cbbSp6};
    tImgSp = {&imgSp1, &imgSp2, &imgSp3, &imgSp4, &imgSp5, &imgSp6};
}

// Tells whether a handler needs the data file. A handler not listed counts as needing it, so a new
// one that works without data must be added here.
bool TForm1::DemandeDesDonnees(void (TForm1::*handler)())
{
    for (auto sansDonnees : {&TForm1::FormCreate, &TForm1::Timer1Timer, &TForm1::btnInterroClick, &TForm1::btnAideClick,
                             &TForm1::StaticText2Click, &TForm1::btnQuitterClick})
        if (handler == sansDonnees)
            return false;
    return true;
}

}  // namespace carvolin
