// SPDX-License-Identifier: GPL-3.0-or-later
#include "data.h"
#include "files.h"
#include "fixture.h"
#include "line_list.h"
#include "texts.h"

#include <QDir>
#include <QSet>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace dates_velmor::test {

namespace {
// Checks how the data file is read, which faults refuse it, and what the form holds afterwards.
// The Loading cases pass bytes straight to ChargerLignes, TrouverSeparateur and DefautFichier; the
// FormCreate tests put a file, or something else under its name, in a folder and go through the
// form and its recorded dialogs. Head gives the two lines that come before the first date, so one
// date followed by Separator puts the separator at index 3.
const QByteArray Head = "libre 0\r\nlibre 1\r\n";
// E9 is the accented letter in Windows-1252. The escape ends by itself, as "n" is not a
// hexadecimal digit.
const QByteArray Separator = "---- Ev\xe9nements";
// The refusal names the file read, wherever it lies.
QString Refused(const QString& path)
{
    return QStringLiteral("Le fichier \"%1\" est refusé : ").arg(QDir::toNativeSeparators(path));
}
// The Loading cases bring their own bytes, so this path just has to come back in the refusal.
const QString SomePath = QStringLiteral("/quiz/dates_velmor.txt");

QByteArray Dates(int count)
{
    QByteArray dates;
    for (int i = 0; i < count; ++i)
        dates += "date " + QByteArray::number(i) + "\r\n";
    return dates;
}

struct LoadCase {
    const char* name;
    QByteArray bytes;
    // Index from 0 in the line list, -1 when no separator is found. The refusals count lines from
    // 1, so index 5 is "ligne 6".
    int separator;
    int dates;
    // Lines after the separator. With the separator at -1 the formula gives the whole count, hence
    // 5 for a file of five lines.
    int events;
    const char* fault;  // part of the refusal, empty for a sound file
};

// GoogleTest prints a failing parameter through this function, which it finds by its name and
// namespace; the case's name replaces a dump of its bytes.
void PrintTo(const LoadCase& c, std::ostream* os)
{
    *os << c.name;
}

class Loading : public testing::TestWithParam<LoadCase> {};

// Runs the three steps in the order they depend on each other. A second separator line is read as
// an event with the code "-": byte 45 less 33 is date index 12, which exists with 13 dates but not
// with 12, where the last index is 11.
TEST_P(Loading, FindsTheSeparatorAndJudgesTheFile)
{
    const LoadCase& c = GetParam();
    LineList lines;
    ChargerLignes(c.bytes, lines);
    const int separator = TrouverSeparateur(lines.Items());
    EXPECT_EQ(separator, c.separator);
    // A separator at -1 or 1 would give a negative number of dates, so the count stops at 0.
    EXPECT_EQ(std::max(0, separator - PremiereDate), c.dates);
    EXPECT_EQ(lines.Count() - 1 - separator, c.events);
    const QString fault = DefautFichier(lines.Items(), separator, c.bytes, SomePath);
    // An empty expected fault means that the file must be accepted; otherwise the refusal must
    // name the file and contain this part.
    if (QByteArray(c.fault).isEmpty()) {
        EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
    } else {
        EXPECT_TRUE(fault.startsWith(Refused(SomePath))) << fault.toStdString();
        EXPECT_TRUE(fault.contains(QString::fromUtf8(c.fault))) << fault.toStdString();
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rules, Loading,
    testing::Values(
        LoadCase{"capitals_with_accent", Head + "1789\r\n---- EV\xc9NEMENTS\r\n!Bastille\r\n", 3, 1, 1, ""},
        LoadCase{"small_letters", Head + "1789\r\n---- ev\xe9nements\r\n!Bastille\r\n", 3, 1, 1, ""},
        LoadCase{"lone_lf_and_cr", Head + "1789\n" + Separator + "\r!Bastille", 3, 1, 1, ""},
        LoadCase{"code_alone_is_an_empty_event", Head + "1789\r\n" + Separator + "\r\n!\r\n", 3, 1, 1, ""},
        LoadCase{"same_date_twice", Head + "1789\r\n1789\r\n" + Separator + "\r\n\"Bastille\r\n", 4, 2, 1, ""},
        LoadCase{"second_separator_is_date_12", Head + Dates(13) + Separator + "\r\n" + Separator + "\r\n", 15, 13,
                 1, ""},
        LoadCase{"trailing_space", Head + "1789\r\n" + Separator + " \r\n!Bastille\r\n", -1, 0, 5,
                 "« ---- Evénements » est introuvable."},
        LoadCase{"without_accent", Head + "1789\r\n---- Evenements\r\n!Bastille\r\n", -1, 0, 5, "introuvable."},
        LoadCase{"utf8_file", Head + "1789\r\n---- Ev\xc3\xa9nements\r\n!Bastille\r\n", -1, 0, 5,
                 "il semble enregistré en UTF-8, alors qu'il doit l'être en Windows-1252."},
        LoadCase{"second_separator_with_12_dates", Head + Dates(12) + Separator + "\r\n" + Separator + "\r\n", 14,
                 12, 1, "ligne 16, le code « - » (octet 45) ne désigne aucune des 12 dates."},
        LoadCase{"code_below_33", Head + "1789\r\n" + Separator + "\r\n!Bastille\r\n Valmy\r\n", 3, 1, 2,
                 "ligne 6, le code «   » (octet 32)"},
        LoadCase{"code_beyond_last_date", Head + "1789\r\n1815\r\n" + Separator + "\r\n#Waterloo\r\n", 4, 2, 1,
                 "ligne 6, le code « # » (octet 35) ne désigne aucune des 2 dates."},
        LoadCase{"empty_event_line", Head + "1789\r\n" + Separator + "\r\n!Bastille\r\n\r\n!Varennes\r\n", 3, 1, 3,
                 "ligne 6, ligne d'événement vide."},
        LoadCase{"final_empty_lines_dropped", Head + "1789\r\n" + Separator + "\r\n!Bastille\r\n\r\n\n\r\n", 3, 1,
                 1, ""},
        LoadCase{"empty_line_before_the_last", Head + "1789\r\n" + Separator + "\r\n!Bastille\r\n\r\n!\r\n\r\n", 3,
                 1, 3, "ligne 6, ligne d'événement vide."},
        LoadCase{"one_line_in_utf8", Head + "1789\r\n" + Separator + "\r\n!Ch\xe2teau\r\n!Ch\xc3\xa2teau-Thierry\r\n",
                 3, 1, 2, "ligne 6, cette ligne est enregistrée en UTF-8, le reste du fichier en Windows-1252 ; "
                 "enregistrez tout le fichier en Windows-1252."},
        // The 162nd date's code (byte C2) and an event led by "«" (AB) read as
        // UTF-8 together; the event's text alone does not.
        LoadCase{"code_and_text_read_as_utf8_together", Head + Dates(162) + Separator + "\r\n\xc2\xab Bastille\r\n",
                 164, 162, 1, ""},
        LoadCase{"separator_at_line_1", "libre\r\n" + Separator + "\r\n!Bastille\r\n", 1, 0, 1,
                 "ligne 3, le code « ! » (octet 33) ne désigne aucune des 0 dates."},
        LoadCase{"no_event", Head + "1789\r\n" + Separator + "\r\n", 3, 1, 0,
                 "il ne contient aucun événement après la ligne de séparation."}),
    [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });
// clang-format on

TEST(DateCode, EveryByteFrom33DesignatesItsOwnDate)
{
    QSet<int> seen;
    // An int, because an unsigned char would wrap from 255 to 0 and the loop would never end.
    for (int byte = 33; byte <= 255; ++byte) {
        const QString line = DecodeWindows1252(QByteArray(1, static_cast<char>(byte)) + "x");
        ASSERT_EQ(line.size(), 2) << byte;
        // The index follows the byte, not the decoded character: byte 128 becomes the euro sign,
        // U+20AC, yet must give 95.
        EXPECT_EQ(IndiceDate(line), byte - 33);
        seen.insert(line[0].unicode());
    }
    // 33 to 255 makes 223 bytes; a smaller set would mean that two of them decode to the same
    // character and two dates share a code.
    EXPECT_EQ(seen.size(), 223);
}

TEST(FormCreate, LoadsDatesCountsAndEveryEventOnce)
{
    FormFixture f;
    f.form.FormCreate();
    EXPECT_EQ(f.form.iSeparateur, 10);
    EXPECT_EQ(f.form.iDerniere, 21);
    EXPECT_EQ(f.form.nbEvenements, 11);
    // Rows 2 to 9 of the file, between the two free lines and the separator at 10. The second 1789
    // keeps its own row, since codes count rows.
    EXPECT_EQ(f.form.lbxDates.Items, QStringList({"1515", "1789", "1815", "1914", "1944", "1789", "1763", "1900"}));
    QStringList events;
    for (int i = 11; i <= 21; ++i)
        events << f.form.lstFichier.Strings(i).mid(1);
    QStringList shown = f.form.lbxEvenements.Items;
    EXPECT_EQ(shown.size(), 11);
    // The form shows the events shuffled, so both lists are sorted; equality then means that none
    // is missing or doubled.
    shown.sort();
    events.sort();
    EXPECT_EQ(shown, events);
    EXPECT_EQ(f.form.lstOrdre.Count(), 11);
    EXPECT_TRUE(f.dialogs.errors.isEmpty());
    EXPECT_FALSE(f.application.TerminateRequested);
    EXPECT_EQ(f.application.Title, QStringLiteral("Dates d'histoire"));
}

// The state that every failed load must leave: no line indices, empty lists and a request to end
// the application. The dialogs differ from test to test and are checked there.
void ExpectNothingLoaded(const FormFixture& f)
{
    EXPECT_TRUE(f.application.TerminateRequested);
    EXPECT_EQ(f.form.iSeparateur, -1);
    EXPECT_EQ(f.form.iDerniere, -1);
    EXPECT_EQ(f.form.nbEvenements, 0);
    EXPECT_TRUE(f.form.lbxDates.Items.isEmpty());
    EXPECT_TRUE(f.form.lbxEvenements.Items.isEmpty());
    EXPECT_EQ(f.form.lstOrdre.Count(), 0);
}

TEST(FormCreate, MissingFileShowsTheErrorOnceAndEnds)
{
    QTemporaryDir empty;
    FormFixture f(empty.path());
    f.form.FormCreate();
    EXPECT_EQ(f.dialogs.errorCaptions, QStringList{"Error"});
    // The sentence, then where the file was looked for.
    EXPECT_EQ(f.dialogs.errors,
              QStringList{
                  QString::fromUtf8("Le fichier DATES_VELMOR.TXT n'a pas été trouvé dans le dossier du programme"
                                    "\n\nCherché, dans cet ordre :\n  ")
                  + QDir::toNativeSeparators(QDir(empty.path()).filePath("dates_velmor.txt"))});
    ExpectNothingLoaded(f);
}

TEST(FormCreate, RefusedFileKeepsNothingAndEnds)
{
    // "%" is byte 37, so date index 4, while the file has one date. The sound event before it must
    // not be kept either.
    const DataFolder folder(Head + "1789\r\n" + Separator + "\r\n!Bastille\r\n%Valmy\r\n");
    FormFixture f(folder.Path());
    f.form.FormCreate();
    EXPECT_EQ(f.dialogs.errorCaptions, QStringList{"Error"});
    EXPECT_EQ(f.dialogs.errors,
              QStringList{Refused(QDir(folder.Path()).filePath("dates_velmor.txt"))
                          + "ligne 6, le code « % » (octet 37) ne désigne aucune des 1 dates."});
    ExpectNothingLoaded(f);
}

TEST(FormCreate, UnreadableFileIsRefused)
{
    QTemporaryDir folder;
    // A folder bearing the file's name is found by the search but cannot be read, which gives
    // another message than a missing file.
    ASSERT_TRUE(QDir(folder.path()).mkdir("dates_velmor.txt"));
    FormFixture f(folder.path());
    f.form.FormCreate();
    EXPECT_EQ(f.dialogs.errors,
              QStringList{QStringLiteral("Le fichier \"%1\" n'a pas pu être lu : Ce n'est pas un fichier ordinaire (un "
                                         "dossier, un périphérique ou un tube), il n'est pas lu.")
                              .arg(QDir::toNativeSeparators(folder.filePath("dates_velmor.txt")))});
    ExpectNothingLoaded(f);
}

#ifndef Q_OS_WIN
// A FIFO under the data file's name is refused at once, not waited for.
TEST(FormCreate, AFifoIsRefusedWithoutWaiting)
{
    QTemporaryDir folder;
    // Opening a FIFO to read normally blocks until a writer comes, and none does here: a reader
    // that opened it that way would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath("dates_velmor.txt")).constData(), 0600), 0);
    FormFixture f(folder.path());
    f.form.FormCreate();
    // An assertion rather than an expectation, as the next line reads the first error.
    ASSERT_EQ(f.dialogs.errors.size(), 1);
    EXPECT_TRUE(f.dialogs.errors[0].contains("Ce n'est pas un fichier ordinaire")) << f.dialogs.errors[0].toStdString();
    ExpectNothingLoaded(f);
}
#endif

// Larger than any quiz: refused with the bound said, and never read whole.
TEST(FormCreate, AFileLargerThanAnyQuizIsRefused)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("dates_velmor.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Head + "1789\r\n" + Separator + "\r\n!Bastille\r\n");
    // Extends the file to one byte over the limit without writing all of it. Its beginning is a
    // sound quiz, so the size alone can cause the refusal.
    ASSERT_TRUE(file.resize(kDataFileMaxBytes + 1));
    file.close();
    FormFixture f(folder.path());
    f.form.FormCreate();
    ASSERT_EQ(f.dialogs.errors.size(), 1);
    // The size is shown rounded up: one byte more than 4 Mo reads as 5.
    EXPECT_TRUE(f.dialogs.errors[0].endsWith("Il fait 5 Mo, plus que tout quiz : 4 Mo au plus."))
        << f.dialogs.errors[0].toStdString();
    ExpectNothingLoaded(f);
}

TEST(FormCreate, FileFoundWhateverTheCaseOfItsName)
{
    QTemporaryDir folder;
    // Where file names are case-sensitive, opening the lower-case name directly would miss this
    // copy.
    ASSERT_TRUE(QFile::copy(BaseFolder() + "/dates_velmor.txt", folder.filePath("DATES_VELMOR.TXT")));
    FormFixture f(folder.path());
    f.CreateInFileOrder();
    EXPECT_TRUE(f.dialogs.errors.isEmpty()) << f.dialogs.errors.join("\n").toStdString();
    EXPECT_EQ(f.form.nbEvenements, BaseEvents);
}

TEST(ShippedFile, LoadsWithoutFaultWithDistinctDates)
{
    FormFixture f(QStringLiteral(DATES_SHIPPED_DIR));
    f.form.FormCreate();
    EXPECT_TRUE(f.dialogs.errors.isEmpty()) << f.dialogs.errors.join("\n").toStdString();
    // Lower bounds, so the shipped quiz can gain dates and events without a change here.
    EXPECT_GE(f.form.lbxDates.Count(), 100);
    EXPECT_GE(f.form.nbEvenements, 150);
    const QStringList& dates = f.form.lbxDates.Items;
    // A date listed twice would have two codes, and EvenementsDuCode gathers the events of a
    // single code.
    EXPECT_EQ(QSet<QString>(dates.begin(), dates.end()).size(), dates.size());
}
}

}  // namespace dates_velmor::test
