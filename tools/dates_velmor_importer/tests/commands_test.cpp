// The commands on real files: never an overwrite unasked, never a half file.
#include "commands.h"
#include "text_rooms.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dates_velmor::test {

inline void PrintTo(const QString& texte, std::ostream* os) { *os << texte.toStdString(); }

namespace {
class Commands : public testing::Test {
protected:
    QString Chemin(const char* nom) const { return QDir(dossier.path()).filePath(QString::fromUtf8(nom)); }
    void Poser(const char* nom, const QByteArray& octets) const
    {
        QFile fichier(Chemin(nom));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets);
    }
    QByteArray Contenu(const char* nom) const
    {
        QFile fichier(Chemin(nom));
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }
    QStringList Fichiers() const { return QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dossier;
};

TEST_F(Commands, ImportWritesTheDataFile)
{
    Poser("cours.csv", "Date;Evenement\n1515;Marignan\n");
    const Compte compte = Importer(Chemin("cours.csv"), Chemin("dates_velmor.txt"), false, WindowTextRooms());
    EXPECT_EQ(compte.code, 0) << compte.erreurs.join('\n').toStdString();
    EXPECT_TRUE(compte.bilan.endsWith(QStringLiteral("dates_velmor.txt : 1 dates, 1 événements écrits")))
        << compte.bilan.toStdString();
    EXPECT_TRUE(Contenu("dates_velmor.txt").endsWith("---- Ev\xe9nements\r\n!Marignan\r\n"));
}

TEST_F(Commands, AnExistingFileIsReplacedOnlyWhenAsked)
{
    Poser("cours.csv", "1515;Marignan\n");
    Poser("dates_velmor.txt", "ancien");
    const Compte refus = Importer(Chemin("cours.csv"), Chemin("dates_velmor.txt"), false, WindowTextRooms());
    EXPECT_EQ(refus.code, 1);
    EXPECT_EQ(refus.erreurs, QStringList{Chemin("dates_velmor.txt") +
                                         QStringLiteral(" existe déjà : ajoutez --remplacer pour le remplacer")});
    EXPECT_EQ(Contenu("dates_velmor.txt"), "ancien");
    EXPECT_EQ(Importer(Chemin("cours.csv"), Chemin("dates_velmor.txt"), true, WindowTextRooms()).code, 0);
    EXPECT_TRUE(Contenu("dates_velmor.txt").endsWith("!Marignan\r\n"));
    EXPECT_EQ(Fichiers(), QStringList({"cours.csv", "dates_velmor.txt"}));
}

TEST_F(Commands, ARefusedTableLeavesTheOldFileWhole)
{
    Poser("cours.csv", "1515;Marignan\n1515;\n");
    Poser("dates_velmor.txt", "ancien");
    const Compte compte = Importer(Chemin("cours.csv"), Chemin("dates_velmor.txt"), true, WindowTextRooms());
    EXPECT_EQ(compte.code, 1);
    EXPECT_EQ(compte.erreurs, QStringList{QStringLiteral("cours.csv, ligne 2, cellule B2 : l'événement est vide")});
    EXPECT_EQ(Contenu("dates_velmor.txt"), "ancien");
    EXPECT_EQ(Fichiers(), QStringList({"cours.csv", "dates_velmor.txt"}));
}

TEST_F(Commands, TheTableIsNeverItsOwnOutput)
{
    Poser("cours.csv", "1515;Marignan\n");
    EXPECT_EQ(Importer(Chemin("cours.csv"), Chemin("cours.csv"), true, WindowTextRooms()).code, 1);
    EXPECT_EQ(Contenu("cours.csv"), "1515;Marignan\n");
}

TEST_F(Commands, AMissingTableIsSaidSo)
{
    const Compte compte = Importer(Chemin("absent.csv"), Chemin("dates_velmor.txt"), false, WindowTextRooms());
    EXPECT_EQ(compte.code, 1);
    ASSERT_EQ(compte.erreurs.size(), 1);
    EXPECT_TRUE(compte.erreurs[0].endsWith(QStringLiteral("absent.csv : impossible de le lire (Le fichier spécifié est "
                                                          "introuvable)")))
        << compte.erreurs[0].toStdString();
}

TEST_F(Commands, VerifyReportsEveryProblemWithItsLine)
{
    Poser("dates_velmor.txt", "libre\r\nlibre\r\n1789\r\n1789\r\n\r\n---- Ev\xe9nements\r\n!Bastille\r\n"
                              "\r\n%Valmy\r\n\"bastille\r\n!" + QByteArray(81, 'i') + "\r\n");
    const Compte compte = Verifier(Chemin("dates_velmor.txt"), WindowTextRooms());
    EXPECT_EQ(compte.code, 1);
    EXPECT_EQ(compte.erreurs,
              QStringList({
                  QStringLiteral("dates_velmor.txt, ligne 4 : la date « 1789 » est déjà donnée ligne 3"),
                  QStringLiteral("dates_velmor.txt, ligne 5 : la date est vide"),
                  QStringLiteral("dates_velmor.txt, ligne 8 : ligne d'événement vide"),
                  QStringLiteral("dates_velmor.txt, ligne 9 : le code « % » (octet 37) ne désigne aucune des 3 dates"),
                  QStringLiteral("dates_velmor.txt, ligne 10 : l'événement « bastille » est déjà donné ligne 7, sous "
                                 "la date « 1789 »"),
                  QStringLiteral("dates_velmor.txt, ligne 11 : l'événement « ") + QString(81, u'i') +
                      QStringLiteral(" » a 81 caractères, 80 au plus"),
              }));
}

TEST_F(Commands, VerifyTellsAUtf8File)
{
    Poser("dates_velmor.txt", "libre\r\nlibre\r\n1789\r\n---- Ev\xc3\xa9nements\r\n!Bastille\r\n");
    const Compte compte = Verifier(Chemin("dates_velmor.txt"), WindowTextRooms());
    EXPECT_EQ(compte.erreurs, QStringList{QStringLiteral(
                                  "dates_velmor.txt : la ligne de séparation « ---- Evénements » est introuvable ; il "
                                  "semble enregistré en UTF-8, alors qu'il doit l'être en Windows-1252")});
}

TEST_F(Commands, ExportThenImportGivesTheFileBack)
{
    Poser("cours.csv", "1515;Marignan\n1598;\"Paix ; Vervins\"\n1515;\"Fran\xc3\xa7ois \"\"Ier\"\"\"\n");
    ASSERT_EQ(Importer(Chemin("cours.csv"), Chemin("a.txt"), false, WindowTextRooms()).code, 0);
    const Compte verifie = Verifier(Chemin("a.txt"), WindowTextRooms());
    EXPECT_EQ(verifie.code, 0);
    EXPECT_TRUE(verifie.bilan.endsWith(QStringLiteral("a.txt : aucun problème, 2 dates, 3 événements")));
    ASSERT_EQ(Exporter(Chemin("a.txt"), Chemin("export.csv"), false).code, 0);
    EXPECT_EQ(Contenu("export.csv"), "\xef\xbb\xbf" "Date;\xc3\x89v\xc3\xa9nement\r\n1515;Marignan\r\n"
                                     "1515;\"Fran\xc3\xa7ois \"\"Ier\"\"\"\r\n1598;\"Paix ; Vervins\"\r\n");
    ASSERT_EQ(Importer(Chemin("export.csv"), Chemin("b.txt"), false, WindowTextRooms()).code, 0);
    EXPECT_EQ(Contenu("a.txt"), Contenu("b.txt"));
}
}

}  // namespace dates_velmor::test
