#pragma once
// The appreciation of a finished series, and the room of its line inspector.
#include <QString>

namespace dates_velmor {

enum class Visage { Mal, Bof, Bon };

// 0 to 5 by the share of right answers: 5 only when every answer is right.
int IndiceAppreciation(int nbJustes, int nbQuestionsSerie);
QString TexteAppreciation(int indice);
Visage VisageAppreciation(int indice);

// The width lblItem has from its place at the foot of the summary to the
// panel's frame; a longer line wraps.
inline constexpr int LargeurItem = 689 - 13 - 1;

}  // namespace dates_velmor
