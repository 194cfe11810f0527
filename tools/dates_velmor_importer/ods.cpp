// SPDX-License-Identifier: GPL-3.0-or-later
// OpenDocument spreadsheets (.ods, LibreOffice): the sheet's rows in
// content.xml, a row or a cell repeated as many times as it says.
#include "sheet_reader.h"

namespace dates_velmor::classeur {

namespace {
// Recognises an OpenDocument spreadsheet by its mimetype part and streams content.xml once, from
// sheet to rows to cells. ContenuOds finds the sheet asked, RangeesOds numbers its rows and
// collects each in a Lecteur of its own, and CelluleOds decides whether a cell is kept or refused.
// Each of them must leave the XML reader at the end of the element it was given, or the callers'
// loops would lose their place. Repeat counts are capped throughout, since a file may declare huge
// ones.
const QString kOds = QStringLiteral("application/vnd.oasis.opendocument.spreadsheet");

// Handed to TexteDe to judge the elements inside a cell. For spaces, tabs and line breaks it adds
// the characters and consumes the element itself, hence Rendu.
Element TexteOds(QXmlStreamReader& xml, QString& texte)
{
    const QStringView nom = xml.name();
    if (nom == u"s" || nom == u"tab" || nom == u"line-break") {
        // A missing text:c reads as 0 and is raised to 1, so a bare element gives one space and
        // text:c="3" gives three.
        texte += nom == u"s" ? QString(std::max(1, xml.attributes().value(QLatin1StringView("text:c")).toInt()), u' ')
            : nom == u"tab"  ? QStringLiteral("\t")
                             : QStringLiteral("\n");
        xml.skipCurrentElement();
        return Element::Rendu;
    }
    // Paragraphs after the first text start on a new line; the test on `texte` avoids a leading
    // one.
    if (nom == u"p" && !texte.isEmpty())
        texte += u'\n';
    if (nom == u"annotation" || nom == u"note")
        return Element::Saute;
    return nom == u"p" || nom == u"h" ? Element::Texte : Element::Lu;
}

// A cell, given to each of the `colonnes` columns it is repeated across.
void CelluleOds(QXmlStreamReader& xml, Lecteur& lecteur, int ligne, int colonne, int colonnes)
{
    // The attributes are taken before TexteDe moves the reader past the start tag; `type` is a
    // view into this copy.
    const QXmlStreamAttributes a = xml.attributes();
    const QStringView type = a.value(QLatin1StringView("office:value-type"));
    const bool erreur = a.value(QLatin1StringView("calcext:value-type")) == u"error";
    const bool formule = a.hasAttribute(QLatin1StringView("table:formula"));
    const double valeur = a.value(QLatin1StringView("office:value")).toDouble();
    const QString dateValeur = a.value(QLatin1StringView("office:date-value")).toString();
    const QString affiche = TexteDe(xml, TexteOds);
    for (int c = colonne; c < colonne + colonnes; ++c) {
        // A formula giving 0 is refused, but a 0 typed by hand goes on to Poser. The error test
        // comes first, so a formula in error is refused whatever its type or value.
        if (erreur || (formule && type == u"float" && valeur == 0))
            lecteur.FormuleRefusee(ligne, c, affiche, erreur);
        else if (type == u"date")
            lecteur.DateRefusee(ligne, c, DateIso(dateValeur, affiche));
        else if (type == u"float")
            lecteur.Poser(ligne, c, TexteDuNombre(valeur, affiche));
        else
            lecteur.Poser(ligne, c, affiche);
    }
}

// Reads the rows of the element the reader stands on (the table, or a group
// of its rows); `ligne` is the number of the last row read.
void RangeesOds(QXmlStreamReader& xml, Lecteur& lecteur, int& ligne)
{
    while (xml.readNextStartElement()) {
        const QStringView nom = xml.name();
        if (nom == u"table-row-group" || nom == u"table-rows" || nom == u"table-header-rows") {
            // `ligne` is passed by reference, so numbering runs on through nested groups.
            RangeesOds(xml, lecteur, ligne);
            continue;
        }
        if (nom != u"table-row") {
            xml.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes a = xml.attributes();
        const int repetee = std::max(1, a.value(QLatin1StringView("table:number-rows-repeated")).toInt());
        // A missing attribute means visible; any value other than "visible" marks the row hidden.
        const bool masquee = !a.value(QLatin1StringView("table:visibility")).isEmpty()
            && a.value(QLatin1StringView("table:visibility")) != u"visible";
        const int premiere = ligne + 1;
        Lecteur rangee{{}, lecteur.problemes};
        int colonne = 0;
        while (xml.readNextStartElement()) {
            const int repetees =
                std::max(1, xml.attributes().value(QLatin1StringView("table:number-columns-repeated")).toInt());
            // Other elements, such as covered cells, are skipped but still move the column on, so
            // later cells keep their true place.
            if (xml.name() == u"table-cell" && colonne < kColonnesMax && premiere <= kLignesMax)
                CelluleOds(xml, rangee, premiere, colonne, std::min(repetees, kColonnesMax - colonne));
            else
                xml.skipCurrentElement();
            // Added in 64 bits, as a repeat count near the int limit would overflow before the cap
            // applied.
            colonne = static_cast<int>(std::min<qint64>(qint64{colonne} + repetees, kColonnesMax));
        }
        // A row cut short by broken XML is not handed on.
        if (xml.hasError())
            return;
        // With 4 rows read and a repeat of 3, premiere is 5 and ligne becomes 7. The cap is one
        // past kLignesMax, so running over the limit still shows in `ligne`.
        ligne = static_cast<int>(std::min<qint64>(qint64{ligne} + repetee, kLignesMax + 1));
        // A row repeated with text in it is that many rows.
        lecteur.Ranger(rangee, premiere, std::min(ligne, kLignesMax), masquee);
    }
}

// The sheets' names in order, or the rows of the sheet asked.
void ContenuOds(QXmlStreamReader& xml, Lecteur& lecteur, const QString& feuille, QStringList& noms)
{
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"table" && xml.namespaceUri().endsWith(u":table:1.0")) {
            const QString nom = xml.attributes().value(QLatin1StringView("table:name")).toString();
            noms.append(nom);
            // With no name asked the first sheet is read. Names are collected for every sheet,
            // read or not, to be listed if the one asked is missing.
            if ((feuille.isEmpty() && noms.size() == 1) || nom == feuille) {
                int ligne = 0;
                RangeesOds(xml, lecteur, ligne);
                lecteur.LueJusquAuBout(xml, ligne);
            } else
                xml.skipCurrentElement();
        }
    }
}
}  // namespace

bool EstOds(const Conteneur& zip)
{
    return QString::fromLatin1(zip.Partie(QStringLiteral("mimetype")).trimmed()) == kOds;
}

void LireOds(const Conteneur& zip, const QString& feuille, Lecteur& lecteur)
{
    QXmlStreamReader xml(zip.Partie(QStringLiteral("content.xml")));
    QStringList noms;
    ContenuOds(xml, lecteur, feuille, noms);
    lecteur.LueJusquAuBout(xml, 0);
    if (!feuille.isEmpty() && !noms.contains(feuille))
        FeuilleIntrouvable(feuille, noms, lecteur.problemes);
}

}  // namespace dates_velmor::classeur
