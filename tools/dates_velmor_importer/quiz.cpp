// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz.h"

#include "texts.h"

namespace dates_velmor {

// Builds the sentences shown to the user: a problem is led by its file, then by its line and cell
// as far as its place is known, and a quoted text is shortened first.
QString Decrire(const QString& nomFichier, const Probleme& probleme)
{
    const Lieu& lieu = probleme.lieu;
    // Coupe is worded as a warning too, since only Refus goes without the prefix.
    const QString texte =
        probleme.gravite != Gravite::Refus ? QStringLiteral("avertissement : ") + probleme.texte : probleme.texte;
    const QString ligne = QString::number(lieu.ligne);
    if (lieu.ligne == 0)
        return QStringLiteral("%1 : %2").arg(nomFichier, texte);
    if (lieu.colonne == 0)
        return QStringLiteral("%1, ligne %2 : %3").arg(nomFichier, ligne, texte);
    return QStringLiteral("%1, ligne %2, cellule %3%2 : %4")
        .arg(nomFichier, ligne, QString(QChar::fromLatin1(lieu.colonne)), texte);
}

QString Guillemets(const QString& texte)
{
    return QStringLiteral("« %1 »").arg(ShortenedForMessage(texte));
}

}  // namespace dates_velmor
