// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts.h"

#include "platform_error.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <QStringDecoder>

namespace {
// Bytes 0x80 to 0x9F; the five the code page leaves free stand for the C1
// controls of the same value, so that decoding is a bijection. A table rather
// than the system's converter, which loads ICU at start-up.
constexpr std::array<char16_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
// What the converter writes for a character the code page lacks.
constexpr char kSubstitute = 0x1A;

char EncodedChar(char32_t c)
{
    // ASCII and 0xA0 to 0xFF have the same value in both sets, so they pass through; this includes
    // U+001A, which comes out equal to kSubstitute without being a failure.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // The place in the table is the byte less 0x80: "€" (0x20AC) is at 0 and gives 0x80, 0x0178 is
    // at 31 and gives 0x9F.
    const auto found = std::find(kHighControls.begin(), kHighControls.end(), c);
    return found == kHighControls.end() ? kSubstitute : static_cast<char>(0x80 + (found - kHighControls.begin()));
}
}  // namespace

QString DecodeWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        // Where char is signed, "é" (0xE9) would be negative and miss both the range test and the
        // table index.
        const auto b = static_cast<unsigned char>(byte);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char16_t(b));
    }
    return text;
}

QByteArray EncodeWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // Whole code points, not UTF-16 units: a character outside the basic plane becomes one
    // substitute byte, not two.
    for (const char32_t c : text.toUcs4())
        bytes += EncodedChar(c);
    return bytes;
}

bool LooksLikeUtf8(const QByteArray& bytes)
{
    // Pure ASCII reads the same in both encodings, so it tells nothing and is answered false, as
    // is an empty text.
    const bool multiByte = std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
    if (!multiByte)
        return false;
    // Stateless: a sequence cut short at the end is an error too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Making the QString is what runs the decoder; hasError means something only after it, though
    // the text itself is dropped.
    [[maybe_unused]] const QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
}

bool PastedInUtf8(const QByteArray& line)
{
    if (!LooksLikeUtf8(line))
        return false;
    const QList<uint> characters = QString::fromUtf8(line).toUcs4();
    // The test below 0x80 comes first because U+001A encodes to the very byte that marks a
    // failure.
    return std::all_of(characters.begin(), characters.end(),
                       [](uint c) { return c < 0x80 || EncodedChar(c) != kSubstitute; });
}

QList<int> Utf8Lines(const QByteArray& bytes)
{
    QList<int> lines;
    // Nothing from the first NUL on is looked at.
    const qsizetype nul = bytes.indexOf('\0');
    const qsizetype end = nul < 0 ? bytes.size() : nul;
    int line = 0;
    qsizetype start = 0;
    // The pass at i == end closes the last line, which may have no line break after it; the bounds
    // test comes first so that no byte is read there.
    for (qsizetype i = 0; i <= end; ++i) {
        if (i < end && bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        if (PastedInUtf8(QByteArray::fromRawData(bytes.constData() + start, i - start)))
            lines.append(line);
        if (i + 1 < end && bytes[i] == '\r' && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
        ++line;
    }
    return lines;
}

QString ShortenedForMessage(const QString& text)
{
    if (text.size() <= kQuotedMaxChars)
        return text;
    // A text of 101 characters keeps its first 70; the 30 held back leave room for the ending.
    return QStringLiteral("%1… (%2 caractères)").arg(text.left(kQuotedMaxChars - 30)).arg(text.size());
}

int Pos(const QString& sub, const QString& s)
{
    // indexOf finds an empty text at 0, which would come out as position 1.
    if (sub.isEmpty())
        return 0;
    return static_cast<int>(s.indexOf(sub)) + 1;
}

QString IntToStr(long long value)
{
    return QString::number(value);
}

namespace {
PlatformError NotAnInteger(const QString& text)
{
    return PlatformError(QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(ShortenedForMessage(text)));
}
}

int StrToInt(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    const QString digits = text.mid(i);
    bool ok = false;
    const int value = digits.toInt(&ok, 10);
    // toInt alone tolerates blanks around the number, so "42 " is refused here; a lone sign passes
    // this test but fails toInt, as does 2147483648, too large for an int.
    const bool plain = !digits.isEmpty()
        && std::all_of(digits.begin() + ((digits[0] == u'+' || digits[0] == u'-') ? 1 : 0), digits.end(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!ok || !plain)
        throw NotAnInteger(text);
    return value;
}

int StrToIntWithin(const QString& text, int low, int high)
{
    const int value = StrToInt(text);
    if (value < low || value > high)
        throw NotAnInteger(text);
    return value;
}

QString FloatToStr(double value, const QString& decimalSeparator)
{
    QString text = QString::number(value, 'g', 15);
    text.replace(u'.', decimalSeparator);
    return text;
}

QString SystemDecimalSeparator()
{
    return QLocale::system().decimalPoint();
}

bool SameTextIgnoringCase(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

int IndexOfIgnoringCase(const QStringList& items, const QString& text)
{
    for (int i = 0; i < items.size(); ++i)
        if (SameTextIgnoringCase(items[i], text))
            return i;
    return -1;
}

QString CaseKey(const QString& text)
{
    return text.toCaseFolded();
}

namespace {
// A pupil's unaccented letters for a text: no accent, no capital, "œ" as "oe".
QString TypeAheadKey(const QString& text)
{
    QString key;
    // Decomposed, "É" is "E" and a combining accent, and the accent is dropped.
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            key += c;
    // Folding comes first, so that "Œ" is already "œ" when the ligatures are replaced.
    return key.toCaseFolded().replace(u'œ', QStringLiteral("oe")).replace(u'æ', QStringLiteral("ae"));
}
}

int TypeAheadMatch(const QStringList& items, const QString& typed, int from)
{
    const QString key = TypeAheadKey(typed);
    const int count = int(items.size());
    for (int n = 0; n < count; ++n) {
        // With 4 items and from = 3 the order is 3, 0, 1, 2; a negative from counts as 0, and an
        // empty list never reaches the modulo.
        const int i = (std::max(from, 0) + n) % count;
        if (TypeAheadKey(items[i]).startsWith(key))
            return i;
    }
    return -1;
}
