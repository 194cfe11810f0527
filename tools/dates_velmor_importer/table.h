#pragma once
// A table of dates and events saved from a spreadsheet: CSV (";" or ",") or
// tab-separated, in UTF-8 with or without its byte-order mark, UTF-16 with
// its mark, or Windows-1252, with or without a header line.
#include "quiz.h"

#include <QByteArray>

namespace dates_velmor {

// The quiz the table holds, the problems of its shape (cells, quotes,
// encoding) added to `problemes`; the texts themselves are not judged here.
Quiz LireTableau(const QByteArray& octets, QList<Probleme>& problemes);

// The quiz as a table a spreadsheet opens as it is: UTF-8 with its mark, ";"
// between the cells, a header line.
QByteArray EcrireTableau(const Quiz& quiz);

}  // namespace dates_velmor
