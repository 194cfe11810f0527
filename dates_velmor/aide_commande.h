#pragma once
#include <QString>

namespace dates_velmor {

// What "dates_velmor --help" prints: no switch, no setting, the places of the
// data file and the one read now.
QString AideCommande(const QString& dossierProgramme);

}  // namespace dates_velmor
