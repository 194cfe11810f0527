// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the OpenDocument and the Office Open XML readers share: the rows they
// gather and the problems they add, a cell's text out of its XML, a number
// or a date as the pupil should read it; then the two readers, between which
// `LireClasseur` chooses.
#include "table.h"
#include "zip_guard.h"

#include <QDate>
#include <QXmlStreamReader>

#include <functional>
#include <optional>

namespace dates_velmor::classeur {

// Rows beyond this are not read: no teacher's table has that many, and a
// sheet's repeated empty rows cost nothing.
constexpr int kLignesMax = 100000;
constexpr int kColonnesMax = 26;

// What a damaged workbook's refusal asks.
extern const QString kReenregistrer;

// A number held in a cell, as a pupil should read it: a year as its digits.
QString TexteDuNombre(double valeur, const QString& affiche);

// A date as the spreadsheet shows it.
QString DateAffichee(const QDate& date);

// The date of an ISO value ("1789-07-14", its time after it or not), as the
// spreadsheet shows it; `sinon` when the value holds none.
QString DateIso(const QString& valeur, const QString& sinon);

struct Lecteur {
    QList<Rangee> rangees;
    QList<Probleme>& problemes;
    // Why the sheet is no table a spreadsheet wrote: what was read of it is
    // not shown.
    std::optional<Probleme> abime = {};

    // A cell of row `ligne`, column `colonne`, counted from 0.
    void Poser(int ligne, int colonne, const QString& texte);

    // The cell keeps what the spreadsheet shows, so that nothing else is
    // said of it.
    void DateRefusee(int ligne, int colonne, const QString& tenue);
    // A formula whose result is an error (`affiche`, "#DIV/0!"), or 0, which
    // a reference to an empty cell gives and which no date or event is.
    void FormuleRefusee(int ligne, int colonne, const QString& affiche, bool erreur);

    // A sheet's XML read to its end, or the sheet is damaged: what was read
    // before the fault is not the sheet. `ligne`: the last row read of it.
    void LueJusquAuBout(const QXmlStreamReader& xml, int ligne);

    // The row read into `rangee`, unless it is empty: left out with a warning
    // when hidden, else rows `premiere` to `derniere`, as many as it stands for.
    void Ranger(const Lecteur& rangee, int premiere, int derniere, bool masquee);
};

// What a format's element is to the text of a cell.
enum class Element {
    Texte,  // its characters are the cell's text (a paragraph, a run)
    Lu,     // its children are read, the spaces between them are not
    Saute,  // not the cell's text (a note, a phonetic reading)
    Rendu,  // turned into text already (a space, a tab, a line break)
};

// The text of an element, its children's texts joined as the spreadsheet
// shows them.
QString TexteDe(QXmlStreamReader& xml, const std::function<Element(QXmlStreamReader&, QString&)>& element);

void FeuilleIntrouvable(const QString& feuille, const QStringList& noms, QList<Probleme>& problemes);

// The readers (ods.cpp, xlsx.cpp): whether the container is of their kind,
// then the rows of the sheet named `feuille` (the first when empty), with
// its problems, into `lecteur`.
bool EstOds(const Conteneur& zip);
void LireOds(const Conteneur& zip, const QString& feuille, Lecteur& lecteur);
bool EstXlsx(const Conteneur& zip);
void LireXlsx(const Conteneur& zip, const QString& feuille, Lecteur& lecteur);

}  // namespace dates_velmor::classeur
