// SPDX-License-Identifier: GPL-3.0-or-later
// Office Open XML workbooks (.xlsx, Excel): the sheet found through the
// workbook and its relationships, its texts in the shared strings, its dates
// in the cell styles.
#include "sheet_reader.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>

#include <cmath>

namespace dates_velmor::classeur {

namespace {
// Excel's last row: a sheet numbered beyond it was not written by a spreadsheet.
constexpr int kLignesExcel = 1048576;

// An attribute that says yes as XML does.
bool Oui(const QXmlStreamAttributes& a, QLatin1StringView nom)
{
    // An attribute that is not there has an empty value, and so says no.
    return a.value(nom) == u"1" || a.value(nom) == u"true";
}

Element TexteXlsx(QXmlStreamReader& xml, QString&)
{
    // A run's text is the cell's; its phonetic reading is not.
    const QStringView nom = xml.name();
    if (nom == u"rPh" || nom == u"phoneticPr" || nom == u"rPr")
        return Element::Saute;
    // Only t holds text. A run r is Lu, so that the t within it still counts: a cell with one word
    // in bold is made of several runs.
    return nom == u"t" ? Element::Texte : Element::Lu;
}

// The texts of the cells, which a workbook without any lacks.
QStringList ChainesPartagees(const QByteArray& partie, Lecteur& lecteur)
{
    // Cells name their text by its position in this list, so each si must add one entry, even an
    // empty one, or the later ones would shift.
    QStringList chaines;
    if (partie.isEmpty())
        return chaines;
    QXmlStreamReader xml(partie);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si")
            chaines.append(TexteDe(xml, TexteXlsx));
    // A list cut short would leave cells without their text, so it makes the workbook damaged. The
    // 0 says that no row of the sheet is concerned.
    lecteur.LueJusquAuBout(xml, 0);
    return chaines;
}

// Whether a number format shows a date or a time: the built-in ones, or a
// code with day, month, year or hour letters outside quotes and brackets.
bool FormatDeDate(int id, const QString& code)
{
    // A built-in format need not be described in the styles part, so its code may be empty here
    // and the number alone must tell.
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58))
        return true;
    if (code.compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0)
        return false;
    // What is only decoration goes first, since it may hold the same letters: 0" ans" has an s and
    // [Red]0 a d, yet both are left as 0 and show a plain number. dd/mm/yyyy keeps its letters and
    // is a date.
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
    // An xf also occurs in cellStyleXfs, which cells do not refer to. Counting those would shift
    // the positions that the s attribute of a cell points to.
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
            // The list of number formats stands before cellXfs in a styles part, so the codes are
            // already known; an id without one gives an empty code.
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
    // Letters are digits in base 26 with A as 1: AA is 26 + 1 = 27, and so column 26 once counted
    // from 0. Stopping at four letters keeps the sum within an int; a fifth is left for toInt,
    // which then fails.
    while (i < r.size() && r[i].isLetter() && i < 4)
        colonne = colonne * 26 + (r[i++].toUpper().unicode() - u'A' + 1);
    bool ok = false;
    ligne = r.mid(i).toInt(&ok);
    --colonne;
    // When this is false the two numbers mean nothing, and the caller must not use them.
    return ok && i > 0 && colonne >= 0;
}

// What the cells need from the workbook's other parts; LireXlsx fills it before the sheet is read.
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
    // Day 61 is 1 March 1900 from 30 December 1899. Below that, Excel's count is one less, hence
    // the origin a day later: day 1 gives 1 January 1900.
    const QDate origine = classeur.base1904   ? QDate(1904, 1, 1)
        : serie < 61 && !classeur.libreOffice ? QDate(1899, 12, 31)
                                              : QDate(1899, 12, 30);
    // Converting a value that is not finite, or far too large, to an integer would be undefined,
    // so such a number is returned as a number.
    if (!std::isfinite(serie) || std::fabs(serie) > 3e6)
        return QString::number(serie);
    // The fraction is the time of day. Rounding down also holds before the origin, where -0.5
    // belongs to day -1.
    return DateAffichee(origine.addDays(static_cast<qint64>(std::floor(serie))));
}

void CelluleXlsx(QXmlStreamReader& xml, const ClasseurXlsx& classeur, Lecteur& lecteur, int ligne, int colonne)
{
    const QXmlStreamAttributes a = xml.attributes();
    const QString type = a.value(QLatin1StringView("t")).toString();
    const int style = a.value(QLatin1StringView("s")).toInt();
    QString valeur;
    QString enLigne;
    bool formule = false;
    // The children are all read before the type is looked at, since it decides which of them
    // counts. Each must be consumed to its end for the next one to be found.
    while (xml.readNextStartElement()) {
        formule = formule || xml.name() == u"f";
        if (xml.name() == u"v")
            valeur = xml.readElementText();
        else if (xml.name() == u"is")
            enLigne = TexteDe(xml, TexteXlsx);
        else
            xml.skipCurrentElement();
    }
    if (type == u"e") {
        lecteur.FormuleRefusee(ligne, colonne, valeur, true);
    } else if (type == u"s") {
        bool ok = false;
        // An index that is no number, or points outside the list, gives an empty text and never
        // reaches past the list.
        const int indice = valeur.toInt(&ok);
        lecteur.Poser(ligne, colonne,
                      ok && indice >= 0 && indice < classeur.chaines.size() ? classeur.chaines[indice] : QString());
    } else if (type == u"inlineStr") {
        lecteur.Poser(ligne, colonne, enLigne);
    } else if (type == u"str") {
        lecteur.Poser(ligne, colonne, valeur);
    } else if (type == u"b") {
        lecteur.Poser(ligne, colonne, valeur == u"1" ? QStringLiteral("VRAI") : QStringLiteral("FAUX"));
    } else if (type == u"d") {
        lecteur.DateRefusee(ligne, colonne, DateIso(valeur, valeur));
    } else if (!valeur.isEmpty()) {
        bool ok = false;
        const double nombre = valeur.toDouble(&ok);
        // The order matters: a formula giving 0 is refused as such even in a date style, where it
        // would otherwise be quoted as a date. A number typed as 0 is not concerned.
        if (ok && formule && nombre == 0)
            lecteur.FormuleRefusee(ligne, colonne, valeur, false);
        else if (ok && style >= 0 && style < classeur.stylesDeDate.size() && classeur.stylesDeDate[style])
            lecteur.DateRefusee(ligne, colonne, DateDeSerie(nombre, classeur));
        else
            lecteur.Poser(ligne, colonne, ok ? TexteDuNombre(nombre, valeur) : valeur);
    }
}

void FeuilleXlsx(const QByteArray& partie, const ClasseurXlsx& classeur, Lecteur& lecteur)
{
    QXmlStreamReader xml(partie);
    // `ligne` is the row being read and `lue` the last one read whole: they differ while a row is
    // under way, and the message at the end needs the second.
    int ligne = 0;
    int lue = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"row")
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (a.hasAttribute(QLatin1StringView("r"))) {
            // A spreadsheet writes its rows in order, each numbered once.
            bool nombre = false;
            const QStringView numero = a.value(QLatin1StringView("r"));
            const int dite = numero.toInt(&nombre);
            // A number too large for an int fails to convert and is refused here too, quoted as
            // the sheet writes it.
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
        const bool masquee = Oui(a, QLatin1StringView("hidden"));
        // The cells go first into a reader of their own, handed to Ranger only after the row's
        // end: a row broken midway leaves none of its cells behind.
        Lecteur rangee{{}, lecteur.problemes};
        int colonne = -1;
        while (xml.readNextStartElement()) {
            if (xml.name() != u"c") {
                xml.skipCurrentElement();
                continue;
            }
            int c = 0;
            int l = 0;
            // A cell without a reference stands just after the one before it: after C3 comes
            // column 3, which is D.
            colonne = Reference(xml.attributes().value(QLatin1StringView("r")), c, l) ? c : colonne + 1;
            if (colonne < kColonnesMax && ligne >= 1 && ligne <= kLignesMax)
                CelluleXlsx(xml, classeur, rangee, ligne, colonne);
            else
                xml.skipCurrentElement();
        }
        // Leaving with `lue` unchanged makes the message name the row before this one.
        if (xml.hasError())
            break;
        lecteur.Ranger(rangee, ligne, ligne, masquee);
        lue = ligne;
    }
    lecteur.LueJusquAuBout(xml, lue);
}

// The sheet's part: "xl/worksheets/sheet1.xml" for the sheet named (the
// first when empty), through the workbook's relationships; a workbook whose
// list of sheets cannot be read to its end is damaged.
QString PartieDeFeuille(const Conteneur& zip, const QString& feuille, QStringList& noms, bool& base1904,
                        Lecteur& lecteur)
{
    QString identifiant;
    QXmlStreamReader classeur(zip.Partie(QStringLiteral("xl/workbook.xml")));
    while (!classeur.atEnd()) {
        if (classeur.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = classeur.attributes();
        if (classeur.name() == u"workbookPr")
            base1904 = Oui(a, QLatin1StringView("date1904"));
        if (classeur.name() != u"sheet")
            continue;
        // Names are gathered even after the sheet is found, or when none fits: FeuilleIntrouvable
        // is given the list.
        noms.append(a.value(QLatin1StringView("name")).toString());
        // The first match wins, as later sheets find the identifier set. The attribute is matched
        // without its prefix, so r:id is found whatever the prefix is called, while sheetId is
        // another name.
        if (identifiant.isEmpty() && (feuille.isEmpty() || noms.last() == feuille))
            for (const QXmlStreamAttribute& attribut : a)
                if (attribut.name() == u"id")
                    identifiant = attribut.value().toString();
    }
    lecteur.LueJusquAuBout(classeur, 0);
    QXmlStreamReader liens(zip.Partie(QStringLiteral("xl/_rels/workbook.xml.rels")));
    while (!identifiant.isEmpty() && !liens.atEnd())
        if (liens.readNext() == QXmlStreamReader::StartElement && liens.name() == u"Relationship"
            && liens.attributes().value(QLatin1StringView("Id")) == identifiant) {
            const QString cible = liens.attributes().value(QLatin1StringView("Target")).toString();
            // A target is relative to the folder xl/ unless it starts with a slash; parts are
            // named without that slash.
            return cible.startsWith(u'/') ? cible.mid(1) : QStringLiteral("xl/") + cible;
        }
    return {};
}
}  // namespace

bool EstXlsx(const Conteneur& zip)
{
    return !zip.Partie(QStringLiteral("xl/workbook.xml")).isEmpty();
}

void LireXlsx(const Conteneur& zip, const QString& feuille, Lecteur& lecteur)
{
    ClasseurXlsx classeur;
    QStringList noms;
    const QString partie = PartieDeFeuille(zip, feuille, noms, classeur.base1904, lecteur);
    // Checked before the empty path: a list of sheets cut short would otherwise be announced as a
    // sheet that does not exist.
    if (lecteur.abime)
        return;
    if (partie.isEmpty()) {
        FeuilleIntrouvable(feuille, noms, lecteur.problemes);
        return;
    }
    classeur.chaines = ChainesPartagees(zip.Partie(QStringLiteral("xl/sharedStrings.xml")), lecteur);
    classeur.stylesDeDate = StylesDeDate(zip.Partie(QStringLiteral("xl/styles.xml")));
    // A workbook without this part follows Excel's rule for the first days of 1900.
    classeur.libreOffice = zip.Partie(QStringLiteral("docProps/app.xml")).contains("<Application>LibreOffice");
    FeuilleXlsx(zip.Partie(partie), classeur, lecteur);
}

}  // namespace dates_velmor::classeur
