// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data file "dates_velmor.txt": two free lines, the dates, the separator
// line, then the events, each led by the code of its date (byte value - 33).
#include "data_file.h"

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
// Every fault that makes a loaded file unusable, in file order.
QList<DefautLigne> DefautsFichier(const QStringList& lignes, int iSeparateur, const QByteArray& bytes);
// The first fault that makes a loaded file unusable, as the refusal message says it,
// or an empty text for a sound file. `bytes` tells a UTF-8 file apart.
QString DefautFichier(const QStringList& lignes, int iSeparateur, const QByteArray& bytes);

}  // namespace dates_velmor
