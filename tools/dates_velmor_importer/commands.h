// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The converter's commands, on files, with what they tell the user.
#include "quiz.h"
#include "text_rooms.h"

#include <QByteArray>
#include <QStringList>

namespace dates_velmor {

struct Compte {
    int code = 0;         // the exit status: 0 done, 1 refused
    QStringList erreurs;  // one line each, for the error stream: refusals, then warnings
    QString bilan;        // what was done, for the output stream
};

// How a table becomes a quiz.
struct Conversion {
    const DataTextRooms& rooms;  // the window's own fonts and sizes
    bool strict = false;         // a text the window would cut refuses the table
    QString feuille;             // the sheet of a spreadsheet; empty: the first
};

// A table's quiz (a spreadsheet file or a text table), its refusals and
// warnings added to `problemes`, and the data file it gives (empty when one
// of them is a refusal).
QByteArray ConvertirTableau(const QByteArray& tableau, const Conversion& conversion, QList<Probleme>& problemes);

// Table -> data file. An existing file is replaced only with `remplacer`,
// through a temporary file, so that a failure leaves it whole.
Compte Importer(const QString& tableau, const QString& fichier, bool remplacer, const Conversion& conversion);
// Table -> the quiz Dates_Velmor reads for this user, or for every user of
// the machine, replacing the one installed there before.
Compte Installer(const QString& tableau, bool pourTous, const Conversion& conversion);
// Takes the installed quiz away, so that Dates_Velmor asks the next one found.
Compte Retirer(bool pourTous);
// Every problem of an existing data file, with its line.
Compte Verifier(const QString& fichier, const Conversion& conversion);
// Data file -> table, to be edited in a spreadsheet and imported again.
Compte Exporter(const QString& fichier, const QString& tableau, bool remplacer);

}  // namespace dates_velmor
