// SPDX-License-Identifier: GPL-3.0-or-later
// Spreadsheets as LibreOffice Calc and Gnumeric save them (tests/data,
// written by tests/data/sources/make.sh), and files that are no table.
#include "commands.h"
#include "conversions.h"
#include "spreadsheet.h"
#include "zip_guard.h"
#include "table.h"
#include "zip_parts.h"

#include <QFile>
#include <gtest/gtest.h>

namespace dates_velmor::test {

inline void PrintTo(const QString& texte, std::ostream* os)
{
    *os << texte.toStdString();
}

namespace {
// A file that cannot be opened fails the check but still gives empty bytes, so the caller goes on
// with them. Binaire's list of cases calls this too, outside the body of a test.
QByteArray Fixture(const char* nom)
{
    // IMPORTER_TEST_DATA has to be a string literal: it is joined to "/" before QStringLiteral
    // sees it.
    QFile fichier(QStringLiteral(IMPORTER_TEST_DATA "/") + QString::fromUtf8(nom));
    EXPECT_TRUE(fichier.open(QIODevice::ReadOnly)) << nom;
    return fichier.readAll();
}

// Each date and event with the cell it came from.
QStringList Cellules(const Quiz& quiz)
{
    // The date comes first, then its events, whatever columns they stand in: a table with its
    // columns swapped gives "B2 1515" and then "A2 Marignan". A date with several events is listed
    // once, followed by each of them.
    QStringList cellules;
    for (const DateSource& date : quiz) {
        // The text is the last argument put in, so a percent sign and digit inside it are not
        // taken for a place to fill.
        cellules
            << QStringLiteral("%1%2 %3").arg(QChar::fromLatin1(date.lieu.colonne)).arg(date.lieu.ligne).arg(date.texte);
        for (const EvenementSource& e : date.evenements)
            cellules << QStringLiteral("%1%2 %3").arg(QChar::fromLatin1(e.lieu.colonne)).arg(e.lieu.ligne).arg(e.texte);
    }
    return cellules;
}

QStringList Messages(const char* nom, const QList<Probleme>& problemes)
{
    // Comparing the lines that Decrire makes checks the wording, the row and cell, the order and
    // the number of problems at once. A warning is listed like a refusal, so an unexpected one
    // fails the test too.
    QStringList messages;
    for (const Probleme& probleme : problemes)
        messages << Decrire(QString::fromUtf8(nom), probleme);
    return messages;
}

// The plain TESTs named Classeur do not use this class: TEST derives from testing::Test, so they
// have no parameter. The parameterised ones run under the prefix Ecrits.
class Classeur : public testing::TestWithParam<const char*> {};

// A year typed as a number is that year, a formula its value, a hidden row
// left out with a warning, an empty row skipped; rows and cells named as the
// spreadsheet names them.
TEST_P(Classeur, GivesItsFirstSheetAsTheSpreadsheetShowsIt)
{
    // No sheet is named here, which asks for the first one.
    QList<Probleme> problemes;
    const Quiz quiz = LireSource(Fixture(GetParam()), {}, problemes);
    // The gaps in the numbers matter: nothing comes from row 4, which is empty, nor from row 7,
    // which is hidden, and the rows after them keep the numbers the spreadsheet shows. The date
    // typed as the number 1515 is expected as that text, without decimals or thousands separator.
    EXPECT_EQ(Cellules(quiz),
              QStringList({"A2 1515", "B2 Victoire de François Ier à Marignan", "A3 -52",
                           "B3 Défaite de Vercingétorix à Alésia", "A5 14 juillet 1789",
                           "B5 Prise de la Bastille : « la Révolution » commence…", "A6 1789",
                           "B6 Abolition des privilèges, l’œuvre d’une nuit", "A8 1804", "B8 Sacre de Napoléon Ier"}));
    // The hidden row gives the only message, and row 8 is still read after it: a warning does not
    // stop the reading.
    EXPECT_EQ(Messages(GetParam(), problemes),
              QStringList{QString::fromUtf8(GetParam())
                          + QStringLiteral(", ligne 7 : avertissement : cette ligne est masquée dans le tableur : elle "
                                           "est laissée de côté")});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ecrits, Classeur,
                         testing::Values("chapitre.ods", "chapitre.xlsx", "chapitre-gnumeric.xlsx"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string nom = info.param;
                             // GoogleTest takes only letters, digits and underscores in a test's
                             // name: "chapitre-gnumeric.xlsx" becomes "chapitre_gnumeric_xlsx".
                             // The extension stays in, since two files differ by nothing else.
                             std::replace_if(nom.begin(), nom.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return nom;
                         });
// clang-format on

TEST(Classeur, ASheetIsChosenByItsName)
{
    // Both formats must give the same cells and the same message, so one loop holds them to one
    // expectation.
    for (const char* nom : {"chapitre.ods", "chapitre.xlsx"}) {
        QList<Probleme> problemes;
        EXPECT_EQ(Cellules(LireSource(Fixture(nom), QStringLiteral("Autre"), problemes)),
                  QStringList({"A2 1914", "B2 Début de la Première Guerre mondiale"}))
            << nom;
        EXPECT_TRUE(problemes.isEmpty()) << nom;
        // The same list is used again: the check just above that it is empty is what makes the
        // message below the only one expected. That message names both sheets, so a reader has to
        // gather all the names even when none of them fits.
        LireSource(Fixture(nom), QStringLiteral("Chapitre 3"), problemes);
        EXPECT_EQ(Messages("t", problemes),
                  QStringList{QStringLiteral("t : le classeur n'a pas de feuille « Chapitre 3 » ; ses feuilles : "
                                             "« Révolution », « Autre »")})
            << nom;
    }
}

class CelluleDate : public testing::TestWithParam<const char*> {};

// "14 juillet 1789" typed in a French Calc becomes a date value.
TEST_P(CelluleDate, IsRefusedNamingItsCellAndWhatTheSpreadsheetHolds)
{
    QList<Probleme> problemes;
    // A refused table converts to an empty result, so the tests of refusals check two things: that
    // nothing came out, and that the reason given is the right one.
    EXPECT_TRUE(ConvertirTableau(Fixture(GetParam()), Souple(), problemes).isEmpty());
    EXPECT_EQ(Messages(GetParam(), problemes),
              QStringList{
                  QString::fromUtf8(GetParam())
                  + QStringLiteral(", ligne 3, cellule A3 : le tableur tient cette cellule pour une date, "
                                   "« 14/07/1789 », et non pour le texte tapé : formatez la colonne A en texte, "
                                   "puis tapez de nouveau la date")});
}

INSTANTIATE_TEST_SUITE_P(Ecrits, CelluleDate, testing::Values("date-cell.ods", "date-cell.xlsx"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Each format has one file here, so the format alone makes a unique
                             // name.
                             return std::string(info.param).find("ods") != std::string::npos ? "ods" : "xlsx";
                         });

TEST(Classeur, AfterACellOnTwoLinesTheRowsKeepTheirNumbers)
{
    // The event in B2 holds a line break. Were rows counted by the lines of text they take up, the
    // empty date of row 4 would be announced in row 5.
    QList<Probleme> problemes;
    ConvertirTableau(Fixture("multiline.ods"), Souple(), problemes);
    EXPECT_EQ(Messages("multiline.ods", problemes),
              QStringList(
                  {QStringLiteral("multiline.ods, ligne 2, cellule B2 : l'événement « Victoire\nde Marignan » : "
                                  "le texte passe à la ligne, alors qu'il doit tenir sur une seule"),
                   QStringLiteral("multiline.ods, ligne 4, cellule A4 : la date est vide")}));
}

TEST(Classeur, SwappedColumnsAreReadTheRightWayRoundWithAWarning)
{
    QList<Probleme> problemes;
    const Quiz quiz = LireSource(Fixture("swapped.ods"), {}, problemes);
    // Each text keeps the column it really stands in, so that a later message sends the user to
    // the right cell, although the roles of A and B are exchanged.
    EXPECT_EQ(Cellules(quiz), QStringList({"B2 1515", "A2 Marignan", "B3 1789", "A3 Prise de la Bastille"}));
    // The warning names no row because it concerns the whole table.
    EXPECT_EQ(Messages("swapped.ods", problemes),
              QStringList{QStringLiteral("swapped.ods : avertissement : les dates sont en colonne B et les événements "
                                         "en colonne A : le tableau est lu dans ce sens")});
}

struct CasBinaire {
    // Also the name of the test, so letters, digits and underscores only, and different for each
    // case.
    const char* nom;
    // The whole contents of the file, as they would be read from the disk.
    QByteArray octets;
    // The full line expected, in UTF-8, beginning with the file name the test gives to Messages.
    const char* message;
};

// GoogleTest finds this through the namespace of its argument, and so shows a failing case by its
// name instead of dumping the bytes of the structure.
void PrintTo(const CasBinaire& c, std::ostream* os)
{
    *os << c.nom;
}

// A workbook whose one sheet holds `lignes`, each row a year and its event.
QByteArray Xlsx(const QByteArray& lignes)
{
    // Three parts are enough: the sheet's r:id leads through the relationship rId1 to
    // xl/worksheets/sheet1.xml. There are no shared strings and no styles, so the rows given must
    // carry their texts inline, as those of Ligne do.
    return Zip({{"xl/workbook.xml",
                 "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                 "relationships\"><sheets><sheet name=\"F\" r:id=\"rId1\"/></sheets></workbook>"},
                {"xl/_rels/workbook.xml.rels",
                 "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
                {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + lignes + "</sheetData></worksheet>"}});
}

QByteArray Ligne(const char* numero, const char* annee)
{
    // The number is passed as text so that a case can give one that is no valid row, "0", or that
    // no int holds, "99999999999". The cells have no reference of their own: the reader has to
    // place them by their order, the year in A and the event in B.
    return QByteArray("<row r=\"") + numero + "\"><c t=\"inlineStr\"><is><t>" + annee
        + "</t></is></c><c t=\"inlineStr\"><is><t>Fait</t></is></c></row>";
}

// Each row as its number and its cells.
QStringList Lues(const QByteArray& classeur)
{
    // A row comes out as "3 1515|Fait". Any problem, even a warning, fails the calling test, so
    // this suits only sheets that are read without remark.
    QList<Probleme> problemes;
    QStringList lues;
    for (const Rangee& rangee : LireClasseur(classeur, {}, problemes))
        lues << QStringLiteral("%1 %2").arg(rangee.ligne).arg(rangee.cellules.join(u'|'));
    EXPECT_TRUE(problemes.isEmpty());
    return lues;
}

// A row without its number is the one after the row before it.
TEST(Classeur, RowsKeepTheNumbersTheSheetGivesThem)
{
    // The row without a number follows row 3 and so is row 4. The jump from 4 to 9 is accepted:
    // numbers may leave gaps, they may only not stand still or go back.
    EXPECT_EQ(Lues(Xlsx(Ligne("3", "1515") + "<row><c t=\"inlineStr\"><is><t>1789</t></is></c></row>"
                        + Ligne("9", "1804"))),
              QStringList({"3 1515|Fait", "4 1789", "9 1804|Fait"}));
}

// Rows and cells repeated as often as a number can say lie beyond the last
// read, and what follows them too.
TEST(Classeur, RepeatedPastTheLargestNumberIsBeyondTheSheet)
{
    // 2147483647 is the largest 32-bit signed int: added to a row or column already counted, it
    // would overflow. The empty cell repeated that often pushes "Fait" beyond the columns read,
    // and the empty row pushes 1789 beyond the rows read.
    const QByteArray contenu =
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
        "<table:table table:name=\"F\"><table:table-row><table:table-cell><text:p>1515</text:p></table:table-cell>"
        "<table:table-cell table:number-columns-repeated=\"2147483647\"/>"
        "<table:table-cell><text:p>Fait</text:p></table:table-cell></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"2147483647\"/>"
        "<table:table-row><table:table-cell><text:p>1789</text:p></table:table-cell></table:table-row>"
        "</table:table></office:spreadsheet></office:body></office:document-content>";
    // Only the first cell is left, and Lues also checks that nothing is said about the rest.
    EXPECT_EQ(Lues(Zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", contenu}})),
              QStringList({"1 1515"}));
}

class Binaire : public testing::TestWithParam<CasBinaire> {};

TEST_P(Binaire, IsRefusedInOneLine)
{
    // ConvertirTableau is given the bytes alone: the name cours.csv goes only to Messages, so what
    // kind of file it is must be told from its contents.
    QList<Probleme> problemes;
    EXPECT_TRUE(ConvertirTableau(GetParam().octets, Souple(), problemes).isEmpty());
    EXPECT_EQ(Messages("cours.csv", problemes), QStringList{QString::fromUtf8(GetParam().message)});
}

// The first 200 bytes of a zip file lack its directory, which stands at the end. A row is refused
// when its number does not exceed the one before, 2 after 5 or 2 after 2, and when it is outside 1
// to 1048576, so 1048577 is the first too many. A number too large for an int is quoted as
// written. The two arrays with nul bytes give their length, since a C string would end at the
// first nul: 14 characters up to the line feed, then 3 bytes, make 17.
INSTANTIATE_TEST_SUITE_P(
    Fichiers, Binaire,
    testing::Values(
        CasBinaire{"cut_spreadsheet", Fixture("chapitre.ods").left(200),
                   "cours.csv : ce fichier zip est illisible ou abîmé"},
        CasBinaire{"part_cut_short", Fixture("damaged.xlsx"), "cours.csv : ce fichier zip est illisible ou abîmé"},
        // Rows 5, 2, 3, 5, then 6 to 8: a sheet edited by hand; its hidden
        // row 7 is not said either.
        CasBinaire{"rows_out_of_order", Fixture("rows-out-of-order.xlsx"),
                   "cours.csv, ligne 2 : ce classeur est abîmé : sa feuille donne cette ligne après la ligne 5 ; "
                   "ouvrez-le dans le tableur et enregistrez-le de nouveau"},
        CasBinaire{"row_numbered_twice", Xlsx(Ligne("2", "1515") + Ligne("2", "1789")),
                   "cours.csv, ligne 2 : ce classeur est abîmé : sa feuille donne cette ligne après la ligne 2 ; "
                   "ouvrez-le dans le tableur et enregistrez-le de nouveau"},
        CasBinaire{"row_zero", Xlsx(Ligne("0", "1515")),
                   "cours.csv : ce classeur est abîmé : une ligne de sa feuille est numérotée « 0 » ; "
                   "ouvrez-le dans le tableur et enregistrez-le de nouveau"},
        CasBinaire{"row_beyond_the_last", Xlsx(Ligne("1", "1515") + Ligne("1048577", "1789")),
                   "cours.csv : ce classeur est abîmé : une ligne de sa feuille est numérotée « 1048577 » ; "
                   "ouvrez-le dans le tableur et enregistrez-le de nouveau"},
        CasBinaire{"row_beyond_a_number", Xlsx(Ligne("99999999999", "1515")),
                   "cours.csv : ce classeur est abîmé : une ligne de sa feuille est numérotée « 99999999999 » ; "
                   "ouvrez-le dans le tableur et enregistrez-le de nouveau"},
        CasBinaire{"other_zip", Zip({{"notes.txt", "1515;Marignan\n"}}),
                   "cours.csv : ce fichier zip n'est ni un classeur LibreOffice (.ods) ni un classeur Excel (.xlsx) : "
                   "enregistrez le tableau dans l'un d'eux, ou en CSV"},
        CasBinaire{"old_excel", QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1\0\0", 10),
                   "cours.csv : c'est un classeur Excel de l'ancien format (.xls) : enregistrez-le au format .xlsx, "
                   ".ods ou CSV"},
        CasBinaire{"nul_bytes", QByteArray("1515;Marignan\n\0\0\x01", 17),
                   "cours.csv : ce fichier contient des octets nuls : ce n'est pas un tableau enregistré en texte ; "
                   "donnez le classeur (.ods, .xlsx) ou un CSV"}),
    [](const testing::TestParamInfo<CasBinaire>& info) { return info.param.nom; });

class Espaces : public testing::TestWithParam<const char*> {};

// One table typed in LibreOffice Calc with spaces at the ends of its cells,
// saved in the four forms: each reader gives the cells as they show, "1789 "
// the date 1789, a cell emptied with the space bar an empty event.
TEST_P(Espaces, ACellIsWhatItShowsToEveryReader)
{
    QList<Probleme> problemes;
    // Row 3 has no date of its own, so B3 follows B2 under the date 1789. The event of row 6 stays
    // in the list as an empty text: reading keeps it, and it is the conversion that refuses it.
    EXPECT_EQ(Cellules(LireSource(Fixture(GetParam()), {}, problemes)),
              QStringList({"A2 1789", "B2 Abolition des privilèges", "B3 Prise de la Bastille", "A4 1515",
                           "B4 Marignan", "A5 1790", "B5 Prise de la Bastille", "A6 1792", "B6 ", "A7 1804",
                           "B7 Sacre"}));
    // The conversion reads the same bytes from the start, so the list is emptied to hold its
    // messages alone.
    problemes.clear();
    EXPECT_TRUE(ConvertirTableau(Fixture(GetParam()), Souple(), problemes).isEmpty());
    const QString nom = QString::fromUtf8(GetParam());
    // B5 is under 1790 and B3 under 1789, yet the event counts as given twice: events are compared
    // over the whole table, not only within their date. The spaces at the ends of cells must be
    // gone before that comparison, or two equal events could pass for different ones.
    EXPECT_EQ(Messages(GetParam(), problemes),
              QStringList({nom
                               + QStringLiteral(", ligne 5, cellule B5 : l'événement « Prise de la Bastille » est déjà "
                                                "donné ligne 3, sous la date « 1789 »"),
                           nom + QStringLiteral(", ligne 6, cellule B6 : l'événement est vide")}));
}

INSTANTIATE_TEST_SUITE_P(Ecrits, Espaces, testing::Values("spaces.csv", "spaces.tsv", "spaces.ods", "spaces.xlsx"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string nom = info.param;
                             // What follows the point tells the four apart: "spaces.tsv" gives
                             // "tsv".
                             return nom.substr(nom.find('.') + 1);
                         });

class Formule : public testing::TestWithParam<const char*> {};

// Errors as LibreOffice computes them, and =A99 (an empty cell), which gives 0.
TEST_P(Formule, WhoseResultIsAnErrorOrZeroIsRefusedNamingItsCell)
{
    QList<Probleme> problemes;
    EXPECT_TRUE(ConvertirTableau(Fixture(GetParam()), Souple(), problemes).isEmpty());
    const QString nom = QString::fromUtf8(GetParam());
    // Both kinds of refusal, the error and the zero, end with this same advice.
    const QString corriger = QStringLiteral(" ; corrigez-la, ou tapez à sa place le texte que l'élève doit lire");
    const QString zero = QStringLiteral(
        "la formule de cette cellule donne 0 : elle renvoie sans doute à une cellule "
        "vide");
    QStringList attendus;
    // The first pair spells out its type and the others in braces take it from there. %2 stands
    // twice in the pattern, so the row is given once and fills both places: "ligne 2, cellule A2".
    for (const auto& [ligne, erreur] : {std::pair{2, "#DIV/0!"}, {3, "#NAME?"}, {4, "#VALUE!"}, {5, "#REF!"}})
        attendus << QStringLiteral("%1, ligne %2, cellule A%2 : la formule de cette cellule donne l'erreur « %3 »%4")
                        .arg(nom)
                        .arg(ligne)
                        .arg(QString::fromUtf8(erreur), corriger);
    // The zero is tried in both columns, as a date in A6 and as an event in B7.
    attendus << nom + QStringLiteral(", ligne 6, cellule A6 : ") + zero + corriger
             << nom + QStringLiteral(", ligne 7, cellule B7 : ") + zero + corriger;
    EXPECT_EQ(Messages(GetParam(), problemes), attendus);
}

INSTANTIATE_TEST_SUITE_P(Ecrits, Formule, testing::Values("formula-errors.ods", "formula-errors.xlsx"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).find("ods") != std::string::npos ? "ods" : "xlsx";
                         });

// One way of damaging one part of a workbook, and how far the reader should say it got.
struct CasAbime {
    const char* nom;
    // The name of the sound workbook among the test data from which the parts are taken.
    const char* classeur;
    // Must be one of the names that Casse goes through, or nothing gets broken.
    const char* partie;
    const char* ligneCoupee;  // the start of the row where the part breaks
    int avant;                // how many of those rows it keeps
    bool coupee;              // cut short there, or a tag broken
    int lue;                  // the last row read whole, 0 when the fault is not in the sheet's rows
};

void PrintTo(const CasAbime& c, std::ostream* os)
{
    *os << c.nom;
}

// The workbook with one part broken: the rest of its parts as they are.
QByteArray Casse(const CasAbime& cas)
{
    const QByteArray octets = Fixture(cas.classeur);
    const classeur::Conteneur zip(octets);
    QList<std::pair<const char*, QByteArray>> parties;
    // The parts of both formats are in one list: those the workbook does not have come back empty
    // and are passed over. The mimetype comes first, as OpenDocument wants it. A part not named
    // here, docProps/app.xml for one, is not carried over.
    for (const char* nom : {"mimetype", "content.xml", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                            "xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/styles.xml"}) {
        QByteArray partie = zip.Partie(QString::fromLatin1(nom));
        if (partie.isEmpty())
            continue;
        if (qstrcmp(nom, cas.partie) == 0) {
            // Starting from -1, the first search begins at 0 and each later one just after the
            // match before. With `avant` at 3 the loop runs four times and stops on the fourth
            // row, leaving three whole rows ahead of it.
            qsizetype at = -1;
            for (int n = 0; n <= cas.avant; ++n)
                at = partie.indexOf(cas.ligneCoupee, at + 1);
            EXPECT_GE(at, 0) << cas.nom;
            // Cutting keeps ten characters from the start of the tag, so the part ends in the
            // middle of that row or entry. The other way leaves all the rest in place but writes
            // "<<", which no XML reader gets past. The first tries the end of the data, the second
            // a fault with good rows still after it.
            partie = cas.coupee ? partie.left(at + 10) : partie.insert(at + 1, "<");
        }
        parties.append({nom, partie});
    }
    return Zip(parties);
}

class Abime : public testing::TestWithParam<CasAbime> {};

TEST_P(Abime, ASheetThatCannotBeReadToItsEndIsRefused)
{
    QList<Probleme> problemes;
    EXPECT_TRUE(ConvertirTableau(Casse(GetParam()), Souple(), problemes).isEmpty());
    // Where rows were read, the message names the last whole one, so that the user knows where to
    // look. When the fault is in the list of sheets or in the shared texts, there is no row to
    // name.
    const QString ou = GetParam().lue > 0
        ? QStringLiteral("sa feuille ne se lit plus après la ligne %1").arg(GetParam().lue)
        : QStringLiteral("il ne se lit pas jusqu'au bout");
    EXPECT_EQ(Messages("chapitre", problemes),
              QStringList{QStringLiteral("chapitre : ce classeur est abîmé : %1 ; ouvrez-le dans le tableur et "
                                         "enregistrez-le de nouveau")
                              .arg(ou)});
}

// Both files hold the same table, but with five rows kept the last one read is 5 in the .ods and 6
// in the .xlsx: the .xlsx does not write the empty row 4, so its fifth row is numbered 6. With
// three rows kept, both stop after row 3.
INSTANTIATE_TEST_SUITE_P(
    Parties, Abime,
    testing::Values(
        CasAbime{"content_cut_short", "chapitre.ods", "content.xml", "<table:table-row", 5, true, 5},
        CasAbime{"content_broken_after_row_3", "chapitre.ods", "content.xml", "<table:table-row", 3, false, 3},
        CasAbime{"sheet_cut_short", "chapitre.xlsx", "xl/worksheets/sheet1.xml", "<row ", 5, true, 6},
        CasAbime{"sheet_broken_after_row_3", "chapitre.xlsx", "xl/worksheets/sheet1.xml", "<row ", 3, false, 3},
        CasAbime{"sheets_list_cut_short", "chapitre.xlsx", "xl/workbook.xml", "<sheet ", 1, true, 0},
        CasAbime{"texts_cut_short", "chapitre.xlsx", "xl/sharedStrings.xml", "<si>", 4, true, 0}),
    [](const testing::TestParamInfo<CasAbime>& info) { return info.param.nom; });

// A sheet of `lignes`, as content.xml holds it.
QByteArray Ods(const QByteArray& lignes)
{
    // The only sheet is named F, and reading without a sheet name finds it. The rows and
    // attributes passed in can use only the prefixes office, table and text, which are declared
    // here.
    return Zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                {"content.xml",
                 "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                 "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                 "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
                 "<table:table table:name=\"F\">"
                     + lignes + "</table:table></office:spreadsheet></office:body></office:document-content>"}});
}

QByteArray RangeeOds(const QByteArray& cellules, const QByteArray& attributs = {})
{
    // The attributes go into the tag as written, so they have to be complete, such as
    // table:visibility="filter".
    return "<table:table-row " + attributs + ">" + cellules + "</table:table-row>";
}

QByteArray TexteOds(const QByteArray& texte, const QByteArray& attributs = {})
{
    // The text is put in as XML, not escaped: a case can place a <text:s/> element inside it, and
    // an ampersand or a "<" meant as text would have to be written as an entity.
    return "<table:table-cell " + attributs + "><text:p>" + texte + "</text:p></table:table-cell>";
}

// A workbook that must be read without a single problem, and the rows it should give.
struct CasLu {
    const char* nom;
    QByteArray classeur;
    QStringList rangees;  // each row's number and its cells
};

void PrintTo(const CasLu& c, std::ostream* os)
{
    *os << c.nom;
}

class Lu : public testing::TestWithParam<CasLu> {};

TEST_P(Lu, AsTheSpreadsheetShowsIt)
{
    // A number that is not whole differs by format: an .ods cell holds the text it shows, so
    // "1789,5" keeps its comma, while an .xlsx cell holds only the value and gives "1789.5".
    EXPECT_EQ(Lues(GetParam().classeur), GetParam().rangees);
}

// A workbook whose sheet has its target given as `cible`, its cell styles
// `styles`, its rows `lignes`.
QByteArray XlsxDe(const QByteArray& lignes, const QByteArray& styles, const QByteArray& cible = "worksheets/sheet1.xml")
{
    // The sheet is stored at xl/worksheets/sheet1.xml whatever `cible` says, so `cible` must be a
    // way of writing that path: relative to xl/, as the default is, or absolute from the root of
    // the container.
    return Zip({{"xl/workbook.xml",
                 "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                 "relationships\"><sheets><sheet name=\"F\" r:id=\"rId1\"/></sheets></workbook>"},
                {"xl/_rels/workbook.xml.rels",
                 "<Relationships><Relationship Id=\"rId1\" Target=\"" + cible + "\"/></Relationships>"},
                {"xl/styles.xml", "<styleSheet>" + styles + "</styleSheet>"},
                {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + lignes + "</sheetData></worksheet>"}});
}

// A number with the cell style 1 of `styles`.
QByteArray NombreStyle(const char* valeur, const QByteArray& formats, const char* format)
{
    // Styles are counted from 0, so s="1" picks the second xf, the one with the format under test;
    // the first is a plain one. The formats stand ahead of cellXfs because StylesDeDate looks them
    // up while it reads the styles, in a single pass.
    return XlsxDe(QByteArray("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>") + valeur + "</v></c></row>",
                  formats + "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"" + format + "\"/></cellXfs>");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cellules, Lu,
    testing::Values(
        CasLu{"cell_repeated_across_two_columns",
              Ods(RangeeOds(TexteOds("1515") + TexteOds("Marignan", "table:number-columns-repeated=\"2\""))),
              {"1 1515|Marignan|Marignan"}},
        CasLu{"spaces_counted", Ods(RangeeOds(TexteOds("Louis<text:s text:c=\"3\"/>XIV") + TexteOds("Sacre"))),
              {"1 Louis   XIV|Sacre"}},
        CasLu{"number_not_whole_as_shown",
              Ods(RangeeOds(TexteOds("1789,5", "office:value-type=\"float\" office:value=\"1789.5\"")
                            + TexteOds("Fait"))),
              {"1 1789,5|Fait"}},
        CasLu{"xlsx_number_not_whole_as_held", XlsxDe("<row r=\"1\"><c r=\"A1\"><v>1789.5</v></c></row>", {}),
              {"1 1789.5"}},
        CasLu{"header_rows_read_and_numbered",
              Ods("<table:table-header-rows>" + RangeeOds(TexteOds("Date") + TexteOds("Fait"))
                  + "</table:table-header-rows>" + RangeeOds(TexteOds("1515") + TexteOds("Marignan"))),
              {"1 Date|Fait", "2 1515|Marignan"}},
        CasLu{"number_format_with_quoted_letters",
              NombreStyle("1789", "<numFmts><numFmt numFmtId=\"164\" formatCode=\"0&quot; ans&quot;\"/></numFmts>",
                          "164"),
              {"1 1789"}},
        CasLu{"target_as_an_absolute_path",
              XlsxDe(Ligne("1", "1515"), {}, "/xl/worksheets/sheet1.xml"), {"1 1515|Fait"}}),
    [](const testing::TestParamInfo<CasLu>& info) { return info.param.nom; });
// clang-format on

// Rows filtered out are hidden as much as rows hidden by hand.
TEST(Classeur, ARowFilteredOutIsLeftOutWithTheHiddenRowWarning)
{
    QList<Probleme> problemes;
    const QList<Rangee> rangees =
        LireClasseur(Ods(RangeeOds(TexteOds("1515") + TexteOds("Marignan"))
                         + RangeeOds(TexteOds("1789") + TexteOds("Bastille"), "table:visibility=\"filter\"")),
                     {}, problemes);
    // This stops the test when the row is missing, before the next line takes the first element of
    // the list.
    ASSERT_EQ(rangees.size(), 1);
    EXPECT_EQ(rangees[0].cellules, QStringList({"1515", "Marignan"}));
    // The message says row 2, so a row left out still counts in the numbering.
    EXPECT_EQ(Messages("t", problemes),
              QStringList{QStringLiteral("t, ligne 2 : avertissement : cette ligne est masquée dans le tableur : elle "
                                         "est laissée de côté")});
}

struct CasSerie {
    // The numFmtId given to the cell's style, as the XML writes it.
    const char* format;
    // The days counted from the origin, as the cell holds them.
    const char* valeur;
    const char* date;  // as the refusal quotes it
    // Whether the workbook says that LibreOffice wrote it, which changes the origin of the days
    // before 1 March 1900.
    bool libreOffice;
};

void PrintTo(const CasSerie& c, std::ostream* os)
{
    *os << c.format << " " << c.valeur;
}

class Serie : public testing::TestWithParam<CasSerie> {};

// Built-in formats 14 to 22 are dates; day 60 is Excel's 29 February 1900,
// which no calendar has.
TEST_P(Serie, ANumberInADateFormatIsRefusedAsTheDateItShows)
{
    QByteArray classeur = NombreStyle(GetParam().valeur, {}, GetParam().format);
    if (GetParam().libreOffice) {
        // The workbook is packed again with the one part that names its writer. Its other parts
        // are all taken out before the new bytes replace the old.
        const classeur::Conteneur zip(classeur);
        classeur = Zip({{"xl/workbook.xml", zip.Partie(QStringLiteral("xl/workbook.xml"))},
                        {"xl/_rels/workbook.xml.rels", zip.Partie(QStringLiteral("xl/_rels/workbook.xml.rels"))},
                        {"xl/styles.xml", zip.Partie(QStringLiteral("xl/styles.xml"))},
                        {"xl/worksheets/sheet1.xml", zip.Partie(QStringLiteral("xl/worksheets/sheet1.xml"))},
                        {"docProps/app.xml", "<Properties><Application>LibreOffice/7.4</Application></Properties>"}});
    }
    QList<Probleme> problemes;
    LireClasseur(classeur, {}, problemes);
    // There must be exactly one problem before the next line looks at the first.
    ASSERT_EQ(problemes.size(), 1);
    // The date is looked for with its quotation marks around it, so that a longer text containing
    // it does not pass.
    EXPECT_TRUE(problemes[0].texte.contains(Guillemets(QString::fromUtf8(GetParam().date))))
        << problemes[0].texte.toStdString();
}

// By Excel's rule day 59 is 28 February, and days 60 and 61 both give 1 March, as day 60 has no
// real date. By LibreOffice's, day 60 is 28 February and day 61 is 1 March: from there on the two
// agree. Day 657 is well past that point: 366 days lead from 30 December 1899 to 31 December 1900,
// and the 291 left to 18 October 1901.
INSTANTIATE_TEST_SUITE_P(
    Formats, Serie,
    testing::Values(CasSerie{"14", "1", "01/01/1900", false}, CasSerie{"22", "657", "18/10/1901", false},
                    CasSerie{"14", "59", "28/02/1900", false}, CasSerie{"14", "60", "01/03/1900", false},
                    CasSerie{"14", "61", "01/03/1900", false}, CasSerie{"14", "60", "28/02/1900", true},
                    CasSerie{"14", "61", "01/03/1900", true}));

// A part read as far as its directory says would be a part cut short.
TEST(Classeur, AStoredPartWhoseDirectorySaysItIsShorterIsRefused)
{
    // The workbook is packed a second time with its parts stored uncompressed, so that a shorter
    // length gives a shorter text, not a broken compressed stream.
    const QByteArray compresse = Ods(RangeeOds(TexteOds("1515") + TexteOds("Marignan")));
    const classeur::Conteneur ods(compresse);
    QByteArray classeur = Zip({{"mimetype", ods.Partie(QStringLiteral("mimetype"))},
                               {"content.xml", ods.Partie(QStringLiteral("content.xml"))}},
                              true);
    QList<Probleme> problemes;
    // Read once untouched: the refusal further down can then come only from the bytes changed in
    // between.
    ASSERT_FALSE(ConvertirTableau(classeur, Souple(), problemes).isEmpty());
    // This signature opens an entry of the zip's central directory, and the first entry is that of
    // the first part added. The entry's fixed fields take 46 bytes, and the name follows them,
    // which the next check uses to make sure of the place.
    const qsizetype repertoire = classeur.indexOf("PK\x01\x02");
    ASSERT_EQ(classeur.mid(repertoire + 46, 8), "mimetype");
    // At 20 and 24 stand the compressed and the full size, four bytes each, lowest first. The
    // mimetype is 46 characters long, so only the lowest byte is in use and changing it is enough.
    // With 12, a reader trusting the directory would get just "application/".
    for (const int champ : {20, 24})
        classeur[repertoire + champ] = 12;
    problemes.clear();
    EXPECT_TRUE(ConvertirTableau(classeur, Souple(), problemes).isEmpty());
    EXPECT_EQ(Messages("t", problemes), QStringList{QStringLiteral("t : ce fichier zip est illisible ou abîmé")});
}
}  // namespace

}  // namespace dates_velmor::test
