// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip_guard.h"

#include <zip.h>

#include <cstring>

namespace dates_velmor::classeur {

namespace {
// Where `motif` ends from `debut` on, or `fin` without it.
const char* Apres(const char* debut, const char* fin, QByteArrayView motif)
{
    const qsizetype at = QByteArrayView(debut, fin - debut).indexOf(motif);
    return at < 0 ? fin : debut + at + motif.size();
}

// What is wrong with an XML text before it is read: elements nested more
// than kProfondeurMax deep, counted on its bytes (tags and their quoted
// values, comments, character data and processing instructions as XML reads
// them), or a document type, whose entities could hide markup and which no
// spreadsheet writes.
std::optional<PartieRefusee::Cause> DefautXml(const QByteArray& xml)
{
    using Cause = PartieRefusee::Cause;
    qsizetype profondeur = 0;
    const char* p = xml.constData();
    const char* const fin = p + xml.size();
    while ((p = static_cast<const char*>(std::memchr(p, '<', static_cast<size_t>(fin - p)))) && ++p < fin) {
        const QByteArrayView reste(p, fin - p);
        if (reste.startsWith("!--")) {
            p = Apres(p, fin, "-->");
        } else if (reste.startsWith("![CDATA[")) {
            p = Apres(p, fin, "]]>");
        } else if (*p == '!') {
            return Cause::Abimee;
        } else if (*p == '?') {
            p = Apres(p, fin, "?>");
        } else if (*p == '/') {
            --profondeur;
        } else {
            char guillemet = 0;
            for (; p < fin && (guillemet || *p != '>'); ++p)
                if (*p == '"' || *p == '\'')
                    guillemet = guillemet == *p ? 0 : guillemet ? guillemet : *p;
            if (p[-1] != '/' && ++profondeur > kProfondeurMax)
                return Cause::TropProfonde;
        }
    }
    return std::nullopt;
}
}  // namespace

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
    if (!partie)
        return Refuser(PartieRefusee::Cause::Abimee, nom);
    // Read as it inflates, so that no record's size is believed; libzip
    // checks the part's checksum at its end, and its length is the one said.
    QByteArray contenu;
    char morceau[65536];
    zip_int64_t lus = 0;
    while ((lus = zip_fread(partie, morceau, sizeof morceau)) > 0 && contenu.size() + lus <= kPartieMax)
        contenu.append(morceau, static_cast<qsizetype>(lus));
    const bool fermee = zip_fclose(partie) == 0;
    if (lus > 0)
        return Refuser(PartieRefusee::Cause::TropGrosse, nom);
    if (lus < 0 || !fermee || !(dite.valid & ZIP_STAT_SIZE) || dite.size != static_cast<zip_uint64_t>(contenu.size()))
        return Refuser(PartieRefusee::Cause::Abimee, nom);
    if (const auto defaut = DefautXml(contenu))
        return Refuser(*defaut, nom);
    return contenu;
}

QByteArray Conteneur::Refuser(PartieRefusee::Cause cause, const QString& nom) const
{
    if (!refus)
        refus = PartieRefusee{cause, nom};
    return {};
}

}  // namespace dates_velmor::classeur
