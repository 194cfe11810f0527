// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data file "dates_velmor.txt": two free lines, the dates, the separator
// line, then the events, each led by the code of its date (byte value - 33).
#include "data_file.h"
#include "line_list.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace dates_velmor {

inline constexpr char NomFichierDates[] = "dates_velmor.txt";
inline constexpr char NomProgramme[] = "dates_velmor";  // its folder among the data places
inline constexpr int PremiereDate = 2;                  // lines 0 and 1 are free text
inline constexpr int CodePremiereDate = 33;
// The codes 33 to 255 designate at most this many dates.
inline constexpr int NbDatesMax = 256 - CodePremiereDate;
inline const QString Separateur = QStringLiteral("---- Evénements");

// Where the program looks for its data file, for a program in dossierProgramme.
QList<DataPlace> PlacesDonnees(const QString& dossierProgramme);

// The lines of the file's bytes, as the program and the converter read them:
// the empty lines at the end, which no one sees in an editor, are dropped.
void ChargerLignes(const QByteArray& bytes, LineList& lignes);

// Index of the first line equal to "---- Evénements" ignoring case, or -1.
int TrouverSeparateur(const QStringList& lignes);
// Byte value of a character of a Windows-1252 text, 0 to 255.
int OctetDe(QChar c);
// Date index that an event line's code designates (may lie outside the list).
int IndiceDate(const QString& ligneEvenement);

// A fault of a loaded file; `ligne` counts from 1, 0 for the whole file.
struct DefautLigne {
    int ligne;
    QString texte;
};
// Every fault that makes a loaded file unusable, in file order, those of the
// whole file first; a date or an event pasted in UTF-8 is one. `bytes` tells
// a file saved in UTF-8 as a whole apart.
QList<DefautLigne> DefautsFichier(const QStringList& lignes, int iSeparateur, const QByteArray& bytes);
// The first fault that makes the file at `chemin` unusable, as the refusal
// message says it, or an empty text for a sound file.
QString DefautFichier(const QStringList& lignes, int iSeparateur, const QByteArray& bytes, const QString& chemin);

}  // namespace dates_velmor
