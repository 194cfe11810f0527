// SPDX-License-Identifier: GPL-3.0-or-later
// Carvolin started as its main routine starts it, with a temporary home and
// machine folder: its first question comes from the file of the first place
// that holds one.
#include "aide_commande.h"
#include "data_places_fixture.h"
#include "desktop_program.h"
#include "program.h"
#include "texts.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

carvolin::Programme* programme = nullptr;

// The shipped file's ten first départements, renamed after the file's owner.
QByteArray FichierDe(const QString& proprietaire)
{
    QFile livre(QStringLiteral(CARVOLIN_SHIPPED_DATA));
    if (!livre.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lignes = livre.readAll().split('\n');
    QByteArray fichier = lignes[0] + '\n';
    for (int i = 1; i <= 10; ++i) {
        QList<QByteArray> champs = lignes[i].split('/');
        champs[2] = EncodeWindows1252(QStringLiteral("Département %1 de la %2").arg(i).arg(proprietaire));
        fichier += champs.join('/') + '\n';
    }
    return fichier;
}

TEST(DataPlace, TheFirstQuestionComesFromTheFirstPlaceThatHoldsAFile)
{
    const carvolin::TForm1& form = programme->Formulaire();
    ASSERT_TRUE(form.bDonnees);
    const QString nom = form.stNomActuel.Caption;
    const QString proprietaire = DataPlacesFixture::ExpectedOwner();
    if (proprietaire.isEmpty()) {
        EXPECT_FALSE(nom.contains(QStringLiteral("Département"))) << nom.toStdString();
        EXPECT_EQ(form.cbbNoms.Items.size(), 101);
    } else {
        EXPECT_TRUE(nom.endsWith(QStringLiteral(" de la ") + proprietaire)) << nom.toStdString();
        EXPECT_EQ(form.cbbNoms.Items.size(), 10);
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    const DataPlacesFixture places(QStringLiteral("carvolin"), QStringLiteral("carvolin.txn"), FichierDe);
    ::testing::InitGoogleTest(&argc, argv);
    return RunDesktopProgram(argc, argv, {{"carvolin", carvolin::AideCommande}}, [](const QStringList& typed) {
        carvolin::Programme started(typed);
        programme = &started;
        return RUN_ALL_TESTS();
    });
}
