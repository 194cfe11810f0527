/*
 * Puts together the text that --help prints: a fixed block on the switches and the setting,
 * followed by what DataFileHelp reports for the data file's possible places.
 */
#include "aide_commande.h"

#include "data.h"
#include "form.h"

namespace carvolin {

// Only the second half depends on dossierProgramme: PlacesDonnees turns it into the list of
// places, the same list for the same folder and program name. The wording on /V and /O has to
// follow AppliquerCommutateurs, which compares the first argument exactly, so "/v" switches
// nothing.
QString AideCommande(const QString& dossierProgramme)
{
    // The fixed block ends with an empty line, which sets the data file part apart.
    return QStringLiteral(
               "Utilisation : carvolin [/V | /O]\n"
               "              carvolin --help | --version\n"
               "\n"
               "Carvolin, le quiz des départements : un département tiré au hasard est montré\n"
               "sur la carte de France ; trouvez son numéro, sa région, sa préfecture et ses\n"
               "sous-préfectures. Séries de dix questions. F1 affiche l'aide de la fenêtre.\n"
               "\n"
               "Premier argument (seul le premier compte, écrit tel quel) :\n"
               "  /V          verrouille la fenêtre : « Quitter » désactivé et consultation\n"
               "              cachée, jusqu'à la combinaison de touches de l'opérateur\n"
               "  /O          ouvre la consultation des données sans le code d'accès\n"
               "  --help      affiche cette aide\n"
               "  --version   affiche la version\n"
               "\n"
               "Réglage, par variable d'environnement :\n"
               "  CARVOLIN_CODE_ACCES   le code d'accès à la consultation, quatre chiffres ;\n"
               "                        toute autre valeur est refusée et le code par défaut\n"
               "                        s'applique\n"
               "\n")
        + DataFileHelp(PlacesDonnees(dossierProgramme), QString::fromLatin1(kNomFichier));
}

}  // namespace carvolin
