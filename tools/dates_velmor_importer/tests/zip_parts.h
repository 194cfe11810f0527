// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A spreadsheet's container made in memory from its parts, for the tests and
// the fuzz target alike, written by minizip.
#include <QByteArray>
#include <QList>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace zip_parts {
// minizip's file functions over a QByteArray that grows as it is written.
struct Ecriture {
    QByteArray& octets;
    ZPOS64_T position = 0;
};

inline voidpf ZCALLBACK Ouvrir(voidpf octets, const void*, int)
{
    return new Ecriture{*static_cast<QByteArray*>(octets)};
}

inline uLong ZCALLBACK Lire(voidpf, voidpf flux, void* tampon, uLong taille)
{
    Ecriture& e = *static_cast<Ecriture*>(flux);
    const uLong lus =
        static_cast<uLong>(std::min<ZPOS64_T>(taille, static_cast<ZPOS64_T>(e.octets.size()) - e.position));
    std::memcpy(tampon, e.octets.constData() + e.position, lus);
    e.position += lus;
    return lus;
}

inline uLong ZCALLBACK Ecrire(voidpf, voidpf flux, const void* tampon, uLong taille)
{
    Ecriture& e = *static_cast<Ecriture*>(flux);
    const auto fin = static_cast<qsizetype>(e.position + taille);
    if (fin > e.octets.size())
        e.octets.resize(fin);
    std::memcpy(e.octets.data() + e.position, tampon, taille);
    e.position += taille;
    return taille;
}

inline ZPOS64_T ZCALLBACK Position(voidpf, voidpf flux)
{
    return static_cast<Ecriture*>(flux)->position;
}

inline long ZCALLBACK Aller(voidpf, voidpf flux, ZPOS64_T decalage, int origine)
{
    Ecriture& e = *static_cast<Ecriture*>(flux);
    e.position = decalage
        + (origine == ZLIB_FILEFUNC_SEEK_CUR       ? e.position
               : origine == ZLIB_FILEFUNC_SEEK_END ? static_cast<ZPOS64_T>(e.octets.size())
                                                   : 0);
    return 0;
}

inline int ZCALLBACK Fermer(voidpf, voidpf flux)
{
    delete static_cast<Ecriture*>(flux);
    return 0;
}

inline int ZCALLBACK Erreur(voidpf, voidpf)
{
    return 0;
}
}  // namespace zip_parts

// `stockees`: every part stored as it is, none compressed.
inline QByteArray Zip(const QList<std::pair<const char*, QByteArray>>& parties, bool stockees = false)
{
    using namespace zip_parts;
    QByteArray octets;
    zlib_filefunc64_def fonctions{Ouvrir, Lire, Ecrire, Position, Aller, Fermer, Erreur, &octets};
    zipFile zip = zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &fonctions);
    for (const auto& [nom, contenu] : parties) {
        const zip_fileinfo date{};
        zipOpenNewFileInZip64(zip, nom, &date, nullptr, 0, nullptr, 0, nullptr, stockees ? 0 : Z_DEFLATED,
                              stockees ? 0 : Z_DEFAULT_COMPRESSION, 0);
        zipWriteInFileInZip(zip, contenu.constData(), static_cast<unsigned>(contenu.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return octets;
}
