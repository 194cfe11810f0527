#pragma once
// What a screen reader speaks of the window without a key being pressed: the
// question asked, the judgement of the answer, the summary.
#include <QString>

namespace dates_velmor {

class TForm1;

// One sentence: the text with a full stop, unless it already ends a sentence.
QString Phrase(const QString& text);

// Empty while no series is under way.
QString Annonce(const TForm1& form);

}  // namespace dates_velmor
