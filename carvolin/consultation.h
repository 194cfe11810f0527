// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace carvolin {

inline constexpr char kCodeAccesParDefaut[] = "6248";

// The access code from its setting: four decimal digits, else the default
// (and a warning that never repeats the rejected value).
struct ReglageCode {
    QString code;
    QString avertissement;  // empty when the setting was accepted or absent
};
ReglageCode LireCodeAcces(const QString& reglage, bool present);

// The end of the help text: where a teacher finds the code, and nothing of
// the code itself (a hint to its digits would leave a handful to try).
QString IndiceCode();

// After the third wrong code of a run each further try waits a little longer,
// so that no script can try the ten thousand codes in minutes: the seconds
// before the next try once `refus` codes were wrong (0 before the third).
int AttenteCode(int refus);

// The wait told in a message: "1 seconde", "4 secondes".
QString TexteAttente(int secondes);

}  // namespace carvolin
