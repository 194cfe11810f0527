#pragma once
// The event search: the next item containing a key, a-z folded only.
#include <QString>
#include <QStringList>

namespace dates_velmor {

// a-z become A-Z; every other character, accented letters included, stays.
QString MajusculesAZ(const QString& texte);

struct Recherche {
    int trouve = -1;  // index of the item found, or -1
    int reprise = 0;  // where the next press starts
};

// Scans items from `reprise` for `cle` (already upper-cased, not empty). A find
// resumes after it; reaching the end without one resumes at the top.
Recherche ChercherSuivant(const QStringList& items, const QString& cle, int reprise);

}  // namespace dates_velmor
