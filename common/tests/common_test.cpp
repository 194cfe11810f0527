// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls.h"
#include "data_file.h"
#include "handler.h"
#include "line_list.h"
#include "platform_error.h"
#include "random.h"
#include "test_support.h"
#include "texts.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
// The system's own converter for Windows-1252: Windows' code page 1252, or
// ICU's on Linux; both write the substitute 0x1A for what the code page lacks.
#ifdef Q_OS_WIN
QString SystemDecode1252(const QByteArray& bytes)
{
    std::wstring text(bytes.size(), L'\0');
    const int length =
        MultiByteToWideChar(1252, 0, bytes.constData(), int(bytes.size()), text.data(), int(text.size()));
    return QString::fromWCharArray(text.data(), length);
}

// Character by character: Windows would write one substitute for each half
// of a character outside the first plane.
QByteArray SystemEncode1252(const QString& text)
{
    QByteArray bytes;
    const char substitute = 0x1A;
    for (const char32_t c : text.toUcs4()) {
        const std::wstring wide = QString::fromUcs4(&c, 1).toStdWString();
        char encoded[4] = {};
        const int length = WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, wide.data(), int(wide.size()), encoded,
                                               sizeof(encoded), &substitute, nullptr);
        bytes.append(encoded, length > 0 ? 1 : 0);
    }
    return bytes;
}
#else
QString SystemDecode1252(const QByteArray& bytes)
{
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

QByteArray SystemEncode1252(const QString& text)
{
    QStringEncoder encoder("windows-1252");
    return encoder.encode(text);
}
#endif

struct SplitCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

class LineSplitting : public ::testing::TestWithParam<SplitCase> {};

TEST_P(LineSplitting, SplitsAsTheFileReaderDoes)
{
    LineList list;
    list.LoadFromBytes(GetParam().bytes);
    EXPECT_EQ(list.Items(), GetParam().lines);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Bytes, LineSplitting,
    ::testing::Values(
        SplitCase{"crlf", "a\r\nb\r\n", {"a", "b"}},
        SplitCase{"lone_lf_and_cr", "a\nb\rc", {"a", "b", "c"}},
        SplitCase{"final_break_adds_nothing", "a\n", {"a"}},
        SplitCase{"two_final_breaks_give_empty_line", "a\n\n", {"a", ""}},
        SplitCase{"lf_cr_is_two_breaks", "a\n\rb", {"a", "", "b"}},
        SplitCase{"empty_file", "", {}},
        SplitCase{"blank_line_kept_untrimmed", "  \r\n x \r\n", {"  ", " x "}},
        SplitCase{"nul_ends_text", QByteArray("ab\ncd\0ef\ngh", 11), {"ab", "cd"}},
        SplitCase{"windows_1252_bytes", "\xe9t\xe9 \x9c\x80\xbd", {QString::fromUtf8("été œ€½")}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(LineList, FindIgnoresCaseButNotAccents)
{
    LineList list;
    list.Add(QString::fromUtf8("Pyrénées"));
    list.Add(QString::fromUtf8("ÉVÉNEMENTS"));
    EXPECT_EQ(list.IndexOf(QString::fromUtf8("PYRÉNÉES")), 0);
    EXPECT_EQ(list.IndexOf(QString::fromUtf8("événements")), 1);
    EXPECT_EQ(list.IndexOf("Pyrenees"), -1);
    EXPECT_EQ(list.IndexOf("Pyr"), -1);
}

TEST(LineList, ReadingOutOfRangeIsAPlatformError)
{
    LineList list;
    list.Add("a");
    EXPECT_EQ(list.Strings(0), "a");
    EXPECT_THROW(list.Strings(1), PlatformError);
    EXPECT_THROW(list.Strings(-1), PlatformError);
}

TEST(LineList, MissingFileNamesPathAndCause)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("absent.txt");
    LineList list;
    list.Add("old");
    try {
        list.LoadFromFile(path);
        FAIL() << "no error raised";
    } catch (const PlatformError& error) {
        EXPECT_EQ(error.Message(),
                  QString::fromUtf8("Impossible d'ouvrir le fichier \"%1\". Le fichier spécifié est introuvable")
                      .arg(QDir::toNativeSeparators(path)));
    }
}

TEST(LineList, DirectoryCannotBeOpened)
{
    QTemporaryDir dir;
    LineList list;
    EXPECT_THROW(list.LoadFromFile(dir.path()), PlatformError);
}

TEST(LineList, LoadsFileByteForByte)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("f.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x\r\n\xc9t\xe9\r\n");
    file.close();
    LineList list;
    list.LoadFromFile(file.fileName());
    EXPECT_EQ(list.Items(), (QStringList{"x", QString::fromUtf8("Été")}));
}

// The table codec against the system's converter: every byte, both ways.
TEST(Texts, Windows1252IsTheSystemConverterBothWays)
{
    QByteArray every;
    for (int b = 0; b < 256; ++b)
        every += static_cast<char>(b);
    const QString decoded = SystemDecode1252(every);
    ASSERT_EQ(decoded.size(), 256);
    EXPECT_EQ(DecodeWindows1252(every), decoded);
    EXPECT_EQ(EncodeWindows1252(decoded), every);
}

TEST(Texts, Windows1252WritesTheSubstituteForWhatItLacks)
{
    for (const QString& text : {QStringLiteral("\u4e00"), QStringLiteral("a\u0100b"),
                                QString::fromUtf16(u"\U0001F600x"), QString(QChar(0xD800)) + u'y'}) {
        EXPECT_EQ(EncodeWindows1252(text), SystemEncode1252(text)) << qPrintable(text);
    }
}

TEST(Texts, PosCountsFromOneAndEmptyNeverOccurs)
{
    EXPECT_EQ(Pos("/b/", "a/b/c"), 2);
    EXPECT_EQ(Pos("z", "abc"), 0);
    EXPECT_EQ(Pos("", "abc"), 0);
}

struct IntCase {
    const char* text;
    bool valid;
    int value;
};

class IntConversion : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntConversion, ReadsDecimalIntegers)
{
    const auto& c = GetParam();
    if (c.valid) {
        EXPECT_EQ(StrToInt(c.text), c.value);
    } else {
        try {
            StrToInt(c.text);
            FAIL() << c.text;
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.Message(), QString::fromUtf8("'%1' n'est pas une valeur entière correcte").arg(c.text));
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, IntConversion,
                         ::testing::Values(IntCase{"120", true, 120}, IntCase{"-5", true, -5},
                                           IntCase{"+7", true, 7}, IntCase{" 12", true, 12},
                                           IntCase{"", false, 0}, IntCase{"12 ", false, 0},
                                           IntCase{"1a", false, 0}, IntCase{"-", false, 0},
                                           IntCase{"99999999999", false, 0}, IntCase{"0x10", false, 0}));
// clang-format on

TEST(Texts, ScoreIsShortestDecimalWithSeparator)
{
    EXPECT_EQ(FloatToStr(7.5, ","), "7,5");
    EXPECT_EQ(FloatToStr(3, ","), "3");
    EXPECT_EQ(FloatToStr(0, ","), "0");
    EXPECT_EQ(FloatToStr(10, "."), "10");
    EXPECT_EQ(FloatToStr(0.5, "."), "0.5");
}

TEST(Texts, Utf8IsTellingOnlyWithAMultiByteCharacter)
{
    EXPECT_FALSE(LooksLikeUtf8("Ain/=/Bourg-en-Bresse/"));  // ASCII reads the same either way
    EXPECT_FALSE(LooksLikeUtf8(EncodeWindows1252(QString::fromUtf8("Rhône, Isère"))));  // Windows-1252 accents
    EXPECT_TRUE(LooksLikeUtf8(QString::fromUtf8("Rhône").toUtf8()));
    EXPECT_FALSE(LooksLikeUtf8(QString::fromUtf8("Rhône").toUtf8() + EncodeWindows1252(QString::fromUtf8("é"))));
}

TEST(Texts, TypeAheadGoesRoundFromTheGivenLineAndFindsNothingElse)
{
    const QStringList items = {QString::fromUtf8("Évreux"), QStringLiteral("Eu"), QString::fromUtf8("ÉVIAN")};
    const struct {
        const char* typed;
        int from, found;
    } cases[] = {{"ev", 0, 0}, {"ev", 1, 2}, {"Év", 2, 2}, {"EVR", 1, 0}, {"e", 2, 2}, {"evx", 0, -1}, {"", 1, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(TypeAheadMatch(items, QString::fromUtf8(c.typed), c.from), c.found) << c.typed << " " << c.from;
    EXPECT_EQ(TypeAheadMatch({}, QStringLiteral("e"), 0), -1);
}

struct SeparatorCase {
    const char* locale;
    const char* separator;
};

class SystemSeparator : public ::testing::TestWithParam<SeparatorCase> {};

#ifdef Q_OS_WIN
// Windows keeps the separator in the user's regional settings, where its
// control panel writes it; the test's own choice is undone afterwards.
class RegionalSeparator {
public:
    explicit RegionalSeparator(const char* separator)
    {
        DWORD size = sizeof(saved);
        hadOne =
            RegGetValueW(HKEY_CURRENT_USER, kKey, L"sDecimal", RRF_RT_REG_SZ, nullptr, saved, &size) == ERROR_SUCCESS;
        Write(QString::fromUtf8(separator).toStdWString().c_str());
    }
    ~RegionalSeparator()
    {
        if (hadOne)
            Write(saved);
        else
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, L"sDecimal");
    }

private:
    static void Write(const wchar_t* value)
    {
        RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"sDecimal", REG_SZ, value,
                        DWORD((wcslen(value) + 1) * sizeof(wchar_t)));
    }
    static constexpr const wchar_t* kKey = L"Control Panel\\International";
    wchar_t saved[16] = {};
    bool hadOne = false;
};
#endif

// The separator is read from the regional settings a program starts with.
TEST_P(SystemSeparator, FollowsTheLocaleTheProgramStartsWith)
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifdef Q_OS_WIN
    const RegionalSeparator setting(GetParam().separator);
#else
    environment.insert("LC_ALL", GetParam().locale);
#endif
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(SEPARATOR_PROBE), {});
    ASSERT_TRUE(probe.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(Locales, SystemSeparator,
                         ::testing::Values(SeparatorCase{"fr_FR.UTF-8", ","}, SeparatorCase{"en_US.UTF-8", "."},
                                           SeparatorCase{"de_DE.UTF-8", ","}));

struct LookupCase {
    const char* nom;
    QStringList present;
    const char* found;
};

class FileLookup : public ::testing::TestWithParam<LookupCase> {};

// Each file holds its own name, so that the file found is told by what it
// holds: on a case-blind file system (Windows) two names may be one file.
TEST_P(FileLookup, NameFoundWhateverItsCaseTheExactOneFirst)
{
    QTemporaryDir dir;
    for (const QString& name : GetParam().present) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name.toLatin1());
    }
    const QString found = FindFileIgnoringCase(dir.path(), "carvolin.txn");
    QFile file(found);
    if (GetParam().present.contains(QLatin1String(GetParam().found))) {
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(found);
        EXPECT_EQ(file.readAll(), QByteArray(GetParam().found));
        // The name as the folder holds it, for the messages that name the file.
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).contains(QFileInfo(found).fileName())) << qPrintable(found);
    } else {
        EXPECT_EQ(found, dir.filePath(GetParam().found));
        EXPECT_FALSE(file.exists());
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Folders, FileLookup,
    ::testing::Values(LookupCase{"exact", {"carvolin.txn"}, "carvolin.txn"},
                      LookupCase{"capitals", {"CARVOLIN.TXN"}, "CARVOLIN.TXN"},
                      LookupCase{"mixed", {"Carvolin.Txn", "autre.txt"}, "Carvolin.Txn"},
                      LookupCase{"exact_first", {"CARVOLIN.TXN", "carvolin.txn"}, "carvolin.txn"},
                      LookupCase{"absent", {"carvolin.txt"}, "carvolin.txn"}),
    [](const auto& info) { return std::string(info.param.nom); });
// clang-format on

// The four places, as a program in <root>/bin with its package's share beside it sees them.
struct PlacesCase {
    const char* nom;
    QStringList present;  // "place/name", the places being user, machine, bin and share/carvolin
    const char* read;     // "place/name" of the file read, or of the one reported missing
    bool found;
    QStringList passedOver;
};

void PrintTo(const PlacesCase& c, std::ostream* os)
{
    *os << c.nom;
}

class DataFileLookup : public ::testing::TestWithParam<PlacesCase> {};

TEST_P(DataFileLookup, TheFirstPlaceThatHoldsTheFileWins)
{
    QTemporaryDir root;
    const QStringList folders{root.filePath("user"), root.filePath("machine"), root.filePath("bin"),
                              root.filePath("share/carvolin")};
    ASSERT_TRUE(QDir(root.path()).mkpath("bin"));
    for (const QString& entry : GetParam().present) {
        const QString path = root.filePath(entry);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        if (entry.endsWith('/')) {
            ASSERT_TRUE(QDir().mkpath(path));
            continue;
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const DataFileChoice chosen = FindDataFile(folders, "carvolin.txn");
    EXPECT_EQ(chosen.path, root.filePath(GetParam().read));
    EXPECT_EQ(chosen.found, GetParam().found);
    EXPECT_EQ(chosen.passedOver, GetParam().passedOver);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Places, DataFileLookup,
    ::testing::Values(
        PlacesCase{"shipped_alone_as_before", {"bin/carvolin.txn"}, "bin/carvolin.txn", true, {}},
        PlacesCase{"the_users_first", {"user/carvolin.txn", "machine/carvolin.txn", "bin/carvolin.txn"},
                   "user/carvolin.txn", true, {}},
        PlacesCase{"the_machines_before_the_shipped", {"machine/carvolin.txn", "bin/carvolin.txn"},
                   "machine/carvolin.txn", true, {}},
        PlacesCase{"the_packaged_one", {"share/carvolin/carvolin.txn"}, "share/carvolin/carvolin.txn", true, {}},
        PlacesCase{"an_emptied_user_folder", {"user/", "bin/carvolin.txn"}, "bin/carvolin.txn", true, {}},
        PlacesCase{"a_folder_under_the_name_is_no_file", {"user/carvolin.txn/", "bin/carvolin.txn"},
                   "bin/carvolin.txn", true, {}},
        PlacesCase{"case_ignored_in_each_place", {"user/CARVOLIN.TXN", "bin/carvolin.txn"}, "user/CARVOLIN.TXN",
                   true, {}},
        PlacesCase{"missing_beside_the_program", {}, "bin/carvolin.txn", false, {}},
        PlacesCase{"missing_in_the_package", {"share/carvolin/", "user/"}, "share/carvolin/carvolin.txn", false,
                   {}}),
    [](const auto& info) { return std::string(info.param.nom); });

#ifndef Q_OS_WIN
// Two names that are one file on Windows' case-blind file system.
INSTANTIATE_TEST_SUITE_P(
    CaseSensitivePlaces, DataFileLookup,
    ::testing::Values(PlacesCase{"two_names_in_one_place_said", {"bin/carvolin.txn", "bin/CARVOLIN.TXN"},
                                 "bin/carvolin.txn", true, {"CARVOLIN.TXN"}}),
    [](const auto& info) { return std::string(info.param.nom); });
#endif
// clang-format on

TEST(DataPlaces, UserMachineThenShippedWithTheProgramsFolderName)
{
    const ScopedVariable machine("QUIZ_MACHINE_DATA_DIR", QByteArray());
#ifdef Q_OS_WIN
    const ScopedVariable user(kUserData, "C:\\Users\\prof\\AppData\\Roaming");
    const ScopedVariable machineBase("PROGRAMDATA", "C:\\ProgramData");
    const QString userFolder = "C:/Users/prof/AppData/Roaming/dates_velmor";
    const QString machineFolder = "C:/ProgramData/dates_velmor";
    // The setup program puts the shipped file beside the .exe: there is no
    // package's share folder to look in.
    const QString programFolder = "C:/Program Files/Carvolin et Dates d'histoire";
    const QStringList shipped{programFolder};
    const QList<DataPlaceKind> kinds{DataPlaceKind::User, DataPlaceKind::Machine, DataPlaceKind::Shipped};
#else
    const ScopedVariable home("HOME", "/home/prof");
    const ScopedVariable user(kUserData, QByteArray());
    const QString userFolder = "/home/prof/.local/share/dates_velmor";
    const QString machineFolder = "/usr/local/share/dates_velmor";
    const QString programFolder = "/usr/bin";
    const QStringList shipped{"/usr/bin", "/usr/share/dates_velmor"};
    const QList<DataPlaceKind> kinds{DataPlaceKind::User, DataPlaceKind::Machine, DataPlaceKind::Shipped,
                                     DataPlaceKind::Packaged};
#endif
    const QList<DataPlace> places = DataPlaces("dates_velmor", programFolder);
    EXPECT_EQ(DataSearchPath(places).folders, QStringList({userFolder, machineFolder}) + shipped);
    QList<DataPlaceKind> found;
    for (const DataPlace& place : places)
        found.append(place.kind);
    EXPECT_EQ(found, kinds);
    EXPECT_EQ(InstallFolder("dates_velmor", false), userFolder);
    EXPECT_EQ(InstallFolder("dates_velmor", true), machineFolder);
}

// --help names each place the program looks in, and no other.
TEST(DataPlaces, HelpListsThePlacesSearched)
{
    const QTemporaryDir root;
    const ScopedVariable user(kUserData, root.filePath("user").toUtf8());
    const ScopedVariable machine("QUIZ_MACHINE_DATA_DIR", root.filePath("machine").toUtf8());
    const QString help = DataFileHelp(DataPlaces("carvolin", root.filePath("bin")), "carvolin.txn");
    QStringList listed;
    for (const QString& line : help.split(u'\n'))
        if (line.size() > 4 && line.startsWith("  ") && line[2].isDigit() && line.endsWith(" :"))
            listed.append(line.trimmed());
    QStringList expected{"1. le vôtre :", "2. celui de la machine, pour tous ses utilisateurs :",
                         "3. celui livré avec le programme, dans son dossier :"};
#ifndef Q_OS_WIN
    expected.append("4. celui livré avec le programme installé par un paquet :");
#endif
    EXPECT_EQ(listed, expected) << qPrintable(help);
}

TEST(DataPlaces, PathsAreShownWithoutTheUsersName)
{
#ifdef Q_OS_WIN
    const ScopedVariable user("APPDATA", "C:\\Users\\Helene\\AppData\\Roaming");
    const ScopedVariable machine("PROGRAMDATA", "C:\\ProgramData");
    EXPECT_EQ(PathAsShown("C:/Users/Helene/AppData/Roaming/Carvolin/carvolin.txn"),
              "%APPDATA%\\Carvolin\\carvolin.txn");
    EXPECT_EQ(PathAsShown("c:/programdata/Carvolin/carvolin.txn"), "%PROGRAMDATA%\\Carvolin\\carvolin.txn");
    EXPECT_EQ(PathAsShown("C:/Program Files/Carvolin/carvolin.txn"), "C:\\Program Files\\Carvolin\\carvolin.txn");
#else
    const ScopedVariable home("HOME", "/home/helene");
    EXPECT_EQ(PathAsShown("/home/helene/.local/share/carvolin/carvolin.txn"), "~/.local/share/carvolin/carvolin.txn");
    EXPECT_EQ(PathAsShown("/home/helenette/carvolin.txn"), "/home/helenette/carvolin.txn");
    EXPECT_EQ(PathAsShown("/usr/share/carvolin/carvolin.txn"), "/usr/share/carvolin/carvolin.txn");
#endif
}

TEST(DataPlaces, FollowTheUsersDataHomeAndTheTestsMachineFolder)
{
    const ScopedVariable user(kUserData, "/tmp/eleve/donnees");
    const ScopedVariable machine("QUIZ_MACHINE_DATA_DIR", "/tmp/machine");
    QStringList expected{"/tmp/eleve/donnees/carvolin", "/tmp/machine/carvolin", "/opt/quiz/bin"};
#ifndef Q_OS_WIN
    expected.append("/opt/quiz/share/carvolin");
#endif
    EXPECT_EQ(DataSearchPath(DataPlaces("carvolin", "/opt/quiz/bin/")).folders, expected);
    EXPECT_EQ(InstallFolder("carvolin", true), "/tmp/machine/carvolin");
}

TEST(Handler, FullStopAddedAfterLettersAndDigitsOnly)
{
    EXPECT_EQ(WithFinalStop("abc"), "abc.");
    EXPECT_EQ(WithFinalStop("(12)"), "(12)");
    EXPECT_EQ(WithFinalStop("fin."), "fin.");
    EXPECT_EQ(WithFinalStop("''"), "''");
    EXPECT_EQ(WithFinalStop("x 9"), "x 9.");
    EXPECT_EQ(WithFinalStop(""), "");
}

TEST(Handler, ErrorStopsHandlerAndShowsBox)
{
    RecordingDialogs dialogs;
    int reached = 0;
    const bool finished = RunHandler(dialogs, "Carvolin", [&] {
        reached = 1;
        StrToInt("x");
        reached = 2;
    });
    EXPECT_FALSE(finished);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(dialogs.errorCaptions, QStringList{"Carvolin"});
    EXPECT_EQ(dialogs.errors, QStringList{QString::fromUtf8("'x' n'est pas une valeur entière correcte.")});
}

// The table's order against the system's collator, on every pair of short
// texts made of the characters it orders, and on the shipped place names.
int Sign(int value)
{
    return (value > 0) - (value < 0);
}

QStringList ShortTexts()
{
    const QString characters = QString::fromUtf8(" -,.'\u2019()09azAZceoiuyàâäçéèêëîïôöùûüÿÀÇÉÈÊÎÔÙŸ");
    QStringList texts;
    for (const QChar a : characters) {
        texts << QString(a);
        for (const QChar b : QStringLiteral("eé E-a"))
            texts << QString(a) + b << QString(b) + a;
    }
    return texts;
}

// Accents and separators at every place of three letters.
QStringList AccentPlaces()
{
    const QString characters = QString::fromUtf8("eéèêëEÉcç- ");
    QStringList texts;
    for (const QChar a : characters)
        for (const QChar b : characters)
            for (const QChar c : characters)
                texts << QString(a) + b + c;
    return texts;
}

QStringList ShippedNames()
{
    QFile file(QStringLiteral(CARVOLIN_SHIPPED_DATA));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // After the heading line: number / rectangle / name / former name or "=" / region / prefecture / sub-prefectures.
    QStringList names;
    for (const QString& line : DecodeWindows1252(file.readAll()).split(QStringLiteral("\r\n")).mid(1)) {
        const QStringList fields = line.split(u'/');
        for (int i = 0; i < fields.size(); ++i)
            if (i != 1 && !fields[i].isEmpty() && fields[i] != u'=' && !names.contains(fields[i]))
                names << fields[i];
    }
    return names;
}

#ifdef Q_OS_WIN
// Windows' collator sorts words: it gives hyphens and apostrophes no weight,
// puts the other punctuation in an order of its own and, under Wine, weighs
// accents from the end of the word, where ICU does none of these. The
// programs keep the one French order on every system (judged by ICU on
// Linux); Windows' collator judges it on unaccented letters, digits and spaces.
bool WeighedBySystemCollator(const QString& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u' '); });
}
#else
bool WeighedBySystemCollator(const QString&)
{
    return true;
}
#endif

TEST(FrenchOrder, IsTheSystemCollatorsOrder)
{
    QCollator system{QLocale(QLocale::French, QLocale::France)};
    system.setCaseSensitivity(Qt::CaseInsensitive);
    for (const QStringList& texts : {ShortTexts(), AccentPlaces(), ShippedNames()}) {
        ASSERT_GT(texts.size(), 100);
        int compared = 0;
        for (const QString& a : texts)
            for (const QString& b : texts) {
                const std::optional<int> order = CompareFrench(a, b);
                ASSERT_TRUE(order.has_value()) << qPrintable(a) << " | " << qPrintable(b);
                if (WeighedBySystemCollator(a) && WeighedBySystemCollator(b)) {
                    ASSERT_EQ(Sign(*order), Sign(system.compare(a, b))) << a.toStdString() << " | " << b.toStdString();
                }
                ++compared;
            }
        EXPECT_EQ(compared, texts.size() * texts.size());
    }
}

TEST(FrenchOrder, OtherCharactersGoToTheSystemCollator)
{
    EXPECT_FALSE(CompareFrench(u"C\u0153ur", u"Coeur").has_value());
    QCollator system{QLocale(QLocale::French, QLocale::France)};
    system.setCaseSensitivity(Qt::CaseInsensitive);
    for (const auto& [a, b] : {std::pair{u"C\u0153ur", u"Coeur"}, {u"\u00C6gir", u"Aeg"}, {u"a\u00DFb", u"assc"}}) {
        const QString x = QString::fromUtf16(a);
        const QString y = QString::fromUtf16(b);
        EXPECT_EQ(AlphabeticallyBefore(x, y), system.compare(x, y) < 0) << qPrintable(x);
        EXPECT_EQ(AlphabeticallyBefore(y, x), system.compare(y, x) < 0) << qPrintable(x);
    }
}

TEST(Controls, SortedComboInsertsAlphabeticallyIgnoringCase)
{
    TComboBox box;
    box.Sorted = true;
    for (const char* item : {"Rodez", "ajaccio", "Évreux", "Bourg-en-Bresse", "Ajaccio", "Étampes"})
        box.AddItem(QString::fromUtf8(item));
    EXPECT_EQ(box.Items,
              (QStringList{"ajaccio", "Ajaccio", "Bourg-en-Bresse", QString::fromUtf8("Étampes"),
                           QString::fromUtf8("Évreux"), "Rodez"}));
}

TEST(Controls, SortingLaterReordersItems)
{
    TComboBox box;
    box.SetItems({"Occitanie", "Bretagne", "Normandie"});
    EXPECT_EQ(box.Items.front(), "Occitanie");
    box.SetSorted(true);
    EXPECT_EQ(box.Items, (QStringList{"Bretagne", "Normandie", "Occitanie"}));
    box.AddItem("Corse");
    EXPECT_EQ(box.Items[1], "Corse");
}

TEST(Controls, ProgramCheckRunsClickOnlyOnChange)
{
    TCheckBox box;
    int clicks = 0;
    box.OnClick = [&] { ++clicks; };
    box.SetChecked(true);
    box.SetChecked(true);
    box.SetChecked(false);
    EXPECT_EQ(clicks, 2);
}

TEST(Controls, ItemOutOfRangeIsAPlatformError)
{
    TComboBox box;
    box.AddItem("00");
    EXPECT_EQ(box.Item(0), "00");
    EXPECT_THROW(box.Item(3), PlatformError);
}

// The last item is at count - 1: at the count itself, as below 0, the list
// index error, with its index.
TEST(Controls, ItemAtTheCountOrBelowZeroIsTheListIndexError)
{
    TComboBox box;
    box.AddItem("00");
    box.AddItem("01");
    EXPECT_EQ(box.Item(1), "01");
    for (const int index : {2, -1}) {
        try {
            box.Item(index);
            ADD_FAILURE() << "no error at " << index;
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.Message(), ListIndexError(index)) << index;
        }
    }
}

TEST(Random, SeededSourceReplaysAndStaysInRange)
{
    SeededRandom a(42), b(42);
    for (int i = 0; i < 200; ++i) {
        const int x = a.Random(7);
        EXPECT_EQ(x, b.Random(7));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 7);
    }
}

// A series preparation reseeds before each draw: the first draw after each
// reseed must itself be uniform.
TEST(Random, FirstDrawAfterEachReseedIsUniform)
{
    ClockRandom random;
    constexpr int faces = 6;
    constexpr int draws = 60000;
    int counts[faces] = {};
    for (int i = 0; i < draws; ++i) {
        random.Randomize();
        const int drawn = random.Random(faces);
        ASSERT_TRUE(drawn >= 0 && drawn < faces) << drawn;
        ++counts[drawn];
    }
    // About 5.5 standard deviations either side.
    for (const int count : counts)
        EXPECT_NEAR(count, draws / faces, draws / faces / 20);
}

// The distinct sequences of eight draws that twenty reseeds give.
std::size_t SequencesAfterTwentyReseeds(ClockRandom& random)
{
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 20; ++i) {
        random.Randomize();
        std::vector<int> draws;
        for (int k = 0; k < 8; ++k)
            draws.push_back(random.Random(1000));
        seen.insert(draws);
    }
    return seen.size();
}

// Reseeds at one clock reading, as within one tick of a coarse clock.
TEST(Random, ReseedsAtTheSameClockReadingGiveDifferentSequences)
{
    ClockRandom random([]() -> std::uint64_t { return 1'000'000; });
    EXPECT_EQ(SequencesAfterTwentyReseeds(random), 20u);
}

TEST(Random, ClockReseedsGiveDifferentSequences)
{
    ClockRandom random;
    EXPECT_GT(SequencesAfterTwentyReseeds(random), 15u);
}

}  // namespace
