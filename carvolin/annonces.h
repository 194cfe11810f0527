// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a pupil who cannot see the window hears of it: the name of each answer
// field and the news that a screen reader speaks without a key being pressed.
#include "controls.h"

#include <QString>

#include <vector>

namespace carvolin {

class TForm1;

// An answer box, the mark picture beside it and the field's spoken name.
struct Champ {
    TComboBox* boite;
    TImage* marque;
    QString nom;
};
std::vector<Champ> Champs(TForm1& form);

// "Numéro : Juste", "Région : Faux"; empty while the box has no mark.
QString NomMarque(const TForm1& form, const Champ& champ);

// The help panel's content told for the keyboard, the question asked, or the
// evaluation's result with the corrections shown; empty when nothing is asked.
QString Annonce(TForm1& form);

}  // namespace carvolin
