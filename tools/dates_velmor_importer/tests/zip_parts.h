// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A spreadsheet's container made in memory from its parts, for the tests and
// the fuzz target alike, written by libzip.
#include <QByteArray>
#include <QList>
#include <zip.h>

#include <cstdio>
#include <utility>

inline QByteArray Zip(const QList<std::pair<const char*, QByteArray>>& parties)
{
    zip_error_t erreur;
    zip_error_init(&erreur);
    zip_source_t* tampon = zip_source_buffer_create(nullptr, 0, 0, &erreur);
    zip_source_keep(tampon);
    zip_t* zip = zip_open_from_source(tampon, ZIP_TRUNCATE, &erreur);
    for (const auto& [nom, contenu] : parties)
        zip_file_add(zip, nom,
                     zip_source_buffer(zip, contenu.constData(), static_cast<zip_uint64_t>(contenu.size()), 0),
                     ZIP_FL_ENC_UTF_8);
    zip_close(zip);
    QByteArray octets;
    if (zip_source_open(tampon) == 0) {
        zip_source_seek(tampon, 0, SEEK_END);
        octets.resize(static_cast<qsizetype>(zip_source_tell(tampon)));
        zip_source_seek(tampon, 0, SEEK_SET);
        zip_source_read(tampon, octets.data(), static_cast<zip_uint64_t>(octets.size()));
        zip_source_close(tampon);
    }
    zip_source_free(tampon);
    zip_error_fini(&erreur);
    return octets;
}
