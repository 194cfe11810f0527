// SPDX-License-Identifier: GPL-3.0-or-later
// Random valid tables, saved as a spreadsheet may save them, come back from
// Dates_Velmor's own start-up with the same dates and events.
#include "commands.h"
#include "conversions.h"
#include "data.h"
#include "form.h"
#include "random.h"
#include "series.h"
#include "test_support.h"
#include "texts.h"
#include "window_fonts.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dates_velmor::test {

namespace {
using Paires = QList<std::pair<QString, QStringList>>;

// The form started on a data file, as the program starts.
struct Programme {
    // Puts the converted bytes in a folder of their own, under the name the program looks for,
    // before the form starts; FormCreate then loads them as it would the shipped file.
    explicit Programme(const QByteArray& fichier)
    {
        QFile sortie(dossier.filePath(QString::fromLatin1(NomFichierDates)));
        if (sortie.open(QIODevice::WriteOnly))
            sortie.write(fichier);
        // Closing flushes what is still buffered; without it the form could read a file cut short.
        sortie.close();
        form.FormCreate();
    }

    // Each date of the list with the events its code gathers.
    Paires Lu() const
    {
        // Pairs dates and events as the program does, by code: the date at index d has the byte
        // CodePremiereDate + d, and its events are those of the lines after the separator that
        // carry it.
        Paires paires;
        for (int d = 0; d < form.lbxDates.Count(); ++d) {
            // The byte is decoded first because the form's lines are compared as text; one byte
            // gives one character.
            const QChar code = DecodeWindows1252(QByteArray(1, static_cast<char>(CodePremiereDate + d)))[0];
            paires.append({form.lbxDates.Items[d],
                           EvenementsDuCode(form.lstFichier.Items(), form.iSeparateur + 1, form.iDerniere, code)});
        }
        return paires;
    }

    // Declared before the form, which is given its path and the objects below: they are built
    // first and destroyed after it. The folder is deleted along with the object.
    QTemporaryDir dossier;
    ScriptedRandom random;
    RecordingDialogs dialogs;
    FixedMeasurer measurer;
    TApplication application;
    TForm1 form{DatesEnvironment{dossier.path(), random, dialogs, measurer, application}};
};

// Letters a table may hold, those CSV treats apart included.
const QString Lettres = QStringLiteral("abcdeéèàçôœÉÈ XYZ'’«»;,\"-–…€0123456789");

// May come out shorter than asked, or empty: simplified() trims the ends and makes one space of
// several.
QString Texte(SeededRandom& hasard, int longueur)
{
    QString texte;
    for (int i = 0; i < longueur; ++i)
        texte += Lettres[hasard.Random(static_cast<int>(Lettres.size()))];
    return texte.simplified();
}

// Quotes a cell as CSV does, when it holds the separator or a quote, or when asked to. A quote
// inside is doubled, so a;"b" is saved as "a;""b""".
QString Cellule(const QString& texte, QChar separateur, bool toujours)
{
    if (!toujours && !texte.contains(separateur) && !texte.contains(u'"'))
        return texte;
    return u'"' + QString(texte).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

// Gives UTF-8 without its mark, with it, or Windows-1252. The last works because the letters drawn
// from, and the header's "É", all exist in that encoding.
QByteArray Enregistrer(const QString& texte, int encodage)
{
    switch (encodage) {
    case 0:
        return texte.toUtf8();
    case 1:
        return "\xef\xbb\xbf" + texte.toUtf8();
    default:
        return EncodeWindows1252(texte);
    }
}

TEST(RandomTables, ComeBackFromTheProgramsLoaderAsTheyWere)
{
    // A fixed seed replays the same tables on each run, so the trial number in the trace is enough
    // to find a failing one again.
    SeededRandom hasard(20261222);
    for (int essai = 0; essai < 150; ++essai) {
        SCOPED_TRACE(essai);
        const QChar separateur = QStringLiteral("\t;,")[hasard.Random(3)];
        const QString fin = QStringList{"\r\n", "\n", "\r"}[hasard.Random(3)];
        const bool guillemets = hasard.Random(2) == 0;
        QString tableau = hasard.Random(2) ? QStringLiteral("Date%1Événement%2").arg(separateur, fin) : QString();
        Paires attendu;
        const int nbDates = 1 + hasard.Random(40);
        int numero = 0;
        for (int d = 0; d < nbDates; ++d) {
            // d + 1 keeps the dates distinct, so none is merged with another; one in four ends in
            // " av", as in "-3 av", so that dates that are no plain number are tried too.
            const QString date = (hasard.Random(2) ? QStringLiteral("-") : QString()) + QString::number(d + 1)
                + (hasard.Random(4) ? QString() : QStringLiteral(" av"));
            QStringList evenements;
            for (int e = 1 + hasard.Random(2); e > 0; --e) {
                // A number of its own keeps every event apart from the others.
                const QString evenement = QStringLiteral("%1 %2").arg(++numero).arg(Texte(hasard, hasard.Random(30)));
                // The random part can be empty, leaving "7 " in the table: the reader is expected
                // to strip that space.
                evenements << evenement.trimmed();
                tableau += Cellule(date, separateur, guillemets) + separateur
                    + Cellule(evenement, separateur, guillemets) + fin;
                // A row of empty cells, which must add nothing and raise no problem.
                if (hasard.Random(5) == 0)
                    tableau += separateur + fin;
            }
            attendu.append({date, evenements});
        }
        QList<Probleme> problemes;
        const QByteArray fichier = ConvertirTableau(Enregistrer(tableau, hasard.Random(3)), Strict(), problemes);
        // A ";" in an event is only a warning.
        for (const Probleme& p : problemes)
            if (p.gravite != Gravite::Avertissement)
                ADD_FAILURE() << Decrire("t", p).toStdString() << "\n" << tableau.toStdString();
        const Programme programme(fichier);
        // The form's own complaints are checked apart, as they explain a difference in the lists
        // below.
        EXPECT_TRUE(programme.dialogs.errors.isEmpty()) << programme.dialogs.errors.join('\n').toStdString();
        EXPECT_EQ(programme.Lu(), attendu);
    }
}

TEST(HandWrittenTable, BecomesAQuizThePupilPlays)
{
    QFile tableau(QStringLiteral(IMPORTER_TEST_DATA "/chapitre.csv"));
    ASSERT_TRUE(tableau.open(QIODevice::ReadOnly));
    QList<Probleme> problemes;
    const QByteArray fichier = ConvertirTableau(tableau.readAll(), Strict(), problemes);
    ASSERT_EQ(problemes.size(), 1);
    EXPECT_EQ(Decrire("chapitre.csv", problemes[0]),
              QStringLiteral("chapitre.csv, ligne 3, cellule B3 : avertissement : l'événement « Henri IV devient roi ; "
                             "premier des Bourbons » contient « ; », qui sépare aussi les événements d'une date dans "
                             "la correction : l'élève pourrait y lire deux événements"));
    // Not const, as in the random test, since the clicks below change the form.
    Programme programme(fichier);
    TForm1& form = programme.form;
    // The table's order, with -52 last: the program's list is not sorted either.
    EXPECT_EQ(form.lbxDates.Items, QStringList({"1515", "1589", "1598", "1610", "juin 1940", "-52"}));
    // A date-given question on "Paix de Vervins avec l'Espagne", the fourth event line.
    form.rgOption.ItemIndex = 0;
    // Queued before the click that draws the question. The draw counts from 0, so 3 is the fourth
    // event line.
    programme.random.Queue({3});
    form.btnCommencerClick();
    EXPECT_EQ(form.stDate.Caption, QStringLiteral("1598"));
    // The other event of 1598, not the one drawn: any event of the date given must count as right,
    // hence 1 / 1 below.
    form.lbxEvenements.ItemIndex = static_cast<int>(form.lbxEvenements.Items.indexOf(QStringLiteral("Édit de Nantes")));
    form.lbxEvenementsClick();
    form.btnValEventClick();
    EXPECT_EQ(form.stNotation.Caption, QStringLiteral("1 / 1"));
    EXPECT_EQ(form.lblBonneRep.Caption, QStringLiteral("1598 : Édit de Nantes ; Paix de Vervins avec l'Espagne ; "));
}
}

}  // namespace dates_velmor::test
