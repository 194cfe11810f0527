// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random clicks, double clicks, typed texts and keys on the real
// window, offscreen, with the quiz's invariants checked after every one.
#include "widget_test_main.h"
#include "baked_pictures.h"
#include "data.h"
#include "main_window.h"
#include "monkey.h"
#include "named_widget.h"
#include "series.h"
#include "test_support.h"
#include "texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <tuple>

namespace dates_velmor::test {

namespace {

// Asked for once per case, so the four cases together call for 6000 events.
constexpr int kEvents = 1500;

// Fewer events than the longest series; two dates written alike ("1789"), one
// date with two events, one with none.
// clang-format off
const char* const kSmallData[] = {
    "Essai du singe", "deux lignes libres", "1515", "1789", "1815", "1789", "-52", "1900",
    "---- Evénements",
    "!Bataille de Marignan",
    "\"Prise de la Bastille",
    "\"Nuit du 4 août",
    "#Bataille de Waterloo",
    "$Abolition des privilèges",
    "%Reddition de Vercingétorix à Alésia",
    "#Congrès de Vienne",
};
// clang-format on

struct Case {
    // Ends up as the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    bool shippedData;
    // Feeds two generators: the monkey takes it as it stands, the quiz's own random source takes
    // its complement.
    std::uint32_t seed;
};

// Builds a real window over one of the two data sets, then lets RunMonkey alternate between
// NextEvent, which acts on the widgets, and Broken, which compares the form's state with what
// those widgets show. Start must have succeeded first, since both work through the window and
// monkey it creates.
class DatesMonkey : public ::testing::TestWithParam<Case> {
protected:
    // A failed ASSERT only returns from this function, leaving window or monkey null, so the
    // caller has to look for a fatal failure before going on.
    void Start()
    {
        QString folder = QStringLiteral(DATES_SHIPPED_DIR);
        if (!GetParam().shippedData) {
            folder = dir.path();
            // The file is local to this block, so it is flushed and closed before the window is
            // built on the folder.
            QFile file(dir.filePath(QString::fromLatin1(NomFichierDates)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The literals are UTF-8, whereas the data file holds Windows-1252 with CRLF line
            // ends, so the "é" of "Evénements" is written as one byte.
            for (const char* line : kSmallData)
                file.write(EncodeWindows1252(QString::fromUtf8(line)) + "\r\n");
        }
        window = std::make_unique<MainWindow>(folder, random, application, BakedPicture, &dialogs);
        // Checked before the window is shown, so that a complaint about the data is reported as
        // such and not as a fault of the first event.
        ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
        window->show();
        window->activateWindow();
        // Keyboard focus belongs to the active window, so typed keys need this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        monkey = std::make_unique<Monkey>(*window, GetParam().seed);
    }

    TForm1& F() const { return window->Form(); }
    QWidget* W(const char* name) const { return NamedWidget(*window, name); }

    // Draws one of eight equal chances: two for a list line, two for a button, one for the search
    // box and three for any event at all. A choice that finds nothing to act on breaks out of the
    // switch and also ends in AnyEvent, so no turn is lost.
    QString NextEvent()
    {
        Monkey& m = *monkey;
        switch (m.Below(8)) {
        case 0:
        case 1: {
            // A line of a list, where random points of the window seldom fall.
            const QList<QListWidget*> lists = m.Reachable<QListWidget>();
            if (lists.isEmpty())
                break;
            QListWidget* list = m.OneOf(lists);
            // An empty list has no line to draw, but a click on its bare surface is still worth
            // trying.
            if (list->count() == 0)
                return m.Mouse(m.AnyPointOf(list->viewport()));
            QListWidgetItem* item = list->item(m.Below(list->count()));
            // A line scrolled out of view has its rectangle outside the viewport, and the click
            // would miss the list without this.
            list->scrollToItem(item);
            // The item's rectangle is in viewport coordinates and Mouse is given a point of the
            // window, hence the mapping.
            return m.Mouse(list->viewport()->mapTo(window.get(), list->visualItemRect(item).center()));
        }
        case 2:
        case 3: {
            // Buttons move the quiz on; random points seldom hit them.
            const QList<QAbstractButton*> buttons = m.Reachable<QAbstractButton>();
            if (buttons.isEmpty())
                break;
            return m.Mouse(m.AnyPointOf(m.OneOf(buttons)));
        }
        case 4: {
            // A word of an event, which the search may find.
            auto* search = qobject_cast<QLineEdit*>(W("txCherche"));
            if (!search->isVisible() || F().lbxEvenements.Items.isEmpty())
                break;
            const QStringList words = m.OneOf(F().lbxEvenements.Items).split(u' ');
            // Types the first one to four characters: "Bataille" with a draw of 2 gives "Bat". A
            // word shorter than the draw, such as "de", is typed whole.
            return m.Type(search, m.OneOf(words).left(1 + m.Below(4)));
        }
        default:
            break;
        }
        return m.AnyEvent(kChords);
    }

    // Returns a description of the first broken invariant, or an empty string when all hold.
    QString Broken()
    {
        const TForm1& f = F();
        // Keeps 0 <= right <= asked <= series length <= 20.
        if (f.nbJustes < 0 || f.nbJustes > f.nbPosees || f.nbPosees > f.nbQuestionsSerie || f.nbQuestionsSerie > 20)
            return QStringLiteral("counts out of order: %1 right, %2 asked, series of %3")
                .arg(f.nbJustes)
                .arg(f.nbPosees)
                .arg(f.nbQuestionsSerie);
        // A series under way has at least five questions, or one for each event when the data has
        // fewer: the small data's seven events require 5, three events would require 3. Nothing is
        // required before the first question is asked.
        if (f.nbPosees > 0 && f.nbQuestionsSerie < std::min(5, f.nbEvenements))
            return QStringLiteral("a series of %1 started").arg(f.nbQuestionsSerie);
        // While a question is open its own answer is not counted yet.
        const QString notation = qobject_cast<QLabel*>(W("stNotation"))->text();
        // With a third question still open, nbPosees is 3 and the score must be out of 2; once it
        // is answered, out of 3.
        const int done = f.nbPosees - (f.QuestionOuverte() ? 1 : 0);
        // Two checks in one: the label must match the form's caption, and that caption is either
        // empty or the text computed afresh from the counts.
        if (notation != f.stNotation.Caption || (!notation.isEmpty() && notation != TexteScore(f.nbJustes, done)))
            return QStringLiteral("the score shows \"%1\" with %2 right of %3 asked")
                .arg(notation)
                .arg(f.nbJustes)
                .arg(f.nbPosees);
        const QStringList asked = f.lstPosees.Items();
        if (QSet<QString>(asked.begin(), asked.end()).size() != asked.size() || asked.size() != f.nbPosees)
            return QStringLiteral("event lines asked %1 for %2 questions").arg(asked.join(u',')).arg(f.nbPosees);
        if (QString fault = PanelFault(); !fault.isEmpty())
            return fault;
        // clang-format off
        const std::tuple<const TControl*, const TListBox*, const TButton*> questions[] = {
            {&f.cdrDates, &f.lbxDates, &f.btnValiDate}, {&f.cdrEvenements, &f.lbxEvenements, &f.btnValEvent}};
        // clang-format on
        for (const auto& [panel, list, valider] : questions)
            if (panel->Visible && valider->Enabled && (!f.QuestionOuverte() || list->ItemIndex < 0))
                return QStringLiteral("Valider enabled with no line to validate");
        // The recorded errors are never cleared here, so any error box fails the run. Information
        // boxes are allowed and only counted at the end.
        if (!dialogs.errors.isEmpty())
            return QStringLiteral("error box: ") + dialogs.errors.join(u'\n');
        // Goes through the bound controls last, comparing each widget with the form's control of
        // the same name.
        for (const auto& [name, control] : Controls()) {
            if (QString fault = Monkey::MirrorFault(W(name), *control); !fault.isEmpty())
                return fault;
        }
        return {};
    }

    // The panel the state puts in front is the one seen where they all lie.
    QString PanelFault()
    {
        const TForm1& f = F();
        // clang-format off
        const std::pair<const TTextControl*, const char*> panels[] = {
            {&f.cdrOptions, "cdrOptions"}, {&f.cdrDates, "cdrDates"},
            {&f.cdrEvenements, "cdrEvenements"}, {&f.cdrBilan, "cdrBilan"}};
        // clang-format on
        const TTextControl* expected = nullptr;
        // The options exclude the three other panels, while the summary below may lie over a
        // question panel and then takes precedence.
        if (f.cdrOptions.Visible) {
            if (f.cdrDates.Visible || f.cdrEvenements.Visible || f.cdrBilan.Visible)
                return QStringLiteral("the options are shown beside a question or the summary");
            expected = &f.cdrOptions;
        } else if (f.cdrBilan.Visible) {
            expected = &f.cdrBilan;
        } else if (f.cdrDates.Visible != f.cdrEvenements.Visible) {
            // Exactly one question panel must be visible here; when the two flags are equal,
            // either both or neither is shown, and that is the fault reported below.
            expected = f.cdrDates.Visible ? &f.cdrDates : &f.cdrEvenements;
        } else {
            return QStringLiteral("%1 question panels shown, no options, no summary").arg(f.cdrDates.Visible ? 2 : 0);
        }
        // childAt gives the deepest visible child at the point, often a label or list inside a
        // panel, so the loop below also accepts a panel that is an ancestor of it. It gives null
        // where no child lies, and front then stays "none".
        const QWidget* seen = window->childAt(kWherePanelsLie);
        const char* front = "none";
        for (const auto& [panel, name] : panels)
            if (seen && (seen == W(name) || W(name)->isAncestorOf(seen)))
                front = name;
        // The loop is there to find the expected panel's name, as expected holds only its address.
        for (const auto& [panel, name] : panels)
            if (panel == expected && qstrcmp(front, name) != 0)
                return QStringLiteral("%1 should be in front, %2 is").arg(QString::fromLatin1(name), front);
        return {};
    }

    // Every bound control, by the name the window's layout gives it.
    std::vector<std::pair<const char*, const TControl*>> Controls() const
    {
        const TForm1& f = F();
// Takes the widget's name and the member from a single word, so the two cannot drift apart:
// NAMED(Image1) gives "Image1" and &f.Image1.
#define NAMED(control) std::pair<const char*, const TControl*>(#control, &f.control)
        // Kept by hand: a control added to the form is compared with its widget only once it is
        // listed here.
        return {NAMED(Shape2),       NAMED(Image1),         NAMED(Image2),          NAMED(cdrEvenements),
                NAMED(cdrBilan),     NAMED(cdrOptions),     NAMED(cdrDates),        NAMED(cdrCommandes),
                NAMED(cdrEval),      NAMED(lblNbQuestions), NAMED(btnCommencer),    NAMED(btnQuestion),
                NAMED(btnReset),     NAMED(btnFin),         NAMED(btnInfo),         NAMED(rgOption),
                NAMED(GroupBox1),    NAMED(Label8),         NAMED(UpDown1),         NAMED(Label4),
                NAMED(stEvent),      NAMED(Label5),         NAMED(btnValiDate),     NAMED(imgDate),
                NAMED(stEvalDate),   NAMED(lbxDates),       NAMED(Label2),          NAMED(stDate),
                NAMED(lblPtInterro), NAMED(Label3),         NAMED(btnValEvent),     NAMED(imgEvent),
                NAMED(stEvalEvent),  NAMED(gbxChercher),    NAMED(lbxEvenements),   NAMED(txCherche),
                NAMED(btnCherche),   NAMED(lblBR_est),      NAMED(lblBonneRep),     NAMED(Label9),
                NAMED(stNotation),   NAMED(btnContinuer2),  NAMED(Label7),          NAMED(lblRepUser),
                NAMED(Label6),       NAMED(lblApprec),      NAMED(lblAppreciation), NAMED(imgBilanBof),
                NAMED(imgBilanBon),  NAMED(imgBilanMal),    NAMED(Label10),         NAMED(lbxBonnes),
                NAMED(Label11),      NAMED(lbxMauvaises),   NAMED(Label1),          NAMED(lbxCorrige),
                NAMED(lblItem)};
#undef NAMED
    }

    // F1, Enter (which also searches from the search box), the other program's
    // operator chord, Tab, the arrows of the number box and lists, and Alt with
    // the buttons' letters.
    inline static const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> kChords = {
        {Qt::Key_F1, {}},
        {Qt::Key_Return, {}},
        {Qt::Key_O, Qt::ControlModifier | Qt::AltModifier},
        {Qt::Key_Tab, {}},
        {Qt::Key_Up, {}},
        {Qt::Key_Down, {}},
        {Qt::Key_C, Qt::AltModifier},
        {Qt::Key_N, Qt::AltModifier},
        {Qt::Key_V, Qt::AltModifier},
        {Qt::Key_R, Qt::AltModifier},
    };
    // Inside the options, both question panels and the summary, clear of the others.
    static constexpr QPoint kWherePanelsLie{600, 150};

    // Members are destroyed in reverse order, so the monkey goes first, then the window, and only
    // then the dialogs, application, random source and folder the window was given. Keep window
    // and monkey last.
    QTemporaryDir dir;
    // The complement gives the quiz a different seed from the monkey's, so its draws do not follow
    // the same sequence as the clicks.
    SeededRandom random{~GetParam().seed};
    RecordingDialogs dialogs;
    TApplication application;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<Monkey> monkey;
};

TEST_P(DatesMonkey, InvariantsHoldAfterEveryEvent)
{
    Start();
    // Stops here if Start failed, because NextEvent would otherwise dereference a null monkey.
    ASSERT_FALSE(HasFatalFailure());
    const MonkeyReport report = RunMonkey(
        GetParam().seed, kEvents, [this] { return NextEvent(); }, [this] { return Broken(); });
    // Printed on success too: the case name and seed are what is needed to repeat a run.
    std::cout << "dates_velmor monkey " << GetParam().name << ": " << report.events << " events, seed "
              << GetParam().seed << ", " << dialogs.informations.size() << " information boxes\n";
    EXPECT_TRUE(report.failure.isEmpty()) << report.failure.toStdString();
}

// Two seeds for each data set. The last argument names the tests after the case, as in
// Window/DatesMonkey.InvariantsHoldAfterEveryEvent/small_1, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Window, DatesMonkey,
                         ::testing::Values(Case{"small_1", false, 1}, Case{"small_2", false, 2},
                                           Case{"shipped_3", true, 3}, Case{"shipped_4", true, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace dates_velmor::test

int main(int argc, char* argv[])
{
    return RunWidgetTests(argc, argv, SubstituteFreeFaces);
}
