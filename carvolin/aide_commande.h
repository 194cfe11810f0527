#pragma once
#include <QString>

namespace carvolin {

// What "carvolin --help" prints: the switches, the setting, the data file
// looked for in the program's folder. Neither the code nor the operator's
// chord is given away.
QString AideCommande(const QString& dossierProgramme);

}  // namespace carvolin
