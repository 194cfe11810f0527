// SPDX-License-Identifier: GPL-3.0-or-later
#include "spreadsheet.h"

#include "sheet_reader.h"

namespace dates_velmor {

bool EstUnZip(const QByteArray& octets)
{
    // The second signature opens an archive with no entries, which thus goes on to `LireClasseur`
    // and its messages, not to the text reader.
    return octets.startsWith("PK\x03\x04") || octets.startsWith("PK\x05\x06");
}

QList<Rangee> LireClasseur(const QByteArray& octets, const QString& feuille, QList<Probleme>& problemes)
{
    using namespace classeur;
    const Conteneur zip(octets);
    // How many problems the caller already had, so that those of this read alone can be taken
    // back.
    const qsizetype avant = problemes.size();
    Lecteur lecteur{{}, problemes};
    if (zip.Lisible()) {
        if (EstOds(zip))
            LireOds(zip, feuille, lecteur);
        else if (EstXlsx(zip))
            LireXlsx(zip, feuille, lecteur);
        else if (!zip.Abime())
            problemes.append({{},
                              QStringLiteral("ce fichier zip n'est ni un classeur LibreOffice (.ods) ni un classeur "
                                             "Excel (.xlsx) : enregistrez le tableau dans l'un d'eux, ou en CSV")});
    }
    // A part found damaged, even while telling which kind the file is, spoils the whole.
    if (!zip.Lisible() || zip.Abime()) {
        problemes.append({{}, QStringLiteral("ce fichier zip est illisible ou abîmé")});
        return {};
    }
    // One problem then stands for the whole sheet: what the reader said of single cells is
    // dropped, the caller's earlier problems stay.
    if (lecteur.abime) {
        problemes.resize(avant);
        problemes.append(*lecteur.abime);
        return {};
    }
    return lecteur.rangees;
}

}  // namespace dates_velmor
