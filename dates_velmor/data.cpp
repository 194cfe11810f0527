// SPDX-License-Identifier: GPL-3.0-or-later
#include "data.h"
#include "form.h"

#include "files.h"
#include "texts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace dates_velmor {

namespace {
// The file found, wherever it lies (the user's, the machine's, the shipped one).
QString NomAffiche(const QString& chemin)
{
    // On Windows the slashes of Qt's path become backslashes, as the user knows them.
    return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(chemin));
}

QString Refus(const QString& chemin, const QString& fault)
{
    // Both values go into one arg() call, which replaces them in a single pass: a "%2" inside the
    // path is left as it is.
    return QStringLiteral("Le fichier %1 est refusé : %2.").arg(NomAffiche(chemin), fault);
}

// The separator saved in UTF-8: its "é" is two bytes.
bool SeparateurEnUtf8(const QByteArray& bytes)
{
    // QByteArray::toLower folds ASCII letters only, so a capital É, bytes C3 89, does not become
    // C3 A9. The second test is there for a separator written all in capitals.
    return bytes.toLower().contains(QByteArrayLiteral("---- ev\xc3\xa9nements"))
        || bytes.contains(QByteArrayLiteral("---- EV\xc3\x89NEMENTS"));
}
}

QList<DataPlace> PlacesDonnees(const QString& dossierProgramme)
{
    return DataPlaces(QString::fromLatin1(NomProgramme), dossierProgramme);
}

void ChargerLignes(const QByteArray& bytes, LineList& lignes)
{
    lignes.LoadFromBytes(bytes);
    // This has to come before the check of the file, which reports an empty line among the events
    // as a fault.
    lignes.RemoveTrailingEmptyLines();
}

// The first match counts. A second separator line further down would be read as an event: its "-"
// is byte 45, hence date 12.
int TrouverSeparateur(const QStringList& lignes)
{
    return IndexOfIgnoringCase(lignes, Separateur);
}

// A QChar holds Unicode, not the file's byte, so the character is encoded back: "€" gives 128. The
// cast matters where char is signed, as "é" would give -23 instead of 233. An empty encoding gives
// 0, which designates no date.
int OctetDe(QChar c)
{
    const QByteArray byte = EncodeWindows1252(QString(c));
    return byte.isEmpty() ? 0 : static_cast<unsigned char>(byte[0]);
}

// The line must not be empty. "!" (33) gives 0, "A" (65) gives 32, and a space (32) gives -1,
// which the caller has to refuse.
int IndiceDate(const QString& ligneEvenement)
{
    return OctetDe(ligneEvenement[0]) - CodePremiereDate;
}

QList<DefautLigne> DefautsFichier(const QStringList& lignes, int iSeparateur, const QByteArray& bytes)
{
    // Without the separator neither dates nor events can be told apart, so this fault is reported
    // alone.
    if (iSeparateur < 0) {
        const QString utf8 = SeparateurEnUtf8(bytes)
            ? QStringLiteral(" ; il semble enregistré en UTF-8, alors qu'il doit l'être en Windows-1252")
            : QString();
        return {{0, QStringLiteral("la ligne de séparation « %1 » est introuvable%2").arg(Separateur, utf8)}};
    }
    QList<DefautLigne> defauts;
    // What a pupil sees: the dates, and each event's text after its code,
    // whose byte could otherwise begin a UTF-8 sequence with the text.
    for (int i = PremiereDate; i < lignes.size(); ++i) {
        const QString texte = i > iSeparateur ? lignes[i].mid(1) : lignes[i];
        if (i != iSeparateur && PastedInUtf8(EncodeWindows1252(texte)))
            defauts.append({i + 1,
                            QStringLiteral("cette ligne est enregistrée en UTF-8, le reste du fichier en "
                                           "Windows-1252 ; enregistrez tout le fichier en Windows-1252")});
    }
    const int nbDates = std::max(0, iSeparateur - PremiereDate);
    for (int i = iSeparateur + 1; i < lignes.size(); ++i) {
        const QString& ligne = lignes[i];
        // Tested first because the code is read from ligne[0], which an empty line does not have.
        if (ligne.isEmpty()) {
            defauts.append({i + 1, QStringLiteral("ligne d'événement vide")});
            continue;
        }
        const int d = IndiceDate(ligne);
        if (d < 0 || d >= nbDates)
            defauts.append({i + 1,
                            QStringLiteral("le code « %1 » (octet %2) ne désigne aucune des %3 dates")
                                .arg(ligne[0])
                                .arg(OctetDe(ligne[0]))
                                .arg(nbDates)});
    }
    if (lignes.size() - 1 == iSeparateur)
        defauts.append({0, QStringLiteral("il ne contient aucun événement après la ligne de séparation")});
    std::stable_sort(defauts.begin(), defauts.end(),
                     [](const DefautLigne& a, const DefautLigne& b) { return a.ligne < b.ligne; });
    return defauts;
}

QString DefautFichier(const QStringList& lignes, int iSeparateur, const QByteArray& bytes, const QString& chemin)
{
    const QList<DefautLigne> defauts = DefautsFichier(lignes, iSeparateur, bytes);
    if (defauts.isEmpty())
        return {};
    const DefautLigne& premier = defauts.first();
    return Refus(chemin,
                 premier.ligne ? QStringLiteral("ligne %1, %2").arg(premier.ligne).arg(premier.texte) : premier.texte);
}

// A refusal does not leave this method: the list is then empty and iSeparateur is -1, so no date
// is added, iDerniere is -1, nbEvenements is -1 - (-1) = 0, and PreparerSerie still runs, with no
// events.
void TForm1::FormCreate()
{
    lstFichier.Clear();
    lstOrdre.Clear();
    lstPosees.Clear();
    iSeparateur = -1;
    const QString path = FindDataFile(dossiersDonnees, QString::fromLatin1(NomFichierDates)).path;
    if (!QFileInfo::exists(path)) {
        // The sentence speaks of Windows' one folder: the places looked in follow it.
        RefuserFichier(QStringLiteral("Le fichier DATES_VELMOR.TXT n'a pas été trouvé dans le dossier du programme\n\n")
                       + DataFileSoughtIn(dossiersDonnees, QString::fromLatin1(NomFichierDates)));
    } else {
        QByteArray bytes;
        QString cause;
        if (!ReadFileBytes(path, bytes, cause)) {
            RefuserFichier(QStringLiteral("Le fichier %1 n'a pas pu être lu : %2.").arg(NomAffiche(path), cause));
        } else {
            ChargerLignes(bytes, lstFichier);
            iSeparateur = TrouverSeparateur(lstFichier.Items());
            const QString fault = DefautFichier(lstFichier.Items(), iSeparateur, bytes, path);
            if (!fault.isEmpty())
                RefuserFichier(fault);
        }
    }
    // Line i becomes item i - 2 of lbxDates, the very index that IndiceDate draws from an event's
    // code; sorting or filtering this list would break the link.
    for (int i = PremiereDate; i < iSeparateur; ++i)
        lbxDates.Items.append(lstFichier.Strings(i));
    iDerniere = lstFichier.Count() - 1;
    // With 10 lines and the separator at index 5, iDerniere is 9 and there are 4 events.
    nbEvenements = iDerniere - iSeparateur;
    PreparerSerie();
}

void TForm1::RefuserFichier(const QString& message)
{
    // A file that cannot serve is dropped whole: nothing of it is ever asked.
    lstFichier.Clear();
    iSeparateur = -1;
    dialogs.Error(QStringLiteral("Error"), message);
    Application.Terminate();
}

}  // namespace dates_velmor
