// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing and removing where the converter puts a file, as Debian's own tools
// do: a link there is never followed, a folder of the quiz's places must be
// the user's own (or, for all, root's) and writable by no one else, and what
// is installed for all is readable by all, whatever the umask.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace dates_velmor {

// What a folder must be before anything is written or removed in it.
enum class Exigence {
    Aucune,   // a folder the user named: taken as it is
    AMoi,     // the user's place: owned by the user, writable by no one else
    PourTous  // the machine's place: the same, and readable by all
};

// The refusal of a link found where something would be written or removed.
QString MessageLien(const QString& chemin);

// What lies at a path, the last link not followed.
enum class Nature { Absent, Fichier, Lien, Autre };
Nature NatureDe(const QString& chemin);

// Makes the folder and those missing above it: for all, each made 0755; for
// the user, 0700 as the XDG rules ask. False with the French cause.
bool CreerDossier(const QString& dossier, Exigence exigence, QString& erreur);

// Checks (and, for all, repairs) the folder as EcrireSansLien does, so that a
// place that cannot serve is said before anything in it.
bool VerifierDossier(const QString& dossier, Exigence exigence, QString& erreur, QString& reparation);

// Writes octets as the file chemin through a temporary file in the same
// folder, renamed over the old one once whole: a link at chemin is replaced,
// never written through. For all, the file is made 0644. A folder that does
// not meet `exigence` is refused (or, for all, repaired when only its reading
// by others lacks: `reparation` then says so). False with the French sentence.
bool EcrireSansLien(const QString& chemin, const QByteArray& octets, Exigence exigence, QString& erreur,
                    QString& reparation);

// Removes from `dossier` every entry whose name is `nom` but for case, after
// checking the folder as above; a link is removed, never followed. The names
// removed go to `retires`; a folder that does not exist removes nothing.
bool RetirerSansLien(const QString& dossier, const QString& nom, Exigence exigence, QStringList& retires,
                     QString& erreur);

}  // namespace dates_velmor
