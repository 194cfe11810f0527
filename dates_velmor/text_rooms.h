#pragma once
// The room the window gives the texts that a data file decides, in the
// window's own fonts, so that a file can be checked before a pupil reads it.
#include <QFont>
#include <QSize>

namespace dates_velmor {

struct TextRoom {
    QFont font;
    QSize size;  // height 0: the text stands on one line
};

struct DataTextRooms {
    TextRoom date;         // a date in the dates list, its columns widened to the widest up to the whole list
    TextRoom rightAnswer;  // lblBonneRep, wrapped
    TextRoom resultLine;   // lblItem, across the summary panel
};

DataTextRooms WindowTextRooms();

// The dates list's column: the layout's own, or the fewest whole ones side by
// side that hold the widest date, never wider than the list shows.
int DateColumnWidth(int widestDate);

}  // namespace dates_velmor
