// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A spreadsheet's container made in memory from its parts, for the tests and
// the fuzz target alike.
#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <private/qzipwriter_p.h>

#include <utility>

// `stockees`: every part stored as it is, none compressed.
inline QByteArray Zip(const QList<std::pair<const char*, QByteArray>>& parties, bool stockees = false)
{
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    QZipWriter zip(&tampon);
    if (stockees)
        zip.setCompressionPolicy(QZipWriter::NeverCompress);
    for (const auto& [nom, contenu] : parties)
        zip.addFile(QString::fromUtf8(nom), contenu);
    zip.close();
    return tampon.data();
}
