// SPDX-License-Identifier: GPL-3.0-or-later
#include "spreadsheet.h"

#include "files.h"
#include "sheet_reader.h"

namespace dates_velmor {

namespace {
const QString kFeuilleSeule = QStringLiteral("enregistrez la feuille du quiz seule dans un nouveau classeur");

// Why the container cannot be read: no zip at all, or the part refused.
QString Refus(const std::optional<classeur::PartieRefusee>& partie)
{
    using Cause = classeur::PartieRefusee::Cause;
    // The cause picks the message; no refused part, or another cause, falls through to the general
    // one at the end.
    if (partie && partie->cause == Cause::TropGrosse)
        return QStringLiteral(
                   "la partie %1 de ce classeur dépasse %2 une fois décompressée, plus qu'aucun classeur "
                   "de quiz n'en tient : %3")
            .arg(Guillemets(partie->nom), SizeAsShown(classeur::kPartieMax), kFeuilleSeule);
    if (partie && partie->cause == Cause::TropProfonde)
        return QStringLiteral(
                   "la partie %1 de ce classeur imbrique ses éléments sur plus de %2 niveaux, ce qu'aucun "
                   "tableur n'écrit : ouvrez-le dans le tableur et enregistrez-le de nouveau")
            .arg(Guillemets(partie->nom))
            .arg(classeur::kProfondeurMax);
    return QStringLiteral("ce fichier zip est illisible ou abîmé");
}
}  // namespace

bool EstUnZip(const QByteArray& octets)
{
    // The second signature begins an archive without entries, which is thus handled as a zip and
    // not as text.
    return octets.startsWith("PK\x03\x04") || octets.startsWith("PK\x05\x06");
}

QList<Rangee> LireClasseur(const QByteArray& octets, const QString& feuille, QList<Probleme>& problemes)
{
    using namespace classeur;
    // Checked before the container is opened; a file of exactly kConteneurMax bytes is accepted.
    if (octets.size() > kConteneurMax) {
        problemes.append({{},
                          QStringLiteral("ce classeur fait %1, plus qu'aucun classeur de quiz (%2 au plus) : %3")
                              .arg(SizeAsShown(octets.size()), SizeAsShown(kConteneurMax), kFeuilleSeule)});
        return {};
    }
    const Conteneur zip(octets);
    // The caller's list may already hold problems: this mark lets a refusal drop only those added
    // from here on.
    const qsizetype avant = problemes.size();
    // `lecteur` refers to the caller's list, so the readers add to it directly, while `rangees`
    // and `abime` stay here until the end.
    Lecteur lecteur{{}, problemes};
    if (zip.Lisible()) {
        if (EstOds(zip))
            LireOds(zip, feuille, lecteur);
        else if (EstXlsx(zip))
            LireXlsx(zip, feuille, lecteur);
        else if (!zip.Refus())
            problemes.append({{},
                              QStringLiteral("ce fichier zip n'est ni un classeur LibreOffice (.ods) ni un classeur "
                                             "Excel (.xlsx) : enregistrez le tableau dans l'un d'eux, ou en CSV")});
    }
    // A part refused, even while telling which kind the file is, spoils the
    // whole.
    if (!zip.Lisible() || zip.Refus()) {
        // Whatever the readers reported before the refusal goes, leaving one problem. This comes
        // before the `abime` test, so the container's refusal wins when both are set.
        problemes.resize(avant);
        problemes.append({{}, Refus(zip.Refus())});
        return {};
    }
    if (lecteur.abime) {
        problemes.resize(avant);
        problemes.append(*lecteur.abime);
        return {};
    }
    // Problems in single cells do not hold the rows back: the caller gets both.
    return lecteur.rangees;
}

}  // namespace dates_velmor
