// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A history quiz as its source gives it: the dates in the order of their
// first appearance, each with its events, each text with the place it came
// from, so that every problem names its line.
#include <QList>
#include <QString>

namespace dates_velmor {

// A line counted from 1 (0: the whole file) and, in a table, the column of
// the cell ('A' the date, 'B' the event; 0 in a data file).
struct Lieu {
    int ligne = 0;
    char colonne = 0;
};

enum class Gravite {
    Refus,          // nothing is written
    Avertissement,  // the file is written all the same
    Coupe,          // a text the window shows cut and whole elsewhere: a warning, a refusal with --strict
};

struct Probleme {
    Lieu lieu;
    QString texte;
    Gravite gravite = Gravite::Refus;
};

struct EvenementSource {
    QString texte;
    Lieu lieu;
};

struct DateSource {
    QString texte;
    Lieu lieu;
    QList<EvenementSource> evenements;
};

using Quiz = QList<DateSource>;

// "cours.csv, ligne 12, cellule B12 : texte", or without the cell, or
// without the line for the whole file; a warning's text is led by
// "avertissement : ".
QString Decrire(const QString& nomFichier, const Probleme& probleme);

// A text quoted in a problem: « texte », a line's worth of it at most.
QString Guillemets(const QString& texte);

}  // namespace dates_velmor
