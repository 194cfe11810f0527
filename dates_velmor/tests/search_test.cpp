// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"
#include "search.h"

#include <gtest/gtest.h>

namespace dates_velmor::test {

namespace {
// Accented letters keep their case, so "napoléon" becomes "NAPOLéON": a key and an item agree on é
// only when both have it in the same case.
TEST(MajusculesAZ, FoldsOnlyTheUnaccentedLetters)
{
    EXPECT_EQ(MajusculesAZ("roi"), QStringLiteral("ROI"));
    EXPECT_EQ(MajusculesAZ(QStringLiteral("napoléon")), QStringLiteral("NAPOLéON"));
    EXPECT_EQ(MajusculesAZ(QStringLiteral("à ç É 1 z-a")), QStringLiteral("à ç É 1 Z-A"));
}

struct FindCase {
    const char* key;
    const char* item;
    bool found;
};

// The test folds the key and the search folds the item. "Révolution" thus meets "la révolution" on
// "RéVOLUTION" but misses "LA RÉVOLUTION", whose É is another letter than é.
class Matching : public testing::TestWithParam<FindCase> {};

TEST_P(Matching, ComparesTheFoldedForms)
{
    const FindCase c = GetParam();
    const QStringList items{QString::fromUtf8(c.item)};
    // The list has one item, so a find is index 0 and a miss is -1.
    EXPECT_EQ(ChercherSuivant(items, MajusculesAZ(QString::fromUtf8(c.key)), 0).trouve, c.found ? 0 : -1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, Matching,
    testing::Values(FindCase{"roi", "Le roi", true}, FindCase{"Roi", "LE ROI", true}, FindCase{"ROI", "le Roi", true},
                    FindCase{"é", "É", false}, FindCase{"É", "é", false},
                    FindCase{"Révolution", "la révolution", true}, FindCase{"Révolution", "LA RÉVOLUTION", false},
                    FindCase{"olu", "la révolution", true}, FindCase{" roi", "Roi de France", false},
                    FindCase{"roi ", "le roi ", true}));
// clang-format on

// A question that gives a date is open; the events list is replaced by
// twelve items.
class Search : public testing::Test {
protected:
    void SetUp() override
    {
        f.CreateInFileOrder();
        f.Start(0, 5, {12});
        // "rien" contains none of the keys searched below, so the finds are those a test places
        // itself.
        items.resize(12, QStringLiteral("rien"));
        form.lbxEvenements.Items = items;
    }
    void Press(const QString& text)
    {
        form.txCherche.Text = text;
        form.btnChercheClick();
    }
    // Writes into the form's own list; `items` is just what SetUp filled it from.
    void Place(std::initializer_list<int> at, const QString& text)
    {
        for (const int i : at)
            form.lbxEvenements.Items[i] = text;
    }
    // Must stay declared before `form`, which refers to a part of it.
    FormFixture f;
    TForm1& form = f.form;
    QStringList items;
};

// The next search starts one past the last find: 2 leaves 3, 5 leaves 6, 9 leaves 10. From 10 on
// nothing matches, so the fourth press shows the message, clears the selection and goes back to 0;
// the fifth finds 2 again.
TEST_F(Search, WalksThroughTheMatchesThenEnds)
{
    Place({2, 5, 9}, QStringLiteral("Le roi"));
    for (const int expected : {2, 5, 9}) {
        Press("roi");
        EXPECT_EQ(form.lbxEvenements.ItemIndex, expected);
        EXPECT_EQ(form.ReprisePourRecherche(), expected + 1);
        EXPECT_TRUE(form.btnValEvent.Enabled);
    }
    EXPECT_TRUE(f.dialogs.informations.isEmpty());
    Press("roi");
    EXPECT_EQ(f.dialogs.informations, QStringList{"Recherche de ROI terminée."});
    EXPECT_EQ(form.lbxEvenements.ItemIndex, -1);
    EXPECT_EQ(form.ReprisePourRecherche(), 0);
    Press("roi");
    EXPECT_EQ(form.lbxEvenements.ItemIndex, 2);
}

// The line found is told without the focus leaving the search box; the end
// of the search is its message box, and tells nothing more.
TEST_F(Search, TellsTheEventFoundWhereTheFocusStays)
{
    Place({4}, QStringLiteral("Le roi ;"));
    form.txCherche.SetFocus();
    const int focus = form.txCherche.FocusStamp;
    Press("roi");
    // The item's final " ;" is not told: a full stop takes its place.
    EXPECT_EQ(f.application.Announcement, QStringLiteral("Trouvé dans la liste : Le roi."));
    EXPECT_EQ(form.txCherche.FocusStamp, focus);
    // A lower stamp than the search box's means that the list has not taken the focus since.
    EXPECT_LT(form.lbxEvenements.FocusStamp, focus);
    f.application.Announcement.clear();
    Press("roi");
    EXPECT_TRUE(f.application.Announcement.isEmpty());
    EXPECT_EQ(f.dialogs.informations.size(), 1);
}

TEST_F(Search, OnlyTheLastItemMatches)
{
    Place({11}, QStringLiteral("Napoléon"));
    Press(QStringLiteral("napoléon"));
    EXPECT_EQ(form.lbxEvenements.ItemIndex, 11);
    // The resume point may equal the number of items, 12. The search from there finds nothing, so
    // the end is told at the next press and not along with the last find.
    EXPECT_EQ(form.ReprisePourRecherche(), 12);
    EXPECT_TRUE(f.dialogs.informations.isEmpty());
    Press(QStringLiteral("napoléon"));
    EXPECT_EQ(f.dialogs.informations, QStringList{QStringLiteral("Recherche de NAPOLéON terminée.")});
    EXPECT_EQ(form.lbxEvenements.ItemIndex, -1);
    EXPECT_EQ(form.ReprisePourRecherche(), 0);
    Press(QStringLiteral("napoléon"));
    EXPECT_EQ(form.lbxEvenements.ItemIndex, 11);
}

TEST_F(Search, NoMatchEndsAtEveryPressAndDisablesValider)
{
    form.lbxEvenements.ItemIndex = 3;
    form.lbxEvenementsClick();
    ASSERT_TRUE(form.btnValEvent.Enabled);
    // Each miss puts the resume point back to 0, so the second press reads the whole list and ends
    // with a message of its own.
    Press("bastille");
    Press("bastille");
    EXPECT_EQ(f.dialogs.informations.size(), 2);
    EXPECT_EQ(form.lbxEvenements.ItemIndex, -1);
    EXPECT_FALSE(form.btnValEvent.Enabled);  // nothing selected, nothing to validate
    const int right = form.nbJustes;
    // The handler is called directly, past the disabled button, so it has to check for a selection
    // itself.
    form.btnValEventClick();  // nothing selected: nothing happens
    EXPECT_TRUE(form.QuestionOuverte());
    EXPECT_EQ(form.nbJustes, right);
}

TEST_F(Search, ANewTextGoesOnFromTheLastFind)
{
    Place({1, 10}, QStringLiteral("Valmy"));
    Place({0, 4}, QStringLiteral("Sedan"));
    Place({11}, QStringLiteral("Sedan encore"));
    Press("valmy");
    Press("valmy");
    EXPECT_EQ(form.lbxEvenements.ItemIndex, 10);
    // The resume point is 11 after the second "valmy" and a new key does not reset it, so the
    // items 0 and 4 are passed over until the search has ended once.
    Press("sedan");
    EXPECT_EQ(form.lbxEvenements.ItemIndex, 11);
    Press("sedan");
    EXPECT_EQ(f.dialogs.informations, QStringList{"Recherche de SEDAN terminée."});
    Press("sedan");
    EXPECT_EQ(form.lbxEvenements.ItemIndex, 0);
}

TEST_F(Search, SpacesArePartOfTheKey)
{
    Place({3}, QStringLiteral("Roi de France"));
    Press(" roi");
    EXPECT_EQ(form.lbxEvenements.ItemIndex, -1);
    // Two spaces after "de": the key is shown untrimmed.
    EXPECT_EQ(f.dialogs.informations, QStringList{"Recherche de  ROI terminée."});
    Press("   ");
    EXPECT_EQ(f.dialogs.informations.size(), 2);
}

TEST_F(Search, AnEmptyTextChangesNothing)
{
    Place({4}, QStringLiteral("Le roi"));
    Press("roi");
    Press("");
    EXPECT_EQ(form.lbxEvenements.ItemIndex, 4);
    EXPECT_EQ(form.ReprisePourRecherche(), 5);
    EXPECT_TRUE(f.dialogs.informations.isEmpty());
}

TEST_F(Search, EnterOnReleaseSearchesWhateverTheShiftState)
{
    Place({2, 6}, QStringLiteral("Le roi"));
    form.txCherche.Text = "roi";
    // A key other than Enter leaves the search alone.
    form.txChercheKeyUp('A', {});
    EXPECT_EQ(form.lbxEvenements.ItemIndex, -1);
    form.txChercheKeyUp(VK_RETURN, {});
    EXPECT_EQ(form.lbxEvenements.ItemIndex, 2);
    form.txChercheKeyUp(VK_RETURN, ShiftState{true, true, false});
    EXPECT_EQ(form.lbxEvenements.ItemIndex, 6);
}

TEST_F(Search, AfterTheValidationAFindOnlySelects)
{
    f.AnswerEvent(QStringLiteral("rien"));
    ASSERT_FALSE(form.btnValEvent.Enabled);
    Place({7}, QStringLiteral("Le roi"));
    // A find enables "Valider" just while the question is open; here it has been answered.
    Press("roi");
    EXPECT_EQ(form.lbxEvenements.ItemIndex, 7);
    EXPECT_FALSE(form.btnValEvent.Enabled);
}
}

}  // namespace dates_velmor::test
