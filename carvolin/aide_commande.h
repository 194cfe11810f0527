#pragma once
#include <QString>

namespace carvolin {

// What "carvolin --help" prints: the switches, the setting, the places of
// the data file and the one read now. Neither the code nor the operator's
// chord is given away.
QString AideCommande(const QString& dossierProgramme);

}  // namespace carvolin
