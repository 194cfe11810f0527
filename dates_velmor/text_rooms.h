// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The room the window gives the texts that a data file decides, in the
// window's own fonts, so that a file can be checked before a pupil reads it.
#include <QFont>
#include <QRect>
#include <QSize>

namespace dates_velmor {

// A sunken static text that fits its text keeps this border around it (both
// sides together).
inline constexpr int BordStatique = 4;
// The place of the event given at a question, on the dates panel.
inline constexpr QRect EventGiven{10, 33, 667, 24};
// The question of a date given, on the events panel: its words, the date
// (fitted to it from its left), then the "?" a gap after it, as wide as its
// text and a pixel each side, all before the search box.
inline constexpr char QuestionDateGiven[] = "Que s'est-il passé en  ";
inline constexpr int DateGivenLeft = 187;
inline constexpr int QuestionMarkGap = 10;
inline constexpr int QuestionMarkMargins = 2;
inline constexpr int SearchBoxLeft = 463;

struct TextRoom {
    QFont font;
    QSize size;  // height 0: the text stands on one line
};

struct DataTextRooms {
    TextRoom date;         // a date in the dates list, its columns widened to the widest up to the whole list
    TextRoom rightAnswer;  // lblBonneRep, wrapped
    TextRoom resultLine;   // lblItem, across the summary panel
    TextRoom question;     // stEvent, the event given at a question, on one line
    TextRoom dateGiven;    // stDate, the date given at a question, on one line before its "?"
};

DataTextRooms WindowTextRooms();

// The dates list's column: the layout's own, or the fewest whole ones side by
// side that hold the widest date, never wider than the list shows.
int DateColumnWidth(int widestDate);

}  // namespace dates_velmor
