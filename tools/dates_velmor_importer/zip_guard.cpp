// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip_guard.h"

#include <zlib.h>

namespace dates_velmor::classeur {

namespace {
// A part larger than this once unzipped is refused rather than inflated.
constexpr qint64 kPartieMax = 64 * 1024 * 1024;

quint32 Mot(const QByteArray& octets, qsizetype at, int taille)
{
    if (at < 0 || at + taille > octets.size())
        return 0;
    quint32 valeur = 0;
    for (int i = taille - 1; i >= 0; --i)
        valeur = valeur << 8 | static_cast<uchar>(octets[at + i]);
    return valeur;
}

// Whether the part's compressed bytes lie within the file and, deflated,
// end within them at most kPartieMax long. The toolkit's reader doubles its
// buffer without end on a stream cut short, so it reads only a part that
// passes. The zip's own records are read for this check only.
bool Entiere(const QByteArray& zip, const QString& nom)
{
    const QByteArray nomZip = nom.toUtf8();
    const qsizetype fin = zip.lastIndexOf(QByteArrayLiteral("PK\x05\x06"));
    if (fin < 0)
        return false;
    qsizetype at = Mot(zip, fin + 16, 4);
    for (quint32 n = Mot(zip, fin + 10, 2); n > 0 && Mot(zip, at, 4) == 0x02014b50; --n) {
        const quint32 methode = Mot(zip, at + 10, 2);
        const quint32 crc = Mot(zip, at + 16, 4);
        const qint64 compresse = Mot(zip, at + 20, 4);
        const qint64 taille = Mot(zip, at + 24, 4);
        const int longueurNom = static_cast<int>(Mot(zip, at + 28, 2));
        const qsizetype local = Mot(zip, at + 42, 4);
        const bool celle = zip.mid(at + 46, longueurNom) == nomZip;
        at += 46 + longueurNom + Mot(zip, at + 30, 2) + Mot(zip, at + 32, 2);
        if (!celle)
            continue;
        if (Mot(zip, local, 4) != 0x04034b50)
            return false;
        const qsizetype debut = local + 30 + Mot(zip, local + 26, 2) + Mot(zip, local + 28, 2);
        if (debut + compresse > zip.size())
            return false;
        // A stored part is its bytes: all of them, as its checksum says.
        if (methode == 0)
            return compresse <= kPartieMax && compresse == taille
                && crc32(0, reinterpret_cast<const Bytef*>(zip.constData() + debut), static_cast<uInt>(compresse))
                == crc;
        if (methode != 8)
            return false;
        z_stream flux{};
        if (inflateInit2(&flux, -MAX_WBITS) != Z_OK)
            return false;
        flux.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.constData() + debut));
        flux.avail_in = static_cast<uInt>(compresse);
        Bytef sortie[16384];
        int etat = Z_OK;
        while (etat == Z_OK && flux.total_out <= static_cast<uLong>(kPartieMax)) {
            flux.next_out = sortie;
            flux.avail_out = sizeof sortie;
            etat = inflate(&flux, Z_NO_FLUSH);
        }
        const bool entiere = etat == Z_STREAM_END && flux.total_out <= static_cast<uLong>(kPartieMax);
        inflateEnd(&flux);
        return entiere;
    }
    return false;
}
}  // namespace

Conteneur::Conteneur(const QByteArray& octets)
    : tampon(const_cast<QByteArray*>(&octets)), zip((tampon.open(QIODevice::ReadOnly), &tampon))
{}

bool Conteneur::Lisible() const
{
    return zip.status() == QZipReader::NoError && zip.isReadable() && zip.count() > 0;
}

QByteArray Conteneur::Partie(const QString& nom) const
{
    for (const QZipReader::FileInfo& info : zip.fileInfoList())
        if (info.isFile && info.filePath == nom) {
            if (info.size <= kPartieMax && Entiere(tampon.buffer(), nom))
                return zip.fileData(nom);
            abime = true;
        }
    return {};
}

}  // namespace dates_velmor::classeur
