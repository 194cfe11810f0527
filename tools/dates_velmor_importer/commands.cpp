#include "commands.h"

#include "checks.h"
#include "dates_file.h"
#include "line_list.h"
#include "table.h"

#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace dates_velmor {

namespace {
QString Nom(const QString& chemin)
{
    return QFileInfo(chemin).fileName();
}

int NbEvenements(const Quiz& quiz)
{
    int n = 0;
    for (const DateSource& date : quiz)
        n += static_cast<int>(date.evenements.size());
    return n;
}

QString Contenu(const Quiz& quiz)
{
    return QStringLiteral("%1 dates, %2 événements").arg(quiz.size()).arg(NbEvenements(quiz));
}

Compte Refus(const QString& chemin, const QList<Probleme>& problemes)
{
    Compte compte{1, {}, {}};
    for (const Probleme& probleme : problemes)
        compte.erreurs.append(Decrire(Nom(chemin), probleme));
    return compte;
}

Compte Echec(const QString& message)
{
    return {1, {message}, {}};
}

bool Lire(const QString& chemin, QByteArray& octets, Compte& echec)
{
    QString cause;
    if (ReadFileBytes(chemin, octets, cause))
        return true;
    echec = Echec(QStringLiteral("%1 : impossible de le lire (%2)").arg(chemin, cause));
    return false;
}

// A data file read through the program's loader.
bool LireDonnees(const QString& chemin, Quiz& quiz, QList<Probleme>& problemes, Compte& echec)
{
    QByteArray octets;
    if (!Lire(chemin, octets, echec))
        return false;
    quiz = LireFichierDates(octets, problemes);
    return true;
}

// The quiz's own problems after those of its shape, unless nothing could be
// read; all in line order, those of the whole file first.
void Juger(const Quiz& quiz, const DataTextRooms& rooms, QList<Probleme>& problemes)
{
    if (!quiz.isEmpty() || problemes.isEmpty())
        problemes += VerifierQuiz(quiz, rooms);
    std::stable_sort(problemes.begin(), problemes.end(),
                     [](const Probleme& a, const Probleme& b) { return a.lieu.ligne < b.lieu.ligne; });
}

// Writes through a temporary file beside the target, renamed over it once
// whole.
bool Ecrire(const QString& source, const QString& chemin, const QByteArray& octets, bool remplacer, Compte& echec)
{
    const QFileInfo cible(chemin);
    if (cible.exists() && cible.canonicalFilePath() == QFileInfo(source).canonicalFilePath()) {
        echec = Echec(QStringLiteral("%1 : c'est le fichier lu, il ne peut pas être aussi le fichier écrit").arg(chemin));
        return false;
    }
    if (cible.exists() && !remplacer) {
        echec = Echec(QStringLiteral("%1 existe déjà : ajoutez --remplacer pour le remplacer").arg(chemin));
        return false;
    }
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size() || !fichier.commit()) {
        echec = Echec(QStringLiteral("%1 : impossible de l'écrire (%2)").arg(chemin, fichier.errorString()));
        return false;
    }
    return true;
}
}

QByteArray ConvertirTableau(const QByteArray& tableau, const DataTextRooms& rooms, QList<Probleme>& problemes)
{
    const Quiz quiz = LireTableau(tableau, problemes);
    Juger(quiz, rooms, problemes);
    return problemes.isEmpty() ? EcrireFichierDates(quiz) : QByteArray();
}

Compte Importer(const QString& tableau, const QString& fichier, bool remplacer, const DataTextRooms& rooms)
{
    QByteArray octets;
    Compte echec;
    if (!Lire(tableau, octets, echec))
        return echec;
    QList<Probleme> problemes;
    const QByteArray donnees = ConvertirTableau(octets, rooms, problemes);
    if (!problemes.isEmpty())
        return Refus(tableau, problemes);
    if (!Ecrire(tableau, fichier, donnees, remplacer, echec))
        return echec;
    QList<Probleme> relus;
    return {0, {}, QStringLiteral("%1 : %2 écrits").arg(fichier, Contenu(LireFichierDates(donnees, relus)))};
}

Compte Verifier(const QString& fichier, const DataTextRooms& rooms)
{
    Quiz quiz;
    QList<Probleme> problemes;
    Compte echec;
    if (!LireDonnees(fichier, quiz, problemes, echec))
        return echec;
    Juger(quiz, rooms, problemes);
    if (!problemes.isEmpty())
        return Refus(fichier, problemes);
    return {0, {}, QStringLiteral("%1 : aucun problème, %2").arg(fichier, Contenu(quiz))};
}

Compte Exporter(const QString& fichier, const QString& tableau, bool remplacer)
{
    Quiz quiz;
    QList<Probleme> problemes;
    Compte echec;
    if (!LireDonnees(fichier, quiz, problemes, echec))
        return echec;
    if (!problemes.isEmpty())
        return Refus(fichier, problemes);
    if (!Ecrire(fichier, tableau, EcrireTableau(quiz), remplacer, echec))
        return echec;
    return {0, {}, QStringLiteral("%1 : %2 écrits").arg(tableau, Contenu(quiz))};
}

}  // namespace dates_velmor
