// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A spreadsheet's zip container, read with libzip one part at a time: the
// same reader finds a part and inflates it, and stops at the bound while it
// inflates, whatever the zip's records claim.
#include <QByteArray>
#include <QString>

struct zip;

namespace dates_velmor::classeur {

// Bounds far beyond any quiz's workbook (a year's chapters, one sheet each,
// is a few hundred kilobytes): a larger container, or a part larger once
// inflated, is refused before it costs the machine.
inline constexpr qint64 kConteneurMax = 10 * 1024 * 1024;
inline constexpr qint64 kPartieMax = 8 * 1024 * 1024;

class Conteneur {
public:
    explicit Conteneur(const QByteArray& octets);
    ~Conteneur();
    Conteneur(const Conteneur&) = delete;
    Conteneur& operator=(const Conteneur&) = delete;

    bool Lisible() const;

    // The part's bytes; empty when it is missing, too large or damaged.
    QByteArray Partie(const QString& nom) const;

    // A part was damaged or too large: what was read of the rest is not the
    // spreadsheet.
    bool Abime() const { return abime || !tropGrosse.isEmpty(); }
    // The first part found larger than kPartieMax, if any.
    const QString& TropGrosse() const { return tropGrosse; }

private:
    const QByteArray octets;  // libzip reads them where they are
    struct zip* archive = nullptr;
    mutable bool abime = false;
    mutable QString tropGrosse;
};

}  // namespace dates_velmor::classeur
