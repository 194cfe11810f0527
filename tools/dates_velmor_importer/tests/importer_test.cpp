// SPDX-License-Identifier: GPL-3.0-or-later
// Reading tables, every refusal with its place, and the shipped data.
#include "checks.h"
#include "commands.h"
#include "conversions.h"
#include "dates_file.h"
#include "table.h"
#include "widget_test_main.h"
#include "window_fonts.h"

#include <QFile>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringEncoder>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace dates_velmor::test {

// Drives the importer from raw table bytes to the finished dates file and checks what it reports
// on the way. LireTableau turns bytes into a Quiz, ConvertirTableau goes on to the file's bytes
// and returns an empty array when the table is refused, and both put their findings in a Probleme
// list passed by the caller. Decrire turns a finding into the French sentence compared here.
// Parameterised suites pair a case struct with a test body, run under Strict() or Souple(), while
// the plain tests cover exact widths, limits, round trips and the shipped data. Expected sentences
// quote pixel widths, so results depend on the fonts main sets up.
inline void PrintTo(const QString& texte, std::ostream* os)
{
    *os << texte.toStdString();
}

namespace {
using Paires = QList<std::pair<QString, QStringList>>;

// Keeps only the texts of the dates and their events, in quiz order. This makes a quiz read from a
// table comparable with one read back from a dates file, or built by hand with no places in it.
Paires PairesDe(const Quiz& quiz)
{
    Paires paires;
    for (const DateSource& date : quiz) {
        QStringList textes;
        for (const EvenementSource& evenement : date.evenements)
            textes << evenement.texte;
        paires.append({date.texte, textes});
    }
    return paires;
}

// The byte order is fixed to little endian so the bytes are the same on any machine, and WriteBom
// puts the mark FF FE in front, which this encoder leaves out by default. The result becomes a
// QByteArray before the temporary encoder is destroyed.
QByteArray Utf16(const QString& texte)
{
    return QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom).encode(texte);
}

// A file that cannot be opened is recorded as a failure naming its path, then an empty array is
// returned and the caller goes on. ASSERT_TRUE could not be used here, since it needs a function
// returning void.
QByteArray Lire(const char* chemin)
{
    QFile fichier(QString::fromUtf8(chemin));
    EXPECT_TRUE(fichier.open(QIODevice::ReadOnly)) << chemin;
    return fichier.readAll();
}

struct CasTableau {
    // Doubles as the suffix of the generated test name, so it must be unique within the suite and
    // hold only letters, digits and underscores.
    const char* nom;
    // A hex escape takes in as many hex digits as follow it, so the literals are split where the
    // next letter is one: "\xc3\xa9" "d" is é then d, while "\xa9d" would be a single escape. The
    // UTF-16 case goes through Utf16 because its bytes contain zeros, where a QByteArray built
    // from a literal would stop.
    QByteArray octets;
    Paires attendu;
};

// GoogleTest finds this through the namespace of the argument, so a failing case is shown by its
// name and not as a dump of the struct's bytes.
void PrintTo(const CasTableau& c, std::ostream* os)
{
    *os << c.nom;
}

// Instantiated tests are listed under Formats/Lecture, so the plain TEST(Lecture, …) further down
// belongs to a separate suite and does not clash with this fixture.
class Lecture : public testing::TestWithParam<CasTableau> {};

// A date met again joins its first entry. In date_as_written_and_met_again, « 14 juillet 1789 »
// stands on rows 1 and 3 and 1515 on row 2: the result is « 14 juillet 1789 » with both events,
// then 1515.
TEST_P(Lecture, GivesTheDatesInTheOrderOfTheirFirstAppearance)
{
    QList<Probleme> problemes;
    // These tables must read without a single finding, so even a warning fails the case, although
    // the dates may be right.
    const Quiz quiz = LireTableau(GetParam().octets, problemes);
    for (const Probleme& p : problemes)
        ADD_FAILURE() << Decrire("t", p).toStdString();
    EXPECT_EQ(PairesDe(quiz), GetParam().attendu);
}

// -52 stands after 1789 on purpose of the comparison: a reader that sorted the dates would fail
// each case that expects this value.
const Paires Bastille{{"1789", {"Prise de la Bastille"}}, {"-52", {"Alésia"}}};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Formats, Lecture,
    testing::Values(
        CasTableau{"tabs_utf8", "1789\tPrise de la Bastille\n-52\tAl\xc3\xa9sia\n", Bastille},
        CasTableau{"semicolons_bom_header_crlf",
                   "\xef\xbb\xbf" "Date;\xc3\x89v\xc3\xa9nement\r\n1789;Prise de la Bastille\r\n-52;Al\xc3\xa9sia\r\n",
                   Bastille},
        CasTableau{"commas_windows1252_lone_cr", "Ann\xe9" "e,Fait\r1789,Prise de la Bastille\r-52,Al\xe9sia", Bastille},
        CasTableau{"utf16_with_mark", Utf16(QStringLiteral("1789\tPrise de la Bastille\r\n-52\tAlésia\r\n")), Bastille},
        CasTableau{"empty_rows_and_trailing_cells", ";;\r\n1789;Prise de la Bastille;;\r\n ; \r\n-52; Al\xc3\xa9sia ;\r\n",
                   Bastille},
        CasTableau{"quoted_cells", "1789;\"Prise de la \"\"Bastille\"\" ; fin\"\n\"-52\";\"Al\xc3\xa9sia\"\n",
                   {{"1789", {"Prise de la \"Bastille\" ; fin"}}, {"-52", {"Alésia"}}}},
        CasTableau{"date_as_written_and_met_again",
                   "14 juillet 1789;Bastille\n1515;Marignan\n14 juillet 1789;F\xc3\xa9" "d\xc3\xa9ration\n",
                   {{"14 juillet 1789", {"Bastille", "Fédération"}}, {"1515", {"Marignan"}}}},
        CasTableau{"first_row_is_data_when_not_titled", "1515;Date de Marignan\n",
                   {{"1515", {"Date de Marignan"}}}},
        CasTableau{"quote_inside_a_cell_is_text", "1360;Le roi Jean \"le Bon\" lib\xc3\xa9r\xc3\xa9\n1515;Marignan\n",
                   {{"1360", {"Le roi Jean \"le Bon\" libéré"}}, {"1515", {"Marignan"}}}},
        CasTableau{"narrow_and_thin_spaces_read_as_no_break", "1515;Marignan\xe2\x80\xaf: victoire\xe2\x80\x89!\n",
                   {{"1515", {"Marignan\u00a0: victoire\u00a0!"}}}},
        CasTableau{"quoted_crlf_is_one_line_break", "1789;\"Prise de\r\nla Bastille\"\r\n1790;F\xc3\xa9" "d\xc3\xa9ration\r\n",
                   {{"1789", {"Prise de\nla Bastille"}}, {"1790", {"Fédération"}}}},
        CasTableau{"full_date_with_slashes_is_no_short_date", "14/07/1789;Prise de la Bastille\n",
                   {{"14/07/1789", {"Prise de la Bastille"}}}}),
    [](const testing::TestParamInfo<CasTableau>& info) { return info.param.nom; });
// clang-format on

struct CasRefus {
    // Used as the generated test name too, with the same limits as in CasTableau.
    const char* nom;
    QByteArray octets;
    const char* message;  // the start of one message, as the user reads it
};

void PrintTo(const CasRefus& c, std::ostream* os)
{
    *os << c.nom;
}

class Refus : public testing::TestWithParam<CasRefus> {};

// The table must give no file, and at least one message must begin as expected. Other messages may
// stand beside it, so a case does not prove that its refusal is the only one; the plain Refusal
// tests compare complete lists.
TEST_P(Refus, NamesTheLineAndTheCell)
{
    QList<Probleme> problemes;
    // Strict() is used throughout this suite, so a case here does not show whether the same table
    // would also be refused under Souple().
    EXPECT_TRUE(ConvertirTableau(GetParam().octets, Strict(), problemes).isEmpty());
    QStringList messages;
    for (const Probleme& probleme : problemes)
        messages << Decrire(QStringLiteral("cours.csv"), probleme);
    // Comparing only the start lets a case stop inside a long quoted text, such as « WWWWWWWWWW,
    // or before a measured width. The lambda captures nothing and can still call GetParam(), which
    // is a static member in GoogleTest.
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const QString& m) {
        return m.startsWith(QString::fromUtf8(GetParam().message));
    })) << messages.join('\n').toStdString();
}

// Row i reads "i;Fait i", so 3 gives "3;Fait 3". The number is repeated in the event because the
// same event under two dates is itself a refusal, which would hide the limit being tested.
QByteArray DatesEnNombre(int nombre)
{
    QByteArray octets;
    // Counting from 1 makes the date equal to its row number, which is why the case with 224 rows
    // expects date « 224 » at cell A224.
    for (int i = 1; i <= nombre; ++i)
        octets += QByteArray::number(i) + ";Fait " + QByteArray::number(i) + "\n";
    return octets;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, Refus,
    testing::Values(
        CasRefus{"outside_windows1252", "Date;Fait\n1789;Bastille \xe2\x98\x86\n",
                 "cours.csv, ligne 2, cellule B2 : l'événement « Bastille ☆ » : le caractère « ☆ » (U+2606) ne "
                 "s'écrit pas en Windows-1252"},
        CasRefus{"empty_date", "1789;Bastille\n;Valmy\n", "cours.csv, ligne 2, cellule A2 : la date est vide"},
        CasRefus{"empty_event", "1789;Bastille\n1792;\n", "cours.csv, ligne 2, cellule B2 : l'événement est vide"},
        CasRefus{"more_dates_than_codes", DatesEnNombre(224),
                 "cours.csv, ligne 224, cellule A224 : le tableau a 224 dates, et Dates_Velmor en tient 223 au plus "
                 ": la date « 224 » est la 224e"},
        CasRefus{"event_over_80", "1789;" + QByteArray(81, 'i') + "\n",
                 "cours.csv, ligne 1, cellule B1 : l'événement « iiiiiiiiii"},
        CasRefus{"same_event_under_two_dates", "1789;Bastille\n1790;F\xc3\xa9" "d\xc3\xa9ration\n1791;BASTILLE\n",
                 "cours.csv, ligne 3, cellule B3 : l'événement « BASTILLE » est déjà donné ligne 1, sous la date "
                 "« 1789 »"},
        CasRefus{"same_event_twice_under_one_date", "1789;Bastille\n1789;Bastille\n",
                 "cours.csv, ligne 2, cellule B2 : l'événement « Bastille » est déjà donné ligne 1, sous la même "
                 "date"},
        CasRefus{"date_that_reads_as_the_separator", "---- EV\xc3\x89NEMENTS;Bastille\n",
                 "cours.csv, ligne 1, cellule A1 : la date « ---- EVÉNEMENTS » se lirait comme la ligne de "
                 "séparation du fichier"},
        CasRefus{"date_wider_than_the_list", QByteArray(60, 'W') + ";Bastille\n",
                 "cours.csv, ligne 1, cellule A1 : la date « WWWWWWWWWW"},
        CasRefus{"answer_higher_than_its_label",
                 "1848;R\xc3\xa9volution de F\xc3\xa9vrier\n1848;IIe R\xc3\xa9publique\n1848;Abolition\n"
                 "1848;Suffrage universel\n1848;Journ\xc3\xa9" "es de Juin\n1848;Louis-Napol\xc3\xa9on "
                 "Bonaparte pr\xc3\xa9sident\n1848;Manifeste\n1848;Printemps des peuples en Europe\n"
                 "1848;Ateliers nationaux\n1848;Lamartine au gouvernement provisoire\n",
                 "cours.csv, ligne 1, cellule A1 : les événements de la date « 1848 » ne tiennent pas dans le cadre "
                 "de la bonne réponse"},
        CasRefus{"word_wider_than_the_answer_label", "1789;" + QByteArray(45, 'W') + "\n",
                 "cours.csv, ligne 1, cellule A1 : un mot des événements de la date « 1789 » est plus large que le "
                 "cadre de la bonne réponse"},
        CasRefus{"correction_wider_than_the_summary_line",
                 "1789;Un\n1789;Deux\n1789;Trois\n1789;Quatre\n1789;Cinq\n1789;Six\n1789;Sept\n1789;Huit\n"
                 "1789;Neuf\n1789;Dix\n1789;Onze\n1789;Douze\n1789;Treize\n1789;Quatorze\n1789;Quinze\n"
                 "1789;Seize\n1789;Vingt\n1789;Trente\n",
                 "cours.csv, ligne 1, cellule A1 : la correction de la date « 1789 » dépasse la ligne du bilan"},
        CasRefus{"event_wider_than_the_summary_line", "-7777;a\n1;" + QByteArray(60, 'W') + "\n",
                 "cours.csv, ligne 2, cellule B2 : l'événement « WWWWWWWWWW"},
        CasRefus{"third_cell", "1789;Bastille;14 juillet\n",
                 "cours.csv, ligne 1, cellule C1 : la cellule « 14 juillet » est de trop : le tableau a deux "
                 "colonnes, la date puis l'événement"},
        CasRefus{"quotes_never_closed", "1789;Bastille\n1790;\"F\xc3\xa9" "d\xc3\xa9ration\n1791;Varennes\n",
                 "cours.csv, ligne 2, cellule B2 : les guillemets ouverts ici ne sont jamais fermés"},
        CasRefus{"line_break_in_a_cell", "1789;\"Prise de\nla Bastille\"\n",
                 "cours.csv, ligne 1, cellule B1 : l'événement « Prise de\nla Bastille » : le texte passe à la ligne"},
        CasRefus{"control_character", "1789;\"Prise\tde la Bastille\"\n",
                 "cours.csv, ligne 1, cellule B1 : l'événement « Prise\tde la Bastille » : le caractère de contrôle "
                 "U+0009"},
        CasRefus{"mark_not_followed", "\xef\xbb\xbf" "1789;Al\xe9sia\n",
                 "cours.csv : le tableau porte la marque de l'encodage UTF-8 mais ne la suit pas"},
        CasRefus{"nothing", "Date;\xc3\x89v\xc3\xa9nement\n;;\n", "cours.csv : aucune date, aucun événement"},
        CasRefus{"delete_character", "1789;Prise de la Bastille\x7f\n",
                 "cours.csv, ligne 1, cellule B1 : l'événement « Prise de la Bastille\x7f » : le caractère de contrôle "
                 "U+007F n'a pas sa place dans un texte"},
        CasRefus{"after_a_cell_on_two_lines", "1515;\"Victoire\nde Marignan\"\n;Valmy\n",
                 "cours.csv, ligne 2, cellule A2 : la date est vide"},
        CasRefus{"short_date_french", "14/07/89;Prise de la Bastille\n",
                 "cours.csv, ligne 1, cellule A1 : « 14/07/89 » est une date abrégée par le tableur, sans son siècle : "
                 "formatez la colonne A en texte, tapez de nouveau la date, puis enregistrez de nouveau le tableau"},
        CasRefus{"short_date_american", "Date;Fait\n07/14/89;Prise de la Bastille\n",
                 "cours.csv, ligne 2, cellule A2 : « 07/14/89 » est une date abrégée par le tableur"},
        CasRefus{"short_date_of_1940", "1515;Marignan\n01/06/40;Appel du 18 Juin\n",
                 "cours.csv, ligne 2, cellule A2 : « 01/06/40 » est une date abrégée par le tableur"},
        CasRefus{"short_month_and_year", "1515;Marignan\njuin-40;Appel du 18 Juin\n",
                 "cours.csv, ligne 2, cellule A2 : « juin-40 » est une date abrégée par le tableur, sans son siècle : "
                 "formatez la colonne A en texte, tapez de nouveau la date, puis enregistrez de nouveau le tableau"},
        CasRefus{"short_month_with_its_point", "janv.-89;\xc3\x89tats g\xc3\xa9n\xc3\xa9raux\n",
                 "cours.csv, ligne 1, cellule A1 : « janv.-89 » est une date abrégée par le tableur"},
        CasRefus{"short_day_month_and_year", "14-juil.-89;Prise de la Bastille\n",
                 "cours.csv, ligne 1, cellule A1 : « 14-juil.-89 » est une date abrégée par le tableur"},
        CasRefus{"swapped_columns_with_an_event_without_its_date", "Marignan;1515\nValmy;\nPrise de la Bastille;1789\n",
                 "cours.csv, ligne 2, cellule B2 : la date est vide"},
        CasRefus{"last_line_without_its_end", "1515;Marignan\n1789;",
                 "cours.csv, ligne 2, cellule B2 : l'événement est vide"},
        CasRefus{"question_mark_for_a_minus", "?52;Al\xe9sia\n",
                 "cours.csv, ligne 1, cellule A1 : dans « ?52 », un « ? » tient la place d'un caractère : le tableau a "
                 "sans doute été enregistré en Windows-1252, qui n'a pas ce caractère ; enregistrez-le en UTF-8 "
                 "(Unicode)"},
        CasRefus{"question_mark_for_an_apostrophe", "1789;D\xe9" "claration des droits de l?homme\n",
                 "cours.csv, ligne 1, cellule B1 : dans « Déclaration des droits de l?homme », un « ? » tient la place"},
        CasRefus{"second_header_row",
                 "Date;\xc3\x89v\xc3\xa9nement\n1515;Marignan\nDate;\xc3\x89v\xc3\xa9nement\n1789;Bastille\n",
                 "cours.csv, ligne 3 : cette ligne est une ligne de titres (« Date ; Événement ») au milieu du tableau : "
                 "supprimez-la"},
        CasRefus{"header_not_recognised", "P\xc3\xa9riode;Fait\n1515;Marignan\n1789;Bastille\n",
                 "cours.csv, ligne 1, cellule A1 : « Période » semble le titre de la colonne, pas une date : écrivez-y "
                 "« Date » ou « Année », ou supprimez la ligne"}),
    [](const testing::TestParamInfo<CasRefus>& info) { return info.param.nom; });
// clang-format on

struct CasDate {
    // This suite has no name generator, so its instances are numbered and the date appears through
    // PrintTo.
    const char* date;
    // False means refused for being wider than the dates list, and for that reason alone; an
    // accepted date may still be refused for something else.
    bool acceptee;
};

void PrintTo(const CasDate& c, std::ostream* os)
{
    *os << c.date;
}

// Its instances are listed under Cases/LargeurDate, apart from the plain LargeurDate tests that
// measure the exact limits.
class LargeurDate : public testing::TestWithParam<CasDate> {};

// The list widens its columns for a long date: only one wider than the list is refused.
TEST_P(LargeurDate, OnlyADateWiderThanTheListIsRefused)
{
    QList<Probleme> problemes;
    // The returned file is ignored because a long date can fail on another width. « du 5 mai 1789
    // au 21 septembre 1792 » fits the list but measures 327 pixels against 248 in the question, so
    // only the list's own message decides here.
    ConvertirTableau(QByteArray(GetParam().date) + ";Fait\n", Strict(), problemes);
    QStringList messages;
    for (const Probleme& probleme : problemes)
        messages << Decrire(QStringLiteral("cours.csv"), probleme);
    // Searched with contains, since Decrire puts the file, line and cell in front of the sentence.
    const bool refusee = std::any_of(messages.begin(), messages.end(), [](const QString& m) {
        return m.contains(QStringLiteral("est plus large que la liste des dates"));
    });
    // Compares in both directions: an accepted date must not bring the message, and a refused one
    // must.
    EXPECT_EQ(refusee, !GetParam().acceptee) << messages.join('\n').toStdString();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, LargeurDate,
                         testing::Values(CasDate{"1515", true}, CasDate{"-52", true},
                                         CasDate{"14 juillet 1789", true}, CasDate{"juin 1940", true},
                                         CasDate{"du 5 mai 1789 au 21 septembre 1792", true},
                                         CasDate{"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", false},
                                         CasDate{"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", false}));
// clang-format on

struct CasAvertissement {
    // Also the generated test name, so it follows the same limits as the other case names.
    const char* nom;
    QByteArray octets;
    QStringList messages;  // every message, as the user reads it
};

void PrintTo(const CasAvertissement& c, std::ostream* os)
{
    *os << c.nom;
}

// The fixture for tables that convert under Souple() but leave something to tell the user.
class Avertissement : public testing::TestWithParam<CasAvertissement> {};

// Written all the same, each warning naming its own cell and what the pupil sees.
TEST_P(Avertissement, WritesTheFileAndSaysWhatThePupilWillSee)
{
    QList<Probleme> problemes;
    // A non-empty result is what separates a warning from a refusal: the same call returns an
    // empty array for a refused table.
    EXPECT_FALSE(ConvertirTableau(GetParam().octets, Souple(), problemes).isEmpty());
    QStringList messages;
    for (const Probleme& probleme : problemes)
        messages << Decrire(QStringLiteral("cours.csv"), probleme);
    // The complete list is compared, in order, so an extra, missing or moved warning fails the
    // case. Messages about the whole table come before those naming a cell, and the widths in
    // them, such as 718 pixels for 663, must match exactly.
    EXPECT_EQ(messages, GetParam().messages);
}

// Shared by the cases with a single event. The sentence changes to the plural from 2 events on,
// still appears with 4, and is absent from the cases built on the five events of Cinq.
const QString UneQuestion = QStringLiteral(
    "cours.csv : avertissement : le quiz n'a qu'un événement : chaque série "
    "n'aura qu'une question, alors que l'élève en choisit de 5 à 20");

// Five events, so that a series is as long as the pupil asks.
const QByteArray Cinq =
    "1789;Prise de la Bastille\n1790;F\xc3\xaate de la F\xc3\xa9"
    "d\xc3\xa9ration\n1791;Fuite \xc3\xa0 "
    "Varennes\n1792;Valmy\n1793;Ex\xc3\xa9"
    "cution du roi\n";

// Long enough that a wrong date beside it overflows the summary line: with « du 5 mai 1789 au 21
// septembre 1792, en France » the line measures 699 pixels for 675. It ends with a line break so
// that another row can be appended directly.
const QByteArray Marignan =
    "1515;Victoire de Fran\xc3\xa7ois Ier sur les Suisses \xc3\xa0 Marignan, pr\xc3\xa8s de Milan, en "
    "Lombardie\n";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, Avertissement,
    testing::Values(
        CasAvertissement{"event_wider_than_the_question",
                         "1804;NAPOL\xc3\x89ON BONAPARTE EST SACR\xc3\x89 EMPEREUR DES FRAN\xc3\x87" "AIS \xc3\x80 "
                         "NOTRE-DAME DE PARIS\n",
                         {UneQuestion,
                          "cours.csv, ligne 1, cellule B1 : avertissement : l'événement « NAPOLÉON BONAPARTE EST SACRÉ "
                          "EMPEREUR DES FRANÇAIS À NOTRE-DAME DE PARIS » est plus large que la ligne de la question "
                          "(718 pixels, 663 au plus) : l'élève le verra coupé, et en entier dans la bulle d'aide de la "
                          "question"}},
        CasAvertissement{"long_date_named_by_its_own_cell",
                         Marignan + "du 5 mai 1789 au 21 septembre 1792, en France;R\xc3\xa9volution\n",
                         {"cours.csv : avertissement : le quiz n'a que 2 événements : chaque série n'aura que 2 "
                          "questions, alors que l'élève en choisit de 5 à 20",
                          "cours.csv, ligne 2, cellule A2 : avertissement : la question « Que s'est-il passé en du 5 "
                          "mai 1789 au 21 septembre 1792, en France ? » se lit mal : après « en » vient une année "
                          "(« 1940 ») ou un mois et son année (« juin 1940 »)",
                          "cours.csv, ligne 2, cellule A2 : avertissement : la date « du 5 mai 1789 au 21 septembre "
                          "1792, en France » est trop large pour la question « Que s'est-il passé en du 5 mai 1789 au "
                          "21 septembre 1792, en France ? » (427 pixels, 248 au plus) : l'élève la verra coupée par le "
                          "cadre « Chercher : »",
                          "cours.csv, ligne 2, cellule A2 : avertissement : la date « du 5 mai 1789 au 21 septembre "
                          "1792, en France », donnée à tort pour l'événement « Victoire de François Ier sur les Suisses "
                          "à Marignan, près de Milan, en Lombardie », fait une ligne du bilan trop longue (699 pixels, "
                          "675 au plus) : l'élève la verra coupée dans la liste des mauvaises réponses, et en entier "
                          "au-dessus en la choisissant"}},
        CasAvertissement{"semicolon_in_an_event", "1598;\"\xc3\x89" "dit de Nantes ; paix de Vervins\"\n",
                         {UneQuestion,
                          "cours.csv, ligne 1, cellule B1 : avertissement : l'événement « Édit de Nantes ; paix de "
                          "Vervins » contient « ; », qui sépare aussi les événements d'une date dans la correction : "
                          "l'élève pourrait y lire deux événements"}},
        CasAvertissement{"swapped_columns", "Marignan;1515\nPrise de la Bastille;1789\n",
                         {"cours.csv : avertissement : les dates sont en colonne B et les événements en colonne A : le "
                          "tableau est lu dans ce sens",
                          "cours.csv : avertissement : le quiz n'a que 2 événements : chaque série n'aura que 2 "
                          "questions, alors que l'élève en choisit de 5 à 20"}},
        CasAvertissement{"swapped_columns_with_a_date_of_four_words",
                         "Marignan;1515\nPrise de la Bastille;le 14 juillet 1789\nValmy;1792\nSacre;1804\n"
                         "Waterloo;1815\n",
                         {"cours.csv : avertissement : les dates sont en colonne B et les événements en colonne A : le "
                          "tableau est lu dans ce sens",
                          "cours.csv, ligne 2, cellule B2 : avertissement : la question « Que s'est-il passé en le 14 "
                          "juillet 1789 ? » se lit mal : après « en » vient une année (« 1940 ») ou un mois et son "
                          "année (« juin 1940 »)"}},
        CasAvertissement{"four_events", "1515;Marignan\n1789;Bastille\n1804;Sacre\n1815;Waterloo\n",
                         {"cours.csv : avertissement : le quiz n'a que 4 événements : chaque série n'aura que 4 "
                          "questions, alors que l'élève en choisit de 5 à 20"}},
        CasAvertissement{"title_above_the_header",
                         "Chapitre 4 : la R\xc3\xa9volution\nDate;\xc3\x89v\xc3\xa9nement\n" + Cinq,
                         {"cours.csv, ligne 1, cellule A1 : avertissement : « Chapitre 4 : la Révolution » est pris "
                          "pour le titre du tableau : cette ligne est laissée de côté"}},
        CasAvertissement{"title_and_subtitle_above_the_header",
                         "La R\xc3\xa9volution;\nClasse de 4e\nDate;Fait\n" + Cinq,
                         {"cours.csv, ligne 1, cellule A1 : avertissement : « La Révolution » est pris pour le titre "
                          "du tableau : cette ligne est laissée de côté",
                          "cours.csv, ligne 2, cellule A2 : avertissement : « Classe de 4e » est pris pour le titre du "
                          "tableau : cette ligne est laissée de côté"}},
        CasAvertissement{"title_without_a_header", "La R\xc3\xa9volution fran\xc3\xa7" "aise\n" + Cinq,
                         {"cours.csv, ligne 1, cellule A1 : avertissement : « La Révolution française » est pris pour "
                          "le titre du tableau : cette ligne est laissée de côté"}},
        CasAvertissement{"date_wider_than_its_question",
                         Cinq + "du 5 mai 1789 au 21 septembre 1792;La Convention\n",
                         {"cours.csv, ligne 6, cellule A6 : avertissement : la question « Que s'est-il passé en du 5 "
                          "mai 1789 au 21 septembre 1792 ? » se lit mal : après « en » vient une année (« 1940 ») ou "
                          "un mois et son année (« juin 1940 »)",
                          "cours.csv, ligne 6, cellule A6 : avertissement : la date « du 5 mai 1789 au 21 septembre "
                          "1792 » est trop large pour la question « Que s'est-il passé en du 5 mai 1789 au 21 "
                          "septembre 1792 ? » (327 pixels, 248 au plus) : l'élève la verra coupée par le cadre "
                          "« Chercher : »"}}),
    [](const testing::TestParamInfo<CasAvertissement>& info) { return info.param.nom; });
// clang-format on

// The same texts refused with --strict, as the shipped data is built.
TEST(Strict, RefusesWhatTheWindowWouldCut)
{
    QList<Probleme> problemes;
    // The same table as long_date_named_by_its_own_cell, which converts with warnings under
    // Souple(); here the cut texts are enough to leave no file.
    EXPECT_TRUE(ConvertirTableau(Marignan + "du 5 mai 1789 au 21 septembre 1792, en France;R\xc3\xa9volution\n",
                                 Strict(), problemes)
                    .isEmpty());
    // Captures the list by reference, so each call reads its content at that moment and the lambda
    // serves for both conversions.
    const auto gravites = [&] {
        QList<Gravite> liste;
        for (const Probleme& p : problemes)
            liste << p.gravite;
        return liste;
    };
    // Its question and its summary line cut it; a cell refused is told nothing else.
    EXPECT_EQ(gravites(), QList<Gravite>({Gravite::Refus, Gravite::Refus}));
    // Emptied so that the severities checked next come from the second conversion alone.
    problemes.clear();
    // Strict() does not turn every warning into a refusal. This table has its columns swapped and
    // holds a single event: both findings stay warnings and the file is still produced, because
    // neither cuts a text.
    EXPECT_FALSE(ConvertirTableau("Marignan;1515\n", Strict(), problemes).isEmpty());
    EXPECT_EQ(gravites(), QList<Gravite>({Gravite::Avertissement, Gravite::Avertissement}));
}

// Text of exactly the width: as many of the first letter as fit, then the
// next letters for the rest, one fewer of it each time they cannot make it up
// (the letters' widths differ from one face's drawing to another's).
bool Remplir(const QFontMetrics& mesure, QString& texte, int largeur, QStringView lettres)
{
    // The whole string is measured again at each level instead of adding up letter widths, so the
    // comparison uses the advance the font gives for the complete text.
    const int atteinte = mesure.horizontalAdvance(texte);
    if (atteinte == largeur)
        return true;
    // Gives up when no letters are left to fill the gap or the text is already too wide, since
    // adding letters cannot bring it back.
    if (lettres.isEmpty() || atteinte > largeur)
        return false;
    int n = 0;
    // Finds the largest count of the first letter that still fits. The loop ends only because each
    // added letter widens the text, so the letters passed in must have a width of their own.
    while (mesure.horizontalAdvance(texte + QString(n + 1, lettres[0])) <= largeur)
        ++n;
    // Goes down to n = 0, which leaves this letter out altogether. With a width of 24 and letters
    // of 9 then 5 pixels, two of the first reach 18 and the second can only make 23; with one, 9 +
    // 3 × 5 = 24 is exact.
    for (; n >= 0; --n) {
        // Works on a copy, so a failed attempt leaves the caller's text as it was and the next,
        // shorter count starts from the same base.
        QString essai = texte + QString(n, lettres[0]);
        if (Remplir(mesure, essai, largeur, lettres.mid(1))) {
            texte = essai;
            return true;
        }
    }
    // No combination gave the exact width; texte is unchanged.
    return false;
}

// The dates list widens its columns up to the whole list: a date of the
// list's own width is read whole, a pixel more is not.
TEST(LargeurDate, ADateExactlyAsWideAsTheListIsAccepted)
{
    // The limit is taken from the same rooms the conversion is given, so the test follows the list
    // if its width or font changes.
    const TextRoom& liste = Souple().rooms.date;
    const QFontMetrics mesure(liste.font);
    // Wide letters first, then narrower ones, until the width is exact.
    QString date;
    // ASSERT stops the test here: without a text of the exact width, the checks on either side of
    // the limit would mean nothing.
    ASSERT_TRUE(Remplir(mesure, date, liste.size.width(), u"W0ari.'l"));
    ASSERT_EQ(mesure.horizontalAdvance(date), liste.size.width()) << date.toStdString();
    // One word that wide is cut elsewhere, which is only a warning.
    QList<Probleme> problemes;
    EXPECT_FALSE(ConvertirTableau(date.toUtf8() + ";Fait\n", Souple(), problemes).isEmpty());
    // Warnings are expected for so wide a date, so only a refusal counts as a failure.
    for (const Probleme& p : problemes)
        EXPECT_NE(p.gravite, Gravite::Refus) << Decrire("cours.csv", p).toStdString();
    // One dot more takes the date past the list's width. The file is then empty even under
    // Souple(), so this limit is a refusal with or without strictness, unlike the width of the
    // question tested below.
    EXPECT_TRUE(ConvertirTableau((date + u'.').toUtf8() + ";Fait\n", Souple(), problemes).isEmpty());
}

// A date as wide as its place in the question shows whole; a pixel more runs
// under the search box.
TEST(LargeurDate, ADateExactlyAsWideAsItsQuestionIsAccepted)
{
    // This is the room for a date inside the question, which is narrower than the list: the
    // expected warnings put it at 248 pixels.
    const TextRoom& question = Souple().rooms.dateGiven;
    const QFontMetrics mesure(question.font);
    QString date;
    ASSERT_TRUE(Remplir(mesure, date, question.size.width(), u"W0ari.'l"));
    // Tells whether the date's own width in the question was reported. It ignores the other
    // findings, such as a date that reads badly after « en » or a quiz with too few events, which
    // such a made-up table also brings.
    const auto coupee = [](const QString& texte) {
        QList<Probleme> problemes;
        ConvertirTableau(texte.toUtf8() + ";Fait\n", Souple(), problemes);
        return std::any_of(problemes.begin(), problemes.end(), [](const Probleme& p) {
            return p.texte.contains(QStringLiteral("est trop large pour la question"));
        });
    };
    EXPECT_FALSE(coupee(date)) << date.toStdString();
    // The dot pushes the date past its place, so the pair of checks pins the limit between the two
    // widths and would catch a comparison that refuses equality.
    EXPECT_TRUE(coupee(date + u'.')) << date.toStdString();
}

// One date and whether the question built on it reads well. « juin 1940 » does after « en », but «
// 18 juin 1940 » does not, because the day comes first.
struct CasEn {
    const char* date;
    bool seLit;  // after "en"
};

void PrintTo(const CasEn& c, std::ostream* os)
{
    *os << c.date;
}

// The fixture for the wording of the question only; widths are covered by the LargeurDate tests.
class DateApresEn : public testing::TestWithParam<CasEn> {};

// "Que s'est-il passé en …" is the question of a date given.
TEST_P(DateApresEn, ThatDoesNotReadWarnsQuotingTheQuestion)
{
    QList<Probleme> problemes;
    // The file must be written for both kinds of date, since a question that reads badly is only a
    // warning under Souple().
    EXPECT_FALSE(ConvertirTableau(QByteArray(GetParam().date) + ";Fait\n", Souple(), problemes).isEmpty());
    // Built from the parameter, so the check also proves that the date is quoted exactly as it was
    // written in the table.
    const QString avertissement =
        QStringLiteral(
            "la question « Que s'est-il passé en %1 ? » se lit mal : après « en » vient une année "
            "(« 1940 ») ou un mois et son année (« juin 1940 »)")
            .arg(QString::fromUtf8(GetParam().date));
    // Text and severity must both match, so the same sentence given as a refusal would not count.
    const bool dit = std::any_of(problemes.begin(), problemes.end(), [&](const Probleme& p) {
        return p.texte == avertissement && p.gravite == Gravite::Avertissement;
    });
    // Holds both ways: a date that reads well must not bring the warning, and one that does not
    // must bring it.
    EXPECT_EQ(dit, !GetParam().seLit);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Dates, DateApresEn,
                         testing::Values(CasEn{"1789", true}, CasEn{"-52", true}, CasEn{"juin 1940", true},
                                         CasEn{"Mai 68", true}, CasEn{"l'an 800", true},
                                         CasEn{"52 av. J.-C.", true}, CasEn{"1914-1918", true},
                                         CasEn{"\xc3\xa9t\xc3\xa9 1789", true},
                                         CasEn{"18 juin 1940", false}, CasEn{"vers 1500", false},
                                         CasEn{"XVe si\xc3\xa8" "cle", false}, CasEn{"1er mai 1890", false},
                                         CasEn{"an II", false}));
// clang-format on

TEST(Lecture, AUtf16TableWithItsMarkConverts)
{
    QList<Probleme> problemes;
    // Goes one step further than the utf16_with_mark case, which stops at the Quiz: here the table
    // is taken through to the file.
    const QByteArray fichier =
        ConvertirTableau(Utf16(QStringLiteral("1789\tPrise de la Bastille\r\n-52\tAlésia\r\n")), Souple(), problemes);
    EXPECT_FALSE(fichier.isEmpty());
    QList<Probleme> relus;
    // Reading the file back must give the dates in the table's order, with -52 still after 1789
    // and the accent of Alésia intact.
    EXPECT_EQ(PairesDe(LireFichierDates(fichier, relus)), Bastille);
}

// The accepted side of the limit whose refusal is the more_dates_than_codes case. Date codes are
// single bytes starting at 0x21, so the 223rd is 0x21 + 222 = 0xFF, the last value a byte can
// hold.
TEST(Refusal, AsManyDatesAsDatesVelmorHoldsConvert)
{
    QList<Probleme> problemes;
    EXPECT_FALSE(ConvertirTableau(DatesEnNombre(223), Strict(), problemes).isEmpty());
    // Neither a refusal nor a warning is allowed at the limit.
    for (const Probleme& p : problemes)
        ADD_FAILURE() << Decrire("cours.csv", p).toStdString();
}

// The two empty events have equal texts, yet the second must not also be reported as a repeat of
// the first. Comparing the whole list is what shows this.
TEST(Refusal, TwoEmptyEventsAreEachOnlyEmpty)
{
    QList<Probleme> problemes;
    ConvertirTableau("1515;Marignan\n1789;\n1790;\n", Strict(), problemes);
    QStringList messages;
    for (const Probleme& p : problemes)
        messages << Decrire(QStringLiteral("cours.csv"), p);
    EXPECT_EQ(messages,
              QStringList({QStringLiteral("cours.csv, ligne 2, cellule B2 : l'événement est vide"),
                           QStringLiteral("cours.csv, ligne 3, cellule B3 : l'événement est vide")}));
}

// One table with four faulty rows: an empty event, an empty date, a third cell, and a character
// outside Windows-1252. Row 4 repeats the « Valmy » of row 2, but that row has no date, so it is
// not reported as a duplicate and 4 is missing from the expected lines.
TEST(Refusal, ReportsEveryProblemInLineOrder)
{
    QList<Probleme> problemes;
    ConvertirTableau("1789;\n;Valmy\n1791;Varennes;en trop\n1792;Valmy\n1793;\xe2\x98\x86\n", Strict(), problemes);
    QList<int> lignes;
    // Only the row numbers are kept, which checks the order and that each faulty row is reported
    // once, whatever the wording.
    for (const Probleme& p : problemes)
        lignes << p.lieu.ligne;
    EXPECT_EQ(lignes, QList<int>({1, 2, 3, 5}));
}

TEST(DataFile, WritesCodesAsBytesFromTheFirstDate)
{
    Quiz quiz;
    // 97 dates take the codes from 0x21 to 0x21 + 96 = 0x81, beyond ASCII, which shows that a code
    // is written as one raw byte and not encoded as a character.
    for (int d = 0; d < 97; ++d)
        quiz.append({QString::number(d + 1), {}, {{QStringLiteral("É%1").arg(d + 1), {}}}});
    const QList<QByteArray> lignes = EcrireFichierDates(quiz).split('\n');
    EXPECT_EQ(lignes[2], "1\r");
    EXPECT_EQ(lignes[99], "---- Ev\xe9nements\r");
    // An event line is its date's code followed by the text in Windows-1252: "!" is 0x21, the code
    // of the first date, and 0xC9 is É. The literal is split so that the digit 1 is not taken into
    // the escape.
    EXPECT_EQ(lignes[100],
              "!\xc9"
              "1\r");
    EXPECT_EQ(lignes[196],
              "\x81\xc9"
              "97\r");
    // An empty last piece means that the file ends with a line ending.
    EXPECT_EQ(lignes.last(), "");
    QList<Probleme> problemes;
    EXPECT_EQ(PairesDe(LireFichierDates(EcrireFichierDates(quiz), problemes)), PairesDe(quiz));
    EXPECT_TRUE(problemes.isEmpty());
}

TEST(ShippedData, ItsSourceConvertsToTheShippedFileByteForByte)
{
    QList<Probleme> problemes;
    // Uses Strict() and fails on any finding, so the shipped table must convert without even a
    // warning.
    const QByteArray fichier = ConvertirTableau(Lire(SHIPPED_SOURCE), Strict(), problemes);
    for (const Probleme& p : problemes)
        ADD_FAILURE() << Decrire("dates.tsv", p).toStdString();
    // Comparing with == inside EXPECT_TRUE keeps the contents of both files out of the failure
    // message.
    EXPECT_TRUE(fichier == Lire(SHIPPED_FILE)) << "dates_velmor.txt is not the conversion of dates.tsv";
}

TEST(ShippedData, ExportedToATableAndConvertedBackIsTheSameFile)
{
    const QByteArray livre = Lire(SHIPPED_FILE);
    QList<Probleme> problemes;
    const Quiz quiz = LireFichierDates(livre, problemes);
    // Stops here if the file does not read cleanly, since the comparison after it would only
    // repeat that failure.
    ASSERT_TRUE(problemes.isEmpty());
    // EcrireTableau must therefore keep the order of dates and events and write cells that
    // LireTableau reads back unchanged; a lost or altered cell would show as a different file.
    EXPECT_TRUE(ConvertirTableau(EcrireTableau(quiz), Strict(), problemes) == livre);
    EXPECT_TRUE(problemes.isEmpty());
}

TEST(ShippedData, YearsGoForwardAndEveryTextFits)
{
    QList<Probleme> problemes;
    const Quiz quiz = LireFichierDates(Lire(SHIPPED_FILE), problemes);
    // Appended to the findings of the reading, so the loop below reports both together. The rooms
    // are passed directly because the quiz comes from a finished file, not through
    // ConvertirTableau.
    problemes += VerifierQuiz(quiz, WindowTextRooms());
    for (const Probleme& p : problemes)
        ADD_FAILURE() << Decrire("dates_velmor.txt", p).toStdString();
    // Strictly increasing, so a repeated year fails as well. Years before our era are negative
    // numbers and come first. toInt() gives 0 for a text that is not a number, so this loop alone
    // would not prove that the dates are years.
    for (qsizetype d = 1; d < quiz.size(); ++d)
        EXPECT_LT(quiz[d - 1].texte.toInt(), quiz[d].texte.toInt()) << quiz[d].texte.toStdString();
    for (const DateSource& date : quiz) {
        bool annee = false;
        // Called only for its flag, which is false unless the whole text is a number.
        date.texte.toInt(&annee);
        EXPECT_TRUE(annee) << date.texte.toStdString();
    }
}

// "Mai 68" asked for its year answers itself: no event names its year, nor
// the year's last two digits standing alone.
TEST(ShippedData, NoEventGivesItsYearAway)
{
    QList<Probleme> problemes;
    const Quiz quiz = LireFichierDates(Lire(SHIPPED_FILE), problemes);
    ASSERT_TRUE(problemes.isEmpty());
    for (const DateSource& date : quiz) {
        // The sign is dropped because the numbers taken from an event never carry one: -52 is
        // looked for as "52".
        const int annee = std::abs(date.texte.toInt());
        QStringList revelateurs{QString::number(annee)};
        // The last two digits are padded with a zero: 1789 adds "89" and 1805 adds "05". Below 100
        // the year is already that short, so nothing is added.
        if (annee >= 100)
            revelateurs << QStringLiteral("%1").arg(annee % 100, 2, 10, QChar(u'0'));
        for (const EvenementSource& evenement : date.evenements) {
            // Cuts the event at each run of non-digits, leaving its numbers whole: « Mai 68 »
            // gives "68". The comparison is between complete numbers, so "1968" does not count as
            // "68".
            const QStringList nombres =
                evenement.texte.split(QRegularExpression(QStringLiteral("\\D+")), Qt::SkipEmptyParts);
            for (const QString& revelateur : revelateurs)
                EXPECT_FALSE(nombres.contains(revelateur))
                    << (date.texte + QStringLiteral(" : ") + evenement.texte).toStdString();
        }
    }
}
}

}  // namespace dates_velmor::test

// Text can only be measured once a Qt application exists, so the tests run through RunWidgetTests,
// which is handed SubstituteFreeFaces. The file's global constants hold only texts and bytes, as
// they are built before main starts.
int main(int argc, char* argv[])
{
    return RunWidgetTests(argc, argv, SubstituteFreeFaces);
}
