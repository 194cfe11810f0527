// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The départements data file: one line per département, fields closed by "/".
#include "controls.h"
#include "form.h"
#include "line_list.h"

#include <array>
#include <vector>

#include "data_file.h"

namespace carvolin {

// Where the program looks for its data file, for a program in dossierProgramme.
QList<DataPlace> PlacesDonnees(const QString& dossierProgramme);

// The text before the first "/" of w; the empty text when w holds no "/".
QString LireChamp(const QString& w);
// Removes the first field of w with its "/"; nothing when w holds no "/".
void RetirerChamp(QString& w);
QString ExtraireChamp(QString& w);

// The fields of one département line. A missing "/" gives the empty text to
// the fields from there on; text after the last "/" belongs to no field.
struct Fiche {
    QString numero;
    QString rectangle;
    QString nom;
    QString ancien;
    QString region;
    QString prefecture;
    QStringList sousPrefectures;
};
Fiche LireFiche(const QString& ligne);

// A former name counts only when it differs from the name and from "=".
bool AncienNomReel(const QString& ancien, const QString& nom);
inline bool AncienNomReel(const Fiche& fiche)
{
    return AncienNomReel(fiche.ancien, fiche.nom);
}

// Rectangle values beyond this bound are refused: no picture is that large,
// and the arrow's arithmetic stays within an int.
inline constexpr int kLimiteRectangle = 100000;
// The four integers of a rectangle field, each closed by ",".
TRect LireRectangle(QString r);

inline constexpr int kMinDepartements = 10;
inline constexpr int kMaxSousPrefectures = 6;

struct ListesReponses {
    TComboBox& numero;
    TComboBox& noms;
    TComboBox& ancien;
    TComboBox& region;
    TComboBox& prefecture;
    std::array<TComboBox*, 6> sousPrefectures;
};

// Fills the answer lists and the rectangle table (sized to the file) from the
// lines of the data file, line 0 being the header. Raises a PlatformError,
// led by the line and the file, at the first value that is not an integer,
// at a line with more sub-prefectures than the form has boxes or with text
// after its last "/"; and when the file has fewer départements than a series
// asks. The lists then hold what the lines before gave.
void RemplirListes(const LineList& lignes, const QString& chemin, ListesReponses listes,
                   std::vector<TRect>& rectangles);

}  // namespace carvolin
