// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include "annonces.h"
#include "search.h"

namespace dates_velmor {

// Finds the next event containing the typed key and selects it in the event list. btnChercheClick
// folds the key, scans from the stored resume index and stores the new one, so that repeated
// presses walk through the matches and start again at the top after a miss. Enter in the search
// box does the same.
QString MajusculesAZ(const QString& texte)
{
    QString resultat = texte;
    for (QChar& c : resultat)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return resultat;
}

Recherche ChercherSuivant(const QStringList& items, const QString& cle, int reprise)
{
    // A find at 4 returns {4, 5}; a start past the end finds nothing and returns the defaults, -1
    // and 0.
    for (int i = std::max(reprise, 0); i < items.size(); ++i)
        if (MajusculesAZ(items[i]).contains(cle))
            return {i, i + 1};
    return {};
}

void TForm1::btnChercheClick()
{
    const QString cle = MajusculesAZ(txCherche.Text);
    if (cle.isEmpty())
        return;
    const Recherche recherche = ChercherSuivant(lbxEvenements.Items, cle, ReprisePourRecherche());
    ReprisePourRecherche(recherche.reprise);
    if (recherche.trouve < 0)
        dialogs.Information(QStringLiteral("Recherche de ") + cle + QStringLiteral(" terminée."));
    else
        Application.Announce(AnnonceTrouve(lbxEvenements.Items[recherche.trouve]));
    lbxEvenements.ItemIndex = recherche.trouve;
    // Valider follows the selection, as a click in the list does.
    if (QuestionOuverte())
        btnValEvent.Enabled = recherche.trouve >= 0;
}

void TForm1::txChercheKeyUp(int Key, ShiftState)
{
    if (Key == VK_RETURN)
        btnChercheClick();
}

}  // namespace dates_velmor
