// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// French alphabetical order, letter case ignored, as the sorted drop-down
// boxes use it. The system's collator (ICU) costs several megabytes and
// milliseconds to load, so the characters place names are written with are
// ordered here by the same rules: the base letters, digits, spaces and
// punctuation first, then the accents (none < acute < grave < circumflex <
// diaeresis < cedilla), letter by letter. Any other character goes to the
// system's collator.
#include <QString>

#include <optional>

// Below 0, 0 or above 0 as a is before, equal to or after b; nothing when a
// character of either has no place in the table.
std::optional<int> CompareFrench(QStringView a, QStringView b);

bool AlphabeticallyBefore(const QString& a, const QString& b);
