// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet_reader.h"

#include <QDate>

#include <cmath>

namespace dates_velmor::classeur {

namespace {
// A cell's place, as the spreadsheet names it.
Lieu LieuDe(int ligne, int colonne)
{
    // A column past the last still needs a letter: 'A' + 25 is 'Z', so column 30 is shown as Z.
    return {ligne, static_cast<char>('A' + std::min(colonne, kColonnesMax - 1))};
}
}  // namespace

const QString kReenregistrer = QStringLiteral("ouvrez-le dans le tableur et enregistrez-le de nouveau");

QString TexteDuNombre(double valeur, const QString& affiche)
{
    // An infinite value equals its own floor, hence the first test; the bound keeps the cast
    // within qint64's range. 1789.0 gives "1789", while 1789.5 keeps `affiche`.
    if (std::isfinite(valeur) && valeur == std::floor(valeur) && std::fabs(valeur) < 1e9)
        return QString::number(static_cast<qint64>(valeur));
    return affiche;
}

QString DateAffichee(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString DateIso(const QString& valeur, const QString& sinon)
{
    // The first ten characters are the day, so "1789-07-14T00:00:00" parses as a plain date and
    // gives "14/07/1789".
    const QDate date = QDate::fromString(valeur.left(10), Qt::ISODate);
    return date.isValid() ? DateAffichee(date) : sinon;
}

void Lecteur::Poser(int ligne, int colonne, const QString& tel)
{
    // The text is cleaned before the test: a cell of spaces alone creates neither a row nor a
    // cell, so a row enters `rangees` only with some text in it.
    const QString texte = TexteDeCellule(tel);
    if (texte.isEmpty() || colonne < 0 || colonne >= kColonnesMax)
        return;
    // Only the last row is compared, so the cells of one row must be set one after the other:
    // coming back to an earlier row would append a second one with the same number.
    if (rangees.isEmpty() || rangees.last().ligne != ligne)
        rangees.append(Rangee{ligne, {}});
    QStringList& cellules = rangees.last().cellules;
    // The gap is filled with empty cells so that an index in the list stays a column number: a
    // first text in column 2 gives {"", "", text}.
    while (cellules.size() <= colonne)
        cellules.append(QString());
    cellules[colonne] = texte;
}

void Lecteur::DateRefusee(int ligne, int colonne, const QString& tenue)
{
    Poser(ligne, colonne, tenue);
    const Lieu lieu = LieuDe(ligne, colonne);
    // Both values go through a single arg() call, which replaces its markers in one pass: a "%2"
    // typed in the cell is not taken for a marker.
    problemes.append(Probleme{lieu,
                              QStringLiteral("le tableur tient cette cellule pour une date, %1, et non pour le texte "
                                             "tapé : formatez la colonne %2 en texte, puis tapez de nouveau la date")
                                  .arg(Guillemets(tenue), QString(QChar::fromLatin1(lieu.colonne)))});
}

void Lecteur::FormuleRefusee(int ligne, int colonne, const QString& affiche, bool erreur)
{
    Poser(ligne, colonne, affiche);
    problemes.append(
        Probleme{LieuDe(ligne, colonne),
                 (erreur ? QStringLiteral("la formule de cette cellule donne l'erreur %1").arg(Guillemets(affiche))
                         : QStringLiteral("la formule de cette cellule donne 0 : elle renvoie sans doute à une "
                                          "cellule vide"))
                     + QStringLiteral(" ; corrigez-la, ou tapez à sa place le texte que l'élève doit lire")});
}

void Lecteur::LueJusquAuBout(const QXmlStreamReader& xml, int ligne)
{
    // The first cause recorded stays: an XML error found later does not replace it.
    if (!xml.hasError() || abime)
        return;
    // Kept apart from `problemes`, because LireClasseur drops what the sheet added there and puts
    // this one problem in its place.
    abime =
        Probleme{{},
                 (ligne > 0
                      ? QStringLiteral("ce classeur est abîmé : sa feuille ne se lit plus après la ligne %1").arg(ligne)
                      : QStringLiteral("ce classeur est abîmé : il ne se lit pas jusqu'au bout"))
                     + QStringLiteral(" ; ") + kReenregistrer};
}

void Lecteur::Ranger(const Lecteur& rangee, int premiere, int derniere, bool masquee)
{
    // Tested before `masquee`, so a hidden row without text gives no warning.
    if (rangee.rangees.isEmpty())
        return;
    if (masquee) {
        // One warning, placed at `premiere`, stands for the whole run of hidden rows.
        problemes.append(Probleme{{premiere, 0},
                                  QStringLiteral("cette ligne est masquée dans le tableur : elle est laissée de "
                                                 "côté"),
                                  Gravite::Avertissement});
        return;
    }
    // Both ends are included: 5 to 7 gives rows 5, 6 and 7 with the same cells. The number that
    // `rangee` itself holds is not used.
    for (int r = premiere; r <= derniere; ++r)
        rangees.append({r, rangee.rangees.first().cellules});
}

QString TexteDe(QXmlStreamReader& xml, const std::function<Element(QXmlStreamReader&, QString&)>& element)
{
    QString texte;
    // For each open element, whether its characters are text.
    QList<bool> textes{false};
    // The list starts with one entry, for the element the caller stands on, and the end tag of
    // that element removes it and ends the loop. An XML error also ends it, through atEnd(), with
    // the text read so far; LueJusquAuBout is what reports it.
    while (!textes.isEmpty() && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            switch (element(xml, texte)) {
            case Element::Texte:
                textes.append(true);
                break;
            case Element::Lu:
                // Takes over its parent's state: characters count inside a text element, but not
                // directly under the cell.
                textes.append(textes.last());
                break;
            case Element::Saute:
                // This reads past the element's end tag, so nothing is pushed for it.
                xml.skipCurrentElement();
                break;
            case Element::Rendu:
                // Nothing is pushed here either: `element` must have read up to the end tag
                // itself, or that tag would remove the parent's entry.
                break;
            }
            break;
        case QXmlStreamReader::EndElement:
            textes.removeLast();
            break;
        case QXmlStreamReader::Characters:
            if (textes.last())
                texte += xml.text();
            break;
        default:
            break;
        }
    }
    return texte;
}

void FeuilleIntrouvable(const QString& feuille, const QStringList& noms, QList<Probleme>& problemes)
{
    QStringList entre;
    for (const QString& nom : noms)
        entre.append(Guillemets(nom));
    problemes.append({{},
                      noms.isEmpty() ? QStringLiteral("le classeur ne contient aucune feuille")
                                     : QStringLiteral("le classeur n'a pas de feuille %1 ; ses feuilles : %2")
                                           .arg(Guillemets(feuille), entre.join(QStringLiteral(", ")))});
}

}  // namespace dates_velmor::classeur
