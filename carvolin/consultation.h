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

// The end of the help text: a hint to the code that does not spell it out.
QString IndiceCode(const QString& code);

}  // namespace carvolin
