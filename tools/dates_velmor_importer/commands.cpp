// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include "checks.h"
#include "data.h"
#include "data_file.h"
#include "dates_file.h"
#include "files.h"
#include "safe_files.h"
#include "spreadsheet.h"
#include "table.h"
#include "texts.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace dates_velmor {

namespace {
// Each command takes paths and returns a Compte holding the exit status, the lines for the error
// stream and the summary. Input is read whole under a size bound, and its kind is judged from its
// bytes rather than its name. Problems from reading and from Juger gather in one list, and a
// single refusal in it stops the command before anything is written. The files produced all go
// through Ecrire, which guards what may be replaced. The functions share no state: results travel
// through reference arguments, and a false return means the Compte passed in already explains the
// failure.
QString Nom(const QString& chemin)
{
    return QFileInfo(chemin).fileName();
}

// French keeps the singular for zero, so the plural starts above 1: 0 gives "0 date", 2 gives "2
// dates".
QString Nombre(qsizetype n, const char* singulier, const char* pluriel)
{
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n > 1 ? pluriel : singulier));
}

// "1 date, 1 événement écrit", "12 dates, 30 événements écrits".
QString Contenu(const Quiz& quiz, const char* participe)
{
    qsizetype evenements = 0;
    for (const DateSource& date : quiz)
        evenements += date.evenements.size();
    QString texte =
        Nombre(quiz.size(), "date", "dates") + QStringLiteral(", ") + Nombre(evenements, "événement", "événements");
    // An empty participle leaves the counts alone; the pointer is dereferenced, so it must not be
    // null. One plural count is enough to make the participle plural: 1 date with 2 events gives
    // "1 date, 2 événements écrits".
    if (*participe)
        texte += u' ' + QString::fromUtf8(participe)
            + QString(quiz.size() > 1 || evenements > 1 ? QStringLiteral("s") : QString());
    return texte;
}

bool EstRefus(const Probleme& probleme)
{
    return probleme.gravite == Gravite::Refus;
}

// A screenful: beyond it, the count of the others, so that a hostile or
// mistaken file does not pour out thousands of lines.
constexpr qsizetype kProblemesAffiches = 20;

QStringList Lignes(const QString& chemin, const QList<Probleme>& problemes)
{
    QStringList lignes;
    // QList::first(n) needs n to be at most the size, hence the min. With 25 problems, 20 are
    // described and the closing line says 5 others, 25 in all.
    for (const Probleme& probleme : problemes.first(std::min(problemes.size(), kProblemesAffiches)))
        lignes.append(Decrire(Nom(chemin), probleme));
    if (problemes.size() > kProblemesAffiches)
        lignes.append(QStringLiteral("%1 : … et %2 autres problèmes, %3 en tout : corrigez ceux-ci, puis relancez "
                                     "la commande")
                          .arg(Nom(chemin))
                          .arg(problemes.size() - kProblemesAffiches)
                          .arg(problemes.size()));
    return lignes;
}

Compte Echec(const QString& message)
{
    return {1, {message}, {}};
}

// A workbook holds more than its cells (styles, a thumbnail); what it inflates
// to is bounded by the zip reader.
constexpr qint64 kClasseurMax = 16 * 1024 * 1024;

// On success `echec` is left as it was; on failure it is replaced whole. The default bound suits
// data files, so a caller that may meet a workbook must pass the larger one.
bool Lire(const QString& chemin, QByteArray& octets, Compte& echec, qint64 limite = kDataFileMaxBytes)
{
    QString cause;
    if (ReadFileBytes(chemin, octets, cause, limite))
        return true;
    // Both values go into one arg() call, which substitutes them in a single pass: a path that
    // itself contains "%2" is not expanded again.
    echec = Echec(QStringLiteral("%1 : impossible de le lire (%2)").arg(chemin, cause));
    return false;
}

// A table or a data file: a workbook up to its own bound, any other up to a
// data file's.
bool LireTableauSource(const QString& chemin, QByteArray& octets, Compte& echec)
{
    // Returns false so that it can end a return expression directly, and empties `octets` so that
    // the caller is not left holding content that was refused.
    const auto tropGrand = [&](qint64 taille) {
        echec = Echec(QStringLiteral("%1 : impossible de le lire (Il fait %2, plus que tout quiz : %3 au plus, ou %4 "
                                     "pour un classeur)")
                          .arg(chemin, SizeAsShown(taille), SizeAsShown(kDataFileMaxBytes), SizeAsShown(kClasseurMax)));
        octets.clear();
        return false;
    };
    // Both bounds said, whatever the kind the file would have been.
    if (const QFileInfo info(chemin); info.isFile() && info.size() > kClasseurMax)
        return tropGrand(info.size());
    // The kind is known only from the bytes, so the read uses the larger bound, and the smaller
    // one is applied afterwards to whatever is not a workbook. What is not a regular file skips
    // the size test above and is left to this read.
    if (!Lire(chemin, octets, echec, kClasseurMax))
        return false;
    // Evaluated left to right: a zip passes at once, other content passes up to the data file
    // bound, and only what fails both reaches tropGrand, which fills `echec` and yields false.
    return EstUnZip(octets) || octets.size() <= kDataFileMaxBytes || tropGrand(octets.size());
}

// A Dates_Velmor data file, whatever its name: it has the separator line.
bool EstUnFichierDeDonnees(const QByteArray& octets)
{
    // A zip is ruled out first, because compressed bytes are not lines of text and searching them
    // for a separator would mean nothing.
    if (EstUnZip(octets))
        return false;
    LineList lignes;
    ChargerLignes(octets, lignes);
    // The result is an index, so a separator on the very first line gives 0 and still counts; only
    // a negative value means there is none.
    return TrouverSeparateur(lignes.Items()) >= 0;
}

// A table the converter wrote (--exporter): it begins as every one does.
bool EstUnTableauExporte(const QByteArray& octets)
{
    // The expected beginning is what EcrireTableau gives for an empty quiz, so the test follows
    // the writer. If that beginning changes, tables exported earlier stop being recognised and
    // Ecrire refuses to replace them.
    return octets.startsWith(EcrireTableau({}));
}

bool Extension(const QString& chemin, std::initializer_list<const char*> extensions)
{
    // suffix() is what follows the last dot, without the dot, so the extensions passed in carry
    // none either. Case is ignored: "CHAP2.ODS" matches "ods".
    const QString suffixe = QFileInfo(chemin).suffix();
    return std::any_of(extensions.begin(), extensions.end(),
                       [&](const char* e) { return suffixe.compare(QLatin1String(e), Qt::CaseInsensitive) == 0; });
}

// Names that say a table, as a spreadsheet saves it.
bool NomDeTableau(const QString& chemin)
{
    return Extension(chemin, {"ods", "fods", "xlsx", "xlsm", "xls", "csv", "tsv"});
}

// "chap2.txt" for "chap2.ods": the name a file of this kind should have.
QString Renomme(const QString& chemin, const char* extension)
{
    // Only the last suffix is dropped, and the folder with it: "cours/chap2.v1.ods" with "txt"
    // gives "chap2.v1.txt". The result is a suggestion for messages, not a path to open.
    return QFileInfo(chemin).completeBaseName() + u'.' + QLatin1String(extension);
}

// A data file read through the program's loader.
bool LireDonnees(const QString& chemin, Quiz& quiz, QList<Probleme>& problemes, Compte& echec)
{
    QByteArray octets;
    if (!Lire(chemin, octets, echec))
        return false;
    // True means only that the bytes were read. The caller must still look at `problemes` before
    // using the quiz.
    quiz = LireFichierDates(octets, problemes);
    return true;
}

// The quiz's own problems after those of its shape, unless nothing could be
// read; all in line order, those of the whole file first.
void Juger(const Quiz& quiz, const Conversion& conversion, QList<Probleme>& problemes)
{
    // An empty quiz that has no problem yet is still checked; it is skipped only when the reading
    // has already said why nothing came out.
    if (!quiz.isEmpty() || problemes.isEmpty())
        problemes += VerifierQuiz(quiz, conversion.rooms);
    // This must come before refused cells are collected and before AvertirSeriesCourtes, so that a
    // cut text raised to a refusal counts as one in both.
    if (conversion.strict)
        for (Probleme& probleme : problemes)
            if (probleme.gravite == Gravite::Coupe)
                probleme.gravite = Gravite::Refus;
    // A cell refused is said once: what else it would show is for after its mend.
    QSet<std::pair<int, char>> refusees;
    // Column 0 marks a problem that belongs to no single cell, so it must not silence others. The
    // set is completed before anything is removed, because a warning can stand in the list ahead
    // of the refusal that makes it moot.
    for (const Probleme& probleme : problemes)
        if (probleme.gravite == Gravite::Refus && probleme.lieu.colonne != 0)
            refusees.insert({probleme.lieu.ligne, probleme.lieu.colonne});
    problemes.removeIf([&](const Probleme& probleme) {
        return probleme.gravite != Gravite::Refus && refusees.contains({probleme.lieu.ligne, probleme.lieu.colonne});
    });
    AvertirSeriesCourtes(quiz, problemes);
    // The sort is stable, so problems on the same line keep the order in which they were found. It
    // comes last so that the warning just added takes its place too.
    std::stable_sort(problemes.begin(), problemes.end(),
                     [](const Probleme& a, const Probleme& b) { return a.lieu.ligne < b.lieu.ligne; });
}

// The table converted, or the refusal with every problem; warnings come with
// a converted table. A data file given as the table (a colleague's) is
// checked as --verifier does and kept byte for byte.
bool Convertir(const QString& tableau, const Conversion& conversion, QByteArray& donnees, Compte& compte)
{
    QByteArray octets;
    if (!LireTableauSource(tableau, octets, compte))
        return false;
    QList<Probleme> problemes;
    if (EstUnFichierDeDonnees(octets)) {
        // LireFichierDates fills `problemes` while the argument is evaluated, before the body of
        // Juger runs, so Juger sees the reading problems as well. The sheet name in `conversion`
        // plays no part on this path.
        Juger(LireFichierDates(octets, problemes), conversion, problemes);
        donnees = octets;
    } else {
        donnees = ConvertirTableau(octets, conversion, problemes);
    }
    // The list decides, not whether `donnees` is empty: a data file that is refused still leaves
    // its bytes there. Callers must go by the return value.
    const bool refuse = std::any_of(problemes.begin(), problemes.end(), EstRefus);
    // Filled on success too: the lines are then the warnings, and the caller adds its summary to
    // this same Compte.
    compte = {refuse ? 1 : 0, Lignes(tableau, problemes), {}};
    return !refuse;
}

// What the converter writes, and so what it may write over.
enum class Sorte { Donnees, Tableau };

// Writes through a temporary file renamed over the target once whole (a
// failure leaves the old one whole), never through a link, and never over
// a file that is not of the kind written: her workbook, a CSV she made.
bool Ecrire(const QString& source, const QString& chemin, const QByteArray& octets, Sorte sorte, bool remplacer,
            Exigence exigence, Compte& echec)
{
    const QFileInfo cible(chemin);
    // Canonical paths resolve links and "..", so another spelling of the source is caught.
    // canonicalFilePath() is empty for a missing file, hence the test for existence first. This
    // also refuses installing the installed file onto itself.
    if (cible.exists() && cible.canonicalFilePath() == QFileInfo(source).canonicalFilePath()) {
        echec =
            Echec(QStringLiteral("%1 : c'est le fichier lu, il ne peut pas être aussi le fichier écrit").arg(chemin));
        return false;
    }
    // What is neither a link, nor another special entry, nor a file passes through the three tests
    // below straight to the write.
    const Nature nature = NatureDe(chemin);
    if (nature == Nature::Lien) {
        echec = Echec(MessageLien(chemin));
        return false;
    }
    if (nature == Nature::Autre) {
        echec = Echec(QStringLiteral("%1 n'est pas un fichier ordinaire (c'est un dossier, un tube ou un "
                                     "périphérique) : rien n'y est écrit")
                          .arg(chemin));
        return false;
    }
    if (nature == Nature::Fichier) {
        QByteArray ancien;
        QString cause;
        // An existing file that cannot be read counts as not ours, and so is not replaced. Each
        // kind is recognised only as itself: an exported table does not pass as a data file.
        const bool sienne = ReadFileBytes(chemin, ancien, cause)
            && (sorte == Sorte::Donnees ? EstUnFichierDeDonnees(ancien) : EstUnTableauExporte(ancien));
        if (!sienne) {
            echec = Echec(QStringLiteral("%1 existe et n'est pas %2 : il n'est jamais remplacé, même avec "
                                         "--remplacer ; choisissez un autre nom")
                              .arg(chemin,
                                   sorte == Sorte::Donnees
                                       ? QStringLiteral("un fichier de données de Dates_Velmor")
                                       : QStringLiteral("un tableau écrit par dates_velmor-importer --exporter")));
            return false;
        }
        // Tested after the kind, so that --remplacer is suggested only for a file it can actually
        // replace.
        if (!remplacer) {
            echec = Echec(QStringLiteral("%1 existe déjà : ajoutez --remplacer pour le remplacer").arg(chemin));
            return false;
        }
    }
    QString erreur;
    QString reparation;
    // A place to repair has been checked, and repaired, before.
    if (!EcrireSansLien(chemin, octets, exigence, erreur, reparation)) {
        echec = Echec(erreur);
        return false;
    }
    return true;
}

// An empty result means the folder is unknown; Installer and Retirer test for it before doing
// anything else.
QString Dossier(bool pourTous)
{
    return InstallFolder(QString::fromLatin1(NomProgramme), pourTous);
}

QString PourQui(bool pourTous)
{
    return pourTous ? QStringLiteral("pour tous les utilisateurs de la machine") : QStringLiteral("pour vous");
}

// Said after a failure in the machine's place, which only an administrator
// may write.
QString Administrateur(bool pourTous)
{
    // Begins with " ; " because it is appended to an error line already built, and is empty for a
    // single user so that it can be added without a test.
    return pourTous ? QStringLiteral(
               " ; pour tous les utilisateurs, lancez la commande en administrateur "
               "(sudo dates_velmor-importer …)")
                    : QString();
}

// Neither $HOME nor the account says where the user's place is.
Compte SansDossierPersonnel(const char* fait)
{
    return Echec(QStringLiteral("votre dossier personnel est inconnu (la variable HOME n'est pas définie et le compte "
                                "n'en a pas) : rien n'est %1")
                     .arg(QString::fromUtf8(fait)));
}

Exigence ExigenceDe(bool pourTous)
{
    // Covers only the two installation places. Importer and Exporter write where the user says and
    // pass Exigence::Aucune instead.
    return pourTous ? Exigence::PourTous : Exigence::AMoi;
}

// Said last when nothing was installed or removed: what Dates_Velmor asks stays.
QString Inchange(bool pourTous)
{
    // Looks at the disk again instead of relying on what the command did before failing, so the
    // line names the quiz found at that moment.
    const DataFileChoice installe = FindDataFile(Dossier(pourTous), QString::fromLatin1(NomFichierDates));
    return installe.found ? QStringLiteral("Le quiz installé %1, %2, est inchangé.")
                                .arg(PourQui(pourTous), QDir::toNativeSeparators(installe.path))
                          : QStringLiteral("Aucun quiz n'était installé %1 : rien n'a changé.").arg(PourQui(pourTous));
}

// Works on its own copy and keeps the exit status and earlier lines, adding the reassurance after
// them.
Compte Inchange(Compte compte, bool pourTous)
{
    compte.erreurs.append(Inchange(pourTous));
    return compte;
}
}  // namespace

QByteArray ConvertirTableau(const QByteArray& tableau, const Conversion& conversion, QList<Probleme>& problemes)
{
    const Quiz quiz = LireSource(tableau, conversion.feuille, problemes);
    Juger(quiz, conversion, problemes);
    return std::any_of(problemes.begin(), problemes.end(), EstRefus) ? QByteArray() : EcrireFichierDates(quiz);
}

Compte Importer(const QString& tableau, const QString& fichier, bool remplacer, const Conversion& conversion)
{
    QByteArray debut;
    QString cause;
    // Caught by name or by content, and before the .txt rule, which would give a less useful
    // message: "chap2.ods chap3.ods" is answered with the suggestion "chap2.txt". A failed read is
    // no error here, as the target usually does not exist yet.
    if (NomDeTableau(fichier) || (ReadFileBytes(fichier, debut, cause, kClasseurMax) && EstUnZip(debut)))
        return Echec(QStringLiteral("%1 et %2 : deux tableaux donnés à la fois ; le convertisseur lit un seul tableau, "
                                    "puis écrit le fichier de données nommé après lui (par exemple : "
                                    "dates_velmor-importer %1 %3)")
                         .arg(tableau, fichier, Renomme(tableau, "txt")));
    // Checked before the conversion, so a wrong name is refused without reading the table.
    if (!Extension(fichier, {"txt"}))
        return Echec(QStringLiteral("%1 : un fichier de données de Dates_Velmor se nomme en .txt (par exemple %2) ; "
                                    "rien n'est écrit")
                         .arg(fichier, Renomme(fichier, "txt")));
    QByteArray donnees;
    Compte compte;
    if (!Convertir(tableau, conversion, donnees, compte))
        return compte;
    Compte echec;
    // A separate Compte receives the failure, which is then returned alone; the warnings gathered
    // by the conversion stay in `compte`.
    if (!Ecrire(tableau, fichier, donnees, Sorte::Donnees, remplacer, Exigence::Aucune, echec))
        return echec;
    QList<Probleme> relus;
    // Convertir hands back bytes, not a quiz, so the counts come from reading those bytes again.
    // Problems met in this second reading are dropped, since the first pass has already judged
    // them.
    compte.bilan = QStringLiteral("%1 : %2").arg(fichier, Contenu(LireFichierDates(donnees, relus), "écrit"));
    return compte;
}

Compte Installer(const QString& tableau, bool pourTous, const Conversion& conversion)
{
    const QString dossier = Dossier(pourTous);
    if (dossier.isEmpty())
        return SansDossierPersonnel("installé");
    QByteArray donnees;
    Compte compte;
    // The conversion comes before the folder is created, so a refused table leaves neither a new
    // folder nor a changed quiz.
    if (!Convertir(tableau, conversion, donnees, compte))
        return Inchange(compte, pourTous);
    QString erreur;
    QString reparation;
    // The folder is verified only once it exists. VerifierDossier may also fill `reparation`,
    // which is kept for a warning after the write has succeeded.
    if (!CreerDossier(dossier, ExigenceDe(pourTous), erreur)
        || !VerifierDossier(dossier, ExigenceDe(pourTous), erreur, reparation))
        return Inchange(Echec(erreur + Administrateur(pourTous)), pourTous);
    const QString chemin = QDir(dossier).filePath(QString::fromLatin1(NomFichierDates));
    Compte echec;
    // Installing replaces without asking, hence `true`, but the other guards of Ecrire still hold:
    // a link or a file of another kind at this path is refused.
    if (!Ecrire(tableau, chemin, donnees, Sorte::Donnees, true, ExigenceDe(pourTous), echec)) {
        // last() needs a non-empty list, which holds because every false return of Ecrire goes
        // through Echec and its one line.
        echec.erreurs.last() += Administrateur(pourTous);
        return Inchange(echec, pourTous);
    }
    if (!reparation.isEmpty())
        compte.erreurs.append(QStringLiteral("avertissement : ") + reparation);
    QList<Probleme> relus;
    compte.bilan =
        QStringLiteral(
            "Quiz installé %1 dans %2 (%3) : Dates_Velmor pose ces questions dès son "
            "prochain démarrage.")
            .arg(PourQui(pourTous), QDir::toNativeSeparators(chemin), Contenu(LireFichierDates(donnees, relus), ""));
    if (pourTous) {
        // A user's own quiz is read before the machine's, so the person who has just installed for
        // everyone could see no change. It is a warning only: the exit status stays 0.
        const DataFileChoice votre = FindDataFile(Dossier(false), QString::fromLatin1(NomFichierDates));
        if (votre.found)
            compte.erreurs.append(QStringLiteral("avertissement : pour vous, Dates_Velmor lit d'abord votre propre "
                                                 "quiz, %1 ; dates_velmor-importer --retirer le retire")
                                      .arg(QDir::toNativeSeparators(votre.path)));
    }
    return compte;
}

Compte Retirer(bool pourTous)
{
    const QString dossier = Dossier(pourTous);
    if (dossier.isEmpty())
        return SansDossierPersonnel("retiré");
    QStringList noms;
    QString erreur;
    // Success with an empty `noms` means there was nothing to remove, which is not an error: the
    // command still ends with status 0.
    if (!RetirerSansLien(dossier, QString::fromLatin1(NomFichierDates), ExigenceDe(pourTous), noms, erreur))
        return Inchange(Echec(erreur + Administrateur(pourTous)), pourTous);
    // Once the user's quiz is gone, the machine's folder is the next place to look. After a
    // removal for the whole machine, no folder is left to add.
    const DataFileChoice suivant =
        FindDataFile(pourTous ? QStringList() : QStringList{Dossier(true)}, QString::fromLatin1(NomFichierDates));
    const QString questions = suivant.found
        ? QStringLiteral("les questions de %1").arg(QDir::toNativeSeparators(suivant.path))
        : QStringLiteral("de nouveau les questions livrées avec lui");
    // The names are joined before the folder is put in front, so two removed files show as one
    // path followed by a comma and the second name.
    const QString fait = noms.isEmpty()
        ? QStringLiteral("Aucun quiz n'était installé %1 dans %2")
              .arg(PourQui(pourTous), QDir::toNativeSeparators(dossier))
        : QStringLiteral("Quiz retiré %1 (%2 supprimé)")
              .arg(PourQui(pourTous),
                   QDir::toNativeSeparators(QDir(dossier).filePath(noms.join(QStringLiteral(", ")))));
    return {0, {}, QStringLiteral("%1 : Dates_Velmor pose %2 dès son prochain démarrage.").arg(fait, questions)};
}

Compte Verifier(const QString& fichier, const Conversion& conversion)
{
    QByteArray octets;
    Compte echec;
    // The workbook bound is used although only data files are accepted, so that a large workbook
    // reaches the explanation below instead of a complaint about its size.
    if (!LireTableauSource(fichier, octets, echec))
        return echec;
    const bool classeur = EstUnZip(octets);
    // A workbook is refused whatever its name. A text file named as a table is refused only if its
    // content is not a data file, so a data file saved as "chap2.csv" is still checked.
    if (classeur || (NomDeTableau(fichier) && !EstUnFichierDeDonnees(octets)))
        return Echec(QStringLiteral("%1 est %2, pas un fichier de données de Dates_Velmor : --verifier lit le fichier "
                                    "que Dates_Velmor lit. Pour vérifier le tableau, convertissez-le : "
                                    "dates_velmor-importer %1 %3 signale chacun de ses problèmes, et "
                                    "dates_velmor-importer --installer %1 l'installe")
                         .arg(fichier, classeur ? QStringLiteral("un classeur") : QStringLiteral("un tableau"),
                              Renomme(fichier, "txt")));
    QList<Probleme> problemes;
    const Quiz quiz = LireFichierDates(octets, problemes);
    Juger(quiz, conversion, problemes);
    const bool refuse = std::any_of(problemes.begin(), problemes.end(), EstRefus);
    // Warnings alone leave the status at 0 and are counted in the summary; a refusal gives 1 and
    // an empty summary. With `strict`, Juger has already turned cut texts into refusals.
    return {refuse ? 1 : 0, Lignes(fichier, problemes),
            refuse ? QString()
                   : QStringLiteral("%1 : %2, %3")
                         .arg(fichier,
                              problemes.isEmpty() ? QStringLiteral("aucun problème")
                                                  : Nombre(problemes.size(), "avertissement", "avertissements"),
                              Contenu(quiz, ""))};
}

Compte Exporter(const QString& fichier, const QString& tableau, bool remplacer)
{
    Quiz quiz;
    QList<Probleme> problemes;
    Compte echec;
    if (!LireDonnees(fichier, quiz, problemes, echec))
        return echec;
    // Stricter than the other commands: any problem stops the export, whatever its gravity. Juger
    // is not called, so only what LireFichierDates reports counts here, not texts too wide for the
    // window.
    if (!problemes.isEmpty())
        return {1, Lignes(fichier, problemes), {}};
    if (!Extension(tableau, {"csv"}))
        return Echec(QStringLiteral("%1 : --exporter écrit un tableau CSV, qui se nomme en .csv (par exemple %2) ; "
                                    "rien n'est écrit")
                         .arg(tableau, Renomme(tableau, "csv")));
    // The roles are reversed here: the data file is the source that must not be overwritten, and
    // an existing target must begin like an exported table, so a CSV made by hand is kept even
    // with `remplacer`.
    if (!Ecrire(fichier, tableau, EcrireTableau(quiz), Sorte::Tableau, remplacer, Exigence::Aucune, echec))
        return echec;
    return {0, {}, QStringLiteral("%1 : %2").arg(tableau, Contenu(quiz, "écrit"))};
}

}  // namespace dates_velmor
