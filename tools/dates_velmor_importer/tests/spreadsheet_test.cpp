// SPDX-License-Identifier: GPL-3.0-or-later
// Spreadsheets as LibreOffice Calc and Gnumeric save them (tests/data,
// written by tests/data/sources/make.sh), and files that are no table.
#include "commands.h"
#include "conversions.h"
#include "spreadsheet.h"
#include "table.h"
#include "zip_parts.h"

#include <QFile>
#include <gtest/gtest.h>

namespace dates_velmor::test {

// Reads workbooks, some saved by spreadsheet programs and some built here as small zip archives,
// and checks the cells kept, the row numbers and the messages. LireClasseur gives raw rows,
// LireSource a quiz with the cell of each text, and ConvertirTableau the finished file or nothing;
// the tests enter at whichever of these shows the point. Cellules, Messages and Lues turn the
// results into lists of strings, so a failure shows plainly which row or sentence differs. Files
// that are no usable table come last, and must give exactly one message.
inline void PrintTo(const QString& texte, std::ostream* os)
{
    *os << texte.toStdString();
}

namespace {
// A missing file fails with its name and goes on as empty bytes, since a function that returns a
// value cannot use ASSERT_TRUE.
QByteArray Fixture(const char* nom)
{
    QFile fichier(QStringLiteral(IMPORTER_TEST_DATA "/") + QString::fromUtf8(nom));
    EXPECT_TRUE(fichier.open(QIODevice::ReadOnly)) << nom;
    return fichier.readAll();
}

// Each date and event with the cell it came from.
QStringList Cellules(const Quiz& quiz)
{
    QStringList cellules;
    for (const DateSource& date : quiz) {
        // The column is kept as a single Latin-1 letter, so the place and the text read as "A2
        // 1515", the way a spreadsheet names the cell.
        cellules
            << QStringLiteral("%1%2 %3").arg(QChar::fromLatin1(date.lieu.colonne)).arg(date.lieu.ligne).arg(date.texte);
        for (const EvenementSource& e : date.evenements)
            cellules << QStringLiteral("%1%2 %3").arg(QChar::fromLatin1(e.lieu.colonne)).arg(e.lieu.ligne).arg(e.texte);
    }
    return cellules;
}

// Describes the problems under the given file name, which opens each message.
QStringList Messages(const char* nom, const QList<Probleme>& problemes)
{
    QStringList messages;
    for (const Probleme& probleme : problemes)
        messages << Decrire(QString::fromUtf8(nom), probleme);
    return messages;
}

// Plain TEST cases below use this name too. The two do not clash: the instantiated suite runs as
// Ecrits/Classeur.
class Classeur : public testing::TestWithParam<const char*> {};

// A year typed as a number is that year, a formula its value, a hidden row
// left out with a warning, an empty row skipped; rows and cells named as the
// spreadsheet names them.
TEST_P(Classeur, GivesItsFirstSheetAsTheSpreadsheetShowsIt)
{
    QList<Probleme> problemes;
    // With no sheet named, the first one is read.
    const Quiz quiz = LireSource(Fixture(GetParam()), {}, problemes);
    // Rows 4 and 7 are absent, one empty and the other hidden, and the rows after them keep the
    // numbers seen in the spreadsheet.
    EXPECT_EQ(Cellules(quiz),
              QStringList({"A2 1515", "B2 Victoire de François Ier à Marignan", "A3 -52",
                           "B3 Défaite de Vercingétorix à Alésia", "A5 14 juillet 1789",
                           "B5 Prise de la Bastille : « la Révolution » commence…", "A6 1789",
                           "B6 Abolition des privilèges, l’œuvre d’une nuit", "A8 1804", "B8 Sacre de Napoléon Ier"}));
    // The hidden row is the only thing reported: the empty row and the header pass without a word.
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
                             // GoogleTest takes only letters, digits and underscores in a name:
                             // "chapitre-gnumeric.xlsx" becomes "chapitre_gnumeric_xlsx". The
                             // extension is kept, so the two files called chapitre stay apart.
                             std::replace_if(nom.begin(), nom.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return nom;
                         });
// clang-format on

TEST(Classeur, ASheetIsChosenByItsName)
{
    for (const char* nom : {"chapitre.ods", "chapitre.xlsx"}) {
        QList<Probleme> problemes;
        EXPECT_EQ(Cellules(LireSource(Fixture(nom), QStringLiteral("Autre"), problemes)),
                  QStringList({"A2 1914", "B2 Début de la Première Guerre mondiale"}))
            << nom;
        // Needed for the next step too, which goes on with the same list and expects a single
        // message in it.
        EXPECT_TRUE(problemes.isEmpty()) << nom;
        // A name that is not there must not fall back on the first sheet; the message lists the
        // sheets there are.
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
    // Refused even with Souple: the text typed is no longer in the cell, so this is not a matter
    // of strictness.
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
                             // The extension alone tells the two files apart; a second file of
                             // either kind would need a longer name, as names must be unique.
                             return std::string(info.param).find("ods") != std::string::npos ? "ods" : "xlsx";
                         });

// The line break inside B2 must not count as a row: the empty date further down is still named A4,
// where the spreadsheet shows it.
TEST(Classeur, AfterACellOnTwoLinesTheRowsKeepTheirNumbers)
{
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
    // The roles are exchanged but not the places: the date is still named B2 and its event A2, so
    // a message would lead to the right cell.
    EXPECT_EQ(Cellules(quiz), QStringList({"B2 1515", "A2 Marignan", "B3 1789", "A3 Prise de la Bastille"}));
    EXPECT_EQ(Messages("swapped.ods", problemes),
              QStringList{QStringLiteral("swapped.ods : avertissement : les dates sont en colonne B et les événements "
                                         "en colonne A : le tableau est lu dans ce sens")});
}

struct CasBinaire {
    const char* nom;
    // Bytes with zeros in them are given with their length, as in the 17 of "nul_bytes" (14 of
    // text and 3 more): built from the literal alone, the array would stop at the first zero.
    QByteArray octets;
    // The whole message, compared as it stands, not just its start.
    const char* message;
};

void PrintTo(const CasBinaire& c, std::ostream* os)
{
    *os << c.nom;
}

// A workbook whose one sheet holds `lignes`, each row a year and its event.
QByteArray Xlsx(const QByteArray& lignes)
{
    // The few parts needed to reach a sheet: the workbook gives sheet "F" the id rId1, and the
    // relationships lead from that id to sheet1.xml, by a path relative to xl/. The id must be the
    // same in both.
    return Zip({{"xl/workbook.xml",
                 "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                 "relationships\"><sheets><sheet name=\"F\" r:id=\"rId1\"/></sheets></workbook>"},
                {"xl/_rels/workbook.xml.rels",
                 "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
                {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + lignes + "</sheetData></worksheet>"}});
}

// The number is text, so that a row can claim to be "0" or "99999999999", which no int would hold.
// The inline strings spare the archive a table of shared strings.
QByteArray Ligne(const char* numero, const char* annee)
{
    return QByteArray("<row r=\"") + numero + "\"><c t=\"inlineStr\"><is><t>" + annee
        + "</t></is></c><c t=\"inlineStr\"><is><t>Fait</t></is></c></row>";
}

// Each row as its number and its cells.
QStringList Lues(const QByteArray& classeur)
{
    // For workbooks that must be read without complaint: any problem fails the test. A row comes
    // out as "3 1515|Fait".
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
    // The middle row has no number and follows 3, so it is 4; the next jumps to 9 as it says, with
    // no rows made up between them.
    EXPECT_EQ(Lues(Xlsx(Ligne("3", "1515") + "<row><c t=\"inlineStr\"><is><t>1789</t></is></c></row>"
                        + Ligne("9", "1804"))),
              QStringList({"3 1515|Fait", "4 1789", "9 1804|Fait"}));
}

// Rows and cells repeated as often as a number can say lie beyond the last
// read, and what follows them too.
TEST(Classeur, RepeatedPastTheLargestNumberIsBeyondTheSheet)
{
    // 2147483647 is the largest 32-bit signed integer, so adding to it carelessly would overflow.
    // "Fait" comes after column A and that many empty cells, in column 2147483649, and 1789 lies
    // after as many repeated rows. Both are past what is read, which leaves only 1515.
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
    EXPECT_EQ(Lues(Zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", contenu}})),
              QStringList({"1 1515"}));
}

class Binaire : public testing::TestWithParam<CasBinaire> {};

// These files are refused with Souple, so none of the refusals depends on strictness.
TEST_P(Binaire, IsRefusedInOneLine)
{
    QList<Probleme> problemes;
    EXPECT_TRUE(ConvertirTableau(GetParam().octets, Souple(), problemes).isEmpty());
    // The list must hold this message and nothing else: once the file is found unusable, remarks
    // on its cells would only mislead.
    EXPECT_EQ(Messages("cours.csv", problemes), QStringList{QString::fromUtf8(GetParam().message)});
}

// The first 200 bytes still begin like a zip, but its directory stands at the end of the file and
// is lost. Row 1048577 is one past 1048576 (2 to the power 20), the last row of an .xlsx sheet. A
// row number must be greater than the one before it, so 2 after 2 is refused like 2 after 5.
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
}  // namespace

}  // namespace dates_velmor::test
