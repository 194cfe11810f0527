// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules every quiz must meet before Dates_Velmor reads it, whether it
// comes from a table or from a data file.
#include "quiz.h"
#include "text_rooms.h"

namespace dates_velmor {

inline constexpr int NbCaracteresMax = 80;

// What Windows-1252 cannot hold or a text should not carry (a control
// character), or empty when the text is sound.
QString DefautCaracteres(const QString& texte);

// Every problem, in the order of the quiz: the texts themselves, the number
// of dates, an event given twice, and whatever a pupil could not read in
// full in the window (`rooms`: the window's own fonts and sizes).
QList<Probleme> VerifierQuiz(const Quiz& quiz, const DataTextRooms& rooms);
// The same, but for what is measured.
QList<Probleme> VerifierTextes(const Quiz& quiz);

// The warning that a series will have fewer questions than the pupil asks,
// added when nothing in `problemes` refuses the quiz: Dates_Velmor never
// asks an event twice in a series.
void AvertirSeriesCourtes(const Quiz& quiz, QList<Probleme>& problemes);

}  // namespace dates_velmor
