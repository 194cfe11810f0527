// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Spreadsheet files read as they are: OpenDocument (.ods, LibreOffice) and
// Office Open XML (.xlsx, Excel), with the toolkit's zip reader and XML
// stream reader. Each cell gives the text the pupil should read: a text as
// typed, a number (a year) as its value, a formula as its stored result.
#include "table.h"

namespace dates_velmor {

// True for a zip container, whatever the file's name.
bool EstUnZip(const QByteArray& octets);

// The rows of the sheet named `feuille` (the first when empty), numbered as
// the spreadsheet numbers them; hidden and empty rows left out. A cell held
// as a date, a sheet not found or a container that is neither spreadsheet
// adds its problem; a damaged file, or a sheet whose rows are not numbered in
// order, gives no rows and its one problem.
QList<Rangee> LireClasseur(const QByteArray& octets, const QString& feuille, QList<Probleme>& problemes);

}  // namespace dates_velmor
