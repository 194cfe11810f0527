// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Judging one answer and the texts it leaves behind, apart from the window.
#include "line_list.h"

#include <QList>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

namespace dates_velmor {

// Line indices as a line list of decimal texts, with the same indices in a set
// so that "already there" costs O(1): one type, so the two never drift apart.
class LignesTirees {
public:
    void Add(int ligne);
    bool Contains(int ligne) const { return indices.contains(ligne); }
    void Clear();
    int Count() const { return liste.Count(); }
    const QStringList& Items() const { return liste.Items(); }
    const LineList& Liste() const { return liste; }

private:
    LineList liste;
    QSet<int> indices;
};

// The series lengths the pupil may choose.
inline constexpr int NbQuestionsMin = 5;
inline constexpr int NbQuestionsMax = 20;

// The two buttons that go on to the next question.
extern const QString LegendeContinuer;
extern const QString IndicationSuivante;

// Whether wrapped lines of these widths show whole in `place`, whose lower
// right corner `couverte` lies over: a line more than half beside it must end
// before it.
bool TientDansLaPlace(const QList<int>& lignes, int hauteurLigne, const QRect& place, const QRect& couverte);

// "3 / 4": right answers over questions.
QString TexteScore(int nbJustes, int nbPosees);

// The texts of the events whose line starts with `code`, in file order, taken
// from lines[first .. last].
QStringList EvenementsDuCode(const QStringList& lignes, int first, int last, QChar code);
// Each event followed by " ; ".
QString JoindreEvenements(const QStringList& evenements);

struct Jugement {
    bool juste = false;
    QString entreeBonnes;     // when right
    QString entreeMauvaises;  // when wrong, as chosen
    QString entreeCorrige;    // when wrong, the correction
    QString bonneReponse;     // shown in lblBonneRep
};

// An event is given; the chosen date must be its date, byte for byte.
Jugement JugerDate(const QString& choisi, const QString& dateCourante, const QString& evenement);
// A date is given; the chosen event must equal one of that date's events.
Jugement JugerEvenement(const QString& choisi, const QString& date, const QStringList& evenementsDate);

}  // namespace dates_velmor
