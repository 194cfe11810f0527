// SPDX-License-Identifier: GPL-3.0-or-later
#include "french_order.h"

#include <QCollator>
#include <QVarLengthArray>

#include <algorithm>

namespace {
// Orders two texts by weights from a fixed table, and by the system's collator when the table
// lacks one of their characters. PlaceOf gives each character a primary weight and an accent,
// MakeKey gathers them into two lists, and CompareFrench compares all the primaries before looking
// at any accent. The enumerators' values are themselves the accent weights, so their order here is
// the sorting order, and None must stay 0.
enum Accent : quint8 { None, Acute, Grave, Circumflex, Diaeresis, Cedilla };

struct Place {
    quint8 primary;  // 0: no place
    Accent accent;
};

// Primary places: the spaces and punctuation, then the digits, then the letters.
constexpr quint8 kDigits = 16;
// Digits take 16 to 25 and letters 26 to 51, above the punctuation's 1 to 8. A new punctuation
// place must stay below 16.
constexpr quint8 kLetters = kDigits + 10;

// Takes a lower-case base letter: 'e' with Acute gives primary 30 and accent 1.
constexpr Place Letter(char base, Accent accent = None)
{
    return {static_cast<quint8>(kLetters + (base - 'a')), accent};
}

Place PlaceOf(char16_t c)
{
    switch (c) {
    case u' ':
        return {1, None};
    case u'-':
        return {2, None};
    case u',':
        return {3, None};
    case u'.':
        return {4, None};
    // The straight apostrophe before the typographic one, as ICU 72 has them
    // (ICU 76 swapped them): one order on every system.
    case u'\'':
        return {5, None};
    case u'\u2019':
        return {6, None};
    case u'(':
        return {7, None};
    case u')':
        return {8, None};
    case u'\u00E0':
    case u'\u00C0':
        return Letter('a', Grave);
    case u'\u00E2':
    case u'\u00C2':
        return Letter('a', Circumflex);
    case u'\u00E4':
    case u'\u00C4':
        return Letter('a', Diaeresis);
    case u'\u00E7':
    case u'\u00C7':
        return Letter('c', Cedilla);
    case u'\u00E9':
    case u'\u00C9':
        return Letter('e', Acute);
    case u'\u00E8':
    case u'\u00C8':
        return Letter('e', Grave);
    case u'\u00EA':
    case u'\u00CA':
        return Letter('e', Circumflex);
    case u'\u00EB':
    case u'\u00CB':
        return Letter('e', Diaeresis);
    case u'\u00EE':
    case u'\u00CE':
        return Letter('i', Circumflex);
    case u'\u00EF':
    case u'\u00CF':
        return Letter('i', Diaeresis);
    case u'\u00F4':
    case u'\u00D4':
        return Letter('o', Circumflex);
    case u'\u00F6':
    case u'\u00D6':
        return Letter('o', Diaeresis);
    case u'\u00F9':
    case u'\u00D9':
        return Letter('u', Grave);
    case u'\u00FB':
    case u'\u00DB':
        return Letter('u', Circumflex);
    case u'\u00FC':
    case u'\u00DC':
        return Letter('u', Diaeresis);
    case u'\u00FF':
    case u'\u0178':
        return Letter('y', Diaeresis);
    default:
        break;
    }
    if (c >= u'0' && c <= u'9')
        return {static_cast<quint8>(kDigits + (c - u'0')), None};
    if (c >= u'a' && c <= u'z')
        return Letter(static_cast<char>(c));
    // Capitals get the lower-case letter's place, which is what makes the order ignore case.
    if (c >= u'A' && c <= u'Z')
        return Letter(static_cast<char>(c - u'A' + 'a'));
    return {0, None};
}

// The text's weights: every primary in order, then every secondary, where
// each character gives a common weight and an accented one a second, its accent's.
struct Key {
    QVarLengthArray<quint8, 64> primary;
    QVarLengthArray<quint8, 128> secondary;
};

// Stops at the first character without a place, leaving the key partly filled: it is usable only
// when this returns true.
bool MakeKey(QStringView text, Key& key)
{
    for (const QChar c : text) {
        const Place place = PlaceOf(c.unicode());
        if (place.primary == 0)
            return false;
        key.primary.append(place.primary);
        // The common weight marks each character's position. "eé" gives 0 0 1 and "ée" gives 0 1
        // 0, so "eé" comes first; with accent weights alone both would give 1 and compare equal.
        key.secondary.append(0);
        if (place.accent != None)
            key.secondary.append(place.accent);
    }
    return true;
}

// The first differing weight decides; when one list is the beginning of the other, the shorter
// comes first, as "cote" (0 0 0 0) before "coté" (0 0 0 0 1).
template <class Weights>
int CompareWeights(const Weights& a, const Weights& b)
{
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (ia == a.end())
        return ib == b.end() ? 0 : -1;
    if (ib == b.end())
        return 1;
    return *ia < *ib ? -1 : 1;
}

// Built at the first call and kept, so a program whose texts all fit the table never pays for it.
const QCollator& SystemCollator()
{
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::French, QLocale::France)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}
}  // namespace

std::optional<int> CompareFrench(QStringView a, QStringView b)
{
    Key ka;
    Key kb;
    if (!MakeKey(a, ka) || !MakeKey(b, kb))
        return std::nullopt;
    // An accent counts only between texts with the same base letters: "côte" comes before "coton"
    // because e is before o, whatever the ô.
    if (const int primary = CompareWeights(ka.primary, kb.primary); primary != 0)
        return primary;
    return CompareWeights(ka.secondary, kb.secondary);
}

// Strictly before: texts that compare equal, such as "Été" and "été", give false both ways, as a
// sort's comparison needs.
bool AlphabeticallyBefore(const QString& a, const QString& b)
{
    if (const std::optional<int> order = CompareFrench(a, b))
        return *order < 0;
    return SystemCollator().compare(a, b) < 0;
}
