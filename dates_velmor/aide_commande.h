#pragma once
#include <QString>

namespace dates_velmor {

// What "dates_velmor --help" prints: no switch, no setting, the data file
// looked for in the program's folder.
QString AideCommande(const QString& dossierProgramme);

}  // namespace dates_velmor
