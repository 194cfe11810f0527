// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip_guard.h"

#include <zip.h>

namespace dates_velmor::classeur {

Conteneur::Conteneur(const QByteArray& octets) : octets(octets)
{
    zip_error_t erreur;
    zip_error_init(&erreur);
    zip_source_t* source =
        zip_source_buffer_create(this->octets.constData(), static_cast<zip_uint64_t>(this->octets.size()), 0, &erreur);
    // Checked against each part's own header: two records of one part that
    // disagree are a forged file, not a spreadsheet.
    if (source && !(archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &erreur)))
        zip_source_free(source);
    zip_error_fini(&erreur);
}

Conteneur::~Conteneur()
{
    if (archive)
        zip_discard(archive);
}

bool Conteneur::Lisible() const
{
    return archive && zip_get_num_entries(archive, 0) > 0;
}

QByteArray Conteneur::Partie(const QString& nom) const
{
    if (!archive)
        return {};
    const zip_int64_t indice = zip_name_locate(archive, nom.toUtf8().constData(), ZIP_FL_ENC_RAW);
    if (indice < 0)
        return {};
    zip_stat_t dite;
    zip_file_t* partie = zip_stat_index(archive, static_cast<zip_uint64_t>(indice), 0, &dite) == 0
        ? zip_fopen_index(archive, static_cast<zip_uint64_t>(indice), 0)
        : nullptr;
    if (!partie) {
        abime = true;
        return {};
    }
    // Read as it inflates, so that no record's size is believed; libzip
    // checks the part's checksum at its end, and its length is the one said.
    QByteArray contenu;
    char morceau[65536];
    zip_int64_t lus = 0;
    while ((lus = zip_fread(partie, morceau, sizeof morceau)) > 0 && contenu.size() + lus <= kPartieMax)
        contenu.append(morceau, static_cast<qsizetype>(lus));
    const bool fermee = zip_fclose(partie) == 0;
    if (lus > 0) {
        if (tropGrosse.isEmpty())
            tropGrosse = nom;
        return {};
    }
    if (lus < 0 || !fermee || !(dite.valid & ZIP_STAT_SIZE) || dite.size != static_cast<zip_uint64_t>(contenu.size())) {
        abime = true;
        return {};
    }
    return contenu;
}

}  // namespace dates_velmor::classeur
