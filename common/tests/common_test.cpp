// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls.h"
#include "data_file.h"
#include "files.h"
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
#include <functional>
#include <set>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
// The system's own converter for Windows-1252: Windows' code page 1252, or
// ICU's on Linux; both write the substitute 0x1A for what the code page lacks.
#ifdef Q_OS_WIN
QString SystemDecode1252(const QByteArray& bytes)
{
    // Windows-1252 has one character to a byte, so the byte count is enough room for the converted
    // text.
    std::wstring text(bytes.size(), L'\0');
    // With the byte count passed, the conversion does not stop at a NUL, and it adds no
    // terminator: a text of all 256 byte values comes back whole.
    const int length =
        MultiByteToWideChar(1252, 0, bytes.constData(), int(bytes.size()), text.data(), int(text.size()));
    return QString::fromWCharArray(text.data(), length);
}

// Character by character: Windows would write one substitute for each half
// of a character outside the first plane.
QByteArray SystemEncode1252(const QString& text)
{
    QByteArray bytes;
    // Passed to the conversion as its default character. Left to itself, Windows would write "?",
    // and the result could not be compared with the 0x1A that the codec writes.
    const char substitute = 0x1A;
    // Going through UCS-4 turns a surrogate pair into one step of the loop, so U+1F600 is encoded
    // once, not as two halves.
    for (const char32_t c : text.toUcs4()) {
        // Still two UTF-16 units for a character outside the first plane, hence an output buffer
        // of more than one byte.
        const std::wstring wide = QString::fromUcs4(&c, 1).toStdWString();
        char encoded[4] = {};
        // WC_NO_BEST_FIT_CHARS keeps Windows from picking a lookalike: without it U+0100 would
        // become a plain "A" rather than the substitute.
        const int length = WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, wide.data(), int(wide.size()), encoded,
                                               sizeof(encoded), &substitute, nullptr);
        // One byte at most is kept for a character, even when Windows wrote a substitute for both
        // halves of a pair. A failed conversion returns 0 and adds nothing.
        bytes.append(encoded, length > 0 ? 1 : 0);
    }
    return bytes;
}
#else
QString SystemDecode1252(const QByteArray& bytes)
{
    // Windows-1252 is not among the encodings built into QStringDecoder, so asking for it by name
    // relies on a Qt built with ICU.
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

QByteArray SystemEncode1252(const QString& text)
{
    QStringEncoder encoder("windows-1252");
    return encoder.encode(text);
}
#endif

// One row of the splitting table: the bytes of a file and the lines expected from them. The name
// ends the name of the generated test, so it may hold only letters, digits and underscores.
struct SplitCase {
    const char* name;
    // A QByteArray rather than a C string, so that a row can hold a NUL: "nul_ends_text" gives its
    // length, 11, because a bare literal would be cut at the NUL before the list ever saw it.
    QByteArray bytes;
    QStringList lines;
};

class LineSplitting : public ::testing::TestWithParam<SplitCase> {};

// The bytes go straight to LoadFromBytes, so the rows test the splitting and the decoding without
// a file. "a\n\rb" gives three lines because only CR followed by LF counts as one break; LF
// followed by CR is two, with an empty line between.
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
    // The capitals are tried both ways round: here the text sought has them, in the next check the
    // stored line does. Accented letters must fold too, É with é.
    EXPECT_EQ(list.IndexOf(QString::fromUtf8("PYRÉNÉES")), 0);
    EXPECT_EQ(list.IndexOf(QString::fromUtf8("événements")), 1);
    // -1 means not found. A spelling without its accents is another text, and the start of a line
    // is not a match: the whole line must agree.
    EXPECT_EQ(list.IndexOf("Pyrenees"), -1);
    EXPECT_EQ(list.IndexOf("Pyr"), -1);
}

TEST(LineList, ReadingOutOfRangeIsAPlatformError)
{
    LineList list;
    list.Add("a");
    EXPECT_EQ(list.Strings(0), "a");
    // With one line in the list, index 1 is the count itself, the first index past the end.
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
        // FAIL returns from the test and throws nothing, so the handler below sees only what
        // LoadFromFile raised.
        FAIL() << "no error raised";
    } catch (const PlatformError& error) {
        // The message ends without a full stop: it is added when the error is shown, as
        // ErrorStopsHandlerAndShowsBox checks further down.
        EXPECT_EQ(error.Message(),
                  QString::fromUtf8("Impossible d'ouvrir le fichier \"%1\". Le fichier spécifié est introuvable")
                      .arg(QDir::toNativeSeparators(path)));
    }
}

TEST(LineList, DirectoryCannotBeOpened)
{
    QTemporaryDir dir;
    LineList list;
    // The folder exists, so this is a different failure from the absent file above, and it must
    // raise the same type of error.
    EXPECT_THROW(list.LoadFromFile(dir.path()), PlatformError);
}

TEST(LineList, LoadsFileByteForByte)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("f.txt"));
    // Opened without QIODevice::Text: with that flag Windows would turn each "\n" into "\r\n", and
    // the file would no longer hold the bytes given below.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes 0xC9 and 0xE9 are É and é in Windows-1252. The hexadecimal escape ends at the "t",
    // which is not a hexadecimal digit.
    file.write("x\r\n\xc9t\xe9\r\n");
    // Closing flushes what QFile still buffers; the list reads the file through another handle and
    // could otherwise find it empty.
    file.close();
    LineList list;
    list.LoadFromFile(file.fileName());
    EXPECT_EQ(list.Items(), (QStringList{"x", QString::fromUtf8("Été")}));
}

// The table codec against the system's converter: every byte, both ways.
TEST(Texts, Windows1252IsTheSystemConverterBothWays)
{
    // Every byte value is tried, the five that Windows-1252 leaves unassigned among them, so the
    // table must agree with the system on those as well.
    QByteArray every;
    for (int b = 0; b < 256; ++b)
        every += static_cast<char>(b);
    const QString decoded = SystemDecode1252(every);
    // One character for each byte, or the converter did not do its work and the comparisons below
    // would mean nothing.
    ASSERT_EQ(decoded.size(), 256);
    EXPECT_EQ(DecodeWindows1252(every), decoded);
    // Encoding starts from the system's text, not from the codec's own: a wrong entry used in both
    // directions would cancel itself out and pass.
    EXPECT_EQ(EncodeWindows1252(decoded), every);
}

TEST(Texts, Windows1252WritesTheSubstituteForWhatItLacks)
{
    // A character from the first plane alone, one between two ASCII letters, one made of a
    // surrogate pair, and a high surrogate without its other half. The second must give the bytes
    // 0x61 0x1A 0x62: one substitute, with the neighbours untouched.
    for (const QString& text : {QStringLiteral("\u4e00"), QStringLiteral("a\u0100b"),
                                QString::fromUtf16(u"\U0001F600x"), QString(QChar(0xD800)) + u'y'}) {
        EXPECT_EQ(EncodeWindows1252(text), SystemEncode1252(text)) << qPrintable(text);
    }
}

TEST(Texts, PosCountsFromOneAndEmptyNeverOccurs)
{
    // "/b/" starts at index 1 counted from zero, so Pos gives 2. That leaves 0 free to mean "not
    // found".
    EXPECT_EQ(Pos("/b/", "a/b/c"), 2);
    EXPECT_EQ(Pos("z", "abc"), 0);
    // QString::indexOf finds an empty text at index 0, which would make 1 here; Pos has to treat
    // the empty text apart.
    EXPECT_EQ(Pos("", "abc"), 0);
}

// A text and what StrToInt must make of it. The value counts only when valid is true; the refused
// rows carry 0 to fill the field.
struct IntCase {
    const char* text;
    bool valid;
    int value;
};

class IntConversion : public ::testing::TestWithParam<IntCase> {};

// A sign and a leading space are accepted; a trailing space, a sign alone and an empty text are
// refused. "99999999999" is made of digits but exceeds a 32-bit int, and "0x10" must not be taken
// for hexadecimal.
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
            // The refused text is quoted as it was typed, spaces included, so "12 " appears with
            // its space between the quotes.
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
    // The separator is an argument, which keeps this result independent of the machine's locale. A
    // whole number is written without separator or decimals.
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
    // The lone byte 0xE9 at the end announces a longer UTF-8 sequence that does not follow. One
    // such fault is enough to refuse the text, although "Rhône" before it is valid.
    EXPECT_FALSE(LooksLikeUtf8(QString::fromUtf8("Rhône").toUtf8() + EncodeWindows1252(QString::fromUtf8("é"))));
}

// One line pasted in UTF-8 into a Windows-1252 file: that line, counted as
// the line list counts them, whatever the line ends.
TEST(Texts, Utf8LinesAreTheLinesPastedInUtf8)
{
    // Pure ASCII despite its name, so its bytes are the same in both encodings; such a line must
    // not be counted.
    const QByteArray ansi = EncodeWindows1252(QString::fromUtf8("Aisne/Laon/Saint-Quentin/"));
    const QByteArray utf8 = QString::fromUtf8("Château-Thierry/").toUtf8();
    // The numbers count from 0: the pasted line is the second, hence 1. LoadFromFile's message
    // counts from 1.
    EXPECT_EQ(Utf8Lines(ansi + "\r\n" + utf8 + "\r\n" + ansi), QList<int>{1});
    // LF, a lone CR and CRLF each end one line: 0 and 1 are ASCII, 2 and 3 are the pasted text.
    // The last one has no line end and still counts.
    EXPECT_EQ(Utf8Lines(ansi + "\n" + ansi + "\r" + utf8 + "\r\n" + utf8), (QList<int>{2, 3}));
    EXPECT_EQ(Utf8Lines(ansi + "\r\n\r\n" + ansi), QList<int>{});
    EXPECT_EQ(Utf8Lines(ansi + "\r\n" + QByteArray(1, '\0') + utf8), QList<int>{});  // after NUL: not read
    // Windows-1252 that happens to read as UTF-8, as a character the code page lacks.
    EXPECT_EQ(Utf8Lines(EncodeWindows1252(QString::fromUtf8("ÈÉ» 1515"))), QList<int>{});
}

TEST(Texts, ALongTextIsQuotedShortenedWithItsLength)
{
    // Exactly the limit, which is inclusive: a text of this length comes back unchanged.
    const QString line(kQuotedMaxChars, u'x');
    EXPECT_EQ(ShortenedForMessage(line), line);
    const QString field(100000, u'1');
    const QString shown = ShortenedForMessage(field);
    // The limit covers the ellipsis and the length note too, so fewer characters of the field
    // itself are shown.
    EXPECT_LE(shown.size(), kQuotedMaxChars);
    EXPECT_TRUE(shown.startsWith(QString(20, u'1')));
    EXPECT_TRUE(shown.endsWith(QString::fromUtf8("… (100000 caractères)"))) << shown.toStdString();
    try {
        // The final "x" makes the text invalid, so the error has to quote 100001 characters.
        StrToInt(field + "x");
        FAIL() << "no error raised";
    } catch (const PlatformError& error) {
        // The words around the quoted text take 40 characters; 50 leaves a little room to reword
        // the message. Without the shortening the message would exceed 100000 characters.
        EXPECT_LE(error.Message().size(), kQuotedMaxChars + 50);
    }
}

TEST(LineList, TrailingEmptyLinesAloneAreDropped)
{
    LineList list;
    // Six lines: "a", "", "b", then three empty ones ended by CRLF, LF and CR. Those last three
    // must go; the empty line between "a" and "b" must stay, since removing it would renumber "b".
    list.LoadFromBytes("a\r\n\r\nb\r\n\r\n\n\r");
    list.RemoveTrailingEmptyLines();
    EXPECT_EQ(list.Items(), (QStringList{"a", "", "b"}));
}

// One file to read, the limit to read it under and the outcome. An empty cause marks the row whose
// read must succeed.
struct ReadCase {
    const char* nom;
    // A function rather than a path, because the temporary folder does not exist yet when the
    // table is built. The test calls it with its own folder, and it creates there whatever the row
    // needs.
    std::function<QString(const QTemporaryDir&)> make;  // the path to read
    qint64 limit;
    const char* cause;  // empty when read
};

// GoogleTest finds this function by its argument's type. Without it, the parameter would be
// printed as raw bytes, pointers included, which differ from run to run.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.nom;
}

// Writes the bytes to "f.txt" in the folder and gives its path. The QFile closes as the function
// returns, so they are on disk before the caller opens the file. A second call for the same folder
// overwrites the first file.
QString Written(const QTemporaryDir& dir, const QByteArray& bytes)
{
    QFile file(dir.filePath("f.txt"));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

class FileReading : public testing::TestWithParam<ReadCase> {};

// Nothing but a regular file of a quiz's size is read; a FIFO is not waited
// for, a device not read without end.
TEST_P(FileReading, ReadsOnlyARegularFileWithinItsBound)
{
    const ReadCase& c = GetParam();
    const QTemporaryDir dir;
    // A marker to tell whether a refused read touched the buffer: it must still be there after a
    // failure.
    QByteArray bytes = "old";
    QString cause;
    // The file, or the FIFO, is made by c.make at this point, just before the read.
    const bool read = ReadFileBytes(c.make(dir), bytes, cause, c.limit);
    if (*c.cause == 0) {
        EXPECT_TRUE(read) << cause.toStdString();
        // The limit serves as the expected size because the one successful row fills its limit
        // exactly, with 10 bytes. A row that succeeds with a smaller file would need a size of its
        // own.
        EXPECT_EQ(bytes.size(), c.limit);
    } else {
        EXPECT_FALSE(read);
        EXPECT_EQ(cause, QString::fromUtf8(c.cause));
        EXPECT_EQ(bytes, "old");
    }
}

// Shared by the folder, device and FIFO rows: one refusal covers whatever is not a regular file.
constexpr const char* kNotAFile =
    "Ce n'est pas un fichier ordinaire (un dossier, un périphérique ou un tube), il n'est pas lu";
// clang-format off
const ReadCase kReadCases[] = {
    {"at_the_bound", [](const QTemporaryDir& d) { return Written(d, QByteArray(10, 'x')); }, 10, ""},
    {"one_byte_more", [](const QTemporaryDir& d) { return Written(d, QByteArray(11, 'x')); }, 10,
     "Il fait 11 octets, plus que tout quiz : 10 octets au plus"},
    {"missing", [](const QTemporaryDir& d) { return d.filePath("absent"); }, 10, "Le fichier spécifié est introuvable"},
    {"folder", [](const QTemporaryDir& d) { return d.path(); }, 10, kNotAFile},
#ifndef Q_OS_WIN
    {"dev_zero", [](const QTemporaryDir&) { return QString("/dev/zero"); }, 10, kNotAFile},
    {"fifo", [](const QTemporaryDir& d) {
         // Nobody opens this FIFO for writing, so a plain blocking open for reading would wait for
         // ever and hang the test instead of failing it.
         const QString path = d.filePath("tube");
         // EXPECT and not ASSERT: the lambda returns a path, and ASSERT can only be used in a
         // function that returns nothing.
         EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         return path; }, 10, kNotAFile},
#endif
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Files, FileReading, testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.nom); });

// A file far beyond the bound is refused by its size, before it is read: a
// sparse file of 100 Mo costs nothing to make.
TEST(FileReading, AHundredMegabyteFileIsRefusedWithTheBoundSaid)
{
    const QTemporaryDir dir;
    QFile file(dir.filePath("grand.txn"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The size is set without writing any data; reading the file, were it tried, would yield 100 *
    // 1024 * 1024 zero bytes.
    ASSERT_TRUE(file.resize(100 * 1024 * 1024));
    file.close();
    QByteArray bytes;
    QString cause;
    // No limit is given, so the default one applies, the 4 Mo that the message states.
    EXPECT_FALSE(ReadFileBytes(file.fileName(), bytes, cause));
    // Mo counts 1024 * 1024 bytes here: 104857600 / 1048576 is 100, where millions of bytes would
    // have given 104.
    EXPECT_EQ(cause, QString::fromUtf8("Il fait 100 Mo, plus que tout quiz : 4 Mo au plus"));
    EXPECT_TRUE(bytes.isEmpty());
}

TEST(LineList, ALinePastedInUtf8IsRefusedByItsNumber)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("carvolin.txn"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first line has its é in Windows-1252, the second is ASCII and the third is UTF-8. The
    // file as a whole is valid in neither reading, so the check has to go line by line.
    file.write(EncodeWindows1252(QString::fromUtf8("Numéro/\r\n02/Aisne/Laon/\r\n"))
               + QString::fromUtf8("02/Aisne/Château-Thierry/\r\n").toUtf8());
    file.close();
    LineList list;
    try {
        list.LoadFromFile(file.fileName());
        FAIL() << "no error raised";
    } catch (const PlatformError& error) {
        EXPECT_EQ(error.Message(),
                  QString::fromUtf8("Ligne 3 du fichier \"%1\" : elle est enregistrée en UTF-8, le reste du fichier "
                                    "en Windows-1252 ; enregistrez tout le fichier en Windows-1252")
                      .arg(QDir::toNativeSeparators(file.fileName())));
    }
    // A refused file leaves no lines behind, not even the two before the faulty one.
    EXPECT_EQ(list.Count(), 0);
}

TEST(Texts, TypeAheadGoesRoundFromTheGivenLineAndFindsNothingElse)
{
    const QStringList items = {QString::fromUtf8("Évreux"), QStringLiteral("Eu"), QString::fromUtf8("ÉVIAN")};
    // The line given is itself tried first: "ev" from 0 stays on 0. "evx" goes round the whole
    // list and gives -1, while an empty text matches at once and stays where it is.
    const struct {
        const char* typed;
        int from, found;
    } cases[] = {{"ev", 0, 0}, {"ev", 1, 2}, {"Év", 2, 2}, {"EVR", 1, 0}, {"e", 2, 2}, {"evx", 0, -1}, {"", 1, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(TypeAheadMatch(items, QString::fromUtf8(c.typed), c.from), c.found) << c.typed << " " << c.from;
    EXPECT_EQ(TypeAheadMatch({}, QStringLiteral("e"), 0), -1);
}

// Both fields are needed: Linux is set up through the locale, Windows through the separator, and
// the separator is the expected answer on both.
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
    // Saves the user's separator, then puts the test's in its place. The order matters, since the
    // destructor has nothing but the saved copy to restore from.
    explicit RegionalSeparator(const char* separator)
    {
        // In bytes, as the registry counts, not in characters. The call overwrites it with the
        // length read.
        DWORD size = sizeof(saved);
        hadOne =
            RegGetValueW(HKEY_CURRENT_USER, kKey, L"sDecimal", RRF_RT_REG_SZ, nullptr, saved, &size) == ERROR_SUCCESS;
        // The temporary wide string lives until the end of this statement, so the pointer stays
        // valid while Write uses it.
        Write(QString::fromUtf8(separator).toStdWString().c_str());
    }
    // Runs on every return from the test, a failed ASSERT included, so the setting does not
    // outlast it.
    ~RegionalSeparator()
    {
        // Where there was no value, writing back an empty one would leave a setting that was not
        // there before; the value is deleted instead.
        if (hadOne)
            Write(saved);
        else
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, L"sDecimal");
    }

private:
    static void Write(const wchar_t* value)
    {
        // The size is in bytes and includes the terminator: "," takes (1 + 1) * 2 = 4 bytes.
        RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"sDecimal", REG_SZ, value,
                        DWORD((wcslen(value) + 1) * sizeof(wchar_t)));
    }
    // Under the current user's branch of the registry, which can be written without administrator
    // rights.
    static constexpr const wchar_t* kKey = L"Control Panel\\International";
    wchar_t saved[16] = {};
    bool hadOne = false;
};
#endif

// The separator is read from the regional settings a program starts with.
TEST_P(SystemSeparator, FollowsTheLocaleTheProgramStartsWith)
{
    // A separate process, because the separator is fixed when a program starts: changing the
    // locale in this one would come too late.
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifdef Q_OS_WIN
    // Declared in the test's own scope, so it lasts until the probe has ended and its output has
    // been compared.
    const RegionalSeparator setting(GetParam().separator);
#else
    // LC_ALL overrides LC_NUMERIC and LANG, whatever the machine sets. Only the probe's
    // environment is changed, not that of this process.
    environment.insert("LC_ALL", GetParam().locale);
#endif
    probe.setProcessEnvironment(environment);
    // The macro must expand to a string literal, the path of the probe, since QStringLiteral
    // accepts nothing else.
    probe.start(QStringLiteral(SEPARATOR_PROBE), {});
    // False as well when the probe could not be started, so a wrong path fails here and not with
    // an empty separator below.
    ASSERT_TRUE(probe.waitForFinished(10000));
    // The whole output is compared: the probe must write the separator in UTF-8 with no line end
    // after it.
    EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()), GetParam().separator);
}

// The comma and the point are both expected, so a probe that answered with a constant would fail
// at least one row.
INSTANTIATE_TEST_SUITE_P(Locales, SystemSeparator,
                         ::testing::Values(SeparatorCase{"fr_FR.UTF-8", ","}, SeparatorCase{"en_US.UTF-8", "."},
                                           SeparatorCase{"de_DE.UTF-8", ","}));

// The files put in a folder and the name that a search for "carvolin.txn" must give. When that
// name is not among the files present, the row expects nothing to be found.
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
        // On a case-blind file system the second name of "exact_first" reopens the first file and
        // replaces its content. The exact name therefore comes last in that row, so that the
        // content still agrees.
        file.write(name.toLatin1());
    }
    const QString found = FindFileIgnoringCase(dir.path(), "carvolin.txn");
    QFile file(found);
    // The row's own data decide which outcome to check, so there is no separate flag to keep in
    // step.
    if (GetParam().present.contains(QLatin1String(GetParam().found))) {
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(found);
        EXPECT_EQ(file.readAll(), QByteArray(GetParam().found));
        // The name as the folder holds it, for the messages that name the file.
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).contains(QFileInfo(found).fileName())) << qPrintable(found);
    } else {
        // When nothing is found the result is still a path, the name asked for in that folder, so
        // that a message can say which file was wanted.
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
    // One arrangement of files over the four places, and the choice expected. An entry of present
    // that ends with "/" is a folder to make, not a file.
    const char* nom;
    QStringList present;  // "place/name", the places being user, machine, bin and share/carvolin
    const char* read;     // "place/name" of the file read, or of the one reported missing
    bool found;
    // Names in the chosen place that differ from the file read by their case alone, given without
    // their folder. A file in a later place is not listed: "the_users_first" has three files and
    // expects none here.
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
    // In order of search, the first place winning. Most of these folders do not exist in a given
    // row, and the search has to pass over them.
    const QStringList folders{root.filePath("user"), root.filePath("machine"), root.filePath("bin"),
                              root.filePath("share/carvolin")};
    // A program's own folder exists whenever it runs, so it is made even for the rows that put
    // nothing in it.
    ASSERT_TRUE(QDir(root.path()).mkpath("bin"));
    for (const QString& entry : GetParam().present) {
        const QString path = root.filePath(entry);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        // "user/carvolin.txn/" thus becomes a folder bearing the file's name, which the search
        // must not take for the file.
        if (entry.endsWith('/')) {
            ASSERT_TRUE(QDir().mkpath(path));
            continue;
        }
        // The files stay empty: the choice depends on their names and places, not on what they
        // hold.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const DataFileChoice chosen = FindDataFile(folders, "carvolin.txn");
    // With nothing found, the path tells where the file was expected: in "bin" when that is the
    // only shipped place there, in "share/carvolin" when that folder exists. An existing but empty
    // user's folder is not the one reported.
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
    // Neutralises a value set in the environment the tests run in, which would otherwise move the
    // machine's place away from the default expected here.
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
    // The second folder is worked out from the program's: /usr/bin gives its neighbour /usr/share,
    // then the name of the program's data folder.
    const QStringList shipped{"/usr/bin", "/usr/share/dates_velmor"};
    const QList<DataPlaceKind> kinds{DataPlaceKind::User, DataPlaceKind::Machine, DataPlaceKind::Shipped,
                                     DataPlaceKind::Packaged};
#endif
    const QList<DataPlace> places = DataPlaces("dates_velmor", programFolder);
    // Folders and kinds are compared as two lists in the same order, so a right folder under a
    // wrong kind fails too.
    EXPECT_EQ(DataSearchPath(places).folders, QStringList({userFolder, machineFolder}) + shipped);
    QList<DataPlaceKind> found;
    for (const DataPlace& place : places)
        found.append(place.kind);
    EXPECT_EQ(found, kinds);
    // Installing writes to the very folders that the search looks in; if the two disagreed, an
    // installed file would not be found.
    EXPECT_EQ(InstallFolder("dates_velmor", false), userFolder);
    EXPECT_EQ(InstallFolder("dates_velmor", true), machineFolder);
}

// --help names each place the program looks in, and no other.
TEST(DataPlaces, HelpListsThePlacesSearched)
{
    const QTemporaryDir root;
    const ScopedVariable user(kUserData, root.filePath("user").toUtf8());
    const ScopedVariable machine("QUIZ_MACHINE_DATA_DIR", root.filePath("machine").toUtf8());
    // The folders need not exist: the help lists the places searched, whether or not they hold a
    // file.
    const QString help = DataFileHelp(DataPlaces("carvolin", root.filePath("bin")), "carvolin.txn");
    QStringList listed;
    // Keeps the numbered headings, such as "  1. le vôtre :", and skips the paths and the prose.
    // The length test comes first because line[2] would be out of range on a shorter line.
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

// Without a home folder there is no user's place: --help says so rather than
// show a path under the root; with one, nothing is said.
TEST(DataPlaces, HelpSaysWhenThereIsNoUsersPlace)
{
    const QTemporaryDir root;
    const ScopedVariable user(kUserData, root.filePath("user").toUtf8());
    const ScopedVariable machine("QUIZ_MACHINE_DATA_DIR", root.filePath("machine").toUtf8());
    QList<DataPlace> places = DataPlaces("carvolin", root.filePath("bin"));
    const QString none = QString::fromUtf8("  (aucun fichier propre à l'utilisateur");
    // With a user's place the note must be absent; this also shows that the check further down
    // does not pass on a text that is always printed.
    EXPECT_FALSE(DataFileHelp(places, "carvolin.txn").contains(none));
    // Taking the place out of the list gives the case of a missing home without depending on the
    // account that runs the tests.
    places.removeIf([](const DataPlace& place) { return place.kind == DataPlaceKind::User; });
    const QStringList lines = DataFileHelp(places, "carvolin.txn").split(u'\n');
    ASSERT_GT(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith(none)) << qPrintable(lines.join(u'\n'));
    // The numbering follows the places left, so the machine's becomes 1 and there is no gap where
    // the user's stood.
    EXPECT_EQ(lines[2], QString::fromUtf8("  1. celui de la machine, pour tous ses utilisateurs :"));
    EXPECT_FALSE(lines.join(u'\n').contains("/.local/share"));
}

// A missing file's message lists every path looked at, in order.
TEST(DataPlaces, SoughtInListsThePathsInOrder)
{
    // One folder ends with a slash and the other does not; both must give a single slash before
    // the file's name.
    EXPECT_EQ(DataFileSoughtIn(QStringList{"/srv/a", "/srv/b/"}, "dates_velmor.txt"),
              QString::fromUtf8("Cherché, dans cet ordre :\n  %1\n  %2")
                  .arg(QDir::toNativeSeparators("/srv/a/dates_velmor.txt"),
                       QDir::toNativeSeparators("/srv/b/dates_velmor.txt")));
}

TEST(DataPlaces, PathsAreShownWithoutTheUsersName)
{
#ifdef Q_OS_WIN
    const ScopedVariable user("APPDATA", "C:\\Users\\Helene\\AppData\\Roaming");
    const ScopedVariable machine("PROGRAMDATA", "C:\\ProgramData");
    EXPECT_EQ(PathAsShown("C:/Users/Helene/AppData/Roaming/Carvolin/carvolin.txn"),
              "%APPDATA%\\Carvolin\\carvolin.txn");
    // Windows paths ignore case, so the lower-case spelling must still be recognised, and the rest
    // of the path keeps its own case.
    EXPECT_EQ(PathAsShown("c:/programdata/Carvolin/carvolin.txn"), "%PROGRAMDATA%\\Carvolin\\carvolin.txn");
    EXPECT_EQ(PathAsShown("C:/Program Files/Carvolin/carvolin.txn"), "C:\\Program Files\\Carvolin\\carvolin.txn");
#else
    const ScopedVariable home("HOME", "/home/helene");
    EXPECT_EQ(PathAsShown("/home/helene/.local/share/carvolin/carvolin.txn"), "~/.local/share/carvolin/carvolin.txn");
    // This folder begins with the same letters as the home folder. Comparing beginnings without
    // checking that a folder's name ends there would show "~tte/carvolin.txn".
    EXPECT_EQ(PathAsShown("/home/helenette/carvolin.txn"), "/home/helenette/carvolin.txn");
    EXPECT_EQ(PathAsShown("/usr/share/carvolin/carvolin.txn"), "/usr/share/carvolin/carvolin.txn");
#endif
}

TEST(DataPlaces, FollowTheUsersDataHomeAndTheTestsMachineFolder)
{
    const ScopedVariable user(kUserData, "/tmp/eleve/donnees");
    const ScopedVariable machine("QUIZ_MACHINE_DATA_DIR", "/tmp/machine");
    // The data home and the machine folder are bases to which the program's name is added; the
    // program's own folder is used as it is.
    QStringList expected{"/tmp/eleve/donnees/carvolin", "/tmp/machine/carvolin", "/opt/quiz/bin"};
#ifndef Q_OS_WIN
    expected.append("/opt/quiz/share/carvolin");
#endif
    // The program's folder is given with a final slash, which must not appear in the result nor
    // upset the search for the share folder beside it.
    EXPECT_EQ(DataSearchPath(DataPlaces("carvolin", "/opt/quiz/bin/")).folders, expected);
    EXPECT_EQ(InstallFolder("carvolin", true), "/tmp/machine/carvolin");
}

#ifndef Q_OS_WIN
// The XDG rules: a relative XDG_DATA_HOME is ignored. Without HOME the
// account's own entry gives the home, never "/".
TEST(DataPlaces, ARelativeDataHomeIsIgnoredAndAMissingHomeIsTheAccounts)
{
    {
        // The inner block ends these two settings before the next pair is made, so the two halves
        // of the test do not mix.
        const ScopedVariable home("HOME", "/home/prof");
        const ScopedVariable user(kUserData, "donnees");
        // "donnees" is not an absolute path, so the default under HOME is used; otherwise the
        // folder would depend on where the program was started.
        EXPECT_EQ(InstallFolder("dates_velmor", false), "/home/prof/.local/share/dates_velmor");
    }
    const ScopedVariable home("HOME", QByteArray());
    const ScopedVariable user(kUserData, QByteArray());
    const passwd* entry = ::getpwuid(::geteuid());
    // Null for a user number without an entry in the account database, as can happen in a
    // container: nothing can be expected of the home then.
    ASSERT_NE(entry, nullptr);
    // Copied at once, because getpwuid returns storage that a later call may overwrite, and the
    // functions checked below look up the account too.
    const QString accountHome = QDir::cleanPath(QFile::decodeName(entry->pw_dir));
    EXPECT_EQ(HomeFolder(), accountHome);
    EXPECT_EQ(DataPlaces("carvolin", "/usr/bin").front().folder, accountHome + "/.local/share/carvolin");
    // For an account whose home is "/", no shortening to "~" is expected.
    if (accountHome != "/") {
        EXPECT_EQ(PathAsShown(accountHome + "/.local/share/carvolin/carvolin.txn"),
                  "~/.local/share/carvolin/carvolin.txn");
    }
    // A blank followed directly by "/.local/" would be the mark of an empty home joined to the
    // rest of the path.
    EXPECT_FALSE(DataFileHelp(DataPlaces("carvolin", "/usr/bin"), "carvolin.txn").contains(" /.local/"));
}
#endif

// The last character decides: "c" and "9" get a stop, while ")", "." and "'" do not. An empty text
// has no last character and stays empty.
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
    // Tells how far the handler went: 1 before the error, 2 if it had carried on after it.
    int reached = 0;
    const bool finished = RunHandler(dialogs, "Carvolin", [&] {
        reached = 1;
        StrToInt("x");
        reached = 2;
    });
    // False tells the caller that the handler was cut short, the exception itself having been
    // absorbed by RunHandler.
    EXPECT_FALSE(finished);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(dialogs.errorCaptions, QStringList{"Carvolin"});
    // StrToInt's message ends with the letter of "correcte", so the box shows it with a full stop
    // added.
    EXPECT_EQ(dialogs.errors, QStringList{QString::fromUtf8("'x' n'est pas une valeur entière correcte.")});
}

// The table's order against the system's collator, on every pair of short
// texts made of the characters it orders, and on the shipped place names.
int Sign(int value)
{
    // A comparison promises only the sign of its result, not its size; reduced to -1, 0 or 1, the
    // results of two collators can be compared.
    return (value > 0) - (value < 0);
}

QStringList ShortTexts()
{
    // Both apostrophes are here, together with the separators, digits and accented letters in both
    // cases where the table has them.
    const QString characters = QString::fromUtf8(" -,.'\u2019()09azAZceoiuyàâäçéèêëîïôöùûüÿÀÇÉÈÊÎÔÙŸ");
    QStringList texts;
    for (const QChar a : characters) {
        // Each character alone, then before and after six others: 13 texts a character. Pairing it
        // with letters, a space and a hyphen shows whether it weighs at once or only breaks a tie.
        texts << QString(a);
        for (const QChar b : QStringLiteral("eé E-a"))
            texts << QString(a) + b << QString(b) + a;
    }
    return texts;
}

// Accents and separators at every place of three letters.
QStringList AccentPlaces()
{
    // 11 characters in three places make 1331 texts. They settle which counts first when accents,
    // case and separators differ at several places at once.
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
    // An empty list is not passed over in silence: the test asks for more than 100 texts and fails
    // on it.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // After the heading line: number / rectangle / name / former name or "=" / region / prefecture / sub-prefectures.
    QStringList names;
    // mid(1) drops the heading. The piece after the last line end is empty and gives one empty
    // field, which the loop below skips.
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

// ICU 72 (Debian 12) puts the straight apostrophe before the typographic one,
// as the programs' table does on every system; ICU 76 (Debian 13) puts it
// after. A pair with one of them in one text and the other in the other is
// left out; every other pair is the system's to judge.
bool JudgedBySystemCollator(const QString& a, const QString& b)
{
    // Looks at one direction only, the straight one in the first text and the typographic one in
    // the second; the line below calls it both ways round.
    const auto apostrophes = [](const QString& one, const QString& other) {
        return one.contains(u'\'') && other.contains(u'\u2019');
    };
    return WeighedBySystemCollator(a) && WeighedBySystemCollator(b) && !apostrophes(a, b) && !apostrophes(b, a);
}

TEST(FrenchOrder, IsTheSystemCollatorsOrder)
{
    QCollator system{QLocale(QLocale::French, QLocale::France)};
    // CompareFrench ignores case, so the collator must as well, or "a" and "A" would be equal for
    // one and ordered for the other.
    system.setCaseSensitivity(Qt::CaseInsensitive);
    for (const QStringList& texts : {ShortTexts(), AccentPlaces(), ShippedNames()}) {
        // Guards against a set that came out empty, for which the loops below would pass without
        // comparing anything.
        ASSERT_GT(texts.size(), 100);
        int compared = 0;
        // Every text meets every other in both orders, and itself, so equality and the reversed
        // comparison are covered too.
        for (const QString& a : texts)
            for (const QString& b : texts) {
                // No value means that a character is outside the table. None of these texts may
                // have one, not even those that the system's collator does not judge.
                const std::optional<int> order = CompareFrench(a, b);
                ASSERT_TRUE(order.has_value()) << qPrintable(a) << " | " << qPrintable(b);
                if (JudgedBySystemCollator(a, b)) {
                    // ASSERT stops at the first disagreement; with over a million pairs, one wrong
                    // weight would otherwise print a flood of failures.
                    ASSERT_EQ(Sign(*order), Sign(system.compare(a, b))) << a.toStdString() << " | " << b.toStdString();
                }
                ++compared;
            }
        EXPECT_EQ(compared, texts.size() * texts.size());
    }
}

// The order of the two apostrophes, which ICU versions give otherwise, is the
// table's on every system: the straight one first, both before the letters.
TEST(FrenchOrder, PutsTheStraightApostropheBeforeTheTypographicOne)
{
    // The apostrophe outweighs the letters after it: "l'Yonne" with the straight one comes before
    // "l’Aude" with the typographic one, although Y follows A. "la Manche" is last because a
    // letter follows both.
    const char16_t* const ordered[] = {u"l'Aude", u"l'Yonne", u"l\u2019Aude", u"l\u2019Yonne", u"la Manche"};
    for (size_t i = 0; i + 1 < std::size(ordered); ++i) {
        const QString before = QString::fromUtf16(ordered[i]);
        const QString after = QString::fromUtf16(ordered[i + 1]);
        EXPECT_TRUE(AlphabeticallyBefore(before, after)) << qPrintable(before) << " | " << qPrintable(after);
        // Asked the other way round as well, so that two texts taken for equal, or a comparison
        // that is always true, would fail.
        EXPECT_FALSE(AlphabeticallyBefore(after, before)) << qPrintable(before) << " | " << qPrintable(after);
    }
}

TEST(FrenchOrder, OtherCharactersGoToTheSystemCollator)
{
    // The ligature œ is not in the table, so CompareFrench declines to answer and
    // AlphabeticallyBefore must turn to the system's collator.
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
    // Set directly while the list is still empty, so there is nothing to reorder; SetSorted is the
    // one to use on a filled list.
    box.Sorted = true;
    for (const char* item : {"Rodez", "ajaccio", "Évreux", "Bourg-en-Bresse", "Ajaccio", "Étampes"})
        box.AddItem(QString::fromUtf8(item));
    // "ajaccio" and "Ajaccio" compare as equal and keep the order in which they were added. É
    // sorts with E, between "Bourg-en-Bresse" and "Rodez", not after Z as its character code would
    // put it.
    EXPECT_EQ(box.Items,
              (QStringList{"ajaccio", "Ajaccio", "Bourg-en-Bresse", QString::fromUtf8("Étampes"),
                           QString::fromUtf8("Évreux"), "Rodez"}));
}

TEST(Controls, SortingLaterReordersItems)
{
    TComboBox box;
    box.SetItems({"Occitanie", "Bretagne", "Normandie"});
    EXPECT_EQ(box.Items.front(), "Occitanie");
    // Reorders the items already there, and has those added afterwards put in their place: "Corse"
    // lands at index 1, after "Bretagne".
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
    // Already checked, so nothing changes and OnClick does not run. The three calls make two
    // clicks: off to on, then on to off.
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
            // ADD_FAILURE and not FAIL, so that the loop goes on and the other index is tried too.
            ADD_FAILURE() << "no error at " << index;
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.Message(), ListIndexError(index)) << index;
        }
    }
}

TEST(Random, SeededSourceReplaysAndStaysInRange)
{
    // Two sources with the same seed advance in step, provided that they are asked for the same
    // draws in the same order.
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
    // 60000 / 6 makes 10000 expected draws a face, and the tolerance below is 10000 / 20 = 500.
    // With fewer draws, the same twentieth would be fewer standard deviations and chance failures
    // more likely.
    constexpr int draws = 60000;
    int counts[faces] = {};
    for (int i = 0; i < draws; ++i) {
        random.Randomize();
        const int drawn = random.Random(faces);
        // ASSERT, because the value is used as an index on the next line: outside 0 to 5 it would
        // write beyond the array.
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
    // A set keeps one copy of equal sequences, so its size falls below twenty as soon as a reseed
    // repeats an earlier one.
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 20; ++i) {
        random.Randomize();
        std::vector<int> draws;
        // Eight draws out of 1000 values leave 10^24 possible sequences; two equal ones mean the
        // same seed, not chance.
        for (int k = 0; k < 8; ++k)
            draws.push_back(random.Random(1000));
        seen.insert(draws);
    }
    return seen.size();
}

// Reseeds at one clock reading, as within one tick of a coarse clock.
TEST(Random, ReseedsAtTheSameClockReadingGiveDifferentSequences)
{
    // A lambda without captures converts to the plain function pointer that ClockRandom takes.
    // With the clock stopped, the count of reseeds that Randomize mixes in is all that still
    // changes the seed.
    ClockRandom random([]() -> std::uint64_t { return 1'000'000; });
    EXPECT_EQ(SequencesAfterTwentyReseeds(random), 20u);
}

TEST(Random, ClockReseedsGiveDifferentSequences)
{
    ClockRandom random;
    // The real clock is read here, through the default argument; at least sixteen of the twenty
    // sequences must differ.
    EXPECT_GT(SequencesAfterTwentyReseeds(random), 15u);
}

}  // namespace
