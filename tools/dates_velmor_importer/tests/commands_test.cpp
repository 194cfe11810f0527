// SPDX-License-Identifier: GPL-3.0-or-later
// The commands on real files: never an overwrite unasked, never a half file.
#include "command_fixture.h"
#include "text_rooms.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dates_velmor::test {

namespace {
// Runs the import, verify, export, install and remove commands on small files and checks the
// returned exit code, summary and messages, often together with the bytes left on disk. The tests
// on Commands name their source and target themselves. Those on Installation let the command
// choose between the user's place and the machine's, then look there. Messages are compared word
// for word, in French, so a change of wording in the commands has to be made here too. Expected
// data files are spelled as raw bytes, since encoding and line ends are part of what is checked.
TEST_F(Commands, ImportWritesTheDataFile)
{
    // The heading row is not counted: two lines in, but the summary gives one date and one event.
    Poser("cours.csv", "Date;Evenement\n1515;Marignan\n");
    const Compte compte = Importer(Chemin("cours.csv"), Chemin("dates_velmor.txt"), false, Strict());
    EXPECT_EQ(compte.code, 0) << compte.erreurs.join('\n').toStdString();
    EXPECT_TRUE(compte.bilan.endsWith(QStringLiteral("dates_velmor.txt : 1 date, 1 événement écrit")))
        << compte.bilan.toStdString();
    // The table's plain line feeds come out as CRLF, and the separator's é is the single
    // Windows-1252 byte E9. The leading "!" (byte 33) ties the event to the first date.
    EXPECT_TRUE(Contenu("dates_velmor.txt").endsWith("---- Ev\xe9nements\r\n!Marignan\r\n"));
}

// An old data file, as the converter or a teacher wrote it.
const QByteArray Ancien = "libre\r\nlibre\r\n1789\r\n---- Ev\xe9nements\r\n!Bastille\r\n";

TEST_F(Commands, AnExistingFileIsReplacedOnlyWhenAsked)
{
    Poser("cours.csv", "1515;Marignan\n");
    Poser("dates_velmor.txt", Ancien);
    // The third argument is the permission to replace. The same call is made twice, first without
    // it and then with it, so that it alone explains the different outcome.
    const Compte refus = Importer(Chemin("cours.csv"), Chemin("dates_velmor.txt"), false, Strict());
    EXPECT_EQ(refus.code, 1);
    EXPECT_EQ(refus.erreurs,
              QStringList{Chemin("dates_velmor.txt")
                          + QStringLiteral(" existe déjà : ajoutez --remplacer pour le remplacer")});
    EXPECT_EQ(Contenu("dates_velmor.txt"), Ancien);
    EXPECT_EQ(Importer(Chemin("cours.csv"), Chemin("dates_velmor.txt"), true, Strict()).code, 0);
    EXPECT_TRUE(Contenu("dates_velmor.txt").endsWith("!Marignan\r\n"));
    // The exact listing also catches a working file left behind by either the refusal or the
    // replacement.
    EXPECT_EQ(Fichiers(), QStringList({"cours.csv", "dates_velmor.txt"}));
}

TEST_F(Commands, ARefusedTableLeavesTheOldFileWhole)
{
    // The first row is good and only the second lacks its event, so a writer that put rows out as
    // it read them would already have damaged the target. The whole table has to pass before the
    // old file is touched.
    Poser("cours.csv", "1515;Marignan\n1515;\n");
    Poser("dates_velmor.txt", "ancien");
    const Compte compte = Importer(Chemin("cours.csv"), Chemin("dates_velmor.txt"), true, Strict());
    EXPECT_EQ(compte.code, 1);
    EXPECT_EQ(compte.erreurs, QStringList{QStringLiteral("cours.csv, ligne 2, cellule B2 : l'événement est vide")});
    EXPECT_EQ(Contenu("dates_velmor.txt"), "ancien");
    EXPECT_EQ(Fichiers(), QStringList({"cours.csv", "dates_velmor.txt"}));
}

TEST_F(Commands, TheTableIsNeverItsOwnOutput)
{
    Poser("cours.csv", "1515;Marignan\n");
    // Replacing is allowed here, so the refusal cannot come from a missing permission.
    EXPECT_EQ(Importer(Chemin("cours.csv"), Chemin("cours.csv"), true, Strict()).code, 1);
    EXPECT_EQ(Contenu("cours.csv"), "1515;Marignan\n");
}

TEST_F(Commands, AMissingTableIsSaidSo)
{
    const Compte compte = Importer(Chemin("absent.csv"), Chemin("dates_velmor.txt"), false, Strict());
    EXPECT_EQ(compte.code, 1);
    // Stops the test if the list is empty, because the next check indexes its first element.
    ASSERT_EQ(compte.erreurs.size(), 1);
    EXPECT_TRUE(
        compte.erreurs[0].endsWith(QStringLiteral("absent.csv : impossible de le lire (Le fichier spécifié est "
                                                  "introuvable)")))
        << compte.erreurs[0].toStdString();
}

TEST_F(Commands, AFileThatCannotBeWrittenIsSaidSoInFrench)
{
    Poser("cours.csv", "1515;Marignan\n");
    // The parent folder does not exist. A conversion does not create it, whereas an install makes
    // the folders it needs.
    const QString cible = Chemin("absent/dates_velmor.txt");
    const Compte compte = Importer(Chemin("cours.csv"), cible, false, Strict());
    EXPECT_EQ(compte.code, 1);
    EXPECT_EQ(compte.erreurs,
              QStringList{cible
                          + QStringLiteral(" : impossible de l'écrire (Le chemin d'accès spécifié est introuvable)")});
}

TEST_F(Commands, VerifyReportsEveryProblemWithItsLine)
{
    Poser("dates_velmor.txt",
          "libre\r\nlibre\r\n1789\r\n1789\r\n\r\n---- Ev\xe9nements\r\n!Bastille\r\n"
          "\r\n%Valmy\r\n\"bastille\r\n!"
              + QByteArray(81, 'i') + "\r\n");
    const Compte compte = Verifier(Chemin("dates_velmor.txt"), Strict());
    EXPECT_EQ(compte.code, 1);
    // The repeated and the empty date still count among the 3, which keeps later codes from
    // shifting: "!", the double quote and "#" (33 to 35) are usable, and "%" (37) is not.
    // "bastille" clashes with "Bastille", so events are compared without regard to case, even
    // under different dates. The last event is one character over the limit of 80.
    EXPECT_EQ(compte.erreurs,
              QStringList({
                  QStringLiteral("dates_velmor.txt, ligne 4 : la date « 1789 » est déjà donnée ligne 3"),
                  QStringLiteral("dates_velmor.txt, ligne 5 : la date est vide"),
                  QStringLiteral("dates_velmor.txt, ligne 8 : ligne d'événement vide"),
                  QStringLiteral("dates_velmor.txt, ligne 9 : le code « % » (octet 37) ne désigne aucune des 3 dates"),
                  QStringLiteral("dates_velmor.txt, ligne 10 : l'événement « bastille » est déjà donné ligne 7, sous "
                                 "la date « 1789 »"),
                  QStringLiteral("dates_velmor.txt, ligne 11 : l'événement « ") + QString(81, u'i')
                      + QStringLiteral(" » a 81 caractères, 80 au plus"),
              }));
}

TEST_F(Commands, VerifyTellsAUtf8File)
{
    // Here é takes two bytes, C3 A9, so the separator does not match its one-byte form. Without a
    // separator dates and events cannot be told apart, hence a single message about the encoding
    // instead of one per line.
    Poser("dates_velmor.txt", "libre\r\nlibre\r\n1789\r\n---- Ev\xc3\xa9nements\r\n!Bastille\r\n");
    const Compte compte = Verifier(Chemin("dates_velmor.txt"), Strict());
    EXPECT_EQ(compte.erreurs,
              QStringList{
                  QStringLiteral("dates_velmor.txt : la ligne de séparation « ---- Evénements » est introuvable ; il "
                                 "semble enregistré en UTF-8, alors qu'il doit l'être en Windows-1252")});
}

TEST_F(Commands, ExportThenImportGivesTheFileBack)
{
    // 1515 comes back after 1598, so its events have to be gathered under one date: 2 dates for 3
    // events. The quoted cells hold the field separator and doubled quotes, the two cases where
    // CSV quoting matters.
    Poser("cours.csv", "1515;Marignan\n1598;\"Paix ; Vervins\"\n1515;\"Fran\xc3\xa7ois \"\"Ier\"\"\"\n");
    ASSERT_EQ(Importer(Chemin("cours.csv"), Chemin("a.txt"), false, Strict()).code, 0);
    const Compte verifie = Verifier(Chemin("a.txt"), Strict());
    EXPECT_EQ(verifie.code, 0);
    EXPECT_TRUE(verifie.bilan.endsWith(QStringLiteral("a.txt : 2 avertissements, 2 dates, 3 événements")))
        << verifie.bilan.toStdString();
    EXPECT_EQ(verifie.erreurs,
              QStringList({QStringLiteral("a.txt : avertissement : le quiz n'a que 3 événements : chaque série n'aura "
                                          "que 3 questions, alors que l'élève en choisit de 5 à 20"),
                           QStringLiteral("a.txt, ligne 8 : avertissement : l'événement « Paix ; Vervins » contient "
                                          "« ; », qui sépare aussi les événements d'une date dans la correction : "
                                          "l'élève pourrait y lire deux événements")}));
    ASSERT_EQ(Exporter(Chemin("a.txt"), Chemin("export.csv"), false).code, 0);
    // The export starts with the UTF-8 byte order mark, follows the order of the data file rather
    // than that of the first table, and quotes only the cells that need it. The mark stands in a
    // literal of its own because the "Da" of "Date" would otherwise be read as more hexadecimal
    // digits of the last escape.
    EXPECT_EQ(Contenu("export.csv"),
              "\xef\xbb\xbf"
              "Date;\xc3\x89v\xc3\xa9nement\r\n1515;Marignan\r\n"
              "1515;\"Fran\xc3\xa7ois \"\"Ier\"\"\"\r\n1598;\"Paix ; Vervins\"\r\n");
    ASSERT_EQ(Importer(Chemin("export.csv"), Chemin("b.txt"), false, Strict()).code, 0);
    // The data files are compared, not the tables, since grouping by date has already reordered
    // the rows. The mark and the heading of the export must therefore be read back without
    // becoming content.
    EXPECT_EQ(Contenu("a.txt"), Contenu("b.txt"));
}

TEST_F(Commands, AFaultyDataFileIsNotExported)
{
    // The empty second line is no fault, being one of the two free lines. With two dates only
    // bytes 33 and 34 are valid codes, so "#" (35) is the first one out of range.
    Poser("d.txt", "Dates\r\n\r\n1515\r\n1789\r\n---- Ev\xe9nements\r\n!Marignan\r\n\"Bastille\r\n#Valmy\r\n");
    const Compte compte = Exporter(Chemin("d.txt"), Chemin("export.csv"), false);
    EXPECT_EQ(compte.code, 1);
    EXPECT_EQ(compte.erreurs,
              QStringList{QStringLiteral("d.txt, ligne 8 : le code « # » (octet 35) ne désigne "
                                         "aucune des 2 dates")});
    // Two of the three events could have been exported, but no partial table is left.
    EXPECT_EQ(Fichiers(), QStringList{"d.txt"});
}

TEST_F(Installation, PutsTheQuizWhereDatesVelmorReadsItFirst)
{
    const Compte compte = Installer(Chemin("cours.csv"), false, Strict());
    EXPECT_EQ(compte.code, 0) << compte.erreurs.join('\n').toStdString();
    EXPECT_EQ(compte.bilan,
              QStringLiteral("Quiz installé pour vous dans %1 (1 date, 1 événement) : Dates_Velmor pose "
                             "ces questions dès son prochain démarrage.")
                  .arg(SienEcrit()));
    EXPECT_TRUE(Lu(Sien()).endsWith("!Marignan\r\n"));
    // Looks the file up through the search places themselves, so the test fails if the install
    // folder and the first place searched ever drift apart.
    EXPECT_EQ(FindDataFile(PlacesDonnees(dossier.path()), QString::fromLatin1(NomFichierDates)).path, Sien());
}

TEST_F(Installation, AgainReplacesIt_ARefusalLeavesItWhole)
{
    ASSERT_EQ(Installer(Chemin("cours.csv"), false, Strict()).code, 0);
    Poser("cours.csv", "1789;Bastille\n");
    // The second argument chooses the machine's place, not replacement: installing again
    // overwrites the earlier quiz without being asked to.
    ASSERT_EQ(Installer(Chemin("cours.csv"), false, Strict()).code, 0);
    EXPECT_TRUE(Lu(Sien()).endsWith("!Bastille\r\n"));
    Poser("cours.csv", "1789;\n");
    EXPECT_EQ(Installer(Chemin("cours.csv"), false, Strict()).code, 1);
    EXPECT_TRUE(Lu(Sien()).endsWith("!Bastille\r\n"));
    // Hidden files are listed too, so a leftover working file under a dotted name would also show.
    EXPECT_EQ(QDir(QFileInfo(Sien()).path()).entryList(QDir::Files | QDir::Hidden), QStringList{"dates_velmor.txt"});
}

TEST_F(Installation, ForEveryoneGoesToTheMachineAndSaysTheUsersOwnComesFirst)
{
    // A single event is enough to raise this warning, so it is expected in both machine installs
    // below, ahead of any other message.
    const QString uneQuestion = QStringLiteral(
        "cours.csv : avertissement : le quiz n'a qu'un événement : chaque "
        "série n'aura qu'une question, alors que l'élève en choisit de 5 à 20");
    const Compte seul = Installer(Chemin("cours.csv"), true, Strict());
    EXPECT_EQ(seul.code, 0);
    EXPECT_EQ(seul.erreurs, QStringList{uneQuestion});
    EXPECT_TRUE(seul.bilan.startsWith(QStringLiteral("Quiz installé pour tous les utilisateurs de la machine dans ")
                                      + CommunEcrit()))
        << seul.bilan.toStdString();
    // The user's own copy is put in between the two machine installs, because the precedence
    // warning appears only when such a copy exists.
    ASSERT_EQ(Installer(Chemin("cours.csv"), false, Strict()).code, 0);
    const Compte apres = Installer(Chemin("cours.csv"), true, Strict());
    EXPECT_EQ(apres.erreurs,
              QStringList({uneQuestion,
                           QStringLiteral("avertissement : pour vous, Dates_Velmor lit d'abord votre "
                                          "propre quiz, %1 ; dates_velmor-importer --retirer le retire")
                               .arg(SienEcrit())}));
}

TEST_F(Installation, TakenAwayEveryNameOfItGoes)
{
    // Both places are filled so that removing the user's quiz has another one to fall back on. The
    // removals then go down in order: user's, machine's, shipped questions.
    ASSERT_EQ(Installer(Chemin("cours.csv"), true, Strict()).code, 0);
    ASSERT_EQ(Installer(Chemin("cours.csv"), false, Strict()).code, 0);
#ifndef Q_OS_WIN
    // Windows cannot hold a second name differing only in case.
    QFile copie(QFileInfo(Sien()).path() + QStringLiteral("/DATES_VELMOR.TXT"));
    ASSERT_TRUE(copie.open(QIODevice::WriteOnly));
    copie.close();
#endif
    const Compte retire = Retirer(false);
    EXPECT_EQ(retire.code, 0);
    EXPECT_TRUE(retire.bilan.startsWith(QStringLiteral("Quiz retiré pour vous (")));
    EXPECT_TRUE(
        retire.bilan.endsWith(QStringLiteral(" supprimé) : Dates_Velmor pose les questions de %1 dès son prochain "
                                             "démarrage.")
                                  .arg(CommunEcrit())))
        << retire.bilan.toStdString();
    // Both spellings must be gone: a remaining DATES_VELMOR.TXT would still be listed here.
    EXPECT_TRUE(QDir(QFileInfo(Sien()).path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(Retirer(true).bilan,
              QStringLiteral("Quiz retiré pour tous les utilisateurs de la machine (%1 supprimé) : Dates_Velmor pose "
                             "de nouveau les questions livrées avec lui dès son prochain démarrage.")
                  .arg(CommunEcrit()));
    // Removing a second time finds nothing and says so, naming the folder searched instead of a
    // deleted file.
    EXPECT_EQ(Retirer(true).bilan,
              QStringLiteral("Aucun quiz n'était installé pour tous les utilisateurs de la machine dans %1 : "
                             "Dates_Velmor pose de nouveau les questions livrées avec lui dès son prochain démarrage.")
                  .arg(QDir::toNativeSeparators(QFileInfo(Commun()).path())));
}

TEST_F(Installation, AMachinePlaceThatCannotBeWrittenAsksForAnAdministrator)
{
    // A plain file stands where a folder is needed, so creating the path fails even for root, whom
    // permission bits would not stop.
    QFile obstacle(racine.filePath("machine"));
    ASSERT_TRUE(obstacle.open(QIODevice::WriteOnly));
    obstacle.close();
    const Compte compte = Installer(Chemin("cours.csv"), true, Strict());
    EXPECT_EQ(compte.code, 1);
    // Two messages are expected in this order: the cause with the advice to run as administrator,
    // then the state of the machine's place, which had no quiz before and still has none.
    EXPECT_EQ(compte.erreurs,
              QStringList({QStringLiteral("%1 : impossible de créer ce dossier (Un élément du chemin d'accès n'est pas "
                                          "un dossier) ; pour tous les utilisateurs, lancez la commande en "
                                          "administrateur (sudo dates_velmor-importer …)")
                               .arg(QFileInfo(Commun()).path()),
                           QStringLiteral("Aucun quiz n'était installé pour tous les utilisateurs de la machine : rien "
                                          "n'a changé.")}));
}
}

}  // namespace dates_velmor::test
