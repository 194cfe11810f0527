// SPDX-License-Identifier: GPL-3.0-or-later
#include "spreadsheet.h"

#include <QBuffer>
#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <private/qzipreader_p.h>
#include <zlib.h>

#include <cmath>
#include <functional>
#include <optional>

namespace dates_velmor {

namespace {
// Rows beyond this are not read: no teacher's table has that many, and a
// sheet's repeated empty rows cost nothing.
constexpr int kLignesMax = 100000;
constexpr int kColonnesMax = 26;
// Excel's last row: a sheet numbered beyond it was not written by a spreadsheet.
constexpr int kLignesExcel = 1048576;
// A part larger than this once unzipped is refused rather than inflated.
constexpr qint64 kPartieMax = 64 * 1024 * 1024;

const QString kReenregistrer = QStringLiteral("ouvrez-le dans le tableur et enregistrez-le de nouveau");
const QString kOds = QStringLiteral("application/vnd.oasis.opendocument.spreadsheet");

QString Guillemets(const QString& texte)
{
    return QStringLiteral("« %1 »").arg(texte);
}

quint32 Mot(const QByteArray& octets, qsizetype at, int taille)
{
    if (at < 0 || at + taille > octets.size())
        return 0;
    quint32 valeur = 0;
    for (int i = taille - 1; i >= 0; --i)
        valeur = valeur << 8 | static_cast<uchar>(octets[at + i]);
    return valeur;
}

// Whether the part's compressed bytes lie within the file and, deflated,
// end within them at most kPartieMax long. The toolkit's reader doubles its
// buffer without end on a stream cut short, so it reads only a part that
// passes. The zip's own records are read for this check only.
bool Entiere(const QByteArray& zip, const QString& nom)
{
    const QByteArray nomZip = nom.toUtf8();
    const qsizetype fin = zip.lastIndexOf(QByteArrayLiteral("PK\x05\x06"));
    if (fin < 0)
        return false;
    qsizetype at = Mot(zip, fin + 16, 4);
    for (quint32 n = Mot(zip, fin + 10, 2); n > 0 && Mot(zip, at, 4) == 0x02014b50; --n) {
        const quint32 methode = Mot(zip, at + 10, 2);
        const qint64 compresse = Mot(zip, at + 20, 4);
        const int longueurNom = static_cast<int>(Mot(zip, at + 28, 2));
        const qsizetype local = Mot(zip, at + 42, 4);
        const bool celle = zip.mid(at + 46, longueurNom) == nomZip;
        at += 46 + longueurNom + Mot(zip, at + 30, 2) + Mot(zip, at + 32, 2);
        if (!celle)
            continue;
        if (Mot(zip, local, 4) != 0x04034b50)
            return false;
        const qsizetype debut = local + 30 + Mot(zip, local + 26, 2) + Mot(zip, local + 28, 2);
        if (debut + compresse > zip.size())
            return false;
        if (methode == 0)
            return compresse <= kPartieMax;
        if (methode != 8)
            return false;
        z_stream flux{};
        if (inflateInit2(&flux, -MAX_WBITS) != Z_OK)
            return false;
        flux.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.constData() + debut));
        flux.avail_in = static_cast<uInt>(compresse);
        Bytef sortie[16384];
        int etat = Z_OK;
        while (etat == Z_OK && flux.total_out <= static_cast<uLong>(kPartieMax)) {
            flux.next_out = sortie;
            flux.avail_out = sizeof sortie;
            etat = inflate(&flux, Z_NO_FLUSH);
        }
        const bool entiere = etat == Z_STREAM_END && flux.total_out <= static_cast<uLong>(kPartieMax);
        inflateEnd(&flux);
        return entiere;
    }
    return false;
}

class Conteneur {
public:
    explicit Conteneur(const QByteArray& octets)
        : tampon(const_cast<QByteArray*>(&octets)), zip((tampon.open(QIODevice::ReadOnly), &tampon))
    {}

    bool Lisible() const { return zip.status() == QZipReader::NoError && zip.isReadable() && zip.count() > 0; }

    // The part's bytes; empty when it is missing, too large or damaged.
    QByteArray Partie(const QString& nom) const
    {
        for (const QZipReader::FileInfo& info : zip.fileInfoList())
            if (info.isFile && info.filePath == nom) {
                if (info.size <= kPartieMax && Entiere(tampon.buffer(), nom))
                    return zip.fileData(nom);
                abime = true;
            }
        return {};
    }

    // A part was damaged or too large: what was read of the rest is not the
    // spreadsheet.
    bool Abime() const { return abime; }

private:
    QBuffer tampon;
    QZipReader zip;
    mutable bool abime = false;
};

// A cell's place, as the spreadsheet names it.
Lieu LieuDe(int ligne, int colonne)
{
    return {ligne, static_cast<char>('A' + std::min(colonne, kColonnesMax - 1))};
}

// A number held in a cell, as a pupil should read it: a year as its digits.
QString TexteDuNombre(double valeur, const QString& affiche)
{
    if (std::isfinite(valeur) && valeur == std::floor(valeur) && std::fabs(valeur) < 1e9)
        return QString::number(static_cast<qint64>(valeur));
    return affiche;
}

struct Lecteur {
    QList<Rangee> rangees;
    QList<Probleme>& problemes;
    // Why the sheet is no table a spreadsheet wrote: what was read of it is
    // not shown.
    std::optional<Probleme> abime = {};

    // A cell of row `ligne`, column `colonne`, counted from 0.
    void Poser(int ligne, int colonne, const QString& texte)
    {
        if (texte.isEmpty() || colonne < 0 || colonne >= kColonnesMax)
            return;
        if (rangees.isEmpty() || rangees.last().ligne != ligne)
            rangees.append(Rangee{ligne, {}});
        QStringList& cellules = rangees.last().cellules;
        while (cellules.size() <= colonne)
            cellules.append(QString());
        cellules[colonne] = texte;
    }

    // The cell keeps what the spreadsheet shows, so that nothing else is
    // said of it.
    void DateRefusee(int ligne, int colonne, const QString& tenue)
    {
        Poser(ligne, colonne, tenue);
        const QString lettre(QChar(u'A' + std::min(colonne, kColonnesMax - 1)));
        problemes.append(
            Probleme{LieuDe(ligne, colonne),
                     QStringLiteral("le tableur tient cette cellule pour une date, %1, et non pour le texte "
                                    "tapé : formatez la colonne %2 en texte, puis tapez de nouveau la date")
                         .arg(Guillemets(tenue), lettre)});
    }

    void LigneMasquee(int ligne)
    {
        problemes.append(Probleme{{ligne, 0},
                                  QStringLiteral("cette ligne est masquée dans le tableur : elle est laissée de "
                                                 "côté"),
                                  Gravite::Avertissement});
    }
};

// What a format's element is to the text of a cell.
enum class Element {
    Texte,  // its characters are the cell's text (a paragraph, a run)
    Lu,     // its children are read, the spaces between them are not
    Saute,  // not the cell's text (a note, a phonetic reading)
    Rendu,  // turned into text already (a space, a tab, a line break)
};

// The text of an element, its children's texts joined as the spreadsheet
// shows them.
QString TexteDe(QXmlStreamReader& xml, const std::function<Element(QXmlStreamReader&, QString&)>& element)
{
    QString texte;
    // For each open element, whether its characters are text.
    QList<bool> textes{false};
    while (!textes.isEmpty() && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            switch (element(xml, texte)) {
            case Element::Texte:
                textes.append(true);
                break;
            case Element::Lu:
                textes.append(textes.last());
                break;
            case Element::Saute:
                xml.skipCurrentElement();
                break;
            case Element::Rendu:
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

// ---- OpenDocument

Element TexteOds(QXmlStreamReader& xml, QString& texte)
{
    const QStringView nom = xml.name();
    if (nom == u"s" || nom == u"tab" || nom == u"line-break") {
        texte += nom == u"s" ? QString(std::max(1, xml.attributes().value(QLatin1StringView("text:c")).toInt()), u' ')
            : nom == u"tab"  ? QStringLiteral("\t")
                             : QStringLiteral("\n");
        xml.skipCurrentElement();
        return Element::Rendu;
    }
    if (nom == u"p" && !texte.isEmpty())
        texte += u'\n';
    if (nom == u"annotation" || nom == u"note")
        return Element::Saute;
    return nom == u"p" || nom == u"h" ? Element::Texte : Element::Lu;
}

void CelluleOds(QXmlStreamReader& xml, Lecteur& lecteur, int ligne, int colonne)
{
    const QXmlStreamAttributes a = xml.attributes();
    const QStringView type = a.value(QLatin1StringView("office:value-type"));
    const QString valeur = a.value(QLatin1StringView("office:value")).toString();
    const QString dateValeur = a.value(QLatin1StringView("office:date-value")).toString();
    const QString affiche = TexteDe(xml, TexteOds);
    if (type == u"date") {
        const QDate date = QDate::fromString(dateValeur.left(10), Qt::ISODate);
        lecteur.DateRefusee(ligne, colonne, date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : affiche);
    } else if (type == u"float") {
        lecteur.Poser(ligne, colonne, TexteDuNombre(valeur.toDouble(), affiche));
    } else {
        lecteur.Poser(ligne, colonne, affiche);
    }
}

// Reads the rows of the element the reader stands on (the table, or a group
// of its rows); `ligne` is the number of the last row read.
void RangeesOds(QXmlStreamReader& xml, Lecteur& lecteur, int& ligne)
{
    while (xml.readNextStartElement()) {
        const QStringView nom = xml.name();
        if (nom == u"table-row-group" || nom == u"table-rows" || nom == u"table-header-rows") {
            RangeesOds(xml, lecteur, ligne);
            continue;
        }
        if (nom != u"table-row") {
            xml.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes a = xml.attributes();
        const int repetee = std::max(1, a.value(QLatin1StringView("table:number-rows-repeated")).toInt());
        const bool masquee = !a.value(QLatin1StringView("table:visibility")).isEmpty()
            && a.value(QLatin1StringView("table:visibility")) != u"visible";
        const int premiere = ligne + 1;
        Lecteur rangee{{}, lecteur.problemes};
        int colonne = 0;
        while (xml.readNextStartElement()) {
            const int repetees =
                std::max(1, xml.attributes().value(QLatin1StringView("table:number-columns-repeated")).toInt());
            if (xml.name() == u"table-cell" && colonne < kColonnesMax && premiere <= kLignesMax)
                CelluleOds(xml, rangee, premiere, colonne);
            else
                xml.skipCurrentElement();
            colonne = static_cast<int>(std::min<qint64>(qint64{colonne} + repetees, kColonnesMax));
        }
        ligne = static_cast<int>(std::min<qint64>(qint64{ligne} + repetee, kLignesMax + 1));
        if (rangee.rangees.isEmpty())
            continue;
        if (masquee) {
            lecteur.LigneMasquee(premiere);
            continue;
        }
        // A row repeated with text in it is that many rows.
        for (int r = premiere; r <= ligne && r <= kLignesMax; ++r)
            lecteur.rangees.append({r, rangee.rangees.first().cellules});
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
            if ((feuille.isEmpty() && noms.size() == 1) || nom == feuille) {
                int ligne = 0;
                RangeesOds(xml, lecteur, ligne);
            } else
                xml.skipCurrentElement();
        }
    }
}

// ---- Office Open XML

Element TexteXlsx(QXmlStreamReader& xml, QString&)
{
    // A run's text is the cell's; its phonetic reading is not.
    const QStringView nom = xml.name();
    if (nom == u"rPh" || nom == u"phoneticPr" || nom == u"rPr")
        return Element::Saute;
    return nom == u"t" ? Element::Texte : Element::Lu;
}

QStringList ChainesPartagees(const QByteArray& partie)
{
    QStringList chaines;
    QXmlStreamReader xml(partie);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si")
            chaines.append(TexteDe(xml, TexteXlsx));
    return chaines;
}

// Whether a number format shows a date or a time: the built-in ones, or a
// code with day, month, year or hour letters outside quotes and brackets.
bool FormatDeDate(int id, const QString& code)
{
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58))
        return true;
    if (code.compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0)
        return false;
    QString nu = code;
    nu.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"|\\[[^\\]]*\\]|\\\\.|_.|\\*.")));
    return nu.contains(QRegularExpression(QStringLiteral("[dmyhsDMYHS]")));
}

// For each cell style, whether it shows a date.
QList<bool> StylesDeDate(const QByteArray& partie)
{
    QHash<int, QString> formats;
    QList<bool> styles;
    QXmlStreamReader xml(partie);
    bool dansCellXfs = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType jeton = xml.readNext();
        if (jeton == QXmlStreamReader::EndElement && xml.name() == u"cellXfs")
            dansCellXfs = false;
        if (jeton != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"numFmt")
            formats.insert(a.value(QLatin1StringView("numFmtId")).toInt(),
                           a.value(QLatin1StringView("formatCode")).toString());
        else if (xml.name() == u"cellXfs")
            dansCellXfs = true;
        else if (xml.name() == u"xf" && dansCellXfs) {
            const int id = a.value(QLatin1StringView("numFmtId")).toInt();
            styles.append(FormatDeDate(id, formats.value(id)));
        }
    }
    return styles;
}

// Column and row of a reference such as "B12", counted from 0 and 1.
bool Reference(QStringView r, int& colonne, int& ligne)
{
    colonne = 0;
    qsizetype i = 0;
    while (i < r.size() && r[i].isLetter() && i < 4)
        colonne = colonne * 26 + (r[i++].toUpper().unicode() - u'A' + 1);
    bool ok = false;
    ligne = r.mid(i).toInt(&ok);
    --colonne;
    return ok && i > 0 && colonne >= 0;
}

struct ClasseurXlsx {
    QStringList chaines;
    QList<bool> stylesDeDate;
    bool base1904 = false;
    // LibreOffice counts the days before 1 March 1900 from 30 December 1899;
    // Excel's own rule, which other writers follow, makes day 1 the first of
    // January 1900 and day 60 the 29 February that year never had.
    bool libreOffice = false;
};

QString DateDeSerie(double serie, const ClasseurXlsx& classeur)
{
    const QDate origine = classeur.base1904   ? QDate(1904, 1, 1)
        : serie < 61 && !classeur.libreOffice ? QDate(1899, 12, 31)
                                              : QDate(1899, 12, 30);
    if (!std::isfinite(serie) || std::fabs(serie) > 3e6)
        return QString::number(serie);
    return origine.addDays(static_cast<qint64>(std::floor(serie))).toString(QStringLiteral("dd/MM/yyyy"));
}

void CelluleXlsx(QXmlStreamReader& xml, const ClasseurXlsx& classeur, Lecteur& lecteur, int ligne, int colonne)
{
    const QXmlStreamAttributes a = xml.attributes();
    const QString type = a.value(QLatin1StringView("t")).toString();
    const int style = a.value(QLatin1StringView("s")).toInt();
    QString valeur;
    QString enLigne;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"v")
            valeur = xml.readElementText();
        else if (xml.name() == u"is")
            enLigne = TexteDe(xml, TexteXlsx);
        else
            xml.skipCurrentElement();
    }
    if (type == u"s") {
        bool ok = false;
        const int indice = valeur.toInt(&ok);
        lecteur.Poser(ligne, colonne,
                      ok && indice >= 0 && indice < classeur.chaines.size() ? classeur.chaines[indice] : QString());
    } else if (type == u"inlineStr") {
        lecteur.Poser(ligne, colonne, enLigne);
    } else if (type == u"str" || type == u"e") {
        lecteur.Poser(ligne, colonne, valeur);
    } else if (type == u"b") {
        lecteur.Poser(ligne, colonne, valeur == u"1" ? QStringLiteral("VRAI") : QStringLiteral("FAUX"));
    } else if (type == u"d") {
        const QDate date = QDate::fromString(valeur.left(10), Qt::ISODate);
        lecteur.DateRefusee(ligne, colonne, date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : valeur);
    } else if (!valeur.isEmpty()) {
        bool ok = false;
        const double nombre = valeur.toDouble(&ok);
        if (ok && style >= 0 && style < classeur.stylesDeDate.size() && classeur.stylesDeDate[style])
            lecteur.DateRefusee(ligne, colonne, DateDeSerie(nombre, classeur));
        else
            lecteur.Poser(ligne, colonne, ok ? TexteDuNombre(nombre, valeur) : valeur);
    }
}

void FeuilleXlsx(const QByteArray& partie, const ClasseurXlsx& classeur, Lecteur& lecteur)
{
    QXmlStreamReader xml(partie);
    int ligne = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"row")
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (a.hasAttribute(QLatin1StringView("r"))) {
            // A spreadsheet writes its rows in order, each numbered once.
            bool nombre = false;
            const QStringView numero = a.value(QLatin1StringView("r"));
            const int dite = numero.toInt(&nombre);
            if (!nombre || dite < 1 || dite > kLignesExcel) {
                lecteur.abime = Probleme{{},
                                         QStringLiteral("ce classeur est abîmé : une ligne de sa feuille est "
                                                        "numérotée %1 ; %2")
                                             .arg(Guillemets(numero.toString()), kReenregistrer)};
                return;
            }
            if (dite <= ligne) {
                lecteur.abime = Probleme{{dite, 0},
                                         QStringLiteral("ce classeur est abîmé : sa feuille donne cette ligne "
                                                        "après la ligne %1 ; %2")
                                             .arg(ligne)
                                             .arg(kReenregistrer)};
                return;
            }
            ligne = dite;
        } else {
            ++ligne;
        }
        const bool masquee =
            a.value(QLatin1StringView("hidden")) == u"1" || a.value(QLatin1StringView("hidden")) == u"true";
        Lecteur rangee{{}, lecteur.problemes};
        int colonne = -1;
        while (xml.readNextStartElement()) {
            if (xml.name() != u"c") {
                xml.skipCurrentElement();
                continue;
            }
            int c = 0;
            int l = 0;
            colonne = Reference(xml.attributes().value(QLatin1StringView("r")), c, l) ? c : colonne + 1;
            if (colonne < kColonnesMax && ligne >= 1 && ligne <= kLignesMax)
                CelluleXlsx(xml, classeur, rangee, ligne, colonne);
            else
                xml.skipCurrentElement();
        }
        if (rangee.rangees.isEmpty())
            continue;
        if (masquee)
            lecteur.LigneMasquee(ligne);
        else
            lecteur.rangees.append(rangee.rangees.first());
    }
}

// The sheet's part: "xl/worksheets/sheet1.xml" for the sheet named (the
// first when empty), through the workbook's relationships.
QString PartieDeFeuille(const Conteneur& zip, const QString& feuille, QStringList& noms, bool& base1904)
{
    QString identifiant;
    QXmlStreamReader classeur(zip.Partie(QStringLiteral("xl/workbook.xml")));
    while (!classeur.atEnd()) {
        if (classeur.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = classeur.attributes();
        if (classeur.name() == u"workbookPr")
            base1904 =
                a.value(QLatin1StringView("date1904")) == u"1" || a.value(QLatin1StringView("date1904")) == u"true";
        if (classeur.name() != u"sheet")
            continue;
        noms.append(a.value(QLatin1StringView("name")).toString());
        if (identifiant.isEmpty() && (feuille.isEmpty() || noms.last() == feuille))
            for (const QXmlStreamAttribute& attribut : a)
                if (attribut.name() == u"id")
                    identifiant = attribut.value().toString();
    }
    QXmlStreamReader liens(zip.Partie(QStringLiteral("xl/_rels/workbook.xml.rels")));
    while (!identifiant.isEmpty() && !liens.atEnd())
        if (liens.readNext() == QXmlStreamReader::StartElement && liens.name() == u"Relationship"
            && liens.attributes().value(QLatin1StringView("Id")) == identifiant) {
            const QString cible = liens.attributes().value(QLatin1StringView("Target")).toString();
            return cible.startsWith(u'/') ? cible.mid(1) : QStringLiteral("xl/") + cible;
        }
    return {};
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
}  // namespace

bool EstUnZip(const QByteArray& octets)
{
    return octets.startsWith("PK\x03\x04") || octets.startsWith("PK\x05\x06");
}

QList<Rangee> LireClasseur(const QByteArray& octets, const QString& feuille, QList<Probleme>& problemes)
{
    const Conteneur zip(octets);
    const qsizetype avant = problemes.size();
    Lecteur lecteur{{}, problemes};
    QStringList noms;
    const QByteArray type = zip.Partie(QStringLiteral("mimetype")).trimmed();
    if (!zip.Lisible()) {
        problemes.append({{}, QStringLiteral("ce fichier zip est illisible ou abîmé")});
    } else if (QString::fromLatin1(type) == kOds) {
        QXmlStreamReader xml(zip.Partie(QStringLiteral("content.xml")));
        ContenuOds(xml, lecteur, feuille, noms);
        if (!feuille.isEmpty() && !noms.contains(feuille))
            FeuilleIntrouvable(feuille, noms, problemes);
    } else if (!zip.Partie(QStringLiteral("xl/workbook.xml")).isEmpty()) {
        ClasseurXlsx classeur;
        const QString partie = PartieDeFeuille(zip, feuille, noms, classeur.base1904);
        if (partie.isEmpty()) {
            FeuilleIntrouvable(feuille, noms, problemes);
        } else {
            classeur.chaines = ChainesPartagees(zip.Partie(QStringLiteral("xl/sharedStrings.xml")));
            classeur.stylesDeDate = StylesDeDate(zip.Partie(QStringLiteral("xl/styles.xml")));
            classeur.libreOffice = zip.Partie(QStringLiteral("docProps/app.xml")).contains("<Application>LibreOffice");
            FeuilleXlsx(zip.Partie(partie), classeur, lecteur);
        }
    } else if (!zip.Abime()) {
        problemes.append({{},
                          QStringLiteral("ce fichier zip n'est ni un classeur LibreOffice (.ods) ni un classeur "
                                         "Excel (.xlsx) : enregistrez le tableau dans l'un d'eux, ou en CSV")});
    }
    if (zip.Abime()) {
        problemes.append({{}, QStringLiteral("ce fichier zip est illisible ou abîmé")});
        return {};
    }
    if (lecteur.abime) {
        problemes.resize(avant);
        problemes.append(*lecteur.abime);
        return {};
    }
    return lecteur.rangees;
}

}  // namespace dates_velmor
