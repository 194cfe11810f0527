// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include "checks.h"
#include "data.h"
#include "data_file.h"
#include "dates_file.h"
#include "line_list.h"
#include "table.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <algorithm>

namespace dates_velmor {

namespace {
QString Nom(const QString& chemin)
{
    return QFileInfo(chemin).fileName();
}

QString Nombre(qsizetype n, const char* singulier, const char* pluriel)
{
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n > 1 ? pluriel : singulier));
}

// "1 date, 1 événement écrit", "12 dates, 30 événements écrits".
QString Contenu(const Quiz& quiz, const char* participe)
{
    qsizetype evenements = 0;
    for (const DateSource& date : quiz)
        evenements += date.evenements.size();
    QString texte =
        Nombre(quiz.size(), "date", "dates") + QStringLiteral(", ") + Nombre(evenements, "événement", "événements");
    if (*participe)
        texte += u' ' + QString::fromUtf8(participe)
            + QString(quiz.size() > 1 || evenements > 1 ? QStringLiteral("s") : QString());
    return texte;
}

bool EstRefus(const Probleme& probleme)
{
    return probleme.gravite == Gravite::Refus;
}

QStringList Lignes(const QString& chemin, const QList<Probleme>& problemes)
{
    QStringList lignes;
    for (const Probleme& probleme : problemes)
        lignes.append(Decrire(Nom(chemin), probleme));
    return lignes;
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
void Juger(const Quiz& quiz, const Conversion& conversion, QList<Probleme>& problemes)
{
    if (!quiz.isEmpty() || problemes.isEmpty())
        problemes += VerifierQuiz(quiz, conversion.rooms);
    if (conversion.strict)
        for (Probleme& probleme : problemes)
            if (probleme.gravite == Gravite::Coupe)
                probleme.gravite = Gravite::Refus;
    // A cell refused is said once: what else it would show is for after its mend.
    QSet<std::pair<int, char>> refusees;
    for (const Probleme& probleme : problemes)
        if (probleme.gravite == Gravite::Refus && probleme.lieu.colonne != 0)
            refusees.insert({probleme.lieu.ligne, probleme.lieu.colonne});
    problemes.removeIf([&](const Probleme& probleme) {
        return probleme.gravite != Gravite::Refus && refusees.contains({probleme.lieu.ligne, probleme.lieu.colonne});
    });
    AvertirSeriesCourtes(quiz, problemes);
    std::stable_sort(problemes.begin(), problemes.end(),
                     [](const Probleme& a, const Probleme& b) { return a.lieu.ligne < b.lieu.ligne; });
}

// The table converted, or the refusal with every problem; warnings come with
// a converted table.
bool Convertir(const QString& tableau, const Conversion& conversion, QByteArray& donnees, Compte& compte)
{
    QByteArray octets;
    if (!Lire(tableau, octets, compte))
        return false;
    QList<Probleme> problemes;
    donnees = ConvertirTableau(octets, conversion, problemes);
    const bool refuse = std::any_of(problemes.begin(), problemes.end(), EstRefus);
    compte = {refuse ? 1 : 0, Lignes(tableau, problemes), {}};
    return !refuse;
}

// Why a file could not be written or removed, as a French desktop words it;
// the toolkit's own words, in English, for a cause it does not tell apart.
QString CauseEnFrancais(const QString& chemin, const QFileDevice& fichier)
{
    const QFileInfo dossier(QFileInfo(chemin).absolutePath());
    if (!dossier.isDir())
        return QStringLiteral("Le chemin d'accès spécifié est introuvable");
    if (fichier.error() == QFileDevice::OpenError || fichier.error() == QFileDevice::PermissionsError
        || fichier.error() == QFileDevice::RemoveError)
        return QStringLiteral("Accès refusé");
    if (fichier.error() == QFileDevice::ResourceError)
        return QStringLiteral("Espace insuffisant sur le disque");
    return fichier.errorString();
}

// Writes through a temporary file beside the target, renamed over it once
// whole.
bool Ecrire(const QString& source, const QString& chemin, const QByteArray& octets, bool remplacer, Compte& echec)
{
    const QFileInfo cible(chemin);
    if (cible.exists() && cible.canonicalFilePath() == QFileInfo(source).canonicalFilePath()) {
        echec =
            Echec(QStringLiteral("%1 : c'est le fichier lu, il ne peut pas être aussi le fichier écrit").arg(chemin));
        return false;
    }
    if (cible.exists() && !remplacer) {
        echec = Echec(QStringLiteral("%1 existe déjà : ajoutez --remplacer pour le remplacer").arg(chemin));
        return false;
    }
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size() || !fichier.commit()) {
        echec = Echec(QStringLiteral("%1 : impossible de l'écrire (%2)").arg(chemin, CauseEnFrancais(chemin, fichier)));
        return false;
    }
    return true;
}

QString Dossier(bool pourTous)
{
    return InstallFolder(QString::fromLatin1(NomProgramme), pourTous);
}

QString PourQui(bool pourTous)
{
    return pourTous ? QStringLiteral("pour tous les utilisateurs de la machine") : QStringLiteral("pour vous");
}

// Said after a failure in the machine's place, which only an administrator
// may write.
QString Administrateur(bool pourTous)
{
    return pourTous ? QStringLiteral(
               " ; pour tous les utilisateurs, lancez la commande en administrateur "
               "(sudo dates_velmor-importer …)")
                    : QString();
}
}  // namespace

QByteArray ConvertirTableau(const QByteArray& tableau, const Conversion& conversion, QList<Probleme>& problemes)
{
    const Quiz quiz = LireSource(tableau, conversion.feuille, problemes);
    Juger(quiz, conversion, problemes);
    return std::any_of(problemes.begin(), problemes.end(), EstRefus) ? QByteArray() : EcrireFichierDates(quiz);
}

Compte Importer(const QString& tableau, const QString& fichier, bool remplacer, const Conversion& conversion)
{
    QByteArray donnees;
    Compte compte;
    if (!Convertir(tableau, conversion, donnees, compte))
        return compte;
    Compte echec;
    if (!Ecrire(tableau, fichier, donnees, remplacer, echec))
        return echec;
    QList<Probleme> relus;
    compte.bilan = QStringLiteral("%1 : %2").arg(fichier, Contenu(LireFichierDates(donnees, relus), "écrit"));
    return compte;
}

Compte Installer(const QString& tableau, bool pourTous, const Conversion& conversion)
{
    QByteArray donnees;
    Compte compte;
    if (!Convertir(tableau, conversion, donnees, compte))
        return compte;
    const QString dossier = Dossier(pourTous);
    if (!QDir().mkpath(dossier))
        return Echec(QStringLiteral("%1 : impossible de créer ce dossier%2").arg(dossier, Administrateur(pourTous)));
    const QString chemin = QDir(dossier).filePath(QString::fromLatin1(NomFichierDates));
    Compte echec;
    if (!Ecrire(tableau, chemin, donnees, true, echec)) {
        echec.erreurs.last() += Administrateur(pourTous);
        return echec;
    }
    QList<Probleme> relus;
    compte.bilan =
        QStringLiteral(
            "Quiz installé %1 dans %2 (%3) : Dates_Velmor pose ces questions dès son "
            "prochain démarrage.")
            .arg(PourQui(pourTous), QDir::toNativeSeparators(chemin), Contenu(LireFichierDates(donnees, relus), ""));
    if (pourTous) {
        const DataFileChoice votre = FindDataFile(Dossier(false), QString::fromLatin1(NomFichierDates));
        if (votre.found)
            compte.erreurs.append(QStringLiteral("avertissement : pour vous, Dates_Velmor lit d'abord votre propre "
                                                 "quiz, %1 ; dates_velmor-importer --retirer le retire")
                                      .arg(QDir::toNativeSeparators(votre.path)));
    }
    return compte;
}

Compte Retirer(bool pourTous)
{
    const QString dossier = Dossier(pourTous);
    const QStringList noms =
        QDir(dossier).entryList({QString::fromLatin1(NomFichierDates)}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& nom : noms) {
        QFile fichier(QDir(dossier).filePath(nom));
        if (!fichier.remove())
            return Echec(QStringLiteral("%1 : impossible de le supprimer (%2)%3")
                             .arg(QDir::toNativeSeparators(fichier.fileName()),
                                  CauseEnFrancais(fichier.fileName(), fichier), Administrateur(pourTous)));
    }
    const DataFileChoice suivant =
        FindDataFile(pourTous ? QStringList() : QStringList{Dossier(true)}, QString::fromLatin1(NomFichierDates));
    const QString questions = suivant.found
        ? QStringLiteral("les questions de %1").arg(QDir::toNativeSeparators(suivant.path))
        : QStringLiteral("de nouveau les questions livrées avec lui");
    const QString fait = noms.isEmpty()
        ? QStringLiteral("Aucun quiz n'était installé %1 dans %2")
              .arg(PourQui(pourTous), QDir::toNativeSeparators(dossier))
        : QStringLiteral("Quiz retiré %1 (%2 supprimé)")
              .arg(PourQui(pourTous),
                   QDir::toNativeSeparators(QDir(dossier).filePath(noms.join(QStringLiteral(", ")))));
    return {0, {}, QStringLiteral("%1 : Dates_Velmor pose %2 dès son prochain démarrage.").arg(fait, questions)};
}

Compte Verifier(const QString& fichier, const Conversion& conversion)
{
    Quiz quiz;
    QList<Probleme> problemes;
    Compte echec;
    if (!LireDonnees(fichier, quiz, problemes, echec))
        return echec;
    Juger(quiz, conversion, problemes);
    const bool refuse = std::any_of(problemes.begin(), problemes.end(), EstRefus);
    return {refuse ? 1 : 0, Lignes(fichier, problemes),
            refuse ? QString()
                   : QStringLiteral("%1 : %2, %3")
                         .arg(fichier,
                              problemes.isEmpty() ? QStringLiteral("aucun problème")
                                                  : Nombre(problemes.size(), "avertissement", "avertissements"),
                              Contenu(quiz, ""))};
}

Compte Exporter(const QString& fichier, const QString& tableau, bool remplacer)
{
    Quiz quiz;
    QList<Probleme> problemes;
    Compte echec;
    if (!LireDonnees(fichier, quiz, problemes, echec))
        return echec;
    if (!problemes.isEmpty())
        return {1, Lignes(fichier, problemes), {}};
    if (!Ecrire(fichier, tableau, EcrireTableau(quiz), remplacer, echec))
        return echec;
    return {0, {}, QStringLiteral("%1 : %2").arg(tableau, Contenu(quiz, "écrit"))};
}

}  // namespace dates_velmor
