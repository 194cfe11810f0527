// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A spreadsheet's zip container, read with the toolkit's zip reader one part
// at a time, each part only once zlib has found it whole and small enough.
#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <private/qzipreader_p.h>

namespace dates_velmor::classeur {

class Conteneur {
public:
    explicit Conteneur(const QByteArray& octets);

    bool Lisible() const;

    // The part's bytes; empty when it is missing, too large or damaged.
    QByteArray Partie(const QString& nom) const;

    // A part was damaged or too large: what was read of the rest is not the
    // spreadsheet.
    bool Abime() const { return abime; }

private:
    QBuffer tampon;
    QZipReader zip;
    mutable bool abime = false;
};

}  // namespace dates_velmor::classeur
