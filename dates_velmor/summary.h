#pragma once
// The appreciation of a finished series.
#include <QString>

enum class Visage { Mal, Bof, Bon };

// 0 to 5 by the share of right answers: 5 only when every answer is right.
int IndiceAppreciation(int nbJustes, int nbQuestionsSerie);
QString TexteAppreciation(int indice);
Visage VisageAppreciation(int indice);
