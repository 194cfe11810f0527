#pragma once
// The history-dates quiz window without its widgets: one member per control,
// the quiz state, and the handlers. The Qt view renders it after each handler.
#include "controls.h"
#include "data_file.h"
#include "dialogs.h"
#include "keys.h"
#include "line_list.h"
#include "random.h"
#include "series.h"
#include "text_measurer.h"

#include <QString>

namespace dates_velmor {

struct DatesEnvironment {
    DataSearchPath dataFolders;  // where the data file is looked for, in order
    RandomSource& random;
    Dialogs& dialogs;
    TextMeasurer& measurer;
    TApplication& application;
};

class TForm1 {
public:
    explicit TForm1(const DatesEnvironment& environment);

    // The window itself.
    TControl Shape2;
    TImage Image1, Image2;
    TTextControl cdrEvenements, cdrBilan, cdrOptions, cdrDates, cdrCommandes, cdrEval;
    // cdrCommandes
    TTextControl lblNbQuestions;
    TButton btnCommencer, btnQuestion, btnReset, btnFin, btnInfo;
    // cdrOptions
    TRadioGroup rgOption;
    TTextControl GroupBox1, Label8;
    TEdit mskNbQuestions;
    TUpDown UpDown1;
    // cdrDates
    TTextControl Label4, stEvent, Label5;
    TButton btnValiDate;
    TImage imgDate;
    TTextControl stEvalDate;
    TListBox lbxDates;
    // cdrEvenements
    TTextControl Label2, stDate, lblPtInterro, Label3;
    TButton btnValEvent;
    TImage imgEvent;
    TTextControl stEvalEvent, gbxChercher;
    TListBox lbxEvenements;
    TEdit txCherche;
    TButton btnCherche;
    // cdrEval
    TTextControl lblBR_est, lblBonneRep, Label9, stNotation;
    TButton btnContinuer2;
    TTextControl Label7, lblRepUser;
    // cdrBilan
    TTextControl Label6, lblApprec, lblAppreciation;
    TImage imgBilanBof, imgBilanBon, imgBilanMal;
    TTextControl Label10;
    TListBox lbxBonnes;
    TTextControl Label11;
    TListBox lbxMauvaises;
    TTextControl Label1;
    TListBox lbxCorrige;
    TTextControl lblItem;

    // The quiz state.
    LineList lstFichier, lstOrdre;
    LignesTirees lstPosees;
    int iSeparateur = -1;
    int iDerniere = -1;
    int nbEvenements = 0;
    int nbQuestionsSerie = 0;
    int nbPosees = 0;
    int nbJustes = 0;
    QString sDateCourante;
    QString sEvenementsDate;

    // The state that the controls' Tag fields hold, named for its use here.
    // A question is asked and not yet validated.
    bool QuestionOuverte() const { return btnQuestion.Tag == 1; }
    void QuestionOuverte(bool oui) { btnQuestion.Tag = oui ? 1 : 0; }
    // The line of the events list the next search starts from.
    int ReprisePourRecherche() const { return btnCherche.Tag; }
    void ReprisePourRecherche(int ligne) { btnCherche.Tag = ligne; }

    // Handlers (data.cpp, series.cpp, summary.cpp, search.cpp, form.cpp).
    void FormCreate();
    void btnCommencerClick();
    void btnQuestionClick();
    void btnResetClick();
    void btnFinClick();
    void btnInfoClick();
    void lbxDatesClick();
    void lbxEvenementsClick();
    void btnValiDateClick();
    void btnValEventClick();
    void txChercheKeyUp(int Key, ShiftState Shift);
    void btnChercheClick();
    void lbxMauvaisesMouseDown(int X, int Y);
    void lbxMauvaisesMouseUp();
    void lbxCorrigeMouseDown(int X, int Y);
    void lbxCorrigeMouseUp();
    // The keyboard walks a list of the summary: its current line is inspected
    // as a press shows it, until the list loses the focus.
    void lbxMauvaisesKeyDown();
    void lbxCorrigeKeyDown();
    void lbxSommaireExit();

    void PreparerSerie();

private:
    void RefuserFichier(const QString& message);
    int LongueurSerie() const;
    int TirerLigne(const LignesTirees& dejaTirees);
    void ChoisirLigne(const TListBox& list, TButton& valider);
    void Enregistrer(const Jugement& jugement, TTextControl& mark, TImage& face, TButton& valider);
    void MontrerBilan();
    TImage& VisageBilan(int indice);
    void InspecterLigne(const TListBox& list, int Y, const QColor& fond);
    void MontrerLigne(const QString& ligne, const QColor& fond);
    void FinirInspection(TListBox& list);

    DataSearchPath dossiersDonnees;
    RandomSource& random;
    Dialogs& dialogs;
    TextMeasurer& measurer;
    TApplication& Application;

    // The events of the current question's date, which a date-given answer
    // must equal.
    QStringList evenementsDate;
};

}  // namespace dates_velmor
