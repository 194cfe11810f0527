// SPDX-License-Identifier: GPL-3.0-or-later
// Dates_Velmor started as its main routine starts it, with a temporary home
// and machine folder: its first question comes from the file of the first
// place that holds one.
#include "aide_commande.h"
#include "baked_pictures.h"
#include "data.h"
#include "data_places_fixture.h"
#include "desktop_program.h"
#include "main_window.h"
#include "named_widget.h"
#include "texts.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

dates_velmor::MainWindow* window = nullptr;

QByteArray FichierDe(const QString& proprietaire)
{
    QString texte = QStringLiteral("Quiz de la %1\r\n\r\n").arg(proprietaire);
    const int nbDates = 6;
    for (int d = 1; d <= nbDates; ++d)
        texte += QStringLiteral("An %1 de la %2\r\n").arg(d).arg(proprietaire);
    texte += QStringLiteral("---- Evénements\r\n");
    for (int d = 1; d <= nbDates; ++d)
        texte += QChar(32 + d) + QStringLiteral("Fait %1 de la %2\r\n").arg(d).arg(proprietaire);
    return EncodeWindows1252(texte);
}

TEST(DataPlace, TheFirstQuestionComesFromTheFirstPlaceThatHoldsAFile)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::mouseClick(NamedWidget<QPushButton>(*window, "btnCommencer"), Qt::LeftButton);
    const dates_velmor::TForm1& form = window->Form();
    const QString question =
        form.stEvent.Visible && !form.stEvent.Caption.isEmpty() ? form.stEvent.Caption : form.stDate.Caption;
    ASSERT_FALSE(question.isEmpty());
    const QString proprietaire = DataPlacesFixture::ExpectedOwner();
    // Each text of a place's file ends with its owner; the shipped file's
    // texts are history, many of them with " de la " inside.
    for (const QString& owner : {QStringLiteral("professeure"), QStringLiteral("machine")})
        EXPECT_EQ(question.endsWith(QStringLiteral(" de la ") + owner), owner == proprietaire)
            << owner.toStdString() << " : " << question.toStdString();
    if (proprietaire.isEmpty())
        EXPECT_GT(form.nbEvenements, 100);
    else
        EXPECT_EQ(form.nbEvenements, 6);
}

}  // namespace

int main(int argc, char* argv[])
{
    const DataPlacesFixture places(QString::fromLatin1(dates_velmor::NomProgramme),
                                   QString::fromLatin1(dates_velmor::NomFichierDates), FichierDe);
    ::testing::InitGoogleTest(&argc, argv);
    return RunDesktopProgram(argc, argv, {{"dates_velmor", dates_velmor::AideCommande}}, [](const QStringList&) {
        const std::unique_ptr<RandomSource> random = ProgramRandom();
        TApplication quiz;
        dates_velmor::MainWindow started(dates_velmor::PlacesDonnees(QCoreApplication::applicationDirPath()), *random,
                                         quiz, BakedPicture);
        window = &started;
        return RUN_ALL_TESTS();
    });
}
