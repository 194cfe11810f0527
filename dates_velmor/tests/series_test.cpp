// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"
#include "series.h"

#include <QSet>
#include <gtest/gtest.h>

namespace dates_velmor::test {

namespace {
// Plays whole series on the form and checks which questions are asked, how answers are judged and
// what the panels, lists and score show. A series goes from btnCommencerClick through an answer
// and btnQuestionClick for each question, and after the last one to the results; btnResetClick
// prepares a new one. Queued draws fix the lines asked where a test depends on them. An event is
// judged by the date's code, a date by its text, so the two "1789" behave differently in the two
// kinds of question.
constexpr int DateDonnee = 0;
constexpr int EvenementDonne = 1;
// With this choice the kind is drawn anew for each question.
constexpr int AuHasard = 2;
const QString Bastille = QStringLiteral("Prise de la Bastille");
// Every event is followed by " ; ", the last one too, as JoindreEvenements writes them.
const QString Evenements1789 =
    QStringLiteral("Prise de la Bastille ; Déclaration des droits de l'homme ; Nuit du 4 août ; ");

class Series : public testing::Test {
protected:
    void SetUp() override { f.CreateInFileOrder(); }
    FormFixture f;
    TForm1& form = f.form;
};

// A set drops duplicates, so a size equal to the number of lines asked proves that none came
// twice.
QSet<QString> Asked(const TForm1& form)
{
    return QSet<QString>(form.lstPosees.Items().begin(), form.lstPosees.Items().end());
}

void PlayToTheEnd(FormFixture& f)
{
    // When the last question is asked the count already equals the length, but the question is
    // still open; the second condition has it answered and the results opened.
    while (f.form.nbPosees < f.form.nbQuestionsSerie || f.form.QuestionOuverte()) {
        // A visible dates panel means an event was given. The first item is chosen, right or
        // wrong, since only the progress matters here.
        if (f.form.cdrDates.Visible)
            f.AnswerDate(f.form.lbxDates.Items[0]);
        else
            f.AnswerEvent(f.form.lbxEvenements.Items[0]);
        f.form.btnQuestionClick();
    }
}

TEST_F(Series, AsksAsManyDifferentLinesAsTheSeriesLength)
{
    // 11 is the edge case: every event line has to be asked exactly once.
    for (const int length : {5, 8, 11}) {
        form.btnResetClick();
        // Set after the reset, and read again by btnCommencerClick.
        form.UpDown1.Position = length;
        form.btnCommencerClick();
        PlayToTheEnd(f);
        EXPECT_EQ(form.lstPosees.Count(), length);
        EXPECT_EQ(Asked(form).size(), length);
        EXPECT_TRUE(form.cdrBilan.Visible);
    }
}

TEST_F(Series, LongerThanTheEventsIsShortenedToThem)
{
    f.Start(DateDonnee, 20, {});
    // The data has only 11 events and a line is not asked twice, so 20 cannot be kept.
    EXPECT_EQ(form.nbQuestionsSerie, 11);
    EXPECT_EQ(form.lblNbQuestions.Caption, QStringLiteral("Question 1 sur 11"));
    PlayToTheEnd(f);
    EXPECT_EQ(Asked(form).size(), 11);
    // The part after " / " is the total, which must be the shortened length too.
    EXPECT_EQ(form.lblApprec.Caption.section(" / ", 1), QStringLiteral("11"));
}

TEST_F(Series, TheLengthReadStaysWithinFiveAndTwenty)
{
    f.Start(DateDonnee, 3, {});
    // Position is set directly to 3, under the lower bound, and the length is raised to 5.
    EXPECT_EQ(form.nbQuestionsSerie, 5);
    form.UpDown1.Position = 40;
    form.btnResetClick();
    EXPECT_EQ(form.nbQuestionsSerie, 11);  // 20, then the eleven events of the file
}

TEST_F(Series, StartingAgainWithoutANewSeriesNeverDrawsForEver)
{
    f.Start(DateDonnee, 11, {});
    PlayToTheEnd(f);
    // No reset here, so the 11 lines remain marked as asked. Drawing until a new one turns up
    // would not end; the form has to show the results instead.
    form.btnCommencerClick();  // every line already asked
    EXPECT_TRUE(form.cdrBilan.Visible);
    EXPECT_EQ(form.lstPosees.Count(), 11);
}

TEST_F(Series, TheChosenKindHoldsForEveryQuestion)
{
    for (const int kind : {DateDonnee, EvenementDonne}) {
        form.btnResetClick();
        f.Start(kind, 5, {});
        for (int q = 0; q < 5; ++q) {
            // A given date is answered from the events panel and a given event from the dates
            // panel; the other one stays hidden.
            EXPECT_EQ(form.cdrEvenements.Visible, kind == DateDonnee);
            EXPECT_EQ(form.cdrDates.Visible, kind == EvenementDonne);
            if (kind == DateDonnee)
                f.AnswerEvent(form.lbxEvenements.Items[0]);
            else
                f.AnswerDate(form.lbxDates.Items[0]);
            // After the fifth answer this opens the results, so the panels are checked before the
            // click, not after it.
            form.btnQuestionClick();
        }
    }
}

TEST_F(Series, AtRandomEachQuestionDrawsItsKindAfterAReseed)
{
    const int before = f.random.reseeds;
    f.random.Queue({1, 1, 0, 4});  // kind, line 12; kind, line 15
    form.rgOption.ItemIndex = AuHasard;
    form.btnCommencerClick();
    EXPECT_TRUE(form.cdrEvenements.Visible);
    EXPECT_EQ(form.stDate.Caption, QStringLiteral("1789"));
    // The first question makes two draws, and two reseeds are counted.
    EXPECT_EQ(f.random.reseeds, before + 2);
    f.AnswerEvent(Bastille);
    form.btnQuestionClick();
    EXPECT_TRUE(form.cdrDates.Visible);
    EXPECT_FALSE(form.cdrEvenements.Visible);
    EXPECT_EQ(form.stEvent.Caption, QStringLiteral("Bataille de Waterloo"));
}

TEST_F(Series, PreparingReseedsBeforeEveryLine)
{
    // One reseed for each of the 11 events shuffled at loading; the reset shuffles them again and
    // brings the count to 22.
    EXPECT_EQ(f.random.reseeds, 11);
    form.btnResetClick();
    EXPECT_EQ(f.random.reseeds, 22);
}

TEST_F(Series, DateGivenAnyEventOfTheDateIsRight)
{
    f.Start(DateDonnee, 5, {12});
    EXPECT_EQ(form.stDate.Caption, QStringLiteral("1789"));
    EXPECT_EQ(form.sEvenementsDate, Evenements1789);
    // The total counts answers given, not questions asked, so it is still 0 with a question open.
    EXPECT_EQ(form.stNotation.Caption, QStringLiteral("0 / 0"));
    EXPECT_EQ(form.lblBR_est.Caption, QStringLiteral("Attente de la réponse"));
    EXPECT_TRUE(form.lblBonneRep.Caption.isEmpty());
    EXPECT_EQ(form.imgEvent.Picture, QStringLiteral("visage_bof"));
    EXPECT_EQ(form.lbxEvenements.ItemIndex, -1);
    EXPECT_FALSE(form.btnValEvent.Enabled);

    f.AnswerEvent(QStringLiteral("Nuit du 4 août"));
    EXPECT_EQ(form.stEvalEvent.Caption, QStringLiteral("Exact"));
    EXPECT_EQ(form.stEvalEvent.Color, QColor(0x00, 0xFF, 0x00));
    EXPECT_TRUE(form.stEvalEvent.Visible);
    EXPECT_EQ(form.imgEvent.Picture, QStringLiteral("visage_bon"));
    // The list of right answers keeps the event chosen, while the label below gives all the events
    // of the date.
    EXPECT_EQ(form.lbxBonnes.Items, QStringList{"1789 : Nuit du 4 août"});
    EXPECT_EQ(form.lblBR_est.Caption, QStringLiteral("La bonne réponse est : "));
    EXPECT_EQ(form.lblBonneRep.Caption, "1789 : " + Evenements1789);
    EXPECT_EQ(form.stNotation.Caption, QStringLiteral("1 / 1"));
    EXPECT_EQ(form.nbJustes, 1);
    EXPECT_TRUE(form.btnQuestion.Enabled);
    EXPECT_TRUE(form.btnContinuer2.Enabled);
    EXPECT_FALSE(form.btnValEvent.Enabled);
    EXPECT_FALSE(form.QuestionOuverte());
}

TEST_F(Series, DateGivenEventOfAnotherDateIsWrong)
{
    // "1789" is also the text of another date, whose code differs.
    f.Start(DateDonnee, 5, {12});
    // This event is not among the three of the date asked, though another date reads "1789" too. A
    // judgment by the printed text would accept it.
    f.AnswerEvent(QStringLiteral("Serment du Jeu de paume"));
    EXPECT_EQ(form.stEvalEvent.Caption, QStringLiteral("Erreur"));
    EXPECT_EQ(form.stEvalEvent.Color, QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(form.imgEvent.Picture, QStringLiteral("visage_mal"));
    EXPECT_TRUE(form.lbxBonnes.Items.isEmpty());
    // The wrong answer is filed under the date asked, with the event chosen; the correction beside
    // it lists every event that would have been right.
    EXPECT_EQ(form.lbxMauvaises.Items, QStringList{"1789 : Serment du Jeu de paume"});
    EXPECT_EQ(form.lbxCorrige.Items, QStringList{"1789 : " + Evenements1789});
    EXPECT_EQ(form.stNotation.Caption, QStringLiteral("0 / 1"));
}

TEST_F(Series, DateGivenPartOfARightEventIsWrong)
{
    f.Start(DateDonnee, 5, {20, 21});
    EXPECT_EQ(form.stDate.Caption, QStringLiteral("1763"));
    f.AnswerEvent(QStringLiteral("Paris"));
    EXPECT_EQ(form.stEvalEvent.Caption, QStringLiteral("Erreur"));
    EXPECT_EQ(form.lbxCorrige.Items, QStringList{"1763 : Traité de Paris ; "});
    form.btnQuestionClick();
    EXPECT_EQ(form.stDate.Caption, QStringLiteral("1900"));
    f.AnswerEvent(QStringLiteral("Paris"));
    EXPECT_EQ(form.stEvalEvent.Caption, QStringLiteral("Exact"));
    EXPECT_EQ(form.stNotation.Caption, QStringLiteral("1 / 2"));
}

TEST(JugerEvenement, RightOnlyForAWholeEventOfTheDate)
{
    const QStringList events{"Traité de Paris", "Prise de Québec"};
    EXPECT_TRUE(JugerEvenement("Prise de Québec", "1763", events).juste);
    // A part of an event, an extra space, other capitals, an empty text and a run over two events
    // must all fail: only the exact whole text counts.
    for (const char* wrong : {"Paris", "Traité de Paris ", "traité de paris", "", "Traité de Paris ; Prise"})
        EXPECT_FALSE(JugerEvenement(QString::fromUtf8(wrong), "1763", events).juste) << wrong;
}

TEST_F(Series, EventGivenWrongDate)
{
    f.Start(EvenementDonne, 5, {15});
    EXPECT_EQ(form.stEvent.Caption, QStringLiteral("Bataille de Waterloo"));
    EXPECT_TRUE(form.cdrDates.Visible);
    EXPECT_EQ(form.imgDate.Picture, QStringLiteral("visage_bof"));
    f.AnswerDate(QStringLiteral("1914"));
    EXPECT_EQ(form.stEvalDate.Caption, QStringLiteral("Erreur"));
    EXPECT_EQ(form.imgDate.Picture, QStringLiteral("visage_mal"));
    // A given event joins date and event with a bare colon in the wrong answers and the
    // correction, but with " : " in the right answers.
    EXPECT_EQ(form.lbxMauvaises.Items, QStringList{"1914:Bataille de Waterloo"});
    EXPECT_EQ(form.lbxCorrige.Items, QStringList{"1815:Bataille de Waterloo"});
    // Only the date is shown, as the event is already in the question.
    EXPECT_EQ(form.lblBonneRep.Caption, QStringLiteral("1815"));
    EXPECT_EQ(form.stNotation.Caption, QStringLiteral("0 / 1"));
}

TEST_F(Series, EventGivenAnotherDateWithTheSameTextIsRight)
{
    f.Start(EvenementDonne, 5, {12});
    form.lbxDates.ItemIndex = 5;  // the second "1789"
    form.lbxDatesClick();
    EXPECT_TRUE(form.btnValiDate.Enabled);
    form.btnValiDateClick();
    EXPECT_EQ(form.stEvalDate.Caption, QStringLiteral("Exact"));
    EXPECT_EQ(form.lbxBonnes.Items, QStringList{"1789 : Prise de la Bastille"});
    EXPECT_EQ(form.lblBonneRep.Caption, QStringLiteral("1789"));
    EXPECT_EQ(form.imgDate.Picture, QStringLiteral("visage_bon"));
}

TEST_F(Series, NothingToValidateChangesNothing)
{
    f.Start(EvenementDonne, 5, {12});
    form.btnValiDateClick();  // no date selected
    EXPECT_FALSE(form.stEvalDate.Visible);
    EXPECT_TRUE(form.QuestionOuverte());

    f.AnswerDate(QStringLiteral("1789"));
    // Kept to show that validating again adds no second line and leaves the score at 1 / 1.
    const QStringList right = form.lbxBonnes.Items;
    form.lbxDates.ItemIndex = 0;  // a click, then a double click after the validation
    form.lbxDatesClick();
    form.btnValiDateClick();
    EXPECT_FALSE(form.btnValiDate.Enabled);
    EXPECT_EQ(form.lbxBonnes.Items, right);
    EXPECT_TRUE(form.lbxMauvaises.Items.isEmpty());
    EXPECT_EQ(form.stNotation.Caption, QStringLiteral("1 / 1"));
    EXPECT_EQ(form.nbJustes, 1);
}

TEST_F(Series, TheQuestionMarkFollowsTheDate)
{
    form.stDate.Left = 187;
    f.Start(DateDonnee, 5, {12});
    // Four characters of 6 pixels plus 4 make 28, so the question mark stands at 187 + 28 + 10 =
    // 225.
    EXPECT_EQ(form.stDate.Width, 4 * 6 + 4);
    EXPECT_EQ(form.lblPtInterro.Left, 187 + 28 + 10);
    // The search box must take the focus after the events panel is brought to the front.
    EXPECT_EQ(form.txCherche.FocusStamp > form.cdrEvenements.ZOrderStamp, true);
}

TEST_F(Series, AfterTheLastAnswerTheButtonLeadsToTheResults)
{
    f.Start(EvenementDonne, 5, {11, 12, 13, 14, 15});
    for (int q = 1; q <= 5; ++q) {
        f.AnswerDate(QStringLiteral("1515"));
        const bool last = q == 5;
        EXPECT_EQ(form.btnQuestion.Caption, last ? QStringLiteral("&Résultats") : QStringLiteral("Co&ntinuer")) << q;
        EXPECT_EQ(form.btnQuestion.Hint,
                  last ? QStringLiteral("Cliquer pour voir le bilan de l'interrogation")
                       : QStringLiteral("Passer à la question suivante"));
        // The focus passes to this button after the validation, ready for the next step.
        EXPECT_EQ(form.btnQuestion.FocusStamp > form.btnValiDate.FocusStamp, true);
        form.btnQuestionClick();
    }
    // Its twin keeps its caption even at the end; only btnQuestion announces the results.
    EXPECT_EQ(form.btnContinuer2.Caption, QStringLiteral("Co&ntinuer"));
    EXPECT_TRUE(form.cdrBilan.Visible);
    EXPECT_EQ(form.lblApprec.Caption, QStringLiteral("1 / 5"));
}

TEST_F(Series, NewSeriesMidwayResetsEverything)
{
    // One wrong and one right answer put something in all three lists, so their clearing can be
    // seen.
    f.Start(EvenementDonne, 5, {15, 11});
    f.AnswerDate(QStringLiteral("1914"));
    form.btnQuestionClick();
    f.AnswerDate(QStringLiteral("1515"));
    const QStringList order = form.lbxEvenements.Items;
    form.UpDown1.Position = 7;
    form.btnResetClick();
    EXPECT_TRUE(form.cdrOptions.Visible);
    EXPECT_TRUE(form.btnCommencer.Visible);
    for (const TControl* hidden : {&form.cdrDates, &form.cdrEvenements, &form.cdrBilan, &form.cdrEval})
        EXPECT_FALSE(hidden->Visible);
    EXPECT_EQ(form.nbPosees, 0);
    EXPECT_EQ(form.nbJustes, 0);
    // The reset reads the new length at once, without waiting for btnCommencerClick.
    EXPECT_EQ(form.nbQuestionsSerie, 7);
    EXPECT_EQ(form.lstPosees.Count(), 0);
    EXPECT_TRUE(form.lbxBonnes.Items.isEmpty());
    EXPECT_TRUE(form.lbxMauvaises.Items.isEmpty());
    EXPECT_TRUE(form.lbxCorrige.Items.isEmpty());
    EXPECT_TRUE(form.stNotation.Caption.isEmpty());
    EXPECT_EQ(form.btnQuestion.Caption, QStringLiteral("Co&ntinuer"));
    EXPECT_EQ(form.btnQuestion.Hint, QStringLiteral("Passer à la question suivante"));
    EXPECT_FALSE(form.btnQuestion.Enabled);
    EXPECT_EQ(form.lbxEvenements.Count(), 11);
    EXPECT_NE(form.lbxEvenements.Items, order);  // shuffled again, no longer in file order

    f.Start(EvenementDonne, 5, {15});
    EXPECT_EQ(form.stEvent.Caption, QStringLiteral("Bataille de Waterloo"));  // may be asked again
    EXPECT_EQ(form.stNotation.Caption, QStringLiteral("0 / 0"));
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores;
// lines gives the width of each line of text.
struct FitCase {
    const char* name;
    QList<int> lines;
    bool fits;
};

// The right answer's label (151, 4) 531 x 54, "Co&ntinuer" over its corner at
// (566, 35), lines 18 pixels high.
class RightAnswerFit : public testing::TestWithParam<FitCase> {};

TEST_P(RightAnswerFit, ShowsWholeOnlyBesideContinuer)
{
    EXPECT_EQ(TientDansLaPlace(GetParam().lines, 18, QRect(151, 4, 531, 54), QRect(566, 35, 115, 25)), GetParam().fits);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, RightAnswerFit,
    testing::Values(FitCase{"one_full_line", {531}, true}, FitCase{"two_full_lines", {530, 531}, true},
                    FitCase{"third_line_left_of_the_button", {531, 531, 415}, true},
                    FitCase{"third_line_under_the_button", {531, 531, 416}, false},
                    FitCase{"four_lines", {100, 100, 100, 100}, false}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });
// clang-format on

TEST(Texts, ScoreAndEventsOfADate)
{
    EXPECT_EQ(TexteScore(3, 4), QStringLiteral("3 / 4"));
    const QStringList lines{"sep", "!a", "\"b", "!c", "!"};
    EXPECT_EQ(EvenementsDuCode(lines, 1, 4, u'!'), QStringList({"a", "c", ""}));
    EXPECT_EQ(JoindreEvenements({"a", "c"}), QStringLiteral("a ; c ; "));
}
}

}  // namespace dates_velmor::test
