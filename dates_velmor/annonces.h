#pragma once
// What a screen reader speaks of the window without a key being pressed: the
// question asked, the judgement of the answer, the summary.
#include <QString>

class TForm1;

// Empty while no series is under way.
QString Annonce(const TForm1& form);
