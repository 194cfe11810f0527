// SPDX-License-Identifier: GPL-3.0-or-later
// dates_velmor-importer: a spreadsheet's table of dates and events becomes
// Dates_Velmor's data file, written where asked or installed where the
// program reads it; an existing data file can be checked or exported.
#include "command_line.h"
#include "commands.h"
#include "console.h"
#include "data.h"
#include "font_configuration.h"
#include "quiet_start.h"
#include "window_fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace dates_velmor {

namespace {
// Runs the command line from its words to an exit code. Help and version are answered first,
// before any Qt application exists; then the environment is prepared, the application built and
// the options taken out of the argument list one by one, so that what remains should be file
// names. One command at most is then chosen, and its Compte gives the messages, the summary and
// the exit code. A command line that fits no command prints the usage on stderr and returns 2.
QString Aide(const QString&)
{
    const QString nom = QString::fromLatin1(NomFichierDates);
    return QStringLiteral(
               "Utilisation :\n"
               "  dates_velmor-importer --installer [--pour-tous] [OPTIONS] TABLEAU\n"
               "      fait du TABLEAU le quiz que Dates_Velmor pose dès son prochain\n"
               "      démarrage : pour vous, ou avec --pour-tous pour tous les utilisateurs\n"
               "      de la machine (en administrateur), lisible par tous ; un fichier de\n"
               "      données (celui d'un collègue) est vérifié, puis installé tel quel\n"
               "  dates_velmor-importer --retirer [--pour-tous]\n"
               "      retire ce quiz : Dates_Velmor pose de nouveau ses propres questions\n"
               "  dates_velmor-importer [--remplacer] [OPTIONS] TABLEAU [FICHIER]\n"
               "      écrit le fichier de données FICHIER, nommé en .txt (par défaut %1)\n"
               "  dates_velmor-importer --verifier [--strict] FICHIER\n"
               "      signale chaque problème du fichier de données FICHIER\n"
               "  dates_velmor-importer [--remplacer] --exporter FICHIER TABLEAU\n"
               "      écrit le TABLEAU (CSV, nommé en .csv) des dates et événements du FICHIER\n"
               "  dates_velmor-importer --aide | --help | --version\n"
               "\n"
               "Le TABLEAU : un classeur LibreOffice (.ods) ou Excel (.xlsx), sa première\n"
               "feuille sauf --feuille NOM, ou un CSV (\";\" ou \",\") ou un texte séparé par\n"
               "des tabulations ; la date en colonne A, l'événement en colonne B. Chaque\n"
               "cellule compte pour ce qu'elle montre, sans les espaces de ses bords ; une\n"
               "formule en erreur, ou qui donne 0, est refusée.\n"
               "\n"
               "Options :\n"
               "  --feuille NOM   lit la feuille NOM du classeur, entre guillemets si le\n"
               "                  nom a des espaces (--feuille \"Chapitre 4\")\n"
               "  --strict        refuse aussi un texte que la fenêtre couperait (sans\n"
               "                  --strict, c'est un avertissement et le fichier est écrit)\n"
               "  --remplacer     remplace un FICHIER qui existe déjà, s'il est du genre\n"
               "                  écrit (un fichier de données, ou un tableau exporté) :\n"
               "                  un classeur, un CSV fait à la main ne sont jamais remplacés\n"
               "\n"
               "Le quiz installé :\n"
               "  pour vous :                 %2\n"
               "  pour tous les utilisateurs : %3\n"
               "Dates_Velmor lit le premier qui existe, dans cet ordre, puis le sien\n"
               "(dates_velmor --help dit lequel il lit maintenant).\n"
               "\n"
               "Rien n'est écrit ni supprimé à travers un lien symbolique. Un fichier lu\n"
               "fait au plus 4 Mo (16 Mo pour un classeur) ; les 20 premiers problèmes sont\n"
               "listés, puis leur nombre.\n"
               "\n"
               "Chaque problème est signalé avec sa ligne et, dans un tableau, sa cellule ;\n"
               "le code de sortie est 0 en cas de succès, 1 en cas de refus, 2 pour une\n"
               "commande mal formée. Le guide de l'enseignant, installé avec Dates_Velmor,\n"
               "explique tout pas à pas.\n")
        .arg(nom, PathAsShown(QDir(InstallFolder(QString::fromLatin1(NomProgramme), false)).filePath(nom)),
             PathAsShown(QDir(InstallFolder(QString::fromLatin1(NomProgramme), true)).filePath(nom)));
}

// Adds the line end itself and writes UTF-8 whatever the locale; the converted bytes live until
// fputs returns.
void Ecrire(std::FILE* flux, const QString& texte)
{
    std::fputs((texte + u'\n').toUtf8().constData(), flux);
}

// Hands `code` back so that a caller can print the usage and leave in one statement: 0 on stdout
// when help was asked, 2 on stderr for a malformed command.
int AfficherUsage(std::FILE* flux, int code)
{
    Ecrire(flux, Aide({}));
    return code;
}

// The word after a sheet's name is the rest of it, the shell having split
// an unquoted "Chapitre 4", when it is neither an option nor a file that
// exists, nor a file's name with its extension.
bool FinDeNomDeFeuille(const QString& mot)
{
    // An empty word answers false, which covers a --feuille NOM that ends the command line.
    return !mot.isEmpty() && !mot.startsWith(QStringLiteral("--")) && !QFileInfo::exists(mot)
        && QFileInfo(mot).suffix().isEmpty();
}

// Takes out every occurrence, so an option given twice counts once and is not left behind to be
// taken for a file or an unknown option.
bool Option(QStringList& arguments, const char* option)
{
    return arguments.removeAll(QString::fromLatin1(option)) > 0;
}
}  // namespace

}  // namespace dates_velmor

int main(int argc, char* argv[])
{
    PrepareConsoleOutput();
    using namespace dates_velmor;
    if (const auto answered = AnswerHelpOrVersion(argc, argv, {"dates_velmor-importer", Aide}))
        return *answered;
    // The whole line is searched, so a help option wins wherever it stands, even beside arguments
    // that would be refused.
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
    // Qt picks its platform plugin while this object is built, so QT_QPA_PLATFORM has to be set by
    // now; a value the user gave is kept.
    QGuiApplication application(argc, argv);
    SubstituteFreeFaces();

    QStringList arguments = QCoreApplication::arguments().mid(1);
    QString feuille;
    // The sheet's name is taken out before the other options are looked for, so a name is never
    // mistaken for one of them, nor for a file.
    if (const qsizetype i = arguments.indexOf(QStringLiteral("--feuille")); i >= 0) {
        if (i + 1 >= arguments.size())
            return AfficherUsage(stderr, 2);
        // The name goes first, then the option, so index i ends on the word after the name. From
        // "--feuille Chapitre 4 t.ods", i = 0: "Chapitre" is taken, "--feuille" removed, and
        // value(0) is "4", which is reported if no file has that name.
        feuille = arguments.takeAt(i + 1);
        arguments.removeAt(i);
        if (const QString suite = arguments.value(i); FinDeNomDeFeuille(suite)) {
            Ecrire(stderr,
                   QStringLiteral("dates_velmor-importer : --feuille %1 %2 : mettez entre guillemets le nom "
                                  "d'une feuille qui a des espaces : --feuille \"%1 %2\"")
                       .arg(feuille, suite));
            return 2;
        }
    }
    const bool remplacer = Option(arguments, "--remplacer");
    const bool verifier = Option(arguments, "--verifier");
    const bool exporter = Option(arguments, "--exporter");
    const bool installer = Option(arguments, "--installer");
    const bool retirer = Option(arguments, "--retirer");
    const bool pourTous = Option(arguments, "--pour-tous");
    const bool strict = Option(arguments, "--strict");
    // The known options are gone by now, so any word still led by "--" is refused, a second
    // --feuille included.
    for (const QString& argument : arguments)
        if (argument.startsWith(QStringLiteral("--"))) {
            Ecrire(stderr, QStringLiteral("dates_velmor-importer : option inconnue %1").arg(argument));
            return AfficherUsage(stderr, 2);
        }

    const DataTextRooms rooms = WindowTextRooms();
    const Conversion conversion{rooms, strict, feuille};
    // Each bool adds 0 or 1: the sum is 0 for a plain conversion, and above 1 when two commands
    // were given together.
    const int commandes = verifier + exporter + installer + retirer;
    // True when neither --feuille nor --remplacer was given; checking and removing have no use for
    // them and refuse them below.
    const bool sansTableau = feuille.isEmpty() && !remplacer;
    Compte compte;
    if (commandes > 1 || (pourTous && !installer && !retirer))
        return AfficherUsage(stderr, 2);
    // Too many files gets a sentence of its own before the usage, as a shell wildcard easily gives
    // several. A plain conversion may have two, the table and the file to write; --exporter is not
    // counted here and falls through to the usage alone.
    if (((installer || verifier) && arguments.size() > 1) || (commandes == 0 && arguments.size() > 2)) {
        Ecrire(stderr,
               QStringLiteral("dates_velmor-importer : %1 fichiers donnés à la fois ; le convertisseur lit un "
                              "seul fichier par commande : lancez-le une fois pour chacun")
                   .arg(arguments.size()));
        return AfficherUsage(stderr, 2);
    }
    // Each branch names the options it does not accept and the number of files it needs, so a
    // wrong mix reaches the final else instead of being silently ignored: --exporter with --strict
    // is refused, while --verifier with --strict passes. An option added later must be ruled in or
    // out in each branch.
    if (verifier && sansTableau && arguments.size() == 1)
        compte = Verifier(arguments[0], conversion);
    else if (exporter && !strict && feuille.isEmpty() && arguments.size() == 2)
        compte = Exporter(arguments[0], arguments[1], remplacer);
    else if (installer && !remplacer && arguments.size() == 1)
        compte = Installer(arguments[0], pourTous, conversion);
    else if (retirer && sansTableau && !strict && arguments.isEmpty())
        compte = Retirer(pourTous);
    else if (commandes == 0 && (arguments.size() == 1 || arguments.size() == 2))
        compte =
            Importer(arguments[0], arguments.value(1, QString::fromLatin1(NomFichierDates)), remplacer, conversion);
    else
        return AfficherUsage(stderr, 2);
    // Errors and summary are independent and may both be printed; they go to separate streams, so
    // redirecting stdout keeps the summary apart from the problems.
    for (const QString& erreur : compte.erreurs)
        Ecrire(stderr, erreur);
    if (!compte.bilan.isEmpty())
        Ecrire(stdout, compte.bilan);
    return compte.code;
}
