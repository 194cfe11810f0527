// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's files and the machine's: nothing written over a file that is
// not of the kind written, nothing through a link, nothing read that is not a
// quiz-sized regular file, and what is installed for all readable by all.
#include "command_fixture.h"
#include "files.h"
#include "table.h"

#include <functional>

#ifndef Q_OS_WIN
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace dates_velmor::test {

namespace {
const QByteArray Donnees = "libre\r\nlibre\r\n1789\r\n---- Ev\xe9nements\r\n!Bastille\r\n";
const QByteArray Classeur = QByteArray("PK\x03\x04", 4) + QByteArray(60, 'x');

QString Ecrits(const Compte& compte)
{
    return compte.erreurs.join(u'\n');
}

// What the converter is asked to write over, and what it answers.
struct Cible {
    const char* nom;
    const char* fichier;  // the target, in the teacher's folder
    QByteArray avant;     // its content, empty: it does not exist
    bool exporter;        // --exporter rather than the conversion
    const char* message;  // the refusal, after the target's path
};

void PrintTo(const Cible& c, std::ostream* os)
{
    *os << c.nom;
}

class NeverOver : public Commands, public testing::WithParamInterface<Cible> {};

// Even with --remplacer: her workbook, a CSV she made, a file named for
// another format stay as they are, and nothing else is written.
TEST_P(NeverOver, HerOwnFilesStayWhole)
{
    const Cible& c = GetParam();
    Poser("cours.csv", "1515;Marignan\n");
    Poser("a.txt", Donnees);
    if (!c.avant.isEmpty())
        Poser(c.fichier, c.avant);
    const QStringList avant = Fichiers();
    const Compte compte = c.exporter ? Exporter(Chemin("a.txt"), Chemin(c.fichier), true)
                                     : Importer(Chemin("cours.csv"), Chemin(c.fichier), true, Strict());
    EXPECT_EQ(compte.code, 1);
    ASSERT_EQ(compte.erreurs.size(), 1);
    EXPECT_TRUE(compte.erreurs[0].contains(QString::fromUtf8(c.message))) << compte.erreurs[0].toStdString();
    EXPECT_EQ(Contenu(c.fichier), c.avant);
    EXPECT_EQ(Fichiers(), avant);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Targets, NeverOver,
    testing::Values(
        Cible{"second_workbook", "chap2.ods", Classeur, false,
              "cours.csv et " /* the sentence names both */},
        Cible{"workbook_under_a_data_files_name", "chap2.txt", Classeur, false,
              "chap2.txt : deux tableaux donnés à la fois"},
        Cible{"her_notes", "notes.txt", "Mes notes de cours\r\n", false,
              "notes.txt existe et n'est pas un fichier de données de Dates_Velmor : il n'est jamais remplacé, même "
              "avec --remplacer ; choisissez un autre nom"},
        Cible{"a_name_of_another_format", "chap2.dat", {}, false,
              "chap2.dat : un fichier de données de Dates_Velmor se nomme en .txt (par exemple chap2.txt) ; rien "
              "n'est écrit"},
        Cible{"her_csv", "cours2.csv", "Date;Evenement\n1515;Marignan\n", true,
              "cours2.csv existe et n'est pas un tableau écrit par dates_velmor-importer --exporter : il n'est "
              "jamais remplacé, même avec --remplacer ; choisissez un autre nom"},
        Cible{"her_workbook_as_export", "cours.ods", Classeur, true,
              "cours.ods : --exporter écrit un tableau CSV, qui se nomme en .csv (par exemple cours.csv) ; rien "
              "n'est écrit"},
        Cible{"export_named_xlsx", "new.xlsx", {}, true, "new.xlsx : --exporter écrit un tableau CSV"}),
    [](const auto& info) { return std::string(info.param.nom); });
// clang-format on

TEST_F(Commands, TwoTablesAtOnceGetASentence)
{
    Poser("chap1.ods", Classeur);
    Poser("chap2.ods", Classeur);
    const Compte compte = Importer(Chemin("chap1.ods"), Chemin("chap2.ods"), true, Strict());
    EXPECT_EQ(Ecrits(compte),
              QStringLiteral("%1 et %2 : deux tableaux donnés à la fois ; le convertisseur lit un seul tableau, puis "
                             "écrit le fichier de données nommé après lui (par exemple : dates_velmor-importer %1 "
                             "chap1.txt)")
                  .arg(Chemin("chap1.ods"), Chemin("chap2.ods")));
}

// What it wrote itself it replaces, when asked.
TEST_F(Commands, ItsOwnExportIsReplacedWhenAsked)
{
    Poser("a.txt", Donnees);
    ASSERT_EQ(Exporter(Chemin("a.txt"), Chemin("export.csv"), false).code, 0);
    const QByteArray premier = Contenu("export.csv");
    Poser("a.txt", QByteArray(Donnees).replace("Bastille", "Valmy"));
    EXPECT_EQ(Exporter(Chemin("a.txt"), Chemin("export.csv"), false).code, 1);
    EXPECT_EQ(Contenu("export.csv"), premier);
    EXPECT_EQ(Exporter(Chemin("a.txt"), Chemin("export.csv"), true).code, 0);
    EXPECT_TRUE(Contenu("export.csv").endsWith("1789;Valmy\r\n"));
}

// A colleague's data file is checked, then installed byte for byte.
TEST_F(Installation, ADataFileIsInstalledAsItIsAfterItsCheck)
{
    const QByteArray collegue =
        "Mon chapitre\r\n\r\n1515\r\n---- Ev\xe9nements\r\n!Marignan\r\n!Pavie perdue\r\n"
        "!Sacre de Fran\xe7ois Ier\r\n!Concordat de Bologne\r\n!Rencontre du Camp du Drap d'or\r\n";
    Poser("dates_velmor.txt", collegue);
    const Compte compte = Installer(Chemin("dates_velmor.txt"), false, Strict());
    EXPECT_EQ(compte.code, 0) << Ecrits(compte).toStdString();
    EXPECT_TRUE(compte.erreurs.isEmpty()) << Ecrits(compte).toStdString();
    EXPECT_TRUE(compte.bilan.contains(QStringLiteral("(1 date, 5 événements)"))) << compte.bilan.toStdString();
    EXPECT_EQ(Lu(Sien()), collegue);

    Poser("faux.txt", "libre\r\nlibre\r\n1515\r\n---- Ev\xe9nements\r\n!Marignan\r\n#Pavie\r\n");
    const Compte refus = Installer(Chemin("faux.txt"), false, Strict());
    EXPECT_EQ(refus.code, 1);
    EXPECT_EQ(refus.erreurs,
              QStringList({QStringLiteral("faux.txt, ligne 6 : le code « # » (octet 35) ne désigne aucune des 1 "
                                          "dates"),
                           QStringLiteral("Le quiz installé pour vous, %1, est inchangé.").arg(SienEcrit())}));
    EXPECT_EQ(Lu(Sien()), collegue);
}

TEST_F(Installation, ARefusalSaysThatNothingWasInstalled)
{
    Poser("vide.csv", "1515;\n");
    EXPECT_EQ(Installer(Chemin("vide.csv"), true, Strict()).erreurs.last(),
              QStringLiteral("Aucun quiz n'était installé pour tous les utilisateurs de la machine : rien n'a "
                             "changé."));
}

TEST_F(Commands, VerifyingAWorkbookSaysWhatToRun)
{
    Poser("chapitre.ods", Classeur);
    const Compte compte = Verifier(Chemin("chapitre.ods"), Strict());
    EXPECT_EQ(compte.code, 1);
    EXPECT_EQ(Ecrits(compte),
              QStringLiteral("%1 est un classeur, pas un fichier de données de Dates_Velmor : --verifier lit le "
                             "fichier que Dates_Velmor lit. Pour vérifier le tableau, convertissez-le : "
                             "dates_velmor-importer %1 chapitre.txt signale chacun de ses problèmes, et "
                             "dates_velmor-importer --installer %1 l'installe")
                  .arg(Chemin("chapitre.ods")));
}

// A file that would pour out thousands of lines: a screenful, then the count.
TEST_F(Commands, ProblemsStopAfterAScreenfulWithTheirCount)
{
    Poser("a.txt", Donnees + QByteArray("%\r\n").repeated(30));
    const Compte compte = Verifier(Chemin("a.txt"), Strict());
    ASSERT_EQ(compte.erreurs.size(), 21);
    EXPECT_EQ(compte.erreurs[19],
              QStringLiteral("a.txt, ligne 25 : le code « % » (octet 37) ne désigne aucune des 1 "
                             "dates"));
    EXPECT_EQ(compte.erreurs[20],
              QStringLiteral("a.txt : … et 10 autres problèmes, 30 en tout : corrigez ceux-ci, "
                             "puis relancez la commande"));
}

// A 100 Ko cell is quoted as a line's worth of it, with its length.
TEST_F(Commands, ALongTextIsQuotedShortened)
{
    Poser("cours.csv", "1515;" + QByteArray(100000, 'i') + "\n");
    const Compte compte = Importer(Chemin("cours.csv"), Chemin("d.txt"), false, Strict());
    ASSERT_FALSE(compte.erreurs.isEmpty());
    EXPECT_EQ(compte.erreurs.last().toStdString(),
              QStringLiteral("cours.csv, ligne 1, cellule B1 : l'événement « %1… (100000 caractères) » a 100000 "
                             "caractères, 80 au plus")
                  .arg(QString(70, u'i'))
                  .toStdString());
}

// Text that is UTF-8 read as Windows-1252 would make Dates_Velmor refuse
// the file written: it is refused here, with what was typed.
TEST_F(Commands, TextSavedInUtf8ThenReadAsWindows1252IsRefused)
{
    Poser("cours.csv", QString::fromUtf8("-52;Alésia\n").toUtf8().replace("\xc3\xa9", "\xc3\x83\xc2\xa9"));
    const Compte compte = Importer(Chemin("cours.csv"), Chemin("d.txt"), false, Strict());
    EXPECT_EQ(compte.code, 1);
    EXPECT_EQ(compte.erreurs.value(0).toStdString(),
              QStringLiteral("cours.csv, ligne 1, cellule B1 : l'événement « AlÃ©sia » : ses caractères sont ceux de "
                             "« Alésia » enregistré en UTF-8, puis lu en Windows-1252 : tapez de nouveau le texte")
                  .toStdString());
    EXPECT_FALSE(QFileInfo::exists(Chemin("d.txt")));
}

// What no quiz is: refused at once, by its size or its kind, never read
// without end nor waited for.
struct Hostile {
    const char* nom;
    std::function<QString(const QTemporaryDir&)> chemin;
    const char* cause;
};

void PrintTo(const Hostile& h, std::ostream* os)
{
    *os << h.nom;
}

class HostileInput : public testing::TestWithParam<Hostile> {};

TEST_P(HostileInput, IsRefusedAtOnce)
{
    const Hostile& h = GetParam();
    const QTemporaryDir dossier;
    const ScopedVariable utilisateur(kUserData, dossier.filePath("donnees").toUtf8());
    const QString chemin = h.chemin(dossier);
    for (const Compte& compte : {Importer(chemin, dossier.filePath("d.txt"), false, Strict()),
                                 Installer(chemin, false, Strict()), Verifier(chemin, Strict())}) {
        EXPECT_EQ(compte.code, 1);
        ASSERT_FALSE(compte.erreurs.isEmpty());
        EXPECT_EQ(compte.erreurs[0], QStringLiteral("%1 : impossible de le lire (%2)").arg(chemin, h.cause));
    }
    EXPECT_FALSE(QFileInfo::exists(dossier.filePath("d.txt")));
}

QString Creux(const QTemporaryDir& dossier, const char* nom, qint64 taille)
{
    QFile fichier(dossier.filePath(nom));
    fichier.open(QIODevice::WriteOnly);
    fichier.write("1515;Marignan\n");
    fichier.resize(taille);
    return fichier.fileName();
}

const char* const kPasOrdinaire =
    "Ce n'est pas un fichier ordinaire (un dossier, un périphérique ou un tube), il n'est pas lu";

// clang-format off
const Hostile kHostiles[] = {
    {"hundred_megabytes", [](const QTemporaryDir& d) { return Creux(d, "grand.csv", 100 << 20); },
     "Il fait 100 Mo, plus que tout quiz : 4 Mo au plus, ou 16 Mo pour un classeur"},
    {"text_beyond_a_data_files_bound",
     [](const QTemporaryDir& d) { return Creux(d, "grand.csv", kDataFileMaxBytes + 1); },
     "Il fait 5 Mo, plus que tout quiz : 4 Mo au plus, ou 16 Mo pour un classeur"},
    {"folder", [](const QTemporaryDir& d) { return d.path(); }, kPasOrdinaire},
#ifndef Q_OS_WIN
    {"dev_zero", [](const QTemporaryDir&) { return QStringLiteral("/dev/zero"); }, kPasOrdinaire},
    {"fifo", [](const QTemporaryDir& d) {
         const QString chemin = d.filePath("tube.csv");
         EXPECT_EQ(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
         return chemin; }, kPasOrdinaire},
#endif
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Files, HostileInput, testing::ValuesIn(kHostiles),
                         [](const auto& info) { return std::string(info.param.nom); });

#ifndef Q_OS_WIN
QString Relier(const QString& cible, const QString& lien)
{
    EXPECT_TRUE(QFile::link(cible, lien)) << lien.toStdString();
    return lien;
}

void Droits(const QString& chemin, mode_t mode)
{
    EXPECT_EQ(::chmod(QFile::encodeName(chemin).constData(), mode), 0);
}

mode_t DroitsDe(const QString& chemin)
{
    struct stat info {};
    ::stat(QFile::encodeName(chemin).constData(), &info);
    return info.st_mode & 07777;
}

// A link where the quiz goes, planted by anyone: refused by its name, and
// the document it points to stays whole.
struct Piege {
    const char* nom;
    bool pourTous;
    // Plants the trap in the fixture's places; gives the path the refusal names.
    std::function<QString(Installation&)> poser;
    const char* fin;  // the end of the refusal
};

void PrintTo(const Piege& p, std::ostream* os)
{
    *os << p.nom;
}

class Links : public Installation, public testing::WithParamInterface<Piege> {};

const char* const kLienRefuse =
    " est un lien symbolique : il n'est pas suivi, rien n'y est écrit ni supprimé ; supprimez ce lien ou "
    "remplacez-le par un vrai dossier ou fichier";

TEST_P(Links, AreNeverFollowedWhereTheQuizIsWrittenOrRemoved)
{
    const Piege& p = GetParam();
    Poser("document.odt", "sa lettre");
    const QString nomme = p.poser(*this);
    for (const Compte& compte : {Installer(Chemin("cours.csv"), p.pourTous, Strict()), Retirer(p.pourTous)}) {
        EXPECT_EQ(compte.code, 1);
        ASSERT_FALSE(compte.erreurs.isEmpty());
        EXPECT_TRUE(compte.erreurs[0].startsWith(nomme)) << compte.erreurs[0].toStdString();
        EXPECT_TRUE(compte.erreurs[0].contains(QString::fromUtf8(p.fin))) << compte.erreurs[0].toStdString();
    }
    EXPECT_EQ(Contenu("document.odt"), "sa lettre");
    EXPECT_TRUE(QFileInfo::exists(Chemin("document.odt")));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Traps, Links,
    testing::Values(
        Piege{"the_users_folder_a_link", false, [](Installation& t) {
                  QDir().mkpath(QFileInfo(QFileInfo(t.Sien()).path()).path());
                  return Relier(t.dossier.path(), QFileInfo(t.Sien()).path()); }, kLienRefuse},
        Piege{"the_machines_folder_a_link", true, [](Installation& t) {
                  QDir().mkpath(QFileInfo(QFileInfo(t.Commun()).path()).path());
                  return Relier(t.dossier.path(), QFileInfo(t.Commun()).path()); }, kLienRefuse},
        Piege{"a_link_planted_in_a_folder_all_may_write", true, [](Installation& t) {
                  const QString dossier = QFileInfo(t.Commun()).path();
                  QDir().mkpath(dossier);
                  Droits(dossier, 0777);
                  Relier(t.Chemin("document.odt"), t.Commun());
                  return QString("le dossier ") + dossier; },
              " est modifiable par d'autres utilisateurs, qui auraient pu y placer un lien : rien n'y est écrit ni "
              "supprimé"}),
    [](const auto& info) { return std::string(info.param.nom); });
// clang-format on

// A link under the quiz's own name in her folder: the install replaces the
// link, never the document behind it.
TEST_F(Installation, ALinkUnderTheQuizsNameIsRefusedByItsName)
{
    Poser("document.odt", "sa lettre");
    QDir().mkpath(QFileInfo(Sien()).path());
    Relier(Chemin("document.odt"), Sien());
    const Compte compte = Installer(Chemin("cours.csv"), false, Strict());
    EXPECT_EQ(compte.code, 1);
    EXPECT_EQ(compte.erreurs.value(0), Sien() + QString::fromUtf8(kLienRefuse));
    EXPECT_EQ(Contenu("document.odt"), "sa lettre");
    // Taken away, the link goes, not what it points to.
    EXPECT_EQ(Retirer(false).code, 0);
    EXPECT_FALSE(QFileInfo(Sien()).isSymLink());
    EXPECT_EQ(Contenu("document.odt"), "sa lettre");
}

TEST_F(Commands, AnOutputThatIsALinkIsRefused)
{
    Poser("cours.csv", "1515;Marignan\n");
    Poser("document.txt", Donnees);
    Relier(Chemin("document.txt"), Chemin("lien.txt"));
    const Compte compte = Importer(Chemin("cours.csv"), Chemin("lien.txt"), true, Strict());
    EXPECT_EQ(Ecrits(compte), Chemin("lien.txt") + QString::fromUtf8(kLienRefuse));
    EXPECT_EQ(Contenu("document.txt"), Donnees);
}

// Debian gives each user a group of her own and a umask of 002: her folder
// that this group may write is hers alone; one that anyone may write is not.
TEST_F(Installation, HerOwnGroupMayWriteHerFolderNoOneElse)
{
    const passwd* compte = ::getpwuid(::geteuid());
    const group* groupe = compte ? ::getgrgid(compte->pw_gid) : nullptr;
    if (!groupe || qstrcmp(groupe->gr_name, compte->pw_name) != 0 || (groupe->gr_mem && groupe->gr_mem[0]))
        GTEST_SKIP() << "the user has no group of her own here";
    const QString dossier = QFileInfo(Sien()).path();
    QDir().mkpath(dossier);
    Droits(dossier, 0775);
    EXPECT_EQ(Installer(Chemin("cours.csv"), false, Strict()).code, 0);
    Droits(dossier, 0757);
    const Compte refus = Installer(Chemin("cours.csv"), false, Strict());
    EXPECT_EQ(refus.erreurs.value(0),
              QStringLiteral("le dossier %1 est modifiable par d'autres utilisateurs, qui auraient pu y placer un "
                             "lien : rien n'y est écrit ni supprimé (chmod go-w %1 le protège)")
                  .arg(dossier));
}

// Whatever the umask, what is installed for all is readable by all; a folder
// that others could not read is made readable, and said so.
TEST_F(Installation, ForEveryoneIsReadableByAllWhateverTheUmask)
{
    // A whole series' worth, so that nothing but the folder is said.
    Poser("cours.csv",
          "Date;Evenement\n1515;Marignan\n1525;Pavie\n1539;Villers-Cotter\xeats\n1598;Edit de Nantes\n"
          "1610;Assassinat d'Henri IV\n");
    const mode_t avant = ::umask(077);
    const Compte compte = Installer(Chemin("cours.csv"), true, Strict());
    ::umask(avant);
    ASSERT_EQ(compte.code, 0) << Ecrits(compte).toStdString();
    EXPECT_EQ(DroitsDe(racine.filePath("machine")), 0755u);
    EXPECT_EQ(DroitsDe(QFileInfo(Commun()).path()), 0755u);
    EXPECT_EQ(DroitsDe(Commun()), 0644u);

    Droits(QFileInfo(Commun()).path(), 0700);
    const Compte repare = Installer(Chemin("cours.csv"), true, Strict());
    EXPECT_EQ(repare.code, 0);
    EXPECT_EQ(Ecrits(repare),
              QStringLiteral("avertissement : le dossier %1 n'était pas lisible par tous les "
                             "utilisateurs : il l'est maintenant")
                  .arg(QFileInfo(Commun()).path()));
    EXPECT_EQ(DroitsDe(QFileInfo(Commun()).path()), 0755u);
}

TEST_F(Installation, AFolderAboveClosedToOthersIsRefusedNotReportedAsDone)
{
    ASSERT_EQ(Installer(Chemin("cours.csv"), true, Strict()).code, 0);
    Droits(racine.filePath("machine"), 0700);
    Poser("cours.csv", "1789;Bastille\n");
    const Compte compte = Installer(Chemin("cours.csv"), true, Strict());
    EXPECT_EQ(compte.code, 1);
    EXPECT_EQ(compte.erreurs,
              QStringList({QStringLiteral("le dossier %1 est fermé aux autres utilisateurs : les élèves ne pourraient "
                                          "pas lire le quiz ; pour tous les utilisateurs, lancez la commande en "
                                          "administrateur (sudo dates_velmor-importer …)")
                               .arg(racine.filePath("machine")),
                           QStringLiteral("Le quiz installé pour tous les utilisateurs de la machine, %1, est "
                                          "inchangé.")
                               .arg(Commun())}));
    EXPECT_TRUE(Lu(Commun()).endsWith("!Marignan\r\n"));
}
#endif
}  // namespace

}  // namespace dates_velmor::test
