// dates_velmor-importer: a spreadsheet's table of dates and events becomes
// Dates_Velmor's data file; an existing data file can be checked or exported.
#include "commands.h"
#include "console.h"
#include "font_configuration.h"
#include "quiet_start.h"
#include "window_fonts.h"

#include <QGuiApplication>

#include <cstdio>

namespace dates_velmor {

namespace {
const char Usage[] =
    "Utilisation :\n"
    "  dates_velmor-importer [--remplacer] TABLEAU [FICHIER]\n"
    "      écrit le fichier de données FICHIER (par défaut dates_velmor.txt)\n"
    "      à partir du TABLEAU (CSV ou texte séparé par des tabulations)\n"
    "  dates_velmor-importer --verifier FICHIER\n"
    "      signale chaque problème du fichier de données FICHIER\n"
    "  dates_velmor-importer [--remplacer] --exporter FICHIER TABLEAU\n"
    "      écrit le TABLEAU (CSV) des dates et événements du FICHIER\n"
    "  dates_velmor-importer --aide\n"
    "      affiche cette aide\n"
    "\n"
    "Un fichier existant n'est remplacé qu'avec --remplacer. Chaque problème est\n"
    "signalé avec sa ligne et, dans un tableau, sa cellule (A la date,\n"
    "B l'événement) ; le code de sortie est 0 en cas de succès, 1 en cas de\n"
    "refus, 2 pour une commande mal formée. Le guide de l'enseignant, installé\n"
    "avec Dates_Velmor, explique tout pas à pas.\n";

void Ecrire(std::FILE* flux, const QString& texte)
{
    std::fputs((texte + u'\n').toUtf8().constData(), flux);
}

int AfficherUsage(std::FILE* flux, int code)
{
    std::fputs(Usage, flux);
    return code;
}
}

}  // namespace dates_velmor

int main(int argc, char* argv[])
{
    PrepareConsoleOutput();
    using namespace dates_velmor;
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--aide") == 0 || qstrcmp(argv[i], "--help") == 0)
            return AfficherUsage(stdout, 0);
    // The checks measure texts in the window's fonts, found as the program
    // finds them; that needs no display (Windows finds them without one).
#ifndef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    UseSmallFontConfiguration();
    QuietToolkitStart();
    QGuiApplication application(argc, argv);
    SubstituteFonts();

    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool remplacer = arguments.removeAll(QStringLiteral("--remplacer")) > 0;
    const bool verifier = arguments.removeAll(QStringLiteral("--verifier")) > 0;
    const bool exporter = arguments.removeAll(QStringLiteral("--exporter")) > 0;
    for (const QString& argument : arguments)
        if (argument.startsWith(QStringLiteral("--"))) {
            Ecrire(stderr, QStringLiteral("dates_velmor-importer : option inconnue %1").arg(argument));
            return AfficherUsage(stderr, 2);
        }

    Compte compte;
    if (verifier && !exporter && !remplacer && arguments.size() == 1)
        compte = Verifier(arguments[0], WindowTextRooms());
    else if (exporter && !verifier && arguments.size() == 2)
        compte = Exporter(arguments[0], arguments[1], remplacer);
    else if (!verifier && !exporter && (arguments.size() == 1 || arguments.size() == 2))
        compte = Importer(arguments[0], arguments.value(1, QStringLiteral("dates_velmor.txt")), remplacer,
                          WindowTextRooms());
    else
        return AfficherUsage(stderr, 2);
    for (const QString& erreur : compte.erreurs)
        Ecrire(stderr, erreur);
    if (!compte.bilan.isEmpty())
        Ecrire(stdout, compte.bilan);
    return compte.code;
}
