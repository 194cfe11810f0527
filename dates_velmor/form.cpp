// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include "pictures_names.h"

namespace dates_velmor {

// Sets the state of the controls before any file is read; FormCreate loads the data and is called
// apart. The random source, dialogs, measurer and application are held by reference, so they must
// outlive the form.
TForm1::TForm1(const DatesEnvironment& environment)
    : dossiersDonnees(environment.dataFolders), random(environment.random), dialogs(environment.dialogs),
      measurer(environment.measurer), Application(environment.application)
{
    Application.Title = QStringLiteral("Dates d'histoire");

    // The list's type is spelled out because the pointers are of different classes, from which the
    // compiler could not deduce one. Both question frames, the answer's bar and the summary start
    // hidden.
    for (TControl* hidden :
         std::initializer_list<TControl*>{&cdrEvenements, &cdrBilan, &cdrDates, &cdrEval, &stEvalDate, &stEvalEvent,
                                          &imgBilanBof, &imgBilanBon, &imgBilanMal, &Label7, &lblRepUser, &lblItem})
        hidden->Visible = false;
    // No question is open yet, so nothing can be validated or continued; btnCommencer is not in
    // this list, as it is the way to begin.
    for (TControl* disabled :
         std::initializer_list<TControl*>{&btnQuestion, &btnValiDate, &btnValEvent, &btnContinuer2})
        disabled->Enabled = false;

    btnCommencer.Caption = QStringLiteral("&Commencer l'interrogation");
    // Both buttons are bound to btnQuestionClick, so they carry the same caption and hint.
    for (TButton* suivant : {&btnQuestion, &btnContinuer2}) {
        suivant->Caption = LegendeContinuer;
        suivant->Hint = IndicationSuivante;
    }
    // The trailing space is part of the caption; MainWindow::Bind trims it for the accessible
    // name.
    btnReset.Caption = QStringLiteral("Nouvelle série ");
    btnReset.Hint = QStringLiteral("Commencer une nouvelle série de questions");
    btnFin.Caption = QStringLiteral("Quitter");
    btnInfo.Caption = QStringLiteral("?");
    btnValiDate.Caption = QStringLiteral("&Valider");
    btnValEvent.Caption = QStringLiteral("&Valider");
    btnCherche.Caption = QStringLiteral("&Rechercher le prochain dans la liste");
    btnCherche.Hint = QStringLiteral("Rechercher un événement contenant la suite de caractères entrée ci-dessus");

    // Picture and Glyph receive names here, not images. imgDate and imgEvent get none yet.
    Image1.Picture = QString::fromLatin1(Images::Banniere);
    Image2.Picture = QString::fromLatin1(Images::Citation);
    imgBilanBon.Picture = QString::fromLatin1(Images::VisageBon);
    imgBilanBof.Picture = QString::fromLatin1(Images::VisageBof);
    imgBilanMal.Picture = QString::fromLatin1(Images::VisageMal);
    btnCommencer.Glyph = QString::fromLatin1(Images::Lecture);
    btnQuestion.Glyph = QString::fromLatin1(Images::Question);
    btnContinuer2.Glyph = QString::fromLatin1(Images::Question);
    btnReset.Glyph = QString::fromLatin1(Images::FlecheCirculaire);
    btnFin.Glyph = QString::fromLatin1(Images::Porte);
    btnValiDate.Glyph = QString::fromLatin1(Images::Coche);
    btnValEvent.Glyph = QString::fromLatin1(Images::Coche);

    rgOption.Caption = QStringLiteral("  Type des questions  ");
    // The order is the meaning: ItemIndex is a position in this list, and 2 below picks the random
    // choice.
    rgOption.Items = {QStringLiteral("Date donnée"), QStringLiteral("Evénement donné"),
                      QStringLiteral("L'un ou l'autre, au hasard")};
    rgOption.ItemIndex = 2;
    UpDown1.Min = NbQuestionsMin;
    UpDown1.Max = NbQuestionsMax;
    // The number is set twice, as the arrows' position and as the box's text, so a new default has
    // to be changed in both and stay between the two bounds.
    UpDown1.Position = 5;
    mskNbQuestions.Text = QStringLiteral("5 ");

    // MainWindow::Bind copies these heights to the widgets, so they must be set before it runs.
    lbxDates.ItemHeight = 20;
    lbxEvenements.ItemHeight = 20;
    lbxBonnes.ItemHeight = 16;
    lbxMauvaises.ItemHeight = 15;
    lbxCorrige.ItemHeight = 15;
}

void TForm1::btnFinClick()
{
    Application.Terminate();
}

void TForm1::btnInfoClick()
{
    // The empty strings become blank lines once the list is joined.
    dialogs.Information(QStringList{
        QStringLiteral("Dates_Velmor.EXE, interrogation sur les dates d'histoire"),
        QString(),
        QStringLiteral("Les données sont dans le fichier DATES_VELMOR.TXT, "),
        QStringLiteral("qui doit être dans le dossier du programme."),
        QString(),
        QStringLiteral("On peut choisir d'avoir à trouver :"),
        QStringLiteral("- l'événement correspondant à une date donnée,"),
        QStringLiteral("- la date d'un événement donné,"),
        QStringLiteral("- l'un ou l'autre, selon tirage au sort par le programme."),
    }
                            .join(u'\n'));
}

}  // namespace dates_velmor
