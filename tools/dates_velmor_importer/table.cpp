// SPDX-License-Identifier: GPL-3.0-or-later
#include "table.h"

#include "spreadsheet.h"
#include "texts.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace dates_velmor {

namespace {

// The text of the table; a table that cannot be decoded is one problem.
QString Decoder(const QByteArray& octets, QList<Probleme>& problemes)
{
    // With a mark, its encoding is the only one tried: bytes that break it are a problem, not a
    // reason to try another.
    const std::optional<QStringConverter::Encoding> marque = QStringConverter::encodingForData(octets);
    if (marque) {
        QStringDecoder decodeur(*marque);
        // The decoder drops the mark itself, so the first cell does not begin with U+FEFF and
        // EnTete can recognise "Date" there.
        const QString texte = decodeur.decode(octets);
        if (decodeur.hasError())
            problemes.append({{},
                              QStringLiteral("le tableau porte la marque de l'encodage %1 mais ne la suit pas")
                                  .arg(QString::fromLatin1(QStringConverter::nameForEncoding(*marque)))});
        return texte;
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString texte = utf8.decode(octets);
    // UTF-8 goes first because its rules expose other encodings: in Windows-1252 the "é" of
    // "Année" is a lone byte 0xE9 before an "e", which is invalid UTF-8, so the text falls through
    // to the last line. Plain ASCII reads the same either way.
    if (!utf8.hasError())
        return texte;
    return DecodeWindows1252(octets);
}

bool FinDeLigne(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The cell separator: a tab, else ";", else ",", as the first line that holds
// one uses it outside quotes.
QChar SeparateurDeCellules(const QString& texte)
{
    // Toggled at each quote; a doubled quote toggles it twice and changes nothing.
    bool guillemets = false;
    bool pointVirgule = false;
    bool virgule = false;
    for (const QChar c : texte) {
        if (c == u'"')
            guillemets = !guillemets;
        else if (guillemets)
            continue;
        else if (c == u'\t')
            return c;
        else if (c == u';')
            pointVirgule = true;
        else if (c == u',')
            virgule = true;
        else if (FinDeLigne(c) && (pointVirgule || virgule))
            break;
    }
    // A title line without a separator does not stop the search. "Mon quiz", then "1515;Marignan,
    // victoire", gives ";" although a comma follows. With none of the three, the tab leaves each
    // line as a single cell.
    return pointVirgule ? u';' : virgule ? u',' : u'\t';
}

// Rows as the CSV rules read them: a cell in double quotes may hold the
// separator, a line end and "" for a quote. Rows are numbered as the
// spreadsheet showed them: a line end inside quotes starts no row.
QList<Rangee> Decouper(const QString& texte, QList<Probleme>& problemes)
{
    const QChar separateur = SeparateurDeCellules(texte);
    QList<Rangee> rangees;
    Rangee rangee{1, {}};
    QString cellule;
    qsizetype i = 0;
    const auto finirCellule = [&] {
        rangee.cellules.append(TexteDeCellule(cellule));
        cellule.clear();
    };
    // Moves from the "\r" onto the "\n" of a pair, and the caller's own step then passes it:
    // "\r\n" counts as one line end.
    const auto sauterLf = [&] {
        if (texte[i] == u'\r' && i + 1 < texte.size() && texte[i + 1] == u'\n')
            ++i;
    };
    while (i < texte.size()) {
        const QChar c = texte[i];
        // A quote opens a quoted cell only when nothing but spaces precedes it, and those spaces
        // are dropped. In `il dit "non"` the quotes are ordinary characters.
        if (c == u'"' && cellule.trimmed().isEmpty()) {
            cellule.clear();
            // Leaves `i` on the closing quote, which the step at the end of the outer loop passes.
            for (++i;; ++i) {
                if (i >= texte.size()) {
                    // By now the rest of the file has gone into this cell. The place is still that
                    // of the opening quote, since neither the row number nor the count of finished
                    // cells changes inside quotes.
                    problemes.append(
                        {{rangee.ligne, static_cast<char>('A' + std::min<qsizetype>(rangee.cellules.size(), 25))},
                         QStringLiteral("les guillemets ouverts ici ne sont jamais fermés")});
                    break;
                }
                // A pair of quotes gives one and goes on; a lone quote closes the cell. `"le
                // ""Roi"""` gives `le "Roi"`.
                if (texte[i] == u'"') {
                    if (i + 1 < texte.size() && texte[i + 1] == u'"')
                        ++i;
                    else
                        break;
                } else if (FinDeLigne(texte[i])) {
                    // Any of the three line ends becomes a single "\n" in the cell, and the row
                    // number does not move.
                    sauterLf();
                    cellule += u'\n';
                    continue;
                }
                cellule += texte[i];
            }
        } else if (c == separateur) {
            finirCellule();
        } else if (FinDeLigne(c)) {
            finirCellule();
            // A blank line is appended as well, as a row with one empty cell, which keeps the
            // numbering right; QuizDesRangees removes it later.
            rangees.append(rangee);
            sauterLf();
            rangee = {rangee.ligne + 1, {}};
        } else {
            cellule += c;
        }
        ++i;
    }
    // Catches a last line without a line end, which would be lost otherwise. A text that ends with
    // a line end gets no extra row, as both are then empty.
    if (!cellule.isEmpty() || !rangee.cellules.isEmpty()) {
        finirCellule();
        rangees.append(rangee);
    }
    return rangees;
}

qsizetype Pleines(const Rangee& rangee)
{
    return std::count_if(rangee.cellules.begin(), rangee.cellules.end(), [](const QString& c) { return !c.isEmpty(); });
}

bool Vide(const Rangee& rangee)
{
    return Pleines(rangee) == 0;
}

QString Plie(const QString& texte)
{
    // Decomposition must come first: it splits "É" into "E" and a combining accent, which the next
    // step can then remove. "Événement" becomes "evenement".
    QString plie = texte.normalized(QString::NormalizationForm_D).toCaseFolded();
    plie.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return plie;
}

// A header names its columns; no date is written "Date" or "Année", and no
// event "Événement" or "Fait".
bool EnTete(const Rangee& rangee)
{
    // Only column A is looked at. "date" and "annee" count as beginnings, so "Dates clés" is a
    // header, but the event words must be the whole cell: "Faits divers" is not one.
    const QString titre = Plie(rangee.cellules.value(0));
    static const QStringList evenements{"evenement", "evenements", "fait", "faits"};
    return titre.startsWith(QStringLiteral("date")) || titre.startsWith(QStringLiteral("annee"))
        || evenements.contains(titre);
}

bool AUnChiffre(const QString& texte)
{
    return std::any_of(texte.begin(), texte.end(), [](QChar c) { return c.isDigit(); });
}

// A year, "juin 1940", "14 juillet 1789": a number in a few words.
bool RessembleAUneDate(const QString& texte)
{
    // "le 14 juillet 1789" passes with four words, "Prise de la Bastille en 1789" fails with six.
    // A short event such as "Guerre de 1870" passes too, so this alone does not tell a date from
    // an event.
    return AUnChiffre(texte) && texte.split(u' ', Qt::SkipEmptyParts).size() <= 4;
}

bool SeulEnA(const Rangee& rangee)
{
    // One filled cell means that the list is not empty, so first() may be called.
    return Pleines(rangee) == 1 && !rangee.cellules.first().isEmpty();
}

// The rows of one text in A above the first row of the table: its title, a
// subtitle. Above the header row, as many as there are; without one, a first
// row that is no date.
qsizetype LignesDeTitre(const QList<Rangee>& rangees)
{
    // Counts the leading rows with a text in A alone, stopping at a header. "Mon quiz", "Classe de
    // 4e", "Date;Événement" gives 2.
    qsizetype titres = 0;
    while (titres < rangees.size() && SeulEnA(rangees[titres]) && !EnTete(rangees[titres]))
        ++titres;
    if (titres < rangees.size() && EnTete(rangees[titres]))
        return titres;
    // Without a header below, only the first row can be a title, however many were counted. "La
    // Révolution" gives 1; "1515" alone gives 0 and stays in the table.
    if (!rangees.isEmpty() && SeulEnA(rangees.first()) && !RessembleAUneDate(rangees.first().cellules.first()))
        return 1;
    return 0;
}

char Colonne(qsizetype c)
{
    return static_cast<char>('A' + std::min<qsizetype>(c, 25));
}

// Every row with a date and an event has its event in A and its date in B.
bool ColonnesInversees(const QList<Rangee>& rangees)
{
    // Tells whether a complete row was seen: without one nothing shows an inversion, and the usual
    // order holds.
    bool une = false;
    for (const Rangee& rangee : rangees) {
        const QString a = rangee.cellules.value(0);
        const QString b = rangee.cellules.value(1);
        if (a.isEmpty() || b.isEmpty())
            continue;
        // One row against it settles the matter. "Marignan;1515" agrees; "Guerre de 1870;1870"
        // does not, because of the digit in A.
        if (AUnChiffre(a) || !RessembleAUneDate(b))
            return false;
        une = true;
    }
    return une;
}

// A first row without a number in A, above rows that all have a date there.
bool TitresNonReconnus(const QList<Rangee>& rangees, qsizetype colonneDate)
{
    // Asks for at least two rows below the first, so that a single date does not decide.
    // "Quand;Quoi" above "1515;Marignan" and "1789;Bastille" is taken for column titles.
    if (rangees.size() < 3 || AUnChiffre(rangees.first().cellules.value(colonneDate)))
        return false;
    return std::all_of(rangees.begin() + 1, rangees.end(),
                       [&](const Rangee& r) { return RessembleAUneDate(r.cellules.value(colonneDate)); });
}

// What a table saved as text shows of a fault of its saving: a date that
// the spreadsheet shortened to its own short form, a "?" written for a
// character the encoding could not hold.
void VerifierEnregistrement(const Quiz& quiz, QList<Probleme>& problemes)
{
    // "14/07/89", "07/14/89", and the months of French Excel: "juin-40", "14-juil.-89".
    static const QRegularExpression dateCourte(
        QStringLiteral("^\\d{1,2}[/.-]\\d{1,2}[/.-]\\d{2}$|^(?:\\d{1,2}-)?\\p{L}{3,9}\\.?-\\d{2}$"));
    // The "?" must touch the letter or digit after it: "Napol?on" matches, while "Pourquoi ?" and
    // "Qui ? Lui" do not.
    static const QRegularExpression pointInterrogation(QStringLiteral("\\?[\\p{L}\\p{N}]"));
    const auto remplace = [&](const QString& texte, Lieu lieu) {
        if (texte.contains(pointInterrogation))
            problemes.append({lieu,
                              QStringLiteral("dans %1, un « ? » tient la place d'un caractère : le tableau a "
                                             "sans doute été enregistré en Windows-1252, qui n'a pas ce "
                                             "caractère ; enregistrez-le en UTF-8 (Unicode)")
                                  .arg(Guillemets(texte))});
    };
    // The quiz holds a date text once, at its first row, so a shortened date repeated over several
    // rows is reported once; its events are checked one by one.
    for (const DateSource& date : quiz) {
        // The pattern covers the whole text and ends on two digits, so "14/07/1789" does not
        // match.
        if (date.texte.contains(dateCourte))
            problemes.append({date.lieu,
                              QStringLiteral("%1 est une date abrégée par le tableur, sans son siècle : "
                                             "formatez la colonne %2 en texte, tapez de nouveau la date, "
                                             "puis enregistrez de nouveau le tableau")
                                  .arg(Guillemets(date.texte), QString(QChar::fromLatin1(date.lieu.colonne)))});
        remplace(date.texte, date.lieu);
        for (const EvenementSource& evenement : date.evenements)
            remplace(evenement.texte, evenement.lieu);
    }
}

QString Cellule(const QString& texte)
{
    if (!texte.contains(u';') && !texte.contains(u'"') && texte == texte.trimmed())
        return texte;
    // The inner quotes are doubled before the outer ones are added, or the outer ones would be
    // doubled too. `le "Roi"` is written `"le ""Roi"""`, and Decouper turns each pair back into
    // one quote.
    return u'"' + QString(texte).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

// A file that is no table: its first bytes, or a NUL byte.
QString Binaire(const QByteArray& octets)
{
    if (octets.startsWith("\xd0\xcf\x11\xe0"))
        return QStringLiteral(
            "c'est un classeur Excel de l'ancien format (.xls) : enregistrez-le au format .xlsx, "
            ".ods ou CSV");
    if (octets.startsWith("%PDF"))
        return QStringLiteral("c'est un document PDF, pas un tableau : donnez le classeur (.ods, .xlsx) ou un CSV");
    if (octets.contains('\0'))
        return QStringLiteral(
            "ce fichier contient des octets nuls : ce n'est pas un tableau enregistré en texte ; "
            "donnez le classeur (.ods, .xlsx) ou un CSV");
    return {};
}
}  // namespace

QString TexteDeCellule(const QString& texte)
{
    // Poser and Decouper both pass their cells through here, so dates that differ only by which of
    // these spaces they hold become the same key in QuizDesRangees.
    return texte.trimmed().replace(QChar(0x202F), QChar(0x00A0)).replace(QChar(0x2009), QChar(0x00A0));
}

Quiz QuizDesRangees(QList<Rangee> rangees, QList<Probleme>& problemes)
{
    // Empty rows go first, because the tests below look at the first rows and count them. Each row
    // carries its own number, so the places in the messages stay right.
    rangees.removeIf(Vide);
    for (qsizetype titres = LignesDeTitre(rangees); titres > 0; --titres) {
        const Rangee titre = rangees.takeFirst();
        problemes.append({{titre.ligne, 'A'},
                          QStringLiteral("%1 est pris pour le titre du tableau : cette ligne est laissée de côté")
                              .arg(Guillemets(titre.cellules.first())),
                          Gravite::Avertissement});
    }
    // Looked for once the titles are gone, since the header is then the first row.
    if (!rangees.isEmpty() && EnTete(rangees.first()))
        rangees.removeFirst();
    // The header must be out by now: the "Date" of "Événement;Date" holds no digit, and that row
    // would count against an inversion.
    const bool inversees = ColonnesInversees(rangees);
    const qsizetype colonneDate = inversees ? 1 : 0;
    const qsizetype colonneEvenement = inversees ? 0 : 1;
    if (inversees)
        problemes.append({{},
                          QStringLiteral("les dates sont en colonne B et les événements en colonne A : le tableau "
                                         "est lu dans ce sens"),
                          Gravite::Avertissement});
    if (TitresNonReconnus(rangees, colonneDate)) {
        const Rangee& titres = rangees.first();
        problemes.append({{titres.ligne, Colonne(colonneDate)},
                          QStringLiteral("%1 semble le titre de la colonne, pas une date : écrivez-y « Date » ou "
                                         "« Année », ou supprimez la ligne")
                              .arg(Guillemets(titres.cellules.value(colonneDate)))});
        // `titres` refers to this row, so it is removed only after the message has been built from
        // it.
        rangees.removeFirst();
    }
    Quiz quiz;
    // Maps a date's text to its position in `quiz`, which keeps the order of first appearance.
    // "1515;A", "1789;B", "1515;C" gives two dates, the first with A and C. A position stays valid
    // when the list grows, where a pointer might not.
    QHash<QString, qsizetype> indices;
    for (Rangee& rangee : rangees) {
        const int ligne = rangee.ligne;
        if (EnTete(rangee)) {
            problemes.append({{ligne, 0},
                              QStringLiteral("cette ligne est une ligne de titres (%1) au milieu du "
                                             "tableau : supprimez-la")
                                  .arg(Guillemets(rangee.cellules.join(QStringLiteral(" ; ")).trimmed()))});
            continue;
        }
        // Each extra cell is a problem of its own, yet the row's date and event are still read.
        for (qsizetype c = 2; c < rangee.cellules.size(); ++c)
            if (!rangee.cellules[c].isEmpty())
                problemes.append({{ligne, Colonne(c)},
                                  QStringLiteral("la cellule « %1 » est de trop : le tableau a deux colonnes, la "
                                                 "date puis l'événement")
                                      .arg(rangee.cellules[c])});
        const QString date = rangee.cellules.value(colonneDate);
        const QString evenement = rangee.cellules.value(colonneEvenement);
        if (date.isEmpty()) {
            problemes.append({{ligne, Colonne(colonneDate)}, QStringLiteral("la date est vide")});
            continue;
        }
        if (!indices.contains(date)) {
            indices.insert(date, quiz.size());
            quiz.append({date, {ligne, Colonne(colonneDate)}, {}});
        }
        // An empty event is kept with its place, unlike an empty date, which has no entry to go
        // under.
        quiz[indices[date]].evenements.append({evenement, {ligne, Colonne(colonneEvenement)}});
    }
    return quiz;
}

Quiz LireTableau(const QByteArray& octets, QList<Probleme>& problemes)
{
    const qsizetype avant = problemes.size();
    const QString texte = Decoder(octets, problemes);
    // Compared with the count on entry, since the caller's list may not be empty. A text that
    // failed to decode is not split, which would only add misleading problems.
    if (problemes.size() > avant)
        return {};
    const Quiz quiz = QuizDesRangees(Decouper(texte, problemes), problemes);
    VerifierEnregistrement(quiz, problemes);
    return quiz;
}

Quiz LireSource(const QByteArray& octets, const QString& feuille, QList<Probleme>& problemes)
{
    // The first bytes decide, not a file name. These rows skip VerifierEnregistrement, which looks
    // for faults of a table saved as text.
    if (EstUnZip(octets))
        return QuizDesRangees(LireClasseur(octets, feuille, problemes), problemes);
    if (!feuille.isEmpty()) {
        problemes.append({{}, QStringLiteral("--feuille ne vaut que pour un classeur (.ods, .xlsx)")});
        return {};
    }
    // A mark exempts the file from Binaire: UTF-16 text holds a NUL byte for each ASCII character
    // and would be refused as binary.
    if (!QStringConverter::encodingForData(octets))
        if (const QString binaire = Binaire(octets); !binaire.isEmpty()) {
            problemes.append({{}, binaire});
            return {};
        }
    return LireTableau(octets, problemes);
}

QByteArray EcrireTableau(const Quiz& quiz)
{
    QString texte = QStringLiteral("\uFEFFDate;Événement\r\n");
    // One line per event, with its date repeated, which QuizDesRangees groups again when reading.
    // A date without events writes no line.
    for (const DateSource& date : quiz)
        for (const EvenementSource& evenement : date.evenements)
            texte += Cellule(date.texte) + u';' + Cellule(evenement.texte) + QStringLiteral("\r\n");
    return texte.toUtf8();
}

}  // namespace dates_velmor
