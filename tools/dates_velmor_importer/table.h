// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A teacher's table of dates and events: a spreadsheet file (.ods, .xlsx)
// read as it is, or a table saved as text, CSV (";" or ",") or tab-separated,
// in UTF-8 with or without its byte-order mark, UTF-16 with its mark, or
// Windows-1252, with or without a header line.
#include "quiz.h"

#include <QByteArray>
#include <QStringList>

namespace dates_velmor {

// A row as the spreadsheet numbers it, its cells from column A.
struct Rangee {
    int ligne;
    QStringList cellules;
};

// What a cell means to every reader, as the spreadsheet shows it: without
// the spaces and line ends that show nothing at its ends, and with French
// typography's narrow and thin no-break spaces, which Windows-1252 lacks, as
// the no-break space it has.
QString TexteDeCellule(const QString& texte);

// The quiz a table holds, whatever its kind (`feuille`: the sheet of a
// spreadsheet, the first when empty), the problems of its shape (cells,
// quotes, encoding, header, columns) added to `problemes`; the texts
// themselves are judged later.
Quiz LireSource(const QByteArray& octets, const QString& feuille, QList<Probleme>& problemes);

// The same for a table saved as text.
Quiz LireTableau(const QByteArray& octets, QList<Probleme>& problemes);

// The quiz in rows already read: header rows, columns, empty cells.
Quiz QuizDesRangees(QList<Rangee> rangees, QList<Probleme>& problemes);

// The quiz as a table a spreadsheet opens as it is: UTF-8 with its mark, ";"
// between the cells, a header line.
QByteArray EcrireTableau(const Quiz& quiz);

}  // namespace dates_velmor
