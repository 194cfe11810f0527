// SPDX-License-Identifier: GPL-3.0-or-later
#include "dates_file.h"

#include "data.h"
#include "line_list.h"
#include "texts.h"

namespace dates_velmor {

namespace {
// Turns a quiz into the bytes of a data file and such bytes back into a quiz. The writer passes
// over the dates twice: once for their own lines, then, after the separator, for their events,
// whose leading byte carries the date's rank. The reader has a LineList filled from the bytes,
// adds what DefautsFichier finds to the caller's problems, then rebuilds the dates and hangs the
// events on them by that byte.
const QString Titre = QStringLiteral("Dates_Velmor — dates et événements d'histoire");
const QString Note = QStringLiteral(
    "Format : une date par ligne, puis après la ligne de séparation chaque événement précédé du code de sa date "
    "(octet - 33 = rang de la date)");

QByteArray Ligne(const QString& texte)
{
    return EncodeWindows1252(texte) + "\r\n";
}
}

QByteArray EcrireFichierDates(const Quiz& quiz)
{
    QByteArray octets = Ligne(Titre) + Ligne(Note);
    for (const DateSource& date : quiz)
        octets += Ligne(date.texte);
    octets += Ligne(Separateur);
    // The code goes in front of the encoded line as a raw byte: the third date (d = 2) gives
    // CodePremiereDate + 2.
    for (qsizetype d = 0; d < quiz.size(); ++d)
        for (const EvenementSource& evenement : quiz[d].evenements)
            // The code is a byte, some of which Windows-1252 leaves unnamed.
            octets += static_cast<char>(CodePremiereDate + d) + Ligne(evenement.texte);
    return octets;
}

Quiz LireFichierDates(const QByteArray& octets, QList<Probleme>& problemes)
{
    LineList lignes;
    ChargerLignes(octets, lignes);
    const QStringList& items = lignes.Items();
    const int separateur = TrouverSeparateur(items);
    for (const DefautLigne& defaut : DefautsFichier(items, separateur, octets))
        problemes.append({{defaut.ligne, 0}, defaut.texte});
    Quiz quiz;
    // Places count lines from 1, hence i + 1. With no separator (-1) the loop does not run and the
    // quiz stays empty.
    for (int i = PremiereDate; i < separateur; ++i)
        quiz.append({items[i], {i + 1, 0}, {}});
    if (separateur < 0)
        return quiz;
    for (int i = separateur + 1; i < items.size(); ++i) {
        const int d = items[i].isEmpty() ? -1 : IndiceDate(items[i]);
        // A line whose code fits no date is left out: with 3 dates, ranks 0 to 2 are kept.
        if (d >= 0 && d < quiz.size())
            quiz[d].evenements.append({items[i].mid(1), {i + 1, 0}});
    }
    return quiz;
}

}  // namespace dates_velmor
