// SPDX-License-Identifier: GPL-3.0-or-later
#include "data.h"
#include "fixture.h"

#include <QDir>
#include <QSet>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace carvolin::test {
namespace {

// Checks how the quiz form loads its file of départements: what the lists hold after a good load,
// and which message, partial lists and disabled buttons a bad one leaves. A test edits the sample
// lines if need be and hands them to a FormFixture; Creer then builds the form and reads the file,
// so changes to the file must come before that call. Messages are collected in the fixture's
// dialogs and compared whole. Failed loads go through JouerSansDonnees, which works the controls
// to show that the quiz stays idle. The last test covers the functions that cut a line at its
// slashes.
TEST(Chargement, RemplitLesListesDansLOrdreAttendu)
{
    FormFixture f;
    TForm1& form = f.Creer();
    EXPECT_TRUE(f.dialogs.errors.isEmpty());
    // Twelve départements and the "00" item make 13. This is an ASSERT because the next checks
    // index into the lists.
    ASSERT_EQ(form.cbbNumero.Count(), 13);
    EXPECT_EQ(form.cbbNumero.Items.mid(0, 4), (QStringList{"00", "01", "02", "04"}));
    EXPECT_EQ(form.cbbNoms.Count(), 12);
    EXPECT_EQ(form.cbbNoms.Items[0], "Ain");
    // The names stay in file order, unlike the regions: sorted, "Territoire de Belfort" would come
    // after "Rhône" and take this last place.
    EXPECT_EQ(form.cbbNoms.Items[11], QString::fromUtf8("Rhône"));
    // "=" and an old name equal to the name add nothing.
    EXPECT_EQ(form.cbbAncien.Items, (QStringList{"Basses-Alpes", QString::fromUtf8("Côtes-du-Nord")}));
    // "bretagne" is left out as a duplicate ignoring case; the list is sorted at start-up.
    EXPECT_EQ(form.cbbRegion.Items,
              (QStringList{QString::fromUtf8("Auvergne-Rhône-Alpes"), QString::fromUtf8("Bourgogne-Franche-Comté"),
                           "Bretagne", "Corse", "Hauts-de-France", QString::fromUtf8("Île-de-France"), "Mayotte",
                           QString::fromUtf8("Provence-Alpes-Côte d'Azur")}));
    EXPECT_TRUE(form.cbbRegion.Sorted);
    // One item per département, with no merging, so the count equals that of the names.
    EXPECT_EQ(form.cbbPrefecture.Count(), 12);
    EXPECT_TRUE(std::is_sorted(form.cbbPrefecture.Items.begin(), form.cbbPrefecture.Items.end(),
                               [](const QString& a, const QString& b) { return AlphabeticallyBefore(a, b); }));
    EXPECT_EQ(form.cbbSp1.Count(), 27);
    for (TComboBox* box : form.tCbbSp)
        EXPECT_EQ(box->Items, form.cbbSp1.Items);
    EXPECT_EQ(form.tRectangles[5].Left, 10);
    EXPECT_EQ(form.tRectangles[5].Bottom, 60);
}

// The two lists treat repeats differently. The changed line gives Ajaccio as prefecture and as
// sub-prefecture; with the Ajaccio the sample already has as a prefecture, that makes two items in
// the first list and one in the second.
TEST(Chargement, PrefecturesEnDoubleRestentEnDouble)
{
    QStringList lignes = LignesExemple();
    lignes[12] = "69/100,70,120,90,/Rhône/=/Auvergne-Rhône-Alpes/Ajaccio/Ajaccio/";
    FormFixture f(lignes);
    TForm1& form = f.Creer();
    EXPECT_EQ(form.cbbPrefecture.Items.count("Ajaccio"), 2);
    EXPECT_EQ(form.cbbSp1.Items.count("Ajaccio"), 1);
}

TEST(Chargement, RegionsDifferantParLaCasseGardentLaPremiereEcriture)
{
    QStringList lignes = LignesExemple();
    // Just the first département's line changes, so the capitals are met first; a later line with
    // the usual spelling counts as the same region and adds no item. QString::replace does nothing
    // when the text is not found, so these edits depend on the exact wording of the sample.
    lignes[1].replace(QString::fromUtf8("Auvergne-Rhône-Alpes"), QString::fromUtf8("AUVERGNE-RHÔNE-ALPES"));
    FormFixture f(lignes);
    TForm1& form = f.Creer();
    EXPECT_TRUE(form.cbbRegion.Items.contains(QString::fromUtf8("AUVERGNE-RHÔNE-ALPES")));
    EXPECT_FALSE(form.cbbRegion.Items.contains(QString::fromUtf8("Auvergne-Rhône-Alpes")));
}

TEST(Chargement, AncienNomRepeteFigureUneFoisDansSaPremiereEcriture)
{
    QStringList lignes = LignesExemple();
    // The file's first former name comes back, once as written and once in capitals.
    lignes[10].replace("/Bouches-du-Rhône/=/", "/Bouches-du-Rhône/Basses-Alpes/");
    lignes[12].replace("/Rhône/=/", "/Rhône/BASSES-ALPES/");
    // The second former name is repeated too, so the check does not rest on the first item of the
    // list alone.
    lignes[11].replace("/Mayotte/=/", QString::fromUtf8("/Mayotte/Côtes-du-Nord/"));
    FormFixture f(lignes);
    TForm1& form = f.Creer();
    EXPECT_EQ(form.cbbAncien.Items, (QStringList{"Basses-Alpes", QString::fromUtf8("Côtes-du-Nord")}));
}

// Text after the last "/" is in no list, and the line is refused: it is most
// often a sub-prefecture whose "/" was forgotten. Blanks there are no text.
TEST(Chargement, TexteApresLaDerniereBarreNestDansAucuneListeEtRefuseLaLigne)
{
    QStringList lignes = LignesExemple();
    lignes[4] += "commentaire";
    lignes[2] += "  ";
    FormFixture f(lignes);
    TForm1& form = f.Creer();
    EXPECT_FALSE(form.cbbSp1.Items.contains("commentaire"));
    // Comparing the whole list checks the text and, at the same time, that there is a single
    // message.
    EXPECT_EQ(f.dialogs.errors,
              QStringList{QString::fromUtf8(
                              "Ligne 5 du fichier \"%1\" : «\u00a0commentaire\u00a0» suit le dernier «\u00a0/\u00a0» ; "
                              "chaque champ se termine par «\u00a0/\u00a0» : ajoutez-le.")
                              .arg(QDir::toNativeSeparators(f.Chemin()))});
}

// The argument is the line's index with the header as 0. In "02/40,10,60,30,/Aisne/" the number is
// the first field, the rectangle the second and the name the third.
TEST(Chargement, ExtraireNomDonneLeTroisiemeChamp)
{
    FormFixture f;
    TForm1& form = f.Creer();
    EXPECT_EQ(form.ExtraireNom(1), "Ain");
    EXPECT_EQ(form.ExtraireNom(7), "Territoire de Belfort");
}

TEST(Chargement, PlusDeCentDepartementsDonnentUneTableALaTailleDuFichier)
{
    QStringList lignes{"entete"};
    for (int i = 1; i <= 105; ++i)
        lignes << QStringLiteral("%1/%2,0,%3,10,/Nom %1/=/R/P/").arg(i).arg(i * 3).arg(i * 3 + 3);
    FormFixture f(lignes);
    TForm1& form = f.Creer();
    EXPECT_TRUE(f.dialogs.errors.isEmpty());
    // 105 départements need 106 places, since place 0 belongs to the header. The ASSERT guards the
    // index used next.
    ASSERT_EQ(form.tRectangles.size(), 106u);
    EXPECT_EQ(form.tRectangles[105].Left, 315);
    form.imgCarteMouseDown(316, 5);
    EXPECT_EQ(form.iCourant, 105);
}

// One broken file and what its load must leave behind; nom also becomes the test's name, so it may
// hold only letters, digits and underscores.
struct EchecCas {
    const char* nom;
    // Takes its own copy of the sample lines, free to edit, and returns raw bytes rather than text
    // so that a case can also choose the encoding.
    std::function<QByteArray(QStringList)> fichier;
    QString message;  // %1 stands for the file's path
    int numeros;      // items of cbbNumero after the failure
};

class EchecChargement : public ::testing::TestWithParam<EchecCas> {};

// After a failed load, a person can still pick what the lists hold, type a
// number and press every button: nothing may do quiz work or raise a message.
void JouerSansDonnees(FormFixture& f)
{
    // The form must already exist and its load must have given exactly one error, because the
    // count of messages is checked against 1 further down.
    TForm1& form = *f.form;
    const auto recevoir = [&](auto... evenement) { f.Appeler([&] { form.Recevoir(evenement...); }); };
    // A partial list gets its first item selected. An empty one, as when the file is absent, has
    // no item 0, so -1 stands for no selection.
    for (TComboBox* box : {&form.cbbRegion, &form.cbbPrefecture, &form.cbbSp1})
        box->SelectItem(box->Count() > 0 ? 0 : -1);
    recevoir(&TForm1::cbbRegionClick);
    recevoir(&TForm1::cbbPrefectureClick);
    recevoir(&TForm1::cbbSp1Click);
    // Setting the text is followed by the change event, which during a question would enable
    // btnEval. Without data the button must stay disabled.
    form.cbbNumero.Text = "01";
    recevoir(&TForm1::cbbNumeroChange);
    EXPECT_FALSE(form.btnEval.Enabled);
    recevoir(&TForm1::btnEvalClick);
    recevoir(&TForm1::btnCorrigeClick);
    recevoir(&TForm1::imgCarteMouseDown, 20, 20);
    recevoir(&TForm1::btnRecommencerClick);
    recevoir(&TForm1::btnTirerClick);
    recevoir(&TForm1::btnQuestionClick);
    form.txMdP.Text = "6248";
    recevoir(&TForm1::btnMdPClick);
    form.cbxAfficher.SetChecked(false);
    form.cbxAfficher.SetChecked(true);
    recevoir(&TForm1::cbbNomsClick);
    // Still one after all the events above: none of them added a message.
    EXPECT_EQ(f.dialogs.errors.size(), 1);  // the load's own
    EXPECT_TRUE(f.dialogs.informations.isEmpty());
    EXPECT_EQ(form.nbCoups, 0);
    EXPECT_EQ(form.rTotal, 0);
    EXPECT_EQ(form.stEval.Caption, "");
    EXPECT_EQ(form.stScore.Caption, "0");
    EXPECT_EQ(form.stNomActuel.Caption, "");
    EXPECT_FALSE(form.imgFleche.Visible);
    EXPECT_FALSE(form.btnTirer.Enabled);
    EXPECT_FALSE(form.btnRecommencer.Enabled);
    // What needs no data still works.
    recevoir(&TForm1::FormKeyUp, int{VK_F1}, ShiftState{});
    EXPECT_TRUE(form.cdrInfo.Visible);
}

TEST_P(EchecChargement, MessageListesPartiellesEtQuizDesactive)
{
    const EchecCas& cas = GetParam();
    FormFixture f;
    // Replaces the sample the fixture was built with. It has to happen before Creer, which reads
    // the file.
    f.Ecrire(cas.fichier(LignesExemple()));
    TForm1& form = f.Creer();
    ASSERT_EQ(f.dialogs.errors.size(), 1);
    EXPECT_EQ(f.dialogs.errorCaptions.front(), "Carvolin");
    EXPECT_EQ(f.dialogs.errors.front(), cas.message.arg(QDir::toNativeSeparators(f.Chemin())));
    EXPECT_EQ(form.cbbNumero.Count(), cas.numeros);
    JouerSansDonnees(f);
}

// Ends the last line as well as the others, so that results can be put end to end, as the case
// with one UTF-8 line does with the lines before and after it.
QByteArray Octets(const QStringList& lignes)
{
    return EncodeWindows1252(lignes.join("\r\n")) + "\r\n";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Fichiers, EchecChargement,
    ::testing::Values(
        EchecCas{"ligne_vide", [](QStringList l) { l.insert(4, ""); return Octets(l); },
                 QString::fromUtf8("Ligne 5 du fichier \"%1\" : '' n'est pas une valeur entière correcte."), 5},
        EchecCas{"virgule_finale_absente",
                 [](QStringList l) { l[2].replace("40,10,60,30,", "40,10,60,30"); return Octets(l); },
                 QString::fromUtf8("Ligne 3 du fichier \"%1\" : '' n'est pas une valeur entière correcte."), 3},
        EchecCas{"valeur_non_entiere",
                 [](QStringList l) { l[3].replace("70,10,", "70,1O,"); return Octets(l); },
                 QString::fromUtf8("Ligne 4 du fichier \"%1\" : '1O' n'est pas une valeur entière correcte."), 4},
        EchecCas{"virgule_effacee_entre_deux_valeurs",
                 [](QStringList l) { l[3].replace("70,10,", "7010,"); return Octets(l); },
                 QString::fromUtf8("Ligne 4 du fichier \"%1\" : '' n'est pas une valeur entière correcte."), 4},
        EchecCas{"departement_sans_rectangle",
                 [](QStringList l) { l[6] = "69/Rhône/=/Auvergne-Rhône-Alpes/Lyon/Villefranche-sur-Saône/";
                                     // The line now has no comma at all. A value is read up to its
                                     // comma, so the value comes out empty and the message quotes
                                     // ''.
                                     return Octets(l); },
                 QString::fromUtf8("Ligne 7 du fichier \"%1\" : '' n'est pas une valeur entière correcte."),
                 7},
        EchecCas{"champ_de_cent_mille_caracteres",
                 [](QStringList l) { l[2].replace("40,10,", QString(100000, u'4') + ","); return Octets(l); },
                 QString::fromUtf8("Ligne 3 du fichier \"%1\" : '") + QString(70, u'4')
                     + QString::fromUtf8("… (100000 caractères)' n'est pas une valeur entière correcte."), 3},
        EchecCas{"barre_finale_oubliee",
                 [](QStringList l) { l[5].chop(1); return Octets(l); },
                 QString::fromUtf8("Ligne 6 du fichier \"%1\" : «\u00a0Saint-Omer\u00a0» suit le dernier «\u00a0/\u00a0» ; chaque champ "
                                   "se termine par «\u00a0/\u00a0» : ajoutez-le."), 6},
        EchecCas{"une_ligne_en_utf8",
                 [](QStringList l) { return Octets(l.mid(0, 9)) + l[9].toUtf8() + "\r\n" + Octets(l.mid(10)); },
                 QString::fromUtf8("Ligne 10 du fichier \"%1\" : elle est enregistrée en UTF-8, le reste du fichier "
                                   "en Windows-1252 ; enregistrez tout le fichier en Windows-1252."), 0},
        EchecCas{"ligne_vide_suivie_d_une_autre",
                 [](QStringList l) { return Octets(l) + "\r\n\r\n" + Octets(l.mid(1, 1)); },
                 QString::fromUtf8("Ligne 14 du fichier \"%1\" : '' n'est pas une valeur entière correcte."), 14},
        EchecCas{"sept_sous_prefectures",
                 [](QStringList l) { l[5] += "Étaples/"; return Octets(l); },
                 QString::fromUtf8("Ligne 6 du fichier \"%1\" : 7 sous-préfectures, 6 au plus."), 6},
        EchecCas{"moins_de_dix", [](QStringList l) { return Octets(l.mid(0, 10)); },
                 QString::fromUtf8("Le fichier \"%1\" décrit 9 département(s) ; une série en demande au moins 10."),
                 10},
        EchecCas{"utf8", [](QStringList l) { return l.join("\r\n").toUtf8(); },
                 QString::fromUtf8("Le fichier \"%1\" est enregistré en UTF-8 ; il doit l'être en Windows-1252."), 0},
        EchecCas{"rectangle_trop_grand",
                 [](QStringList l) { l[3].replace("70,10,90,30,", "70,10,100001,30,"); return Octets(l); },
                 QString::fromUtf8("Ligne 4 du fichier \"%1\" : '100001' n'est pas une valeur entière correcte."), 4},
        EchecCas{"rectangle_trop_petit",
                 [](QStringList l) { l[3].replace("70,10,90,30,", "-100001,10,90,30,"); return Octets(l); },
                 QString::fromUtf8("Ligne 4 du fichier \"%1\" : '-100001' n'est pas une valeur entière correcte."), 4},
        EchecCas{"entete_seule", [](QStringList l) { return Octets(l.mid(0, 1)); },
                 QString::fromUtf8("Le fichier \"%1\" décrit 0 département(s) ; une série en demande au moins 10."),
                 1}),
    [](const auto& info) { return std::string(info.param.nom); });
// clang-format on

// A load stopped by a bad line (the sixth: seven sub-prefectures) leaves in
// each answer list what the lines before it gave, and nothing of those after.
TEST(Chargement, UneLigneFausseLaisseDansLesListesCeQueDonnaientLesPrecedentes)
{
    QStringList lignes = LignesExemple();
    lignes[5] += QString::fromUtf8("Étaples/");
    FormFixture f;
    f.Ecrire(Octets(lignes));
    TForm1& form = f.Creer();
    ASSERT_EQ(f.dialogs.errors.size(), 1);
    QSet<QString> lues;  // every field the lines before the bad one give
    for (int k = 1; k < 5; ++k) {
        const Fiche fiche = LireFiche(lignes[k]);
        lues << fiche.numero << fiche.nom << fiche.ancien << fiche.region << fiche.prefecture;
        for (const QString& sousPrefecture : fiche.sousPrefectures)
            lues << sousPrefecture;
    }
    for (int k = 1; k < lignes.size(); ++k) {
        // The bad line is neither before nor after itself: its number is already in the list when
        // the fault is found, as the count of 6 for the same fault in the cases above shows, so
        // neither expectation fits it.
        if (k == 5)
            continue;
        const Fiche fiche = LireFiche(lignes[k]);
        // The set mixes all kinds of field. The sample must therefore not use, in a line after the
        // bad one, an earlier value for another kind, such as an earlier prefecture as a
        // sub-prefecture.
        const auto lue = [&](const QString& valeur) { return lues.contains(valeur); };
        EXPECT_EQ(form.cbbNumero.Items.contains(fiche.numero), lue(fiche.numero)) << k;
        EXPECT_EQ(form.cbbNoms.Items.contains(fiche.nom), lue(fiche.nom)) << k;
        EXPECT_EQ(form.cbbPrefecture.Items.contains(fiche.prefecture), lue(fiche.prefecture)) << k;
        EXPECT_EQ(form.cbbRegion.Items.contains(fiche.region), lue(fiche.region)) << k;
        // An old name given as "=" may be in the set from an earlier line, yet it never enters the
        // list, so comparing it would fail.
        if (AncienNomReel(fiche)) {
            EXPECT_EQ(form.cbbAncien.Items.contains(fiche.ancien), lue(fiche.ancien)) << k;
        }
        // The six boxes are filled alike, so each sub-prefecture is looked for in every box.
        for (const QString& sousPrefecture : fiche.sousPrefectures)
            for (const TComboBox* box : form.tCbbSp)
                EXPECT_EQ(box->Items.contains(sousPrefecture), lue(sousPrefecture))
                    << k << " " << qPrintable(sousPrefecture);
    }
}

TEST(Chargement, RectanglesALaLimiteEtFichierSansAccentSontAcceptes)
{
    QStringList lignes = LignesExemple();
    // Form D splits "ô" into "o" and a combining accent, and the expression then drops the accent:
    // "Rhône" becomes "Rhone".
    for (QString& ligne : lignes)  // no accent left: ASCII reads the same in both encodings
        ligne = ligne.normalized(QString::NormalizationForm_D).remove(QRegularExpression("[^\\x20-\\x7e]"));
    // 100000 on either side of zero is the last value accepted; 100001 and -100001 are among the
    // refused cases above.
    lignes[3].replace("70,10,90,30,", "-100000,10,100000,30,");
    FormFixture f(lignes);
    TForm1& form = f.Creer();
    EXPECT_TRUE(f.dialogs.errors.isEmpty()) << f.dialogs.errors.join("\n").toStdString();
    EXPECT_EQ(form.tRectangles[3].Left, -100000);
    EXPECT_EQ(form.tRectangles[3].Right, 100000);
}

TEST(Chargement, FichierAbsentLaisseToutVide)
{
    FormFixture f;
    // The fixture has already written the sample, so it must be deleted before the form looks for
    // it.
    QFile::remove(f.Chemin());
    TForm1& form = f.Creer();
    ASSERT_EQ(f.dialogs.errors.size(), 1);
    EXPECT_EQ(f.dialogs.errors.front(),
              QString::fromUtf8("Impossible d'ouvrir le fichier \"%1\". Le fichier spécifié est introuvable.")
                  .arg(QDir::toNativeSeparators(f.Chemin())));
    // Not even the "00" item is there, whereas a file with just its header gives one item.
    EXPECT_EQ(form.cbbNumero.Count(), 0);
    EXPECT_EQ(form.cbbNoms.Count(), 0);
    JouerSansDonnees(f);
}

class NomDuFichier : public ::testing::TestWithParam<const char*> {};

// The file as a Windows user may have copied it: its name's case does not matter.
TEST_P(NomDuFichier, TrouveQuelleQueSoitLaCasseEtNommeDansLesMessages)
{
    // Gives the fixture's file the name under test and returns the resulting path. When the
    // fixture already uses that name, the file is left as it is.
    const auto renommer = [](FormFixture& f) {
        const QString trouve = f.dir.filePath(GetParam());
        if (trouve != f.Chemin()) {
            // Written again rather than renamed: Wine keeps the old case of a
            // name whose case alone changes.
            QFile ancien(f.Chemin());
            EXPECT_TRUE(ancien.open(QIODevice::ReadOnly));
            const QByteArray octets = ancien.readAll();
            // Windows refuses to delete a file that is still open, so the handle is closed first.
            ancien.close();
            // Where names ignore case, both paths lead to the same file. Without this removal,
            // writing would reuse the old entry and keep its old case.
            EXPECT_TRUE(QFile::remove(f.Chemin()));
            QFile nouveau(trouve);
            EXPECT_TRUE(nouveau.open(QIODevice::WriteOnly));
            // The bytes reach the disk when nouveau is destroyed at the end of this block, before
            // the caller builds the form.
            nouveau.write(octets);
        }
        return trouve;
    };
    FormFixture complet;
    renommer(complet);
    EXPECT_EQ(complet.Creer().cbbNoms.Count(), 12);
    EXPECT_TRUE(complet.dialogs.errors.isEmpty());

    // The header and nine départements: one too few, which forces a message that has to quote the
    // path. It must show the name as found on disk, not the one the program looks for.
    FormFixture court(LignesExemple().mid(0, 10));
    const QString trouve = renommer(court);
    court.Creer();
    EXPECT_EQ(court.dialogs.errors,
              QStringList{
                  QString::fromUtf8("Le fichier \"%1\" décrit 9 département(s) ; une série en demande au moins 10.")
                      .arg(QDir::toNativeSeparators(trouve))});
}

INSTANTIATE_TEST_SUITE_P(Noms, NomDuFichier, ::testing::Values("carvolin.txn", "CARVOLIN.TXN", "Carvolin.Txn"));

TEST(Chargement, FichierTermineParUnSautNaPasDeLigneVide)
{
    // The header counts as a line here, hence 13 for twelve départements, with or without a final
    // line break.
    FormFixture f(LignesExemple(), "\r\n");
    EXPECT_EQ(f.Creer().lstLignes.Count(), 13);
    FormFixture g(LignesExemple(), "");
    EXPECT_EQ(g.Creer().lstLignes.Count(), 13);
}

// The empty lines an editor leaves at the end are no départements: they are
// dropped, and never drawn.
TEST(Chargement, LignesVidesALaFinSontLaisseesDeCote)
{
    // The first break ends the last line and the next three make empty lines, with both kinds of
    // line ending. Were another line to follow them, the first empty line would be refused
    // instead, as in the case "ligne_vide_suivie_d_une_autre".
    FormFixture f(LignesExemple(), "\r\n\r\n\n\r\n");
    TForm1& form = f.Creer();
    EXPECT_TRUE(f.dialogs.errors.isEmpty()) << f.dialogs.errors.join("\n").toStdString();
    EXPECT_EQ(form.lstLignes.Count(), 13);
    EXPECT_EQ(form.cbbNumero.Count(), 13);
    EXPECT_TRUE(form.bDonnees);
}

// A line without its last "/" does not shift the fields silently: it is
// refused, the lists holding what the lines before gave.
TEST(Chargement, LigneSansBarreFinaleEstRefuseeSansPlanter)
{
    QStringList lignes = LignesExemple();
    // The name is the field left open here, and nothing follows it, so there is no region or
    // prefecture to read either.
    lignes[7] = "90/70,40,90,60,/Territoire de Belfort";
    FormFixture f(lignes);
    TForm1& form = f.Creer();
    EXPECT_EQ(f.dialogs.errors,
              QStringList{
                  QString::fromUtf8("Ligne 8 du fichier \"%1\" : «\u00a0Territoire de Belfort\u00a0» suit le dernier "
                                    "«\u00a0/\u00a0» ; chaque champ se termine par «\u00a0/\u00a0» : ajoutez-le.")
                      .arg(QDir::toNativeSeparators(f.Chemin()))});
    // A field without its "/" reads as empty, and that empty name was added to the list before the
    // line was refused.
    EXPECT_TRUE(form.cbbNoms.Items.contains(""));
    EXPECT_FALSE(form.bDonnees);
}

TEST(Champs, LectureEtRetrait)
{
    QString w = "a/b/";
    // Reading leaves the text as it was, which is why ExtraireChamp still finds "a" on the next
    // line; it is the one that removes the field together with its "/".
    EXPECT_EQ(LireChamp(w), "a");
    EXPECT_EQ(ExtraireChamp(w), "a");
    EXPECT_EQ(w, "b/");
    QString sansBarre = "abc";
    EXPECT_EQ(LireChamp(sansBarre), "");
    // With no "/" there is nothing to remove and the text keeps its length, so a loop that removes
    // fields until the text is empty would not end.
    RetirerChamp(sansBarre);
    EXPECT_EQ(sansBarre, "abc");
}

}  // namespace
}  // namespace carvolin::test
