#pragma once
// Judging one answer and the texts it leaves behind, apart from the window.
#include <QString>
#include <QStringList>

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
