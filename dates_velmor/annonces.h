// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader speaks of the window without a key being pressed: the
// options screen, the question asked, the judgement of the answer, the summary.
#include <QString>

namespace dates_velmor {

class TForm1;

// One sentence: the text with a full stop, unless it already ends a sentence.
QString Phrase(const QString& text);

// The quotation of the picture, in one line, as "Citation : ..."
QString Citation();

QString Annonce(const TForm1& form);

// The event a search has selected in the list, told while the focus stays
// in the search box.
QString AnnonceTrouve(const QString& evenement);

}  // namespace dates_velmor
