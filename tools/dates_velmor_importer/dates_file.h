#pragma once
// Dates_Velmor's data file: written from a quiz, and read back by the
// program's own loader.
#include "quiz.h"

#include <QByteArray>

namespace dates_velmor {

// Windows-1252, CR LF: two heading lines, the dates, the separator line, then
// each date's events led by its code. The texts must hold in Windows-1252.
QByteArray EcrireFichierDates(const Quiz& quiz);

// The quiz a data file holds, read as Dates_Velmor reads it; what would make
// the program refuse the file is added to `problemes`, line by line.
Quiz LireFichierDates(const QByteArray& octets, QList<Probleme>& problemes);

}  // namespace dates_velmor
