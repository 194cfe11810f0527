/*
 * Builds the command-line help as one string: a fixed French usage text, then the part on the data
 * file, which DataFileHelp derives from the places PlacesDonnees gives for the program's folder.
 * It only returns the text, so printing is left to the caller.
 */
#include "aide_commande.h"

#include "data.h"

namespace dates_velmor {

QString AideCommande(const QString& dossierProgramme)
{
    return QStringLiteral(
               "Utilisation : dates_velmor\n"
               "              dates_velmor --help | --version\n"
               "\n"
               "Dates_Velmor, le quiz des dates d'histoire : une date est donnée, trouvez son\n"
               "événement, ou l'inverse ; séries de 5 à 20 questions, puis le bilan.\n"
               "\n"
               "Le programme n'a ni autre argument ni réglage.\n"
               "  --help      affiche cette aide\n"
               "  --version   affiche la version\n"
               "\n")
        + DataFileHelp(PlacesDonnees(dossierProgramme), QString::fromLatin1(NomFichierDates));
}

}  // namespace dates_velmor
