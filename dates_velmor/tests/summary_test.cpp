// SPDX-License-Identifier: GPL-3.0-or-later
#include "annonces.h"
#include "fixture.h"
#include "summary.h"

#include <QRect>
#include <gtest/gtest.h>

namespace dates_velmor::test {

namespace {
// Checks the end of a series: the score turned into an appreciation and a face, the three lists,
// the sentences spoken and the label that shows a pressed line in full. The pure functions are
// tested from tables. The form is tested by playing five questions with a chosen number of right
// answers, or by filling its lists directly and calling the mouse handlers, where a press shows
// the label and the release hides it and clears the selection.
struct AppreciationCase {
    int questions;
    int right;
    int index;
};

class Appreciations : public testing::TestWithParam<AppreciationCase> {};

TEST_P(Appreciations, IndexByTheShareOfRightAnswers)
{
    const AppreciationCase c = GetParam();
    // The function takes the right answers first, the reverse of the order in the table. The
    // expected values are five times the share, rounded down: 8 of 9 is 40 / 9, so 4, and 7 of 10
    // is 35 / 10, so 3.
    EXPECT_EQ(IndiceAppreciation(c.right, c.questions), c.index);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Appreciations,
                         testing::Values(AppreciationCase{5, 0, 0}, AppreciationCase{5, 1, 1},
                                         AppreciationCase{5, 4, 4}, AppreciationCase{5, 5, 5},
                                         AppreciationCase{9, 4, 2}, AppreciationCase{9, 5, 2},
                                         AppreciationCase{9, 8, 4}, AppreciationCase{9, 9, 5},
                                         AppreciationCase{10, 7, 3}, AppreciationCase{10, 10, 5},
                                         AppreciationCase{12, 10, 4}, AppreciationCase{12, 11, 4},
                                         AppreciationCase{12, 12, 5}, AppreciationCase{20, 19, 4},
                                         AppreciationCase{20, 20, 5}));
// clang-format on

TEST(Appreciation, FiveOnlyWhenEveryAnswerIsRightAndMultiplesOfFiveKeepTheirIndex)
{
    // 5 to 20 are the lengths a series can have.
    for (int questions = 5; questions <= 20; ++questions)
        for (int right = 0; right <= questions; ++right) {
            const int index = IndiceAppreciation(right, questions);
            EXPECT_GE(index, 0);
            EXPECT_LE(index, 5);
            // Rounding must not hand out the top index: 19 of 20 stays at 4.
            EXPECT_EQ(index == 5, right == questions) << right << "/" << questions;
            if (questions % 5 == 0) {
                // For 10 questions each index covers two right answers, so 7 right gives 7 / 2 =
                // 3.
                EXPECT_EQ(index, right / (questions / 5)) << right << "/" << questions;
            }
        }
}

TEST(Appreciation, TextsAndFaces)
{
    // clang-format off
    const std::pair<const char*, Visage> expected[] = {
        {"Complètement Nul !", Visage::Mal}, {"Médiocre !", Visage::Mal}, {"Passable.", Visage::Bof},
        {"Assez bien.", Visage::Bof},        {"Bien !", Visage::Bon},     {"Sans faute ! Parfait.", Visage::Bon}};
    // clang-format on
    for (int i = 0; i < 6; ++i) {
        // The index grows with the score, and each face serves two neighbouring texts.
        EXPECT_EQ(TexteAppreciation(i), QString::fromUtf8(expected[i].first));
        EXPECT_EQ(VisageAppreciation(i), expected[i].second);
    }
}

class Summary : public testing::Test {
protected:
    void SetUp() override { f.CreateInFileOrder(); }
    // A series of five event-given questions on lines 11 to 15, `right` of
    // them answered right.
    void Play(int right)
    {
        const QStringList dates{"1515", "1789", "1789", "1789", "1815"};
        f.Start(1, 5, {11, 12, 13, 14, 15});
        for (int q = 0; q < 5; ++q) {
            // 1944 is the date of none of the five lines, so every question from `right` on is
            // answered wrong.
            f.AnswerDate(q < right ? dates[q] : QStringLiteral("1944"));
            // After the fifth answer the same click opens the results.
            form.btnQuestionClick();
        }
    }
    FormFixture f;
    TForm1& form = f.form;
};

TEST_F(Summary, ShowsScoreAppreciationAndOneFace)
{
    Play(3);
    EXPECT_TRUE(form.cdrBilan.Visible);
    // The results cover the dates panel without hiding it, so the order of the panels matters.
    EXPECT_GT(form.cdrBilan.ZOrderStamp, form.cdrDates.ZOrderStamp);
    EXPECT_TRUE(form.cdrDates.Visible);  // left beneath
    EXPECT_EQ(form.lblApprec.Caption, QStringLiteral("3 / 5"));
    // 3 of 5 gives index 3, the upper of the two texts with the middling face.
    EXPECT_EQ(form.lblAppreciation.Caption, QStringLiteral("Assez bien."));
    EXPECT_TRUE(form.imgBilanBof.Visible);
    EXPECT_FALSE(form.imgBilanBon.Visible);
    EXPECT_FALSE(form.imgBilanMal.Visible);
    EXPECT_EQ(form.lbxBonnes.Count(), 3);
    // Questions 4 and 5 were missed; wrong answers and corrections follow the order asked, so the
    // two lists match line by line.
    EXPECT_EQ(form.lbxMauvaises.Items, QStringList({"1944:Nuit du 4 août", "1944:Bataille de Waterloo"}));
    EXPECT_EQ(form.lbxCorrige.Items, QStringList({"1789:Nuit du 4 août", "1815:Bataille de Waterloo"}));

    // Pressing again must neither ask a sixth question nor add to the lists.
    form.btnQuestionClick();  // again: the same summary
    EXPECT_EQ(form.lblApprec.Caption, QStringLiteral("3 / 5"));
    EXPECT_EQ(form.nbPosees, 5);
    EXPECT_EQ(form.lbxBonnes.Count(), 3);
}

TEST_F(Summary, AllRightAndAllWrong)
{
    Play(5);
    EXPECT_EQ(form.lblAppreciation.Caption, QStringLiteral("Sans faute ! Parfait."));
    EXPECT_TRUE(form.imgBilanBon.Visible);
    // Without the reset the lines would still count as asked. The second play also shows that the
    // happy face of the first is put away.
    form.btnResetClick();
    Play(0);
    EXPECT_EQ(form.lblAppreciation.Caption, QStringLiteral("Complètement Nul !"));
    EXPECT_TRUE(form.imgBilanMal.Visible);
    EXPECT_FALSE(form.imgBilanBon.Visible);
}

TEST_F(Summary, IsSpokenInSentencesThatEndOnce)
{
    Play(0);
    const QString spoken = Annonce(form);
    // The score has no mark of its own and receives a full stop, whereas the appreciation already
    // ends in "!" and must not get a second mark.
    EXPECT_TRUE(spoken.contains(QStringLiteral("0 / 5.")));
    EXPECT_TRUE(spoken.contains(QStringLiteral(" Complètement Nul ! "))) << qPrintable(spoken);
    EXPECT_FALSE(spoken.contains(QStringLiteral("!."))) << qPrintable(spoken);
}

// A teacher's event that ends in ";" as the list separator does: the spoken
// correction still ends in one full stop, after the event.
TEST(Annonces, ACorrectionWhoseEventEndsInASemicolonEndsInOneFullStop)
{
    const DataFolder folder(
        "libre 0\r\nlibre 1\r\n1598\r\n1685\r\n---- Ev\xe9nements\r\n"
        "!Edit de Nantes ;\r\n\"R\xe9vocation de l'\xe9"
        "dit de Nantes\r\n");
    FormFixture f(folder.Path());
    // Two events need two draws; 0 then 1 keeps them in file order.
    f.random.Queue({0, 1});
    f.form.FormCreate();
    f.Start(0, 5, {5});  // 1598 given
    // The event of the other date, so that the correction is spoken.
    f.AnswerEvent(QString::fromUtf8("Révocation de l'édit de Nantes"));
    ASSERT_EQ(f.form.stEvalEvent.Caption, QStringLiteral("Erreur"));
    const QString spoken = Annonce(f.form);
    EXPECT_TRUE(spoken.startsWith(QStringLiteral("Erreur. La bonne réponse est : 1598 : Edit de Nantes. ")))
        << qPrintable(spoken);
    EXPECT_FALSE(spoken.contains(u';')) << qPrintable(spoken);
}

struct PhraseCase {
    const char* text;
    const char* phrase;
};

class Phrases : public testing::TestWithParam<PhraseCase> {};

TEST_P(Phrases, EndWithOneFullStopOrTheirOwnMark)
{
    // A trailing " ; " is replaced by the full stop, a text that ends in its own mark is left as
    // it is, and a blank text gives nothing, not a lone full stop.
    EXPECT_EQ(Phrase(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().phrase));
}

INSTANTIATE_TEST_SUITE_P(Table, Phrases,
                         testing::Values(PhraseCase{"Exact", "Exact."}, PhraseCase{"Assez bien.", "Assez bien."},
                                         PhraseCase{"Complètement Nul !", "Complètement Nul !"},
                                         PhraseCase{"Quelle date ?", "Quelle date ?"},
                                         PhraseCase{"1789 : Nuit du 4 août ; ", "1789 : Nuit du 4 août."},
                                         PhraseCase{"  ", ""}));

TEST_F(Summary, PressingALineShowsItUntilTheRelease)
{
    form.lbxMauvaises.Items = {"a", "bb", "ccc"};
    // The handlers are called without a widget, so the selection a real press makes is set by
    // hand.
    form.lbxMauvaises.ItemIndex = 1;
    form.lbxMauvaisesMouseDown(5, 20);  // row height 15: the second line
    EXPECT_TRUE(form.lblItem.Visible);
    EXPECT_EQ(form.lblItem.Caption, QStringLiteral("bb"));
    EXPECT_EQ(form.lblItem.Color, QColor(0xF7, 0xFD, 0xAA));
    EXPECT_EQ(form.lblItem.FontColor, QColor(Qt::black));
    // Two characters of 6 pixels: the label is as wide as its text.
    EXPECT_EQ(form.lblItem.Width, 12);
    form.lbxMauvaisesMouseUp();
    EXPECT_FALSE(form.lblItem.Visible);
    // The release also removes the selection, so no line stays highlighted.
    EXPECT_EQ(form.lbxMauvaises.ItemIndex, -1);

    form.lbxCorrige.Items = {"x", "yy", "zzz", "long line"};
    form.lbxCorrige.TopIndex = 2;  // scrolled down
    form.lbxCorrigeMouseDown(0, 16);
    EXPECT_EQ(form.lblItem.Caption, QStringLiteral("long line"));
    EXPECT_EQ(form.lblItem.Color, QColor(0xC8, 0xFE, 0xA0));
    form.lbxCorrigeMouseUp();
    EXPECT_FALSE(form.lblItem.Visible);
}

TEST_F(Summary, ALineWiderThanThePanelWrapsAndGrowsUpwards)
{
    // Six pixels a character: 112 of them fill the 675 pixels up to the panel's frame.
    form.lbxCorrige.Items = {QString(100, u'a'), QString(300, u'b')};
    form.lbxCorrigeMouseDown(0, 0);
    EXPECT_EQ(QRect(form.lblItem.Left, form.lblItem.Top, form.lblItem.Width, form.lblItem.Height),
              QRect(0, 333, 600, 13));
    form.lbxCorrigeMouseUp();
    form.lbxCorrigeMouseDown(0, 15);
    EXPECT_EQ(form.lblItem.Width, 675);
    // 300 characters at 112 a line make lines of 112, 112 and 76.
    EXPECT_EQ(form.lblItem.Height, 3 * 13);
    // The height is 39, so the top moves up to 307 and the foot stays at 346.
    EXPECT_EQ(form.lblItem.Top + form.lblItem.Height, 333 + 13);  // its foot where one line stands
}

TEST_F(Summary, APressBelowTheLastLineOrOnAnEmptyListShowsNothing)
{
    form.lbxMauvaises.Items = {"a", "b"};
    // Two rows of 15 end at 30, so this point is row 2, one past the last line.
    form.lbxMauvaisesMouseDown(0, 30);
    EXPECT_FALSE(form.lblItem.Visible);
    form.lbxMauvaises.ItemIndex = 1;
    // Nothing was shown, yet the release still has to clear the selection.
    form.lbxMauvaisesMouseUp();
    EXPECT_EQ(form.lbxMauvaises.ItemIndex, -1);
    form.lbxCorrigeMouseDown(0, 0);
    EXPECT_FALSE(form.lblItem.Visible);
}
}

}  // namespace dates_velmor::test
