#pragma once
// The converter's three commands, on files, with what they tell the user.
#include "quiz.h"
#include "text_rooms.h"

#include <QByteArray>
#include <QStringList>

namespace dates_velmor {

struct Compte {
    int code = 0;          // the exit status: 0 done, 1 refused
    QStringList erreurs;   // one line each, for the error stream
    QString bilan;         // what was done, for the output stream
};

// A table's quiz, its problems added to `problemes`, and the data file it
// gives (empty when there is a problem).
QByteArray ConvertirTableau(const QByteArray& tableau, const DataTextRooms& rooms, QList<Probleme>& problemes);

// Table -> data file. An existing file is replaced only with `remplacer`,
// through a temporary file, so that a failure leaves it whole.
Compte Importer(const QString& tableau, const QString& fichier, bool remplacer, const DataTextRooms& rooms);
// Every problem of an existing data file, with its line.
Compte Verifier(const QString& fichier, const DataTextRooms& rooms);
// Data file -> table, to be edited in a spreadsheet and imported again.
Compte Exporter(const QString& fichier, const QString& tableau, bool remplacer);

}  // namespace dates_velmor
