// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip_guard.h"

#include <unzip.h>

#include <algorithm>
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

// minizip's file functions over bytes in memory, read only: each opening a
// position of its own in them.
struct Lecture {
    const QByteArray& octets;
    ZPOS64_T position = 0;
};

voidpf ZCALLBACK Ouvrir(voidpf octets, const void*, int)
{
    return new Lecture{*static_cast<const QByteArray*>(octets)};
}

uLong ZCALLBACK Lire(voidpf, voidpf flux, void* tampon, uLong taille)
{
    Lecture& lecture = *static_cast<Lecture*>(flux);
    const uLong lus =
        static_cast<uLong>(std::min<ZPOS64_T>(taille, static_cast<ZPOS64_T>(lecture.octets.size()) - lecture.position));
    std::memcpy(tampon, lecture.octets.constData() + lecture.position, lus);
    lecture.position += lus;
    return lus;
}

uLong ZCALLBACK Ecrire(voidpf, voidpf, const void*, uLong)
{
    return 0;
}

ZPOS64_T ZCALLBACK Position(voidpf, voidpf flux)
{
    return static_cast<Lecture*>(flux)->position;
}

long ZCALLBACK Aller(voidpf, voidpf flux, ZPOS64_T decalage, int origine)
{
    Lecture& lecture = *static_cast<Lecture*>(flux);
    const ZPOS64_T taille = static_cast<ZPOS64_T>(lecture.octets.size());
    const ZPOS64_T base = origine == ZLIB_FILEFUNC_SEEK_CUR ? lecture.position
        : origine == ZLIB_FILEFUNC_SEEK_END                 ? taille
                                                            : 0;
    if (decalage > taille - std::min(base, taille))
        return -1;
    lecture.position = base + decalage;
    return 0;
}

int ZCALLBACK Fermer(voidpf, voidpf flux)
{
    delete static_cast<Lecture*>(flux);
    return 0;
}

int ZCALLBACK Erreur(voidpf, voidpf)
{
    return 0;
}

// Whether the end record that minizip reads, the last one in the file, is
// whole and ends the file with its comment: nothing follows it, such as a
// decoy's records that another reader would take for the zip's.
bool FinEntiere(const QByteArray& octets)
{
    const qsizetype fin = octets.lastIndexOf("PK\x05\x06");
    if (fin < 0 || fin + 22 > octets.size())
        return false;
    const auto longueur = static_cast<uchar>(octets[fin + 20]) | static_cast<uchar>(octets[fin + 21]) << 8;
    return fin + 22 + longueur == octets.size();
}
}  // namespace

Conteneur::Conteneur(const QByteArray& octets) : octets(octets)
{
    if (!FinEntiere(this->octets))
        return;
    zlib_filefunc64_def fonctions{Ouvrir, Lire,   Ecrire, Position,
                                  Aller,  Fermer, Erreur, const_cast<QByteArray*>(&this->octets)};
    archive = unzOpen2_64("", &fonctions);
    // Every record of the directory read once, as many as it says: a
    // directory damaged past its first parts is no spreadsheet's.
    unz_global_info64 global;
    int etat = archive && unzGetGlobalInfo64(archive, &global) == UNZ_OK && global.number_entry <= kPartiesMax
        ? unzGoToFirstFile(archive)
        : UNZ_BADZIPFILE;
    while (etat == UNZ_OK)
        etat = unzGoToNextFile(archive);
    if (archive && etat != UNZ_END_OF_LIST_OF_FILE) {
        unzClose(archive);
        archive = nullptr;
    }
}

Conteneur::~Conteneur()
{
    if (archive)
        unzClose(archive);
}

bool Conteneur::Lisible() const
{
    unz_global_info64 global;
    return archive && unzGetGlobalInfo64(archive, &global) == UNZ_OK && global.number_entry > 0;
}

QByteArray Conteneur::Partie(const QString& nom) const
{
    if (!archive)
        return {};
    if (const int trouvee = unzLocateFile(archive, nom.toUtf8().constData(), 1); trouvee != UNZ_OK)
        return trouvee == UNZ_END_OF_LIST_OF_FILE ? QByteArray() : Refuser(PartieRefusee::Cause::Abimee, nom);
    // Opening checks the part's own header against its directory record; an
    // enciphered part is no spreadsheet's.
    unz_file_info64 dite;
    if (unzGetCurrentFileInfo64(archive, &dite, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK || (dite.flag & 1)
        || unzOpenCurrentFile(archive) != UNZ_OK)
        return Refuser(PartieRefusee::Cause::Abimee, nom);
    // Read as it inflates, so that no record's size is believed; minizip
    // checks the part's checksum at its end, and its length is the one said.
    QByteArray contenu;
    char morceau[65536];
    int lus = 0;
    while ((lus = unzReadCurrentFile(archive, morceau, sizeof morceau)) > 0 && contenu.size() + lus <= kPartieMax)
        contenu.append(morceau, lus);
    const bool fermee = unzCloseCurrentFile(archive) == UNZ_OK;
    if (lus > 0)
        return Refuser(PartieRefusee::Cause::TropGrosse, nom);
    if (lus < 0 || !fermee || dite.uncompressed_size != static_cast<ZPOS64_T>(contenu.size()))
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
