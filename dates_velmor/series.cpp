// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include "data.h"
#include "series.h"
#include "text_rooms.h"
#include "texts.h"

#include <algorithm>

namespace dates_velmor {

namespace {
// Runs a question series, from the draw of each event line to the score and the lists for the
// summary. btnCommencerClick fixes the length and opens the first question; btnQuestionClick draws
// a line not yet asked and shows its date or its event. The validate clicks judge the answer with
// JugerDate or JugerEvenement, and Enregistrer records it and closes the question, after which
// btnQuestionClick goes on or shows the summary. QuestionOuverte tells these steps whether an
// answer is still awaited.
const QColor CouleurExact(0x00, 0xFF, 0x00);
const QColor CouleurErreur(0xFF, 0x00, 0x00);
}

const QString LegendeContinuer = QStringLiteral("Co&ntinuer");
const QString IndicationSuivante = QStringLiteral("Passer à la question suivante");

QString TexteScore(int nbJustes, int nbPosees)
{
    return IntToStr(nbJustes) + QStringLiteral(" / ") + IntToStr(nbPosees);
}

// Both ends are included. Dropping the first character removes the code, so a line holding the
// code alone gives an empty event.
QStringList EvenementsDuCode(const QStringList& lignes, int first, int last, QChar code)
{
    QStringList evenements;
    for (int i = first; i <= last; ++i)
        if (lignes[i].startsWith(code))
            evenements.append(lignes[i].mid(1));
    return evenements;
}

// The separator also follows the last event: "Bastille" and "Varennes" give "Bastille ; Varennes ;
// ".
QString JoindreEvenements(const QStringList& evenements)
{
    QString texte;
    for (const QString& evenement : evenements)
        texte += evenement + QStringLiteral(" ; ");
    return texte;
}

// Compares the texts of the dates, not their rows, so either row of a date listed twice is right.
// The entry for a right answer reads "1789 : Bastille", those for a wrong one "1815:Bastille" and
// "1789:Bastille".
Jugement JugerDate(const QString& choisi, const QString& dateCourante, const QString& evenement)
{
    return {choisi == dateCourante, choisi + QStringLiteral(" : ") + evenement, choisi + u':' + evenement,
            dateCourante + u':' + evenement, dateCourante};
}

// One event of the date is enough to be right, while the correction names them all.
Jugement JugerEvenement(const QString& choisi, const QString& date, const QStringList& evenementsDate)
{
    const QString entree = date + QStringLiteral(" : ") + choisi;
    const QString correction = date + QStringLiteral(" : ") + JoindreEvenements(evenementsDate);
    return {evenementsDate.contains(choisi, Qt::CaseSensitive), entree, entree, correction, correction};
}

void LignesTirees::Add(int ligne)
{
    liste.Add(IntToStr(ligne));
    indices.insert(ligne);
}

void LignesTirees::Clear()
{
    liste.Clear();
    indices.clear();
}

bool TientDansLaPlace(const QList<int>& lignes, int hauteurLigne, const QRect& place, const QRect& couverte)
{
    if (lignes.size() * hauteurLigne > place.height())
        return false;
    for (int i = 0; i < lignes.size(); ++i) {
        const int milieu = place.top() + i * hauteurLigne + hauteurLigne / 2;
        if (milieu > couverte.top() && place.left() + lignes[i] > couverte.left())
            return false;
    }
    return true;
}

// A position of 20 with 11 events gives 11, and no events gives 0.
int TForm1::LongueurSerie() const
{
    // Never more questions than event lines, so that every draw finds a new one.
    return std::min(std::clamp(UpDown1.Position, UpDown1.Min, UpDown1.Max), nbEvenements);
}

// Draws again until the line is not in dejaTirees, so at least one event line must still be
// missing there or the loop never ends. btnQuestionClick checks this first, and PreparerSerie
// stops after nbEvenements draws. With the separator at 10 and 11 events, the result lies from 11
// to 21.
int TForm1::TirerLigne(const LignesTirees& dejaTirees)
{
    int k;
    do
        k = iSeparateur + 1 + random.Random(nbEvenements);
    while (dejaTirees.Contains(k));
    return k;
}

// Lists every event once in random order: a full shuffle of the line indices goes to lstOrdre,
// then each index is turned into its event's text without the code.
void TForm1::PreparerSerie()
{
    lbxEvenements.Items.clear();
    lbxEvenements.ItemIndex = -1;
    lstOrdre.Clear();
    if (nbEvenements <= 0)
        return;
    LignesTirees ordre;
    for (int n = 0; n < nbEvenements; ++n) {
        random.Randomize();
        ordre.Add(TirerLigne(ordre));
    }
    lstOrdre = ordre.Liste();
    for (const QString& entree : lstOrdre.Items())
        lbxEvenements.Items.append(lstFichier.Strings(StrToInt(entree)).mid(1));
}

void TForm1::btnCommencerClick()
{
    cdrOptions.Visible = false;
    btnCommencer.Visible = false;
    // Read again here because the pupil may have changed the length since btnResetClick;
    // btnQuestionClick compares nbPosees with it.
    nbQuestionsSerie = LongueurSerie();
    nbPosees = 0;
    cdrEval.Visible = true;
    btnQuestionClick();
}

void TForm1::btnResetClick()
{
    for (TControl* panel : std::initializer_list<TControl*>{&cdrDates, &cdrEvenements, &cdrBilan, &cdrEval})
        panel->Visible = false;
    cdrOptions.Visible = true;
    PreparerSerie();
    for (TListBox* list : {&lbxBonnes, &lbxMauvaises, &lbxCorrige}) {
        list->Items.clear();
        list->ItemIndex = -1;
    }
    // Lines left here would stay barred from the next series.
    lstPosees.Clear();
    btnCommencer.Visible = true;
    nbPosees = 0;
    stNotation.Caption.clear();
    nbQuestionsSerie = LongueurSerie();
    nbJustes = 0;
    // Undoes the results caption that Enregistrer sets on the last question.
    btnQuestion.Caption = LegendeContinuer;
    btnQuestion.Hint = IndicationSuivante;
    btnQuestion.Enabled = false;
}

// Opens the first question as well as the following ones. In a series of 5, the sixth call finds
// nbPosees at 5 and shows the summary.
void TForm1::btnQuestionClick()
{
    // With every event line asked there is nothing left to draw: the series ends.
    if (nbPosees >= nbQuestionsSerie || lstPosees.Count() >= nbEvenements) {
        MontrerBilan();
        return;
    }
    stEvalDate.Visible = false;
    stEvalEvent.Visible = false;
    // Valider waits for a selected line, and the two buttons that go on wait for Enregistrer.
    for (TControl* button : std::initializer_list<TControl*>{&btnValEvent, &btnValiDate, &btnQuestion, &btnContinuer2})
        button->Enabled = false;
    QuestionOuverte(true);

    bool dateDonnee;
    // Option 0 gives a date and option 1 an event; any other index, -1 included, draws one of the
    // two for each question.
    if (rgOption.ItemIndex == 0) {
        dateDonnee = true;
    } else if (rgOption.ItemIndex == 1) {
        dateDonnee = false;
    } else {
        random.Randomize();
        dateDonnee = random.Random(2) == 1;
    }

    random.Randomize();
    const int k = TirerLigne(lstPosees);
    const QString& ligne = lstFichier.Strings(k);
    // The line's first character is the code of its date: "!" stands for row 0 of lbxDates, the
    // next code for row 1.
    sDateCourante = lbxDates.Item(IndiceDate(ligne));
    evenementsDate = EvenementsDuCode(lstFichier.Items(), iSeparateur + 1, iDerniere, ligne[0]);
    sEvenementsDate = JoindreEvenements(evenementsDate);

    if (dateDonnee) {
        lbxEvenements.ItemIndex = -1;
        stDate.Caption = sDateCourante;
        const QSize taille = measurer.TextExtent(stDate, sDateCourante);
        stDate.Width = taille.width() + BordStatique;
        stDate.Height = taille.height() + BordStatique;
        // Placed from the new width, so the label must be resized first.
        lblPtInterro.Left = stDate.Left + stDate.Width + QuestionMarkGap;
        cdrEvenements.Visible = true;
        cdrEvenements.BringToFront();
        txCherche.SetFocus();
        cdrDates.Visible = false;
        // A neutral face until Enregistrer puts the one for right or wrong.
        imgEvent.Picture = imgBilanBof.Picture;
    } else {
        stEvent.Caption = ligne.mid(1);
        // A teacher's event may be wider than its one line: it is then read
        // whole in the tooltip, which screen readers give as the description.
        const bool coupe = measurer.TextExtent(stEvent, stEvent.Caption).width() + BordStatique > stEvent.Width;
        stEvent.Hint = coupe ? stEvent.Caption : QString();
        lbxDates.ItemIndex = -1;
        cdrDates.Visible = true;
        cdrDates.BringToFront();
        lbxDates.SetFocus();
        cdrEvenements.Visible = false;
        imgDate.Picture = imgBilanBof.Picture;
    }

    // Written before nbPosees goes up, so the question just opened is not counted: opening the
    // fourth with two right shows "2 / 3".
    stNotation.Caption = TexteScore(nbJustes, nbPosees);
    ++nbPosees;
    lstPosees.Add(k);
    lblNbQuestions.Caption =
        QStringLiteral("Question ") + IntToStr(nbPosees) + QStringLiteral(" sur ") + IntToStr(nbQuestionsSerie);
    txCherche.Text.clear();
    ReprisePourRecherche(0);
    lblBR_est.Caption = QStringLiteral("Attente de la réponse");
    lblBonneRep.Caption.clear();
    lblBonneRep.Hint.clear();
}

void TForm1::lbxDatesClick()
{
    ChoisirLigne(lbxDates, btnValiDate);
}

void TForm1::lbxEvenementsClick()
{
    ChoisirLigne(lbxEvenements, btnValEvent);
}

void TForm1::ChoisirLigne(const TListBox& list, TButton& valider)
{
    if (!QuestionOuverte())
        return;
    // A click beside the lines clears the selection: nothing to validate then.
    valider.Enabled = list.ItemIndex >= 0;
    if (valider.Enabled)
        valider.SetFocus();
}

void TForm1::btnValiDateClick()
{
    // Without this check a second validation would record the same question twice.
    if (!QuestionOuverte() || lbxDates.ItemIndex < 0)
        return;
    Enregistrer(JugerDate(lbxDates.Item(lbxDates.ItemIndex), sDateCourante, stEvent.Caption), stEvalDate, imgDate,
                btnValiDate);
}

void TForm1::btnValEventClick()
{
    if (!QuestionOuverte() || lbxEvenements.ItemIndex < 0)
        return;
    Enregistrer(JugerEvenement(lbxEvenements.Item(lbxEvenements.ItemIndex), stDate.Caption, evenementsDate),
                stEvalEvent, imgEvent, btnValEvent);
}

// Closes the question whichever way it was asked. A wrong answer goes to lbxMauvaises and its
// correction to lbxCorrige in the same step, so the rows of the two lists match.
void TForm1::Enregistrer(const Jugement& jugement, TTextControl& mark, TImage& face, TButton& valider)
{
    if (jugement.juste) {
        mark.Caption = QStringLiteral("Exact");
        mark.Color = CouleurExact;
        lbxBonnes.Items.append(jugement.entreeBonnes);
        ++nbJustes;
        face.Picture = imgBilanBon.Picture;
    } else {
        mark.Caption = QStringLiteral("Erreur");
        mark.Color = CouleurErreur;
        lbxMauvaises.Items.append(jugement.entreeMauvaises);
        lbxCorrige.Items.append(jugement.entreeCorrige);
        face.Picture = imgBilanMal.Picture;
    }
    mark.Visible = true;
    lblBR_est.Caption = QStringLiteral("La bonne réponse est : ");
    lblBonneRep.Caption = jugement.bonneReponse;
    // A teacher's file may give a correction longer than the label: it is then
    // read whole in the tooltip, which screen readers give as the description.
    const bool tient =
        TientDansLaPlace(measurer.WrappedLines(lblBonneRep, lblBonneRep.Caption, lblBonneRep.Width),
                         measurer.TextExtent(lblBonneRep, lblBonneRep.Caption).height(),
                         QRect(lblBonneRep.Left, lblBonneRep.Top, lblBonneRep.Width, lblBonneRep.Height),
                         QRect(btnContinuer2.Left, btnContinuer2.Top, btnContinuer2.Width, btnContinuer2.Height));
    lblBonneRep.Hint = tient ? QString() : lblBonneRep.Caption;
    btnQuestion.Enabled = true;
    btnContinuer2.Enabled = true;
    valider.Enabled = false;
    QuestionOuverte(false);
    stNotation.Caption = TexteScore(nbJustes, nbPosees);
    // nbPosees already includes this question, so equality means it was the last, and the next
    // click leads to the summary.
    if (nbPosees == nbQuestionsSerie) {
        btnQuestion.Caption = QStringLiteral("&Résultats");
        btnQuestion.Hint = QStringLiteral("Cliquer pour voir le bilan de l'interrogation");
    } else {
        btnQuestion.Hint = IndicationSuivante;
    }
    // Comes after the button is enabled, since a disabled one cannot take the focus.
    btnQuestion.SetFocus();
}

}  // namespace dates_velmor
