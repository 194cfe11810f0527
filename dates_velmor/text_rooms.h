#pragma once
// The room the window gives the texts that a data file decides, in the
// window's own fonts, so that a file can be checked before a pupil reads it.
#include <QFont>
#include <QSize>

struct TextRoom {
    QFont font;
    QSize size;  // height 0: the text stands on one line
};

struct DataTextRooms {
    TextRoom date;         // a date in its column of the dates list
    TextRoom rightAnswer;  // lblBonneRep, wrapped
    TextRoom resultLine;   // lblItem, across the summary panel
};

DataTextRooms WindowTextRooms();
