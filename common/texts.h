// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Data files are 8-bit Windows-1252; every byte maps to exactly one character,
// so byte-for-byte rules hold on the decoded text.
QString DecodeWindows1252(const QByteArray& bytes);
QByteArray EncodeWindows1252(const QString& text);
// A file saved in UTF-8 by mistake: valid UTF-8 with at least one multi-byte
// character. A Windows-1252 text with accents is practically never that.
bool LooksLikeUtf8(const QByteArray& bytes);
// One line, or one text, pasted in UTF-8 into a Windows-1252 file: it
// LooksLikeUtf8 and, so read, holds only characters Windows-1252 has
// ("Ã©" is "é"). Windows-1252 text that happens to read as UTF-8 too ("È»"
// gives "Ȼ") practically never does.
bool PastedInUtf8(const QByteArray& line);
// The lines (from 0, as a line list counts them) PastedInUtf8, in a file
// that does not LooksLikeUtf8 as a whole.
QList<int> Utf8Lines(const QByteArray& bytes);

// A text quoted in a message, at most a line's worth of it: a longer one is
// cut, "…" and its length said after it.
inline constexpr int kQuotedMaxChars = 100;
QString ShortenedForMessage(const QString& text);

// Position of the first occurrence of sub in s, counted from 1; 0 when absent
// (an empty text never occurs).
int Pos(const QString& sub, const QString& s);

QString IntToStr(long long value);
// Optional leading blanks, an optional sign, decimal digits, nothing after them;
// anything else raises "'<text>' n'est pas une valeur entière correcte".
int StrToInt(const QString& text);
// The same, and a value outside low .. high is refused with the same message.
int StrToIntWithin(const QString& text, int low, int high);

// Shortest decimal text of value (up to 15 significant digits) with the given
// decimal separator: 7.5 -> "7,5" and 3 -> "3" for ",".
QString FloatToStr(double value, const QString& decimalSeparator);
// The user's decimal separator, as the regional settings give it.
QString SystemDecimalSeparator();

// Equality ignoring letter case by the locale's rules: "É" equals "é", but "é"
// never equals "e".
bool SameTextIgnoringCase(const QString& a, const QString& b);
// Index of the first item equal to text ignoring case, or -1.
int IndexOfIgnoringCase(const QStringList& items, const QString& text);
// A key equal for two texts exactly when SameTextIgnoringCase holds, for hashing.
QString CaseKey(const QString& text);

// Type-ahead in a list: the first item from `from` on, going round to the
// top, that begins with the typed text, accents, ligatures and letter case
// aside ("evr" reaches "Évreux"), or -1.
int TypeAheadMatch(const QStringList& items, const QString& typed, int from);
