// SPDX-License-Identifier: GPL-3.0-or-later
#include "annonces.h"

#include "evaluation.h"
#include "form.h"

#include <algorithm>

namespace carvolin {

namespace {
// Held as UTF-8 bytes, so it has to be decoded with fromUtf8, as Annonce does; read as Latin-1 its
// accents would be garbled. The Alt+C sentence mirrors the ranking of btnCorrige before
// btnQuestion in kAcceleratorRank.
constexpr char kAideClavier[] =
    "Comment jouer. Remplir chaque zone : les flèches haut et bas parcourent les réponses proposées, ou taper la "
    "réponse. Alt+E évalue ; Alt+C montre le corrigé après une évaluation qui a trouvé des fautes, sinon ouvre la "
    "consultation (le code d'accès la première fois ; Echap referme le code sans rien changer). Alt+S passe à la "
    "question suivante, Alt+N commence une nouvelle série. Tab mène aux coches Juste ou Faux après l'évaluation. "
    "Echap ferme cette aide.";

// A mark is known by its picture alone: btnEvalClick copies the picture of imgJuste or imgErreur
// into it, and this compares it with one of the two. The test for emptiness keeps an unmarked
// field from matching a reference picture that is itself empty.
bool Marquee(const Champ& champ, const QString& picture)
{
    return champ.boite->Visible && !champ.marque->Picture.isEmpty() && champ.marque->Picture == picture;
}

// Tells the question from what the form shows, so the boxes that are hidden for this département
// are not asked for.
QString Question(TForm1& form)
{
    // The visible boxes give the number of sub-prefectures to find; the data line is not read
    // again.
    int sousPrefectures = 0;
    for (const TComboBox* boite : form.tCbbSp)
        sousPrefectures += boite->Visible ? 1 : 0;
    QStringList demandes{QStringLiteral("son numéro")};
    if (form.cbbAncien.Visible)
        demandes << QStringLiteral("son ancien nom");
    demandes << QStringLiteral("sa région") << QStringLiteral("sa préfecture");
    if (sousPrefectures == 1)
        demandes << QStringLiteral("sa sous-préfecture");
    else if (sousPrefectures > 1)
        demandes << QStringLiteral("ses %1 sous-préfectures").arg(sousPrefectures);
    // The last item is taken off to be joined by "et". With no former name and three
    // sub-prefectures the list reads "son numéro, sa région, sa préfecture" and fin is "ses 3
    // sous-préfectures". At least three items are present, so the list is not empty here.
    const QString fin = demandes.takeLast();
    // The numbers fill %1 and %2 first; the three texts then go in together through one arg call,
    // so a "%" followed by a digit in a name is not taken for a place marker.
    return QStringLiteral("Question %1 sur %2 : %3. Trouver %4 et %5.")
        .arg(form.nbCoups)
        .arg(form.nbCoupsMax)
        .arg(form.stNomActuel.Caption, demandes.join(QStringLiteral(", ")), fin);
}

// Reads the verdict back from the marks, colours and captions that btnEvalClick and
// btnCorrigeClick left on the form; nothing is judged again here.
QString Resultat(TForm1& form)
{
    QStringList faux, corriges;
    for (const Champ& champ : Champs(form)) {
        // A field can enter both lists: the correction turns its text red but leaves the mark Faux
        // in place, so the pupil hears that it was wrong and then the right value.
        if (Marquee(champ, form.imgErreur.Picture))
            faux << champ.nom;
        if (champ.boite->Visible && champ.boite->FontColor == Qt::red)
            corriges << champ.nom + QStringLiteral(" : ") + champ.boite->Text;
    }
    // The points are told only when stPoint holds a text, which btnEvalClick writes at an
    // evaluation that still scores. PointsLus replaces the abbreviation by words fit for speech.
    QString texte = QStringLiteral("Réponses justes : %1.").arg(form.stEval.Caption);
    if (!form.stPoint.Caption.isEmpty())
        texte += QStringLiteral(" Notation : %1.").arg(PointsLus(form.stPoint.Caption));
    texte += QStringLiteral(" Score : %1 sur %2.").arg(form.stScore.Caption, form.stNbQuest.Caption);
    texte += faux.isEmpty() ? QStringLiteral(" Tout est juste.")
                            : QStringLiteral(" Faux : %1.").arg(faux.join(QStringLiteral(", ")));
    if (!corriges.isEmpty())
        texte += QStringLiteral(" Corrigé : %1.").arg(corriges.join(QStringLiteral(", ")));
    return texte;
}

// The département shown with its data, as a sighted pupil reads them in red.
QString Consultation(TForm1& form)
{
    QStringList donnees;
    QStringList sousPrefectures;
    for (const Champ& champ : Champs(form)) {
        if (!champ.boite->Visible || champ.boite->Text.isEmpty())
            continue;
        // The sub-prefectures are recognised by the address of their box, since Champs takes its
        // pointers from the same tCbbSp array. They are set aside to be read as one list instead
        // of six numbered fields.
        if (std::find(form.tCbbSp.begin(), form.tCbbSp.end(), champ.boite) != form.tCbbSp.end())
            sousPrefectures << champ.boite->Text;
        else
            donnees << champ.nom + QStringLiteral(" : ") + champ.boite->Text;
    }
    if (!sousPrefectures.isEmpty())
        donnees << (sousPrefectures.size() == 1 ? QStringLiteral("Sous-préfecture : ")
                                                : QStringLiteral("Sous-préfectures : "))
                + sousPrefectures.join(QStringLiteral(", "));
    return QStringLiteral("Consultation : %1. %2.").arg(form.stNomActuel.Caption, donnees.join(QStringLiteral(". ")));
}

// The data on the form are a consulted département's until the next draw or
// evaluation: shown by "Consulter", the code, or the box ticked with access.
bool Consulte(const TForm1& form)
{
    // The ticked box counts only with bAcces, because cbxAfficherClick leaves it ticked while the
    // code is still being asked for and the data are not yet shown.
    return form.bDonnees && form.stEval.Caption.isEmpty() && !form.stNomActuel.Caption.isEmpty()
        && (form.EnConsultation() || (form.bAcces && form.cbxAfficher.Checked));
}
}  // namespace

// The order is a contract: Bind pairs entry k with Marks()[k], so a field added or moved here must
// be added or moved there too. The entries point into the form and must not outlive it.
std::vector<Champ> Champs(TForm1& form)
{
    std::vector<Champ> champs{{&form.cbbNumero, &form.imgNumero, QStringLiteral("Numéro")},
                              {&form.cbbAncien, &form.imgAncien, QStringLiteral("Nom ancien")},
                              {&form.cbbRegion, &form.imgRegion, QStringLiteral("Région")},
                              {&form.cbbPrefecture, &form.imgPref, QStringLiteral("Préfecture")}};
    for (int k = 0; k < 6; ++k)
        champs.push_back({form.tCbbSp[k], form.tImgSp[k], QStringLiteral("Sous-préfecture %1").arg(k + 1)});
    return champs;
}

// The kind of mark is looked up at each call, so the name follows the latest evaluation.
QString NomMarque(const TForm1& form, const Champ& champ)
{
    if (Marquee(champ, form.imgJuste.Picture))
        return champ.nom + QStringLiteral(" : Juste");
    if (Marquee(champ, form.imgErreur.Picture))
        return champ.nom + QStringLiteral(" : Faux");
    return {};
}

// The first state that applies is told. The help panel goes first because it can open over any
// other state. A consulted département must be tested before the question, since stNomActuel is
// filled in both cases and the question would otherwise be announced for data already shown.
QString Annonce(TForm1& form)
{
    if (form.cdrInfo.Visible)
        return QString::fromUtf8(kAideClavier);
    if (Consulte(form))
        return Consultation(form);
    if (!form.stEval.Caption.isEmpty())
        return Resultat(form);
    if (!form.stNomActuel.Caption.isEmpty())
        return Question(form);
    return {};
}

}  // namespace carvolin
