#include "data.h"

#include "platform_error.h"
#include "texts.h"

#include <QDir>

namespace carvolin {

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

QString ExtraireChamp(QString& w)
{
    const QString champ = LireChamp(w);
    RetirerChamp(w);
    return champ;
}

bool AncienNomReel(const QString& ancien, const QString& nom)
{
    return ancien != nom && ancien != QStringLiteral("=");
}

namespace {

TRect LireRectangle(QString r)
{
    std::array<int, 4> v{};
    for (int& value : v) {
        const qsizetype comma = r.indexOf(u',');
        value = StrToInt(comma < 0 ? QString() : r.left(comma));
        r.remove(0, comma + 1);
    }
    return {v[0], v[1], v[2], v[3]};
}

QString CheminAffiche(const QString& chemin)
{
    return QDir::toNativeSeparators(chemin);
}

}  // namespace

void RemplirListes(const LineList& lignes, const QString& chemin, ListesReponses listes,
                   std::vector<TRect>& rectangles)
{
    rectangles.assign(std::max(lignes.Count(), 1), TRect{});
    listes.numero.AddItem(QStringLiteral("00"));
    TComboBox& sp1 = *listes.sousPrefectures[0];
    for (int i = 1; i < lignes.Count(); ++i) {
        QString s = lignes.Strings(i);
        listes.numero.AddItem(ExtraireChamp(s));
        rectangles[i] = LireRectangle(ExtraireChamp(s));
        const QString nom = ExtraireChamp(s);
        listes.noms.AddItem(nom);
        const QString ancien = ExtraireChamp(s);
        if (AncienNomReel(ancien, nom) && listes.ancien.IndexOf(ancien) < 0)
            listes.ancien.AddItem(ancien);
        const QString region = ExtraireChamp(s);
        if (listes.region.IndexOf(region) < 0)
            listes.region.AddItem(region);
        listes.prefecture.AddItem(ExtraireChamp(s));
        const int nbSousPrefectures = static_cast<int>(s.count(u'/'));
        if (nbSousPrefectures > kMaxSousPrefectures)
            throw PlatformError(QStringLiteral("Ligne %1 du fichier \"%2\" : %3 sous-préfectures, %4 au plus")
                                    .arg(i + 1)
                                    .arg(CheminAffiche(chemin))
                                    .arg(nbSousPrefectures)
                                    .arg(kMaxSousPrefectures));
        while (s.contains(u'/'))
            sp1.AddItem(ExtraireChamp(s));
    }
    for (int k = 1; k < 6; ++k)
        listes.sousPrefectures[k]->SetItems(sp1.Items);
    const int nbDepartements = lignes.Count() - 1;
    if (nbDepartements < kMinDepartements)
        throw PlatformError(QStringLiteral("Le fichier \"%1\" décrit %2 département(s) ; une série en demande au moins %3")
                                .arg(CheminAffiche(chemin))
                                .arg(std::max(nbDepartements, 0))
                                .arg(kMinDepartements));
}


void TForm1::ChargerDonnees()
{
    const QString chemin = QDir(env.dossierProgramme).filePath(QString::fromLatin1(kNomFichier));
    lstLignes.Clear();
    lstLignes.LoadFromFile(chemin);
    RemplirListes(lstLignes, chemin, {cbbNumero, cbbNoms, cbbAncien, cbbRegion, cbbPrefecture, tCbbSp},
                  tRectangles);
}

QString TForm1::ExtraireNom(int i) const
{
    QString w = lstLignes.Strings(i);
    RetirerChamp(w);
    RetirerChamp(w);
    return LireChamp(w);
}

}  // namespace carvolin
