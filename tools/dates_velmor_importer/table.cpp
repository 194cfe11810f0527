#include "table.h"

#include "texts.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace dates_velmor {

namespace {
struct Rangee {
    int ligne;
    QStringList cellules;
};

// The text of the table; a table that cannot be decoded is one problem.
QString Decoder(const QByteArray& octets, QList<Probleme>& problemes)
{
    const std::optional<QStringConverter::Encoding> marque = QStringConverter::encodingForData(octets);
    if (marque) {
        QStringDecoder decodeur(*marque);
        const QString texte = decodeur.decode(octets);
        if (decodeur.hasError())
            problemes.append({{}, QStringLiteral("le tableau porte la marque de l'encodage %1 mais ne la suit pas")
                                      .arg(QString::fromLatin1(QStringConverter::nameForEncoding(*marque)))});
        return texte;
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString texte = utf8.decode(octets);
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
    return pointVirgule ? u';' : virgule ? u',' : u'\t';
}

// Rows as the CSV rules read them: a cell in double quotes may hold the
// separator, a line end and "" for a quote.
QList<Rangee> Decouper(const QString& texte, QList<Probleme>& problemes)
{
    const QChar separateur = SeparateurDeCellules(texte);
    QList<Rangee> rangees;
    Rangee rangee{1, {}};
    QString cellule;
    int ligne = 1;
    qsizetype i = 0;
    const auto finirCellule = [&] {
        rangee.cellules.append(cellule.trimmed());
        cellule.clear();
    };
    const auto finirLigne = [&] {
        if (texte[i] == u'\r' && i + 1 < texte.size() && texte[i + 1] == u'\n')
            ++i;
        ++ligne;
    };
    while (i < texte.size()) {
        const QChar c = texte[i];
        if (c == u'"' && cellule.trimmed().isEmpty()) {
            const int ouverte = ligne;
            cellule.clear();
            for (++i;; ++i) {
                if (i >= texte.size()) {
                    problemes.append({{ouverte, static_cast<char>('A' + rangee.cellules.size())},
                                      QStringLiteral("les guillemets ouverts ici ne sont jamais fermés")});
                    break;
                }
                if (texte[i] == u'"') {
                    if (i + 1 < texte.size() && texte[i + 1] == u'"')
                        ++i;
                    else
                        break;
                } else if (FinDeLigne(texte[i])) {
                    finirLigne();
                }
                cellule += texte[i];
            }
        } else if (c == separateur) {
            finirCellule();
        } else if (FinDeLigne(c)) {
            finirCellule();
            rangees.append(rangee);
            finirLigne();
            rangee = {ligne, {}};
        } else {
            cellule += c;
        }
        ++i;
    }
    if (!cellule.isEmpty() || !rangee.cellules.isEmpty()) {
        finirCellule();
        rangees.append(rangee);
    }
    return rangees;
}

bool Vide(const Rangee& rangee)
{
    return std::all_of(rangee.cellules.begin(), rangee.cellules.end(), [](const QString& c) { return c.isEmpty(); });
}

// A header names its columns; no date is written "Date" or "Année".
bool EnTete(const Rangee& rangee)
{
    QString titre = rangee.cellules.first().normalized(QString::NormalizationForm_D).toCaseFolded();
    titre.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return titre.startsWith(QStringLiteral("date")) || titre.startsWith(QStringLiteral("annee"));
}

QString Cellule(const QString& texte)
{
    if (!texte.contains(u';') && !texte.contains(u'"') && texte == texte.trimmed())
        return texte;
    return u'"' + QString(texte).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}
}

Quiz LireTableau(const QByteArray& octets, QList<Probleme>& problemes)
{
    const QString texte = Decoder(octets, problemes);
    if (!problemes.isEmpty())
        return {};
    QList<Rangee> rangees = Decouper(texte, problemes);
    rangees.removeIf(Vide);
    if (!rangees.isEmpty() && EnTete(rangees.first()))
        rangees.removeFirst();
    Quiz quiz;
    QHash<QString, qsizetype> indices;
    for (Rangee& rangee : rangees) {
        const int ligne = rangee.ligne;
        for (qsizetype c = 2; c < rangee.cellules.size(); ++c)
            if (!rangee.cellules[c].isEmpty())
                problemes.append({{ligne, static_cast<char>('A' + std::min<qsizetype>(c, 25))},
                                  QStringLiteral("la cellule « %1 » est de trop : le tableau a deux colonnes, la "
                                                 "date puis l'événement")
                                      .arg(rangee.cellules[c])});
        rangee.cellules.resize(std::max<qsizetype>(rangee.cellules.size(), 2));
        const QString& date = rangee.cellules[0];
        const QString& evenement = rangee.cellules[1];
        if (date.isEmpty()) {
            problemes.append({{ligne, 'A'}, QStringLiteral("la date est vide")});
            continue;
        }
        if (!indices.contains(date)) {
            indices.insert(date, quiz.size());
            quiz.append({date, {ligne, 'A'}, {}});
        }
        quiz[indices[date]].evenements.append({evenement, {ligne, 'B'}});
    }
    return quiz;
}

QByteArray EcrireTableau(const Quiz& quiz)
{
    QString texte = QStringLiteral("\uFEFFDate;Événement\r\n");
    for (const DateSource& date : quiz)
        for (const EvenementSource& evenement : date.evenements)
            texte += Cellule(date.texte) + u';' + Cellule(evenement.texte) + QStringLiteral("\r\n");
    return texte.toUtf8();
}

}  // namespace dates_velmor
