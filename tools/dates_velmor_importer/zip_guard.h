// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A spreadsheet's zip container, read with zlib's minizip one part at a
// time: the same reader finds a part and inflates it, and stops at the bound
// while it inflates, whatever the zip's records claim.
#include <QByteArray>
#include <QString>

#include <optional>

namespace dates_velmor::classeur {

// Bounds far beyond any quiz's workbook (a year's chapters, one sheet each,
// is a few hundred kilobytes): a larger container, or a part larger once
// inflated, is refused before it costs the machine. The toolkit's XML reader
// keeps a record of about 170 bytes for each open element: a part nested
// deeper is refused before it is read, as no spreadsheet nests its elements
// more than a few dozen deep.
inline constexpr qint64 kConteneurMax = 10 * 1024 * 1024;
inline constexpr qint64 kPartieMax = 8 * 1024 * 1024;
inline constexpr qsizetype kProfondeurMax = 1000;
// A workbook has a few dozen parts, a few hundred with its pictures.
inline constexpr quint64 kPartiesMax = 10000;

// Why a part was refused: what was read of the rest is not the spreadsheet.
struct PartieRefusee {
    enum class Cause { Abimee, TropGrosse, TropProfonde } cause;
    QString nom;
};

class Conteneur {
public:
    explicit Conteneur(const QByteArray& octets);
    ~Conteneur();
    Conteneur(const Conteneur&) = delete;
    Conteneur& operator=(const Conteneur&) = delete;

    bool Lisible() const;

    // The part's bytes; empty when it is missing or refused.
    QByteArray Partie(const QString& nom) const;

    // The first part refused, if any.
    const std::optional<PartieRefusee>& Refus() const { return refus; }

private:
    QByteArray Refuser(PartieRefusee::Cause cause, const QString& nom) const;

    const QByteArray octets;  // minizip reads them where they are
    void* archive = nullptr;
    mutable std::optional<PartieRefusee> refus;
};

}  // namespace dates_velmor::classeur
