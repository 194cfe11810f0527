// SPDX-License-Identifier: GPL-3.0-or-later
#include "data.h"

#include "data_file.h"
#include "platform_error.h"
#include "texts.h"

#include <QDir>
#include <QSet>

namespace carvolin {

// Leaves w as it is; ExtraireChamp is the one that also moves on to the next field.
QString LireChamp(const QString& w)
{
    const qsizetype slash = w.indexOf(u'/');
    return slash < 0 ? QString() : w.left(slash);
}

void RetirerChamp(QString& w)
{
    const qsizetype slash = w.indexOf(u'/');
    if (slash >= 0)
        w.remove(0, slash + 1);
}

// The field is read before it is removed. Without a "/" the result is empty and w stays whole, so
// further calls give empty texts too and the unclosed rest is never taken for a field.
QString ExtraireChamp(QString& w)
{
    const QString champ = LireChamp(w);
    RetirerChamp(w);
    return champ;
}

// Example: "01/5,10,25,30,/Ain/=/Rhône-Alpes/Bourg/Belley/Gex/" fills the six fixed fields in file
// order, and then Belley and Gex become the sub-prefectures.
Fiche LireFiche(const QString& ligne)
{
    QString w = ligne;
    Fiche f;
    for (QString* champ : {&f.numero, &f.rectangle, &f.nom, &f.ancien, &f.region, &f.prefecture})
        *champ = ExtraireChamp(w);
    // Each turn removes one "/", so the loop ends. Two slashes in a row give an empty
    // sub-prefecture, which is kept and counted.
    while (w.contains(u'/'))
        f.sousPrefectures << ExtraireChamp(w);
    return f;
}

bool AncienNomReel(const QString& ancien, const QString& nom)
{
    return ancien != nom && ancien != QStringLiteral("=");
}

// Takes its own copy, which is eaten from the left: "5,10,25,30," gives 5, 10, 25 and 30 in turn.
TRect LireRectangle(QString r)
{
    std::array<int, 4> v{};
    for (int& value : v) {
        const qsizetype comma = r.indexOf(u',');
        // A number without its closing comma is passed on as an empty text and so refused as not
        // being an integer. "5,10,25,30" therefore fails at its fourth value.
        value = StrToIntWithin(comma < 0 ? QString() : r.left(comma), -kLimiteRectangle, kLimiteRectangle);
        r.remove(0, comma + 1);
    }
    return {v[0], v[1], v[2], v[3]};
}

namespace {

QString CheminAffiche(const QString& chemin)
{
    return QDir::toNativeSeparators(chemin);
}

// A box's items with the index of their case-folded texts, so that a value is
// added only once and each look-up costs the same however long the file.
class ListeSansDoublon {
public:
    // Starts from the items already in the box, so these are not added a second time. The box is
    // held by reference and must outlive this object.
    explicit ListeSansDoublon(TComboBox& box) : box(box)
    {
        for (const QString& item : box.Items)
            cles.insert(CaseKey(item));
    }
    // The first spelling met is the one shown: after "Bretagne", a later "BRETAGNE" has the same
    // key and is left out.
    void Ajouter(const QString& texte)
    {
        const QString cle = CaseKey(texte);
        if (!cles.contains(cle)) {
            cles.insert(cle);
            box.AddItem(texte);
        }
    }

private:
    TComboBox& box;
    QSet<QString> cles;
};

// A fault of line i, the line and the file said before it, as a person who
// edits the file by hand needs them.
PlatformError DefautLigne(int i, const QString& chemin, const QString& defaut)
{
    return PlatformError(
        QStringLiteral("Ligne %1 du fichier \"%2\" : %3").arg(i + 1).arg(CheminAffiche(chemin), defaut));
}

void VerifierNombreDeSousPrefectures(const Fiche& fiche, int i, const QString& chemin)
{
    const int nb = static_cast<int>(fiche.sousPrefectures.size());
    if (nb > kMaxSousPrefectures)
        throw DefautLigne(i, chemin,
                          QStringLiteral("%1 sous-préfectures, %2 au plus").arg(nb).arg(kMaxSousPrefectures));
}

// Text after the last "/" belongs to no field: most often a sub-prefecture
// whose closing "/" was forgotten, which would silently be offered nowhere.
void VerifierFinDeLigne(const QString& ligne, int i, const QString& chemin)
{
    const QString reste = ligne.mid(ligne.lastIndexOf(u'/') + 1);
    if (!reste.trimmed().isEmpty())
        throw DefautLigne(i, chemin,
                          // Non-breaking spaces inside the quotes, as French writes
                          // them: a message box never wraps a line there.
                          QStringLiteral("«\u00a0%1\u00a0» suit le dernier «\u00a0/\u00a0» ; chaque champ se "
                                         "termine par «\u00a0/\u00a0» : ajoutez-le")
                              .arg(ShortenedForMessage(reste)));
}

}  // namespace

void RemplirListes(const LineList& lignes, const QString& chemin, ListesReponses listes, std::vector<TRect>& rectangles)
{
    rectangles.assign(std::max(lignes.Count(), 1), TRect{});
    listes.numero.AddItem(QStringLiteral("00"));
    ListeSansDoublon anciens(listes.ancien);
    ListeSansDoublon regions(listes.region);
    // The sorted lists are sorted once, not an insertion per item; after a
    // faulty line they hold what the lines before gave.
    QStringList prefectures;
    QStringList sousPrefectures;
    TComboBox& sp1 = *listes.sousPrefectures[0];
    const auto trier = [&] {
        listes.prefecture.SetItems(prefectures);
        sp1.SetItems(sousPrefectures);
        for (TComboBox* box : listes.sousPrefectures)
            box->Items = sp1.Items;
    };
    try {
        for (int i = 1; i < lignes.Count(); ++i) {
            const Fiche fiche = LireFiche(lignes.Strings(i));
            listes.numero.AddItem(fiche.numero);
            try {
                rectangles[i] = LireRectangle(fiche.rectangle);
            } catch (const PlatformError& erreur) {
                throw DefautLigne(i, chemin, erreur.Message());
            }
            listes.noms.AddItem(fiche.nom);
            if (AncienNomReel(fiche))
                anciens.Ajouter(fiche.ancien);
            regions.Ajouter(fiche.region);
            prefectures << fiche.prefecture;
            VerifierNombreDeSousPrefectures(fiche, i, chemin);
            VerifierFinDeLigne(lignes.Strings(i), i, chemin);
            sousPrefectures << fiche.sousPrefectures;
        }
    } catch (const PlatformError&) {
        trier();
        throw;
    }
    trier();
    const int nbDepartements = lignes.Count() - 1;
    if (nbDepartements < kMinDepartements)
        throw PlatformError(
            QStringLiteral("Le fichier \"%1\" décrit %2 département(s) ; une série en demande au moins %3")
                .arg(CheminAffiche(chemin))
                .arg(std::max(nbDepartements, 0))
                .arg(kMinDepartements));
}

QList<DataPlace> PlacesDonnees(const QString& dossierProgramme)
{
    return DataPlaces(QString::fromLatin1(kProgramme), dossierProgramme);
}

void TForm1::ChargerDonnees()
{
    const QString chemin = FindDataFile(env.dossiersDonnees, QString::fromLatin1(kNomFichier)).path;
    lstLignes.LoadFromFile(chemin);
    lstLignes.RemoveTrailingEmptyLines();
    RemplirListes(lstLignes, chemin, {cbbNumero, cbbNoms, cbbAncien, cbbRegion, cbbPrefecture, tCbbSp}, tRectangles);
}

// i is a line index, so the first département is 1. The line is split again at each call.
QString TForm1::ExtraireNom(int i) const
{
    return LireFiche(lstLignes.Strings(i)).nom;
}

}  // namespace carvolin
