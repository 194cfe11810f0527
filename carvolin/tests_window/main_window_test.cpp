// SPDX-License-Identifier: GPL-3.0-or-later
// The real window over the form, offscreen: input reaches the handlers the
// layout names, and the form's state reaches the widgets.
#include "widget_test_main.h"
#include "data.h"
#include "form.h"
#include "heard.h"
#include "layout.h"
#include "main_window.h"
#include "map_walk.h"
#include "named_widget.h"
#include "baked_pictures.h"
#include "pictures.h"
#include "real_input.h"
#include "test_support.h"
#include "texts.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace carvolin {
namespace {

// Ten départements on a grid of 40 x 40 rectangles, 5 across and 2 down.
const char* const kFixture[] = {
    "Numéro/Rectangle/Nom/Ancien nom/Région/Préfecture/Sous-préfectures/",
    "01/10,10,50,50,/Ain/=/Auvergne-Rhône-Alpes/Bourg-en-Bresse/Belley/Gex/Nantua/",
    "02/50,10,100,50,/Aisne/=/Hauts-de-France/Laon/Château-Thierry/Saint-Quentin/Soissons/Vervins/",
    "03/110,10,150,50,/Allier/=/Auvergne-Rhône-Alpes/Moulins/Montluçon/Vichy/",
    "04/160,10,200,50,/Alpes-de-Haute-Provence/Basses-Alpes/Provence-Alpes-Côte d'Azur/Digne-les-Bains/"
    "Barcelonnette/Castellane/Forcalquier/",
    "05/210,10,250,50,/Hautes-Alpes/=/Provence-Alpes-Côte d'Azur/Gap/Briançon/",
    "06/10,60,50,100,/Alpes-Maritimes/=/Provence-Alpes-Côte d'Azur/Nice/Grasse/",
    "07/60,60,100,100,/Ardèche/=/Auvergne-Rhône-Alpes/Privas/Largentière/Tournon-sur-Rhône/",
    "08/110,60,150,100,/Ardennes/=/Grand Est/Charleville-Mézières/Rethel/Sedan/Vouziers/",
    "09/160,60,200,100,/Ariège/=/Occitanie/Foix/Pamiers/Saint-Girons/",
    "10/210,60,250,100,/Aube/=/Grand Est/Troyes/Bar-sur-Aube/Nogent-sur-Seine/",
};

// Parses the fixture again to find the answers to the question on screen. The header is parsed
// too, harmlessly, since no département is called "Nom". An unknown name records a failure and
// gives an empty Fiche, because a function that returns a value cannot use ASSERT.
Fiche FicheNommee(const QString& nom)
{
    for (const char* line : kFixture) {
        const Fiche fiche = LireFiche(QString::fromUtf8(line));
        if (fiche.nom == nom)
            return fiche;
    }
    ADD_FAILURE() << "no line for " << nom.toStdString();
    return {};
}

// The item clicked in the box's open list.
void Choose(QComboBox* box, const QString& text)
{
    // findText gives -1 for a missing text, which the first check stops before the mouse goes to a
    // row that does not exist. The ASSERTs leave this helper alone: the calling test goes on,
    // already marked as failed.
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    ASSERT_TRUE(RealInput::ChooseWithMouse(box, index)) << text.toStdString();
}

// A point over a panel usually hits a label or a button inside it, so a panel counts as seen when
// the hit is the panel or any descendant. No hit at all gives false.
bool IsOrInside(const QWidget* widget, const QWidget* container)
{
    return widget && (widget == container || container->isAncestorOf(widget));
}

// The common ground of the window tests. A test calls Start, acts through the helpers as a user
// would, then compares the form's fields with the widgets. Both sides are checked because either
// can be right while the other is stale.
class WindowTest : public ::testing::Test {
protected:
    // The fixture's header and its first départements (all of them by default).
    void Start(const QStringList& arguments = {}, const QString& code = QStringLiteral("6248"),
               int departements = std::size(kFixture) - 1)
    {
        QFile file(dir.filePath(QString::fromLatin1(kNomFichier)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Index 0 is the header, so the bound is inclusive: the default 10 writes 11 lines, and 9
        // writes the header and nine départements. The texts are UTF-8 here and Windows-1252 in
        // the file.
        for (int i = 0; i <= departements; ++i)
            file.write(EncodeWindows1252(QString::fromUtf8(kFixture[i])) + "\r\n");
        // Closed by hand because the file object lives until the end of the function, while
        // FormCreate reads the folder a few lines below; without it the last lines could still be
        // in the buffer.
        file.close();
        form = std::make_unique<TForm1>(
            Environnement{dir.path(), arguments, code, QStringLiteral(","), random, dialogs, view, application});
        window.Bind(view, *form);
        view.Call([this] { form->FormCreate(); });
        window.show();
        window.activateWindow();
        // Focus and key tests need an active window: without one, QApplication::focusWidget() is
        // null and typed keys have nowhere to go.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    template <class Widget = QWidget>
    Widget* W(const char* name) const
    {
        return NamedWidget<Widget>(window, name);
    }
    QComboBox* Box(const char* name) const { return W<QComboBox>(name); }
    void Click(const char* name) const { QTest::mouseClick(W(name), Qt::LeftButton); }
    // Keys go to the window and not to a chosen widget, so the focus, the shortcuts and the
    // default button decide what they do, as with a real keyboard.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { RealInput::Key(&window, key, modifiers); }
    // An accelerator: its button is clicked a moment after the keys.
    void Accelerator(Qt::Key letter, const char* button)
    {
        Key(letter, Qt::AltModifier);
        // A button clicked by its accelerator stays down for a moment, and the click comes when it
        // rises. A button that was not pressed is not down either, so the wait proves nothing by
        // itself and the callers check the effect.
        ASSERT_TRUE(QTest::qWaitFor([this, button] { return !W<QPushButton>(button)->isDown(); }, 1000)) << button;
    }
    // The text typed into the focused box, key by key.
    void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    // The widget seen at a point of the window.
    QWidget* TopAt(QPoint point) const { return window.childAt(point); }
    // Emits the signal at once, whatever the interval, and leaves the timer's own state alone: a
    // timer stops after a tick because the form stopped it.
    void Tick() const { QMetaObject::invokeMethod(window.findChild<QTimer*>(QStringLiteral("Timer1")), "timeout"); }

    QTemporaryDir dir;
    // A fixed seed gives the same draws at every run. The tests still read the département from
    // the window, so another seed should not break them.
    SeededRandom random{11};
    RecordingDialogs dialogs;
    TApplication application{QStringLiteral("Carvolin")};
    FormView view{dialogs, application, BakedPicture};
    MainWindow window;
    // Made by Start, because the arguments, the code and the number of départements differ between
    // tests. It holds references to the members above and is destroyed before them.
    std::unique_ptr<TForm1> form;
};

// Which handlers a box has. The number box reacts to changes alone, the sub-prefecture boxes to
// clicks alone, and the three others to both; the tests below derive the expected state of
// "Evaluer" from these two flags.
struct BoxCase {
    const char* box;
    bool hasClick;
    bool hasChange;
};

class AnswerBox : public WindowTest, public ::testing::WithParamInterface<BoxCase> {
protected:
    // Every box of the cases shown, whatever the département drawn.
    void StartWithEveryRow()
    {
        Start();
        form->cbbAncien.Visible = true;
        form->tCbbSp[1]->Visible = true;
        // The two fields were set outside view.Call, so the widgets show them after this explicit
        // render.
        view.Render();
    }
};

TEST_P(AnswerBox, TypingRunsTheChangeHandlerOnly)
{
    StartWithEveryRow();
    QComboBox* box = Box(GetParam().box);
    // Nothing in the fixture begins with "Ab", so the typing cannot complete to an item and pass
    // for a choice. A box without a change handler must therefore leave "Evaluer" disabled.
    QTest::keyClicks(box->lineEdit(), QStringLiteral("Ab"));
    EXPECT_EQ(form->btnEval.Enabled, GetParam().hasChange);
    EXPECT_EQ(W<QPushButton>("btnEval")->isEnabled(), GetParam().hasChange);
}

TEST_P(AnswerBox, ChoosingAnItemRunsClickThenChange)
{
    StartWithEveryRow();
    QComboBox* box = Box(GetParam().box);
    // The last item is taken so that the box goes from no choice to a row that is not simply where
    // a list starts.
    const QString item = box->itemText(box->count() - 1);
    Choose(box, item);
    // Each of the six cases has at least one handler, so a choice enables "Evaluer" in all of
    // them. The next test tells the two handlers apart.
    EXPECT_TRUE(W<QPushButton>("btnEval")->isEnabled());
    EXPECT_EQ(box->currentText(), item);
}

TEST_P(AnswerBox, WhileConsultingOnlyTheClickHandlerEnablesEvaluation)
{
    StartWithEveryRow();
    form->EnConsultation(true);  // the consulting flag silences the change handler
    Choose(Box(GetParam().box), Box(GetParam().box)->itemText(0));
    // With the change handler silenced, what is left comes from the click. The number box has no
    // click handler, so there "Evaluer" must stay disabled.
    EXPECT_EQ(form->btnEval.Enabled, GetParam().hasClick);
}

INSTANTIATE_TEST_SUITE_P(Window, AnswerBox,
                         ::testing::Values(BoxCase{"cbbNumero", false, true}, BoxCase{"cbbAncien", true, true},
                                           BoxCase{"cbbRegion", true, true}, BoxCase{"cbbPrefecture", true, true},
                                           BoxCase{"cbbSp1", true, false}, BoxCase{"cbbSp2", true, false}),
                         [](const auto& info) { return std::string(info.param.box); });

TEST_F(WindowTest, TextsSetByTheProgramRunNoHandler)
{
    Start();
    // Qt signals a change of text or index even when the program makes it. If rendering let those
    // signals through to the form, correcting or emptying a box would count as an answer and
    // enable "Evaluer".
    form->cbbRegion.Text = QStringLiteral("Occitanie");
    form->cbbSp1.SelectItem(0);
    view.Render();
    EXPECT_EQ(Box("cbbRegion")->currentText(), QStringLiteral("Occitanie"));
    EXPECT_FALSE(form->btnEval.Enabled);
    EXPECT_FALSE(W("btnEval")->isEnabled());
}

TEST_F(WindowTest, CheckBoxClickRunsItsHandler)
{
    Start();
    ASSERT_FALSE(W<QCheckBox>("cbxAfficher")->isChecked());  // the first draw unchecks it
    Click("cbxAfficher");
    EXPECT_TRUE(form->cbxAfficher.Checked);
    EXPECT_TRUE(W("cdrMdP")->isVisible());  // no access yet: the code panel
}

TEST_F(WindowTest, HelpPanelComesOverTheMapAndGoes)
{
    Start();
    const QPoint overMap(150, 400);
    // Checked first because the later checks mean something only if the map was on top at this
    // point to begin with.
    ASSERT_TRUE(IsOrInside(TopAt(overMap), W("cdrCarte")));
    // The panel is opened and closed twice, each time by another route: F1 then the X, the "?"
    // button then the picture Image1.
    Key(Qt::Key_F1);
    EXPECT_TRUE(IsOrInside(TopAt(overMap), W("cdrInfo")));
    Click("StaticText2");
    EXPECT_FALSE(W("cdrInfo")->isVisible());
    Click("btnAide");
    EXPECT_TRUE(IsOrInside(TopAt(overMap), W("cdrInfo")));
    Click("Image1");
    EXPECT_FALSE(W("cdrInfo")->isVisible());
}

// The expected start for one command line. Being locked hides or disables controls, while access
// lets the data be shown without the code; they are separate, as /O gives access and no lock.
struct SwitchCase {
    const char* name;
    QStringList arguments;
    bool locked;
    bool access;
};

class Switches : public WindowTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(Switches, FirstArgumentLocksOrOpens)
{
    Start(GetParam().arguments);
    EXPECT_EQ(W("btnQuitter")->isEnabled(), !GetParam().locked);
    EXPECT_EQ(W("btnQuestion")->isVisible(), !GetParam().locked);
    EXPECT_EQ(W("cbxAfficher")->isVisible(), !GetParam().locked);
    EXPECT_EQ(form->bAcces, GetParam().access);
    // A locked window hides "Consulter", so the rest of the test has nothing to press.
    if (GetParam().locked)
        return;
    Click("btnQuestion");
    // The same button has two outcomes. Without access it asks for the code and the score stays;
    // with access it goes straight to consultation, where the score panel gives way to the label
    // beneath.
    EXPECT_EQ(W("cdrMdP")->isVisible(), !GetParam().access);
    EXPECT_EQ(W("cdrScore")->isVisible(), !GetParam().access);
    EXPECT_EQ(TopAt(W("StaticText4")->geometry().center()) == W("StaticText4"), GetParam().access);
}

TEST_P(Switches, OperatorChordUnlocksAndOpensInEveryMode)
{
    Start(GetParam().arguments);
    // The chord is sent while a text box has the focus, the case where a letter could be typed by
    // mistake. This makes sure that the test really starts there.
    ASSERT_EQ(QApplication::focusWidget(), Box("cbbNumero"));
    Key(Qt::Key_O, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    // With Shift added it is another chord, so access must still be what the switch gave: already
    // open with /O, closed in the other cases.
    EXPECT_EQ(form->bAcces, GetParam().access);
    Key(Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
    // The chord types nothing into the number box, where the focus starts.
    EXPECT_EQ(Box("cbbNumero")->currentText(), QString());
    EXPECT_TRUE(W("btnQuitter")->isEnabled());
    EXPECT_TRUE(W("btnQuestion")->isVisible());
    EXPECT_TRUE(W("cbxAfficher")->isVisible());
    EXPECT_TRUE(form->bAcces);
    EXPECT_TRUE(dialogs.informations.isEmpty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Window, Switches,
    ::testing::Values(SwitchCase{"none", {}, false, false}, SwitchCase{"V", {"/V"}, true, false},
                      SwitchCase{"O", {"/O"}, false, true}, SwitchCase{"lower_v", {"/v"}, false, false},
                      SwitchCase{"O_then_V", {"/O", "/V"}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(WindowTest, EnterInTheCodeBoxValidatesTheConfiguredCode)
{
    // A code other than the usual 6248 shows that the form compares with the code it was given in
    // its environment and not with one of its own.
    Start({}, QStringLiteral("1357"));
    Click("btnQuestion");
    // The code panel is brought over the question panel, the focus in its box.
    EXPECT_TRUE(IsOrInside(TopAt({480, 300}), W("cdrMdP")));
    auto* code = W<QLineEdit>("txMdP");
    EXPECT_EQ(QApplication::focusWidget(), code);
    QTest::keyClicks(code, QStringLiteral("1357"));
    // The box shows one star for each character typed, so the code cannot be read from the screen.
    EXPECT_EQ(code->displayText(), QStringLiteral("****"));
    Key(Qt::Key_Return);
    EXPECT_TRUE(form->bAcces);
    EXPECT_FALSE(W("cdrMdP")->isVisible());
    // The code is removed once it has served; otherwise it would still be there the next time the
    // panel opens.
    EXPECT_TRUE(code->text().isEmpty());
    // The département pointed at is shown in red.
    EXPECT_EQ(Box("cbbNumero")->currentText(), form->cbbNumero.Item(form->iCourant));
    EXPECT_EQ(Box("cbbNumero")->lineEdit()->palette().color(QPalette::Text), QColor(Qt::red));
}

TEST_F(WindowTest, WrongCodeRefusedThenRightCodeStillOpens)
{
    Start();
    Click("btnQuestion");
    // The leading space makes the code wrong: the form compares the text as typed and trims
    // nothing.
    QTest::keyClicks(W("txMdP"), QStringLiteral(" 6248"));
    Click("btnMdP");
    EXPECT_EQ(dialogs.informations,
              QStringList{QStringLiteral("Code d'accès non valable : accès aux données refusé.")});
    EXPECT_FALSE(W<QCheckBox>("cbxAfficher")->isChecked());
    // A refusal unticks the box and disables it too. "Consulter" still leads to the code panel,
    // and even the right code, given later, does not enable the box again.
    EXPECT_FALSE(W("cbxAfficher")->isEnabled());
    Click("btnQuestion");
    QTest::keyClicks(W("txMdP"), QStringLiteral("6248"));
    Click("btnMdP");
    EXPECT_TRUE(form->bAcces);
    EXPECT_FALSE(W("cbxAfficher")->isEnabled());
}

// The code box goes with its panel; the keyboard goes back to "Consulter"
// after a refused code, and on to the next question once the data are shown.
TEST_F(WindowTest, AfterTheCodeTheFocusIsWhereThePupilGoesOn)
{
    Start();
    Click("btnQuestion");
    // Type writes to whatever has the focus, so this also relies on the panel having given the
    // focus to its box; the refusal checked below needs that.
    Type(QStringLiteral("1234"));
    Key(Qt::Key_Return);
    ASSERT_EQ(dialogs.informations.size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), W("btnQuestion"));
    // Space presses the focused button. The panel opens again only if the focus really went back
    // to "Consulter".
    Key(Qt::Key_Space);
    ASSERT_TRUE(W("cdrMdP")->isVisible());
    Type(QStringLiteral("6248"));
    Key(Qt::Key_Return);
    ASSERT_TRUE(form->bAcces);
    EXPECT_EQ(QApplication::focusWidget(), W("btnTirer"));
}

TEST_F(WindowTest, EnterOnAnotherPushButtonClicksThatButton)
{
    Start();
    Click("btnQuestion");
    // The code panel is open, and Enter would validate there. From another push button it must
    // click that button: the help opens, the code panel stays, and no refusal is shown for the
    // empty code.
    W("btnAide")->setFocus();
    Key(Qt::Key_Return);
    EXPECT_TRUE(W("cdrInfo")->isVisible());
    EXPECT_TRUE(W("cdrMdP")->isVisible());
    EXPECT_TRUE(dialogs.informations.isEmpty());
}

TEST_F(WindowTest, MapClickPointsWithTheArrowTipOnTheCentre)
{
    Start();
    auto* map = W<QLabel>("imgCarte");
    // The right button is used here, and it points as the left one does. The point is the centre
    // of the rectangle: (50 + 100) / 2 = 75 and (10 + 50) / 2 = 30.
    QTest::mouseClick(map, Qt::RightButton, {}, QPoint(75, 30));  // Aisne: 50,10,100,50
    EXPECT_EQ(form->iCourant, 2);
    auto* arrow = W<QLabel>("imgFleche");
    // The label must sit where the form says, at the picture's full size of 19 by 18. If a layout
    // moved it, the tip would point elsewhere while the form's numbers stayed right.
    const QRect stated(form->imgFleche.Left, form->imgFleche.Top, 19, 18);
    EXPECT_EQ(arrow->geometry(), stated);
    // The tip is pixel (15, 15) of the arrow. Map and arrow are compared by their corners in the
    // same parent, so the tip has to land exactly on the centre just clicked.
    EXPECT_EQ(arrow->geometry().topLeft() + QPoint(15, 15), map->geometry().topLeft() + QPoint(75, 30));
    // The picture sits at the label's top-left: its tip pixel is the arrow's.
    const QImage shown = arrow->grab().toImage();
    EXPECT_EQ(shown.pixelColor(15, 15), CarvolinPicture(QStringLiteral("fleche")).toImage().pixelColor(15, 15));
    EXPECT_EQ(W<QLabel>("lblLegende")->text(), QStringLiteral(" Aisne "));
    EXPECT_EQ(map->accessibleName(), QStringLiteral("Aisne"));
    EXPECT_EQ(map->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(WindowTest, LegendIsItsTextPlusFourPixels)
{
    Start();
    auto* legend = W<QLabel>("lblLegende");
    const QSize text = QFontMetrics(legend->font()).size(Qt::TextSingleLine, legend->text());
    // The size is worked out from the font the label really has, so the test holds with other
    // fonts. The second check makes sure that frame and margins leave the text its whole width.
    EXPECT_EQ(legend->size(), text + QSize(4, 4));
    EXPECT_GE(legend->contentsRect().width(), text.width());
}

TEST_F(WindowTest, TimerTicksBlinkTheArrowFourTimesThenStop)
{
    Start();
    auto* arrow = W("imgFleche");
    auto* timer = window.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);
    // Odd ticks hide the arrow and even ticks show it, so eight ticks make four blinks. The ninth
    // stops the timer and leaves the arrow visible, so it cannot end up hidden.
    for (int tick = 1; tick <= 8; ++tick) {
        Tick();
        EXPECT_EQ(arrow->isVisible(), tick % 2 == 0) << tick;
        EXPECT_TRUE(timer->isActive());
    }
    Tick();
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_FALSE(timer->isActive());
}

TEST_F(WindowTest, WholeSeriesPlaysThroughTheWidgets)
{
    Start();
    for (int question = 1; question <= 10; ++question) {
        // The département is random, so its answers are looked up by the name on screen. A name
        // mangled on its way through the encoding would fail here.
        const Fiche fiche = FicheNommee(W<QLabel>("stNomActuel")->text());
        EXPECT_EQ(W<QLabel>("lblLegende")->text(), u' ' + fiche.nom + u' ');
        Choose(Box("cbbNumero"), fiche.numero);
        if (Box("cbbAncien")->isVisible())
            Choose(Box("cbbAncien"), fiche.ancien);
        Choose(Box("cbbRegion"), fiche.region);
        Choose(Box("cbbPrefecture"), fiche.prefecture);
        int shown = 0;
        // The boxes in use are filled in order, so the n-th box shown takes the n-th name: Ain
        // shows three, for Belley, Gex and Nantua. The count after the loop catches a missing box.
        for (const char* name : {"cbbSp1", "cbbSp2", "cbbSp3", "cbbSp4", "cbbSp5", "cbbSp6"})
            if (Box(name)->isVisible())
                Choose(Box(name), fiche.sousPrefectures[shown++]);
        EXPECT_EQ(shown, fiche.sousPrefectures.size());
        // In the data "=" means that the name did not change, and then no old name is asked.
        EXPECT_EQ(W("cbbAncien")->isVisible(), fiche.ancien != QStringLiteral("="));
        Click("btnEval");
        EXPECT_EQ(W<QLabel>("imgNumero")->accessibleName(), QStringLiteral("Numéro : Juste"));
        EXPECT_EQ(W<QLabel>("stPoint")->text(), QStringLiteral("1 pt"));
        EXPECT_EQ(W<QLabel>("stScore")->text(), QString::number(question));
        // The tenth evaluation ends the series by itself: no further question is drawn, and the
        // single information box with the total must already be there.
        if (question < 10)
            Click("btnTirer");
    }
    ASSERT_EQ(dialogs.informations.size(), 1);
    EXPECT_TRUE(dialogs.informations.front().contains(QStringLiteral("10 points sur 10")));
}

TEST_F(WindowTest, WrongAnswerMarkedFauxAndCorrectedInRed)
{
    Start();
    const Fiche fiche = FicheNommee(W<QLabel>("stNomActuel")->text());
    // A number sure to be wrong: 01, unless 01 is the right one, and then 02. The region is
    // answered rightly, so one evaluation gives both kinds of mark.
    Choose(Box("cbbNumero"), fiche.numero == QStringLiteral("01") ? QStringLiteral("02") : QStringLiteral("01"));
    Choose(Box("cbbRegion"), fiche.region);
    Click("btnEval");
    EXPECT_EQ(W("imgNumero")->accessibleName(), QStringLiteral("Numéro : Faux"));
    EXPECT_EQ(W("imgRegion")->accessibleName(), QStringLiteral("Région : Juste"));
    Click("btnCorrige");
    EXPECT_EQ(Box("cbbNumero")->currentText(), fiche.numero);
    EXPECT_EQ(Box("cbbNumero")->lineEdit()->palette().color(QPalette::Text), QColor(Qt::red));
}

// "&Consulter" and "&Corrigé" share their letter: Alt+C corrects while
// "Corrigé" can be pressed, and consults otherwise.
TEST_F(WindowTest, AltCCorrectsAfterAWrongEvaluationThenConsults)
{
    Start();
    const Fiche fiche = FicheNommee(W<QLabel>("stNomActuel")->text());
    // Region and prefecture are right but the number is left empty, so the evaluation finds faults
    // and "Corrigé" becomes available. With everything right there would be nothing to correct.
    Choose(Box("cbbRegion"), fiche.region);
    Choose(Box("cbbPrefecture"), fiche.prefecture);
    Accelerator(Qt::Key_E, "btnEval");
    ASSERT_TRUE(W("btnCorrige")->isEnabled());
    Accelerator(Qt::Key_C, "btnCorrige");
    EXPECT_EQ(Box("cbbNumero")->currentText(), fiche.numero);
    // Correcting disables "Corrigé" again, and this is what passes the shared letter on: the next
    // Alt+C finds just "Consulter" ready to be pressed.
    EXPECT_FALSE(W("btnCorrige")->isEnabled());
    EXPECT_FALSE(W("cdrMdP")->isVisible());
    Accelerator(Qt::Key_C, "btnQuestion");
    EXPECT_TRUE(W("cdrMdP")->isVisible());
}

// After a right code, "Afficher les données" is still unticked: the first
// Alt+C consults as the later ones do, the list shown and focused.
TEST_F(WindowTest, AltCAfterTheRightCodeConsultsAtItsFirstPress)
{
    Start();
    Accelerator(Qt::Key_C, "btnQuestion");
    ASSERT_TRUE(W("cdrMdP")->isVisible());
    Type(QStringLiteral("6248"));
    Key(Qt::Key_Return);
    ASSERT_TRUE(form->bAcces);
    ASSERT_FALSE(W<QCheckBox>("cbxAfficher")->isChecked());
    Accelerator(Qt::Key_C, "btnQuestion");
    EXPECT_TRUE(W("cbbNoms")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Box("cbbNoms"));
    EXPECT_EQ(W<QLabel>("stNomActuel")->text(), form->ExtraireNom(form->iCourant));
}

// A box the program emptied has no item chosen: at the next question the
// first Down gives the first item, whatever the last answer was.
TEST_F(WindowTest, TheFirstDownInAnEmptiedBoxGivesTheFirstItem)
{
    Start();
    // The third item is chosen on purpose. If the emptied box kept its old index, Down would go on
    // to the fourth item instead of the first.
    Choose(Box("cbbRegion"), Box("cbbRegion")->itemText(2));
    Click("btnEval");
    Click("btnTirer");
    ASSERT_TRUE(Box("cbbRegion")->currentText().isEmpty());
    Box("cbbRegion")->setFocus();
    Key(Qt::Key_Down);
    EXPECT_EQ(Box("cbbRegion")->currentText(), Box("cbbRegion")->itemText(0));
}

TEST_F(WindowTest, AfterAFailedLoadTheAnswerBoxesAndButtonsDoNothing)
{
    // A series takes ten questions, so nine départements are refused with one error box. The lists
    // are still filled, which lets the choices below be made at all.
    Start({}, QStringLiteral("6248"), 9);  // one département short of a series
    ASSERT_EQ(dialogs.errors.size(), 1);
    Choose(Box("cbbRegion"), Box("cbbRegion")->itemText(0));
    Choose(Box("cbbSp1"), Box("cbbSp1")->itemText(0));
    Box("cbbNumero")->setFocus();
    Type(QStringLiteral("01"));
    Key(Qt::Key_Tab);
    EXPECT_FALSE(W("btnEval")->isEnabled());
    Click("btnEval");
    Click("btnCorrige");
    QTest::mouseClick(W("imgCarte"), Qt::LeftButton, {}, {30, 30});
    EXPECT_TRUE(dialogs.informations.isEmpty()) << dialogs.informations.join("\n").toStdString();
    // Still the one error from the load: none of the clicks, choices or keys has raised another,
    // although no question is open.
    EXPECT_EQ(dialogs.errors.size(), 1) << dialogs.errors.join("\n").toStdString();
    EXPECT_EQ(W<QLabel>("stNomActuel")->text(), QString());
    EXPECT_EQ(W<QLabel>("stScore")->text(), QStringLiteral("0"));
}

TEST_F(WindowTest, ModeConsultationSeenExactlyWhenTheScorePanelIsHidden)
{
    Start({QStringLiteral("/O")});
    auto* label = W("StaticText4");
    auto* score = W("cdrScore");
    // The score panel covers the label completely. The form can therefore show "Mode Consultation"
    // by hiding the panel, and this holds only while the panel is at least as large and stacked
    // above.
    EXPECT_TRUE(score->geometry().contains(label->geometry()));
    const QPoint centre = label->geometry().center();
    EXPECT_TRUE(IsOrInside(TopAt(centre), score));
    Click("btnQuestion");
    EXPECT_FALSE(score->isVisible());
    EXPECT_FALSE(W("gbxInterro")->isVisible());
    EXPECT_EQ(TopAt(centre), label);
    Click("btnInterro");
    EXPECT_TRUE(IsOrInside(TopAt(centre), score));
}

// A screen reader's review of the window reads what is shown, once: a text
// under a panel is not shown; a box's caption is said with the box, as its
// name; a nameless text is not lent its group box's title; the score's words
// come with its numbers.
TEST_F(WindowTest, AReviewOfTheWindowReadsWhatIsShownOnce)
{
    Start({QStringLiteral("/O")});
    const auto shown = [this](const char* name) {
        return !QAccessible::queryAccessibleInterface(W(name))->state().invisible;
    };
    const auto read = [this](const char* name) {
        return QAccessible::queryAccessibleInterface(W(name))->text(QAccessible::Name);
    };
    EXPECT_FALSE(shown("StaticText4"));
    for (const FieldLabel& field : FieldLabels()) {
        EXPECT_FALSE(shown(field.label)) << field.label;
        EXPECT_FALSE(read(field.box).isEmpty()) << field.box;
    }
    for (const char* text : {"stNomActuel", "Label6", "Label10"})
        EXPECT_TRUE(shown(text)) << text;
    EXPECT_EQ(read("stEval"), QString());
    EXPECT_EQ(read("stPoint"), QString());
    EXPECT_EQ(read("stScore"), QStringLiteral("Score : 0"));
    EXPECT_EQ(read("stNbQuest"), QStringLiteral("sur 0"));
    Click("btnQuestion");
    EXPECT_TRUE(shown("StaticText4"));
    EXPECT_EQ(read("StaticText4"), QStringLiteral("Mode Consultation"));
    Click("btnInterro");
    EXPECT_FALSE(shown("StaticText4"));
}

TEST_F(WindowTest, ConsultationByNameByMapThenEvaluation)
{
    Start({QStringLiteral("/O")});
    Click("btnQuestion");
    Click("btnQuestion");  // the second press shows the name list
    ASSERT_TRUE(W("cbbNoms")->isVisible());
    // Ardennes has three sub-prefectures, so reading the third box checks that the whole row
    // follows the name chosen.
    Choose(Box("cbbNoms"), QStringLiteral("Ardennes"));
    EXPECT_EQ(W<QLabel>("stNomActuel")->text(), QStringLiteral("Ardennes"));
    EXPECT_EQ(Box("cbbPrefecture")->currentText(), QStringLiteral("Charleville-Mézières"));
    EXPECT_EQ(Box("cbbSp3")->currentText(), QStringLiteral("Vouziers"));

    // The centre of the rectangle 160,60,200,100. Clicking the map while consulting changes the
    // data shown as choosing a name does.
    QTest::mouseClick(W("imgCarte"), Qt::LeftButton, {}, QPoint(180, 80));  // Ariège
    EXPECT_EQ(W<QLabel>("stNomActuel")->text(), QStringLiteral("Ariège"));
    EXPECT_EQ(Box("cbbNumero")->currentText(), QStringLiteral("09"));

    Click("btnInterro");
    // Back in the quiz, the answers given are those of Ariège, the last département consulted, and
    // the number is judged right against it.
    Choose(Box("cbbRegion"), QStringLiteral("Occitanie"));
    Choose(Box("cbbNumero"), QStringLiteral("09"));
    Click("btnEval");
    EXPECT_EQ(W("imgNumero")->accessibleName(), QStringLiteral("Numéro : Juste"));
}

TEST_F(WindowTest, ControlsExposeTheirNames)
{
    Start();
    // clang-format off
    const std::pair<const char*, const char*> names[] = {
        {"cbbNumero", "Numéro"}, {"cbbAncien", "Nom ancien"}, {"cbbRegion", "Région"},
        {"cbbPrefecture", "Préfecture"}, {"cbbSp1", "Sous-préfecture 1"}, {"cbbSp6", "Sous-préfecture 6"},
        {"btnEval", "Evaluer"}, {"stNomActuel", nullptr}};
    // clang-format on
    for (const auto& [name, expected] : names) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(W(name));
        ASSERT_NE(accessible, nullptr) << name;
        // A null entry means that the label is read by its own text, which changes with the draw.
        // No département of the fixture has six sub-prefectures, so the sixth box has its name
        // even while hidden.
        const QString wanted = expected ? QString::fromUtf8(expected) : W<QLabel>(name)->text();
        EXPECT_EQ(accessible->text(QAccessible::Name), wanted) << name;
    }
}

TEST_F(WindowTest, OneQuestionPlayedByKeyboardIsSpokenWhereTheFocusIs)
{
    Start();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QString nom = W<QLabel>("stNomActuel")->text();
    EXPECT_TRUE(HeardAtFocus().contains(QStringLiteral("Question 1 sur 10 : ") + nom)) << qPrintable(HeardAtFocus());
    ASSERT_EQ(QApplication::focusWidget(), Box("cbbNumero")) << qPrintable(QApplication::focusWidget()->objectName());
    Key(Qt::Key_Down);
    const QString numero = Box("cbbNumero")->currentText();
    ASSERT_FALSE(numero.isEmpty());
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Box("cbbNumero"));
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Numéro"));
    EXPECT_EQ(box->text(QAccessible::Value), numero);
    EXPECT_FALSE(box->text(QAccessible::Description).contains(QStringLiteral("Cliquer")));

    W("btnEval")->setFocus();
    Key(Qt::Key_Space);
    const QString result = HeardAtFocus();
    EXPECT_TRUE(result.startsWith(QStringLiteral("Corrigé|Réponses justes : ") + W<QLabel>("stEval")->text()))
        << qPrintable(result);
    EXPECT_TRUE(result.contains(QStringLiteral("Faux : "))) << qPrintable(result);
    // Back through the marks, each read with its field.
    QStringList marks;
    for (int k = 0; k < 16; ++k) {
        Key(Qt::Key_Tab, Qt::ShiftModifier);
        if (qobject_cast<QLabel*>(QApplication::focusWidget()))
            marks << QApplication::focusWidget()->accessibleName();
    }
    EXPECT_TRUE(
        marks.contains(QStringLiteral("Numéro : ")
                       + (FicheNommee(nom).numero == numero ? QStringLiteral("Juste") : QStringLiteral("Faux"))))
        << qPrintable(marks.join(u','));

    W("btnTirer")->setFocus();
    Key(Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), Box("cbbNumero"));
    EXPECT_TRUE(
        HeardAtFocus().startsWith(QStringLiteral("Numéro|Question 2 sur 10 : ") + W<QLabel>("stNomActuel")->text()))
        << qPrintable(HeardAtFocus());
    // Leaving the box gives it back its own description.
    Key(Qt::Key_Tab);
    EXPECT_EQ(Box("cbbNumero")->accessibleDescription(),
              QAccessible::queryAccessibleInterface(Box("cbbRegion"))->text(QAccessible::Description));
}

TEST_F(WindowTest, HelpPanelHoldsTheFocusAndEscapeClosesIt)
{
    Start();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    W("btnAide")->setFocus();
    Key(Qt::Key_F1);
    ASSERT_TRUE(W("cdrInfo")->isVisible());
    // The focus stays on "?": the help is told by a notification.
    EXPECT_TRUE(Notified(window).contains(QStringLiteral("Echap ferme cette aide"))) << qPrintable(Notified(window));
    bool closeReached = false;
    for (int k = 0; k < 40; ++k) {
        Key(Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_FALSE(IsOrInside(focus, W("cdrCarte"))) << qPrintable(focus->objectName());
        closeReached = closeReached || focus == W("StaticText2");
    }
    EXPECT_TRUE(closeReached);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(W("cdrInfo")->isVisible());
    EXPECT_EQ(W("cbxAfficher")->focusPolicy(), Qt::StrongFocus);
    // The X, reached by Tab, closes the panel with Enter as a click does.
    Key(Qt::Key_F1);
    W("StaticText2")->setFocus();
    Key(Qt::Key_Return);
    EXPECT_FALSE(W("cdrInfo")->isVisible());
}

// The help's " X" is a button to a screen reader, named for what it does,
// and its press action closes the panel.
TEST_F(WindowTest, TheHelpsCloseBoxIsAButtonThatCloses)
{
    Start();
    Key(Qt::Key_F1);
    ASSERT_TRUE(W("cdrInfo")->isVisible());
    QAccessibleInterface* close = QAccessible::queryAccessibleInterface(W("StaticText2"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->role(), QAccessible::Button);
    EXPECT_EQ(close->text(QAccessible::Name), QStringLiteral("Fermer l'aide"));
    QAccessibleActionInterface* actions = close->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(W("cdrInfo")->isVisible());
}

// The code box is a password field to a screen reader and gives it none of
// its characters: no text interface, nothing of the code in its texts.
TEST_F(WindowTest, TheCodeBoxIsAPasswordFieldThatGivesNoText)
{
    Start();
    Click("btnQuestion");
    Type(QStringLiteral("6248"));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(W("txMdP"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->state().passwordEdit);
    EXPECT_TRUE(box->state().editable);
    EXPECT_EQ(box->textInterface(), nullptr);
    EXPECT_EQ(box->editableTextInterface(), nullptr);
    for (const auto kind : {QAccessible::Name, QAccessible::Value, QAccessible::Description})
        EXPECT_FALSE(box->text(kind).contains(u'6')) << qPrintable(box->text(kind));
}

TEST_F(WindowTest, ContainersArePanelsAndOnlyTheWindowIsAFrame)
{
    Start();
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // A list that a combo box has already made is a window in its own right and may say so.
        if (widget->isWindow())
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_NE(accessible->role(), QAccessible::Window) << qPrintable(widget->objectName());
        EXPECT_NE(accessible->role(), QAccessible::Border) << qPrintable(widget->objectName());
    }
    for (const char* panel : {"cdrCoup", "cdrCarte", "cdrInfo", "cdrScore"})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(W(panel))->role(), QAccessible::Pane) << panel;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Window);
}

TEST_F(WindowTest, FixedSizeLabelsShowTheirWholeText)
{
    Start();
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // Text that wraps needs no single line wide enough, and an empty label shows nothing.
        // Labels that are hidden at the start are measured too, since findChildren returns them as
        // well.
        if (label->wordWrap() || label->text().isEmpty() || label->objectName() == QStringLiteral("cdrScore"))
            continue;
        const int width = QFontMetrics(label->font()).horizontalAdvance(label->text());
        EXPECT_LE(width, label->contentsRect().width()) << label->objectName().toStdString();
    }
}

// Typing an item's exact text raises the change event only: leaving the box
// with Tab or Enter chooses nothing, so a sub-prefecture box enables nothing.
class LeavingATypedBox : public WindowTest, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(LeavingATypedBox, IsNoChoice)
{
    Start();
    QComboBox* box = Box("cbbSp1");
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    // The text is exactly that of an item, the case where Qt could take the end of typing for a
    // choice.
    Type(box->itemText(0));
    Key(GetParam());
    // Tab moves the focus on and this is checked; for the two Enter keys no claim is made about
    // the focus.
    if (GetParam() == Qt::Key_Tab) {
        EXPECT_FALSE(box->hasFocus());
    }
    EXPECT_FALSE(form->btnEval.Enabled);
    EXPECT_FALSE(W("btnEval")->isEnabled());
    EXPECT_EQ(box->currentText(), box->itemText(0));
}

// Return and the keypad's Enter are different keys for Qt, so both are tried. Their names are
// plain letters, as gtest wants.
INSTANTIATE_TEST_SUITE_P(Window, LeavingATypedBox, ::testing::Values(Qt::Key_Tab, Qt::Key_Return, Qt::Key_Enter),
                         [](const auto& info) { return QKeySequence(info.param).toString().toStdString(); });

TEST_F(WindowTest, ANameTypedInTheNamesBoxConsultsNothing)
{
    Start({QStringLiteral("/O")});
    Click("btnQuestion");
    Click("btnQuestion");
    QComboBox* names = Box("cbbNoms");
    ASSERT_TRUE(names->isVisible());
    const QString shown = W<QLabel>("stNomActuel")->text();
    // The name typed must differ from the one shown, or an unwanted consultation would change
    // nothing that can be seen.
    const QString other = shown == QStringLiteral("Ardennes") ? QStringLiteral("Aube") : QStringLiteral("Ardennes");
    QTest::mouseClick(names->lineEdit(), Qt::LeftButton);
    // Selects the whole text first, so the new name replaces the old one instead of being added to
    // it.
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(other);
    Key(Qt::Key_Tab);
    EXPECT_EQ(W<QLabel>("stNomActuel")->text(), shown);
    // The form still points at the département of the question, so neither the text nor the map
    // has moved.
    EXPECT_EQ(form->iCourant, form->LigneAttendue());
}

// Evaluated from the keyboard while typing in a box: the focus moves on with
// nothing changed, and "Evaluer" stays disabled.
TEST_F(WindowTest, EvaluerStaysDisabledWhenTheFocusLeavesAnEvaluatedBox)
{
    Start();
    const Fiche fiche = FicheNommee(W<QLabel>("stNomActuel")->text());
    QTest::mouseClick(Box("cbbNumero")->lineEdit(), Qt::LeftButton);
    Type(fiche.numero);
    ASSERT_TRUE(W("btnEval")->isEnabled());
    // The accelerator evaluates without taking the focus from the box, so its text is still being
    // edited. The Tab below then ends an edit that was already evaluated, and this must not count
    // as a new change.
    Accelerator(Qt::Key_E, "btnEval");
    ASSERT_EQ(W("imgNumero")->accessibleName(), QStringLiteral("Numéro : Juste"));
    ASSERT_FALSE(W("btnEval")->isEnabled());
    Key(Qt::Key_Tab);
    EXPECT_FALSE(Box("cbbNumero")->hasFocus());
    EXPECT_FALSE(form->btnEval.Enabled);
    EXPECT_FALSE(W("btnEval")->isEnabled());
}

TEST_F(WindowTest, TheWheelTurnsOnlyTheFocusedBoxAsAChoice)
{
    Start();
    QComboBox* region = Box("cbbRegion");
    QTest::mouseClick(Box("cbbNumero")->lineEdit(), Qt::LeftButton);
    // One notch down over a box that lacks the focus, as when someone scrolls past it. It must
    // neither choose an item nor take the focus from the number box.
    RealInput::Wheel(region, -1);
    EXPECT_TRUE(region->currentText().isEmpty());
    EXPECT_FALSE(W("btnEval")->isEnabled());
    EXPECT_TRUE(Box("cbbNumero")->hasFocus());
    QTest::mouseClick(region->lineEdit(), Qt::LeftButton);
    RealInput::Wheel(region, -1);
    // From no choice, one notch gives the first item. It counts as an answer: the form receives
    // the text and "Evaluer" is enabled.
    EXPECT_EQ(region->currentText(), region->itemText(0));
    EXPECT_EQ(form->cbbRegion.Text, region->itemText(0));
    EXPECT_TRUE(W("btnEval")->isEnabled());
}

// An open list is a window of its own; the window still sees F1 and the chord.
TEST_F(WindowTest, HelpKeyAndOperatorChordWorkWhileAListIsOpen)
{
    // Started locked, so that the chord has something visible to undo.
    Start({QStringLiteral("/V")});
    QComboBox* region = Box("cbbRegion");
    QTest::mouseClick(region->lineEdit(), Qt::LeftButton);
    Key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(region->view()->isVisible());
    Key(Qt::Key_F1);
    EXPECT_TRUE(W("cdrInfo")->isVisible());
    // The help must open without closing the list, or the chord below would no longer be sent with
    // a list open.
    ASSERT_TRUE(region->view()->isVisible());
    Key(Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(W("btnQuitter")->isEnabled());
    EXPECT_TRUE(W("btnQuestion")->isVisible());
}

// A box's list is a window of its own, made when it first opens: start-up makes none.
TEST_F(WindowTest, EachListIsMadeWhenItFirstOpens)
{
    Start();
    // Counts the descendants of a box that are windows; its list becomes one when it is made.
    const auto popups = [](const QComboBox* box) {
        int windows = 0;
        for (const QWidget* child : box->findChildren<QWidget*>())
            windows += child->isWindow() ? 1 : 0;
        return windows;
    };
    const QList<QComboBox*> boxes = window.findChildren<QComboBox*>();
    // The names box, the number, the old name, the region, the prefecture and six sub-prefectures.
    // The exact count keeps the loop below from passing over boxes that were not found.
    ASSERT_EQ(boxes.size(), 11);
    for (const QComboBox* box : boxes)
        EXPECT_EQ(popups(box), 0) << box->objectName().toStdString();
    QComboBox* region = Box("cbbRegion");
    QTest::mouseClick(region->lineEdit(), Qt::LeftButton);
    Key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(region->view()->isVisible());
    EXPECT_EQ(popups(region), 1);
    // Opening one list makes that list alone, so the cost is not paid for its neighbours.
    EXPECT_EQ(popups(Box("cbbPrefecture")), 0);
}

// The list shows its lines in the box's face and size, also when the box was
// given its font after its list was made and before the list first opened.
TEST_F(WindowTest, AnOpenedListIsInTheBoxsFont)
{
    Start();
    // Asking for the view makes the list before it is ever opened. The font is enlarged
    // afterwards, so the list would keep the old size if the font were copied just once, when it
    // is made.
    Box("cbbSp1")->view();
    QFont larger = Box("cbbSp1")->font();
    larger.setPixelSize(larger.pixelSize() + 3);
    Box("cbbSp1")->setFont(larger);
    for (const char* name : {"cbbNumero", "cbbRegion", "cbbSp1"}) {
        QComboBox* box = Box(name);
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        Key(Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(box->view()->isVisible()) << name;
        EXPECT_EQ(box->view()->font(), box->font()) << name;
        EXPECT_EQ(box->view()->window()->font(), box->font()) << name;
        // If box and window had the same font, the two checks above would also pass for a list
        // that merely took the window's.
        EXPECT_NE(box->font(), window.font()) << name;
        Key(Qt::Key_Escape);
        // The list closes a moment after Escape, and the next box must not be clicked while this
        // one is still open.
        ASSERT_TRUE(QTest::qWaitFor([box] { return !box->view()->isVisible(); }, 1000)) << name;
    }
}

// "&Valider le code" is the default button only while its panel is shown.
TEST_F(WindowTest, EnterWithTheCodePanelHiddenValidatesNothing)
{
    Start();
    QTest::mouseClick(Box("cbbNumero")->lineEdit(), Qt::LeftButton);
    Type(QStringLiteral("01"));
    Key(Qt::Key_Return);
    EXPECT_FALSE(W("cdrMdP")->isVisible());
    EXPECT_TRUE(dialogs.informations.isEmpty());
    // A refused code disables this box, so finding it enabled shows that no code was checked
    // behind the hidden panel.
    EXPECT_TRUE(W("cbxAfficher")->isEnabled());
    EXPECT_FALSE(form->bAcces);
}

class ModifiedEnter : public WindowTest, public ::testing::WithParamInterface<Qt::KeyboardModifier> {};

TEST_P(ModifiedEnter, NeitherValidatesTheCodeNorPressesTheFocusedButton)
{
    Start();
    Click("btnQuestion");
    // The code typed is the right one, so if Enter with a modifier did validate, access would open
    // and the test would see it.
    Type(QStringLiteral("6248"));
    Key(Qt::Key_Return, GetParam());
    EXPECT_TRUE(W("cdrMdP")->isVisible());
    EXPECT_FALSE(form->bAcces);
    W("btnAide")->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Return, GetParam());
    EXPECT_FALSE(W("cdrInfo")->isVisible());
    W("txMdP")->setFocus(Qt::TabFocusReason);
    // A plain Enter then works with the text still in the box. This shows that the modifier made
    // the difference, and that the code was neither lost nor wrong.
    Key(Qt::Key_Return);
    EXPECT_TRUE(form->bAcces);
    EXPECT_TRUE(dialogs.informations.isEmpty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Window, ModifiedEnter,
                         ::testing::Values(Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier),
                         [](const auto& info) {
                             // A lone modifier is written with a final plus sign, such as "Ctrl+".
                             // Taking one character off leaves a name that gtest accepts.
                             return QKeySequence(info.param).toString().chopped(1).toStdString();
                         });
// clang-format on

// Ain (10..50) and Aisne (50..100) touch: a quick second click across the
// border is a double click for Qt, and points like any click.
// The shipped map at the window's own scale.
TEST(ShippedMap, EachCentreClickedAfterItsNeighbourConsultsItsDepartement)
{
    ShippedWindow shipped;
    MainWindow& window = shipped.window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ConsultWithTheCode(window, QStringLiteral("6248"));
    ASSERT_TRUE(shipped.form.bAcces);
    ExpectEachCentreClickedConsultsItsDepartement(window, shipped.form);
}

// Ain (10..50) and Aisne (50..100) touch: a quick second click across the
// border is a double click for Qt, and points like any click.
TEST_F(WindowTest, AQuickSecondClickOnTheMapPointsLikeTheFirst)
{
    Start();
    auto* map = W("imgCarte");
    RealInput::QuickClicks(&window, map->mapTo(&window, QPoint(48, 30)), map->mapTo(&window, QPoint(52, 30)));
    EXPECT_EQ(form->iCourant, 2);
    EXPECT_EQ(W<QLabel>("lblLegende")->text(), QStringLiteral(" Aisne "));
}

TEST_F(WindowTest, APressOnTheCloseBoxReleasedOutsideKeepsTheHelpPanel)
{
    Start();
    Key(Qt::Key_F1);
    QWidget* close = W("StaticText2");
    const QPoint on = close->mapTo(&window, close->rect().center());
    // Press and release go to the native window, so Qt itself passes the release to the widget
    // that took the press, as with a real mouse. Letting go elsewhere is the usual way to give up
    // a click.
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, on);
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, on + QPoint(-60, 40));
    EXPECT_TRUE(W("cdrInfo")->isVisible());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, on);
    EXPECT_FALSE(W("cdrInfo")->isVisible());
}

// A whole question without the mouse: Tab to the number, typed; the other
// boxes reached by Tab and answered with the arrow keys, closed or open;
// Alt+E evaluates, Alt+S draws the next one.
TEST_F(WindowTest, AWholeQuestionByKeyboardAlone)
{
    Start();
    const Fiche fiche = FicheNommee(W<QLabel>("stNomActuel")->text());
    QStringList focusChain;
    // At most eight steps, so a number box that Tab cannot reach fails with the names it met
    // instead of looping for ever.
    for (int tab = 0; tab < 8 && !Box("cbbNumero")->hasFocus(); ++tab) {
        Key(Qt::Key_Tab);
        focusChain << QApplication::focusWidget()->objectName();
    }
    ASSERT_TRUE(Box("cbbNumero")->hasFocus()) << focusChain.join(u' ').toStdString();
    Type(fiche.numero);

    // The answer boxes in their tab order, the hidden ones skipped.
    QStringList expected;
    // This is the layout's tab order and not the order on screen: the region comes after the
    // fourth sub-prefecture, and the sixth box before the fifth.
    for (const char* name :
         {"cbbAncien", "cbbPrefecture", "cbbSp1", "cbbSp2", "cbbSp3", "cbbSp4", "cbbRegion", "cbbSp6", "cbbSp5"})
        if (Box(name)->isVisible())
            expected << QString::fromLatin1(name);
    QStringList visited;
    int sousPrefecture = 0;
    for (int k = 0; k < expected.size(); ++k) {
        Key(Qt::Key_Tab);
        auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
        ASSERT_NE(box, nullptr);
        visited << box->objectName();
        QString answer = fiche.region;
        if (box->objectName() == QStringLiteral("cbbAncien"))
            answer = fiche.ancien;
        else if (box->objectName() == QStringLiteral("cbbPrefecture"))
            answer = fiche.prefecture;
        else if (box->objectName().startsWith(QStringLiteral("cbbSp")))
            answer = fiche.sousPrefectures[sousPrefecture++];
        const int target = box->findText(answer);
        ASSERT_GE(target, 0) << answer.toStdString();
        // Boxes are answered in turn with the list closed and with it open, so both ways are used
        // in one question. From no choice, the item at index 2 takes three presses of Down.
        if (k % 2 == 0) {
            // Down on the closed box, one item at a time from none.
            for (int step = 0; step <= target; ++step)
                Key(Qt::Key_Down);
        } else {
            Key(Qt::Key_Down, Qt::AltModifier);
            ASSERT_TRUE(box->view()->isVisible());
            // Home makes the count start at the first row wherever the list opened, so index 2
            // takes two presses here and not three.
            Key(Qt::Key_Home);
            for (int step = 0; step < target; ++step)
                Key(Qt::Key_Down);
            Key(Qt::Key_Return);
            ASSERT_FALSE(box->view()->isVisible());
        }
        EXPECT_EQ(box->currentText(), answer);
    }
    EXPECT_EQ(visited, expected);

    Accelerator(Qt::Key_E, "btnEval");
    EXPECT_EQ(W<QLabel>("stPoint")->text(), QStringLiteral("1 pt"));
    EXPECT_EQ(W<QLabel>("stScore")->text(), QStringLiteral("1"));
    Accelerator(Qt::Key_S, "btnTirer");
    // A series does not draw the same département twice, so the name must have changed.
    EXPECT_NE(W<QLabel>("stNomActuel")->text(), fiche.nom);
    EXPECT_TRUE(Box("cbbNumero")->currentText().isEmpty());
    EXPECT_TRUE(dialogs.informations.isEmpty());
}

// A sighted pupil sees where Tab has gone: a mark and the help's X draw a
// focus rectangle while they have the focus, and only then.
TEST_F(WindowTest, TheMarksAndTheHelpsCloseBoxShowTheFocus)
{
    Start();
    const Fiche fiche = FicheNommee(W<QLabel>("stNomActuel")->text());
    Choose(Box("cbbNumero"), fiche.numero);
    Choose(Box("cbbRegion"), fiche.region);
    // The marks appear with the evaluation; without it there would be no mark for Tab to reach.
    Click("btnEval");
    const struct {
        const char* name;
        Qt::Key opening;
    } cases[] = {{"imgNumero", Qt::Key_unknown}, {"StaticText2", Qt::Key_F1}};
    // Each widget is pictured before, during and after it has the focus. The last picture must
    // equal the first, so a focus rectangle left behind fails as surely as one not drawn.
    // Key_unknown stands for no key to press first.
    for (const auto& c : cases) {
        if (c.opening != Qt::Key_unknown)
            Key(c.opening);
        QWidget* widget = W(c.name);
        ASSERT_FALSE(widget->hasFocus()) << c.name;
        const QImage unfocused = widget->grab().toImage();
        for (int tab = 0; tab < 40 && !widget->hasFocus(); ++tab)
            Key(Qt::Key_Tab);
        ASSERT_TRUE(widget->hasFocus()) << c.name;
        EXPECT_NE(widget->grab().toImage(), unfocused) << c.name;
        Key(Qt::Key_Tab);
        ASSERT_FALSE(widget->hasFocus()) << c.name;
        EXPECT_EQ(widget->grab().toImage(), unfocused) << c.name;
    }
}

// The first key a pupil presses answers the first question; the tab order
// still starts at "Quitter".
TEST_F(WindowTest, TheFirstFocusIsInTheNumberBoxAndTheTabOrderIsKept)
{
    Start();
    EXPECT_TRUE(IsOrInside(QApplication::focusWidget(), Box("cbbNumero")))
        << qPrintable(QApplication::focusWidget()->objectName());
    // Enter and Space are the keys that would press a button if the focus had started on
    // "Quitter"; in the number box they must not end the program.
    Key(Qt::Key_Return);
    Key(Qt::Key_Space);
    EXPECT_FALSE(application.TerminateRequested);
    // Going backwards from the number box meets "Recommencer" and then "Quitter", so the early
    // focus has not changed the order of the controls.
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), W("btnRecommencer"));
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), W("btnQuitter"));
}

// A start and the letters that are dead in it. Each must belong to a button or box that cannot be
// pressed at that moment, or the test would set off a real action.
struct DeadAcceleratorCase {
    const char* name;
    QStringList arguments;
    std::vector<Qt::Key> letters;  // of buttons greyed or hidden at the first question
};

class DeadAccelerators : public WindowTest, public ::testing::WithParamInterface<DeadAcceleratorCase> {};

// Alt with the letter of a button that cannot be pressed does nothing: it
// types nothing into the box that has the focus.
TEST_P(DeadAccelerators, TypeNothingIntoTheFocusedBox)
{
    Start(GetParam().arguments);
    QComboBox* numero = Box("cbbNumero");
    QTest::mouseClick(numero->lineEdit(), Qt::LeftButton);
    // All the letters are sent before the checks, into a box that accepts any text. One letter let
    // through would show in the widget, in the form and on "Evaluer".
    for (const Qt::Key letter : GetParam().letters)
        Key(letter, Qt::AltModifier);
    EXPECT_EQ(numero->currentText(), QString());
    EXPECT_EQ(form->cbbNumero.Text, QString());
    EXPECT_FALSE(W("btnEval")->isEnabled());
    EXPECT_FALSE(W("cdrMdP")->isVisible());
    EXPECT_FALSE(application.TerminateRequested);
}

// Without a switch, nothing is answered yet, so evaluating and drawing are greyed. With /V,
// consulting, the data box and quitting are locked.
INSTANTIATE_TEST_SUITE_P(
    Window, DeadAccelerators,
    ::testing::Values(DeadAcceleratorCase{"greyed", {}, {Qt::Key_E, Qt::Key_S}},
                      DeadAcceleratorCase{"locked", {QStringLiteral("/V")}, {Qt::Key_C, Qt::Key_D, Qt::Key_Q}}),
    [](const auto& info) { return std::string(info.param.name); });

// A control the help panel covers keeps no accelerator.
TEST_F(WindowTest, WithTheHelpPanelOpenAltDDoesNothing)
{
    Start();
    Key(Qt::Key_F1);
    ASSERT_TRUE(W("cdrInfo")->isVisible());
    Key(Qt::Key_D, Qt::AltModifier);
    EXPECT_FALSE(W<QCheckBox>("cbxAfficher")->isChecked());
    EXPECT_FALSE(form->cbxAfficher.Checked);
    EXPECT_FALSE(W("cdrMdP")->isVisible());
}

// Escape abandons the code: the panel closes, the box is emptied, nothing is
// refused; a box ticked to ask for the code is unticked again.
TEST_F(WindowTest, EscapeEmptiesAndHidesTheCodePanel)
{
    Start();
    Click("btnQuestion");
    ASSERT_TRUE(W("cdrMdP")->isVisible());
    Type(QStringLiteral("62"));
    Key(Qt::Key_Escape);
    EXPECT_FALSE(W("cdrMdP")->isVisible());
    EXPECT_EQ(W<QLineEdit>("txMdP")->text(), QString());
    // The focus goes back to the button that opened the panel, and not to the start of the window.
    EXPECT_EQ(QApplication::focusWidget(), W("btnQuestion"));
    Click("cbxAfficher");
    ASSERT_TRUE(W("cdrMdP")->isVisible());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(W("cdrMdP")->isVisible());
    EXPECT_FALSE(W<QCheckBox>("cbxAfficher")->isChecked());
    // Giving up differs from a refusal: the tick goes, but the box stays enabled and can be used
    // again.
    EXPECT_TRUE(W("cbxAfficher")->isEnabled());
    EXPECT_TRUE(dialogs.informations.isEmpty());
    EXPECT_FALSE(form->bAcces);
}

class CodeLeftOpen : public WindowTest, public ::testing::WithParamInterface<const char*> {};

// A code panel left open goes with its question: the next question or a new
// series hides it and empties its box, and Enter in an answer box then
// refuses no code.
TEST_P(CodeLeftOpen, IsHiddenByTheNextDraw)
{
    Start();
    const Fiche fiche = FicheNommee(W<QLabel>("stNomActuel")->text());
    // One answer is enough to evaluate, and evaluating makes "Suivant" style moves to the next
    // question possible; the draw under test needs that.
    Choose(Box("cbbRegion"), fiche.region);
    Click("btnEval");
    ASSERT_TRUE(W("btnTirer")->isEnabled());
    Click("btnQuestion");
    ASSERT_TRUE(W("cdrMdP")->isVisible());
    Type(QStringLiteral("62"));
    Click(GetParam());
    EXPECT_FALSE(W("cdrMdP")->isVisible());
    EXPECT_EQ(W<QLineEdit>("txMdP")->text(), QString());
    // Enter from an answer box is the trap here: with the panel still open or its text kept, the
    // half-typed code could be refused long after it was left.
    QTest::mouseClick(Box("cbbRegion")->lineEdit(), Qt::LeftButton);
    Key(Qt::Key_Return);
    EXPECT_TRUE(dialogs.informations.isEmpty());
    EXPECT_TRUE(W("cbxAfficher")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Window, CodeLeftOpen, ::testing::Values("btnTirer", "btnRecommencer"),
                         [](const auto& info) { return std::string(info.param); });

// While the code panel is open, Enter validates only from the panel.
TEST_F(WindowTest, EnterValidatesTheCodeOnlyFromTheCodePanel)
{
    Start();
    Click("btnQuestion");
    Type(QStringLiteral("62"));
    // The focus leaves the panel but the panel stays open with its text, so the same Enter is
    // tried from outside and then, below, from inside.
    QTest::mouseClick(Box("cbbRegion")->lineEdit(), Qt::LeftButton);
    Key(Qt::Key_Return);
    EXPECT_TRUE(dialogs.informations.isEmpty());
    EXPECT_TRUE(W("cdrMdP")->isVisible());
    EXPECT_TRUE(W("cbxAfficher")->isEnabled());
    QTest::mouseClick(W("txMdP"), Qt::LeftButton);
    Key(Qt::Key_Return);
    // The refusal now shows that "62" was still there, so the first Enter did nothing because of
    // where the focus was.
    EXPECT_EQ(dialogs.informations,
              QStringList{QStringLiteral("Code d'accès non valable : accès aux données refusé.")});
}

// Escape that closes an open list closes only the list: the code panel and
// the help panel stay, the code typed kept.
TEST_F(WindowTest, EscapeThatClosesAListClosesNothingElse)
{
    Start();
    // Both panels and a list are open together, so each Escape has three things it could close.
    // The first must take the list alone, and the next one the code panel.
    Key(Qt::Key_F1);
    Click("btnQuestion");
    Type(QStringLiteral("62"));
    QComboBox* region = Box("cbbRegion");
    QTest::mouseClick(region->lineEdit(), Qt::LeftButton);
    Key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(region->view()->isVisible());
    Key(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([region] { return !region->view()->isVisible(); }, 1000));
    EXPECT_TRUE(W("cdrMdP")->isVisible());
    EXPECT_EQ(W<QLineEdit>("txMdP")->text(), QStringLiteral("62"));
    EXPECT_TRUE(W("cdrInfo")->isVisible());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(W("cdrMdP")->isVisible());
}

// The spoken help says what Alt+C does in both cases.
TEST_F(WindowTest, TheSpokenHelpTellsBothUsesOfAltC)
{
    Start();
    Key(Qt::Key_F1);
    const QString help = Notified(window);
    const qsizetype altC = help.indexOf(QStringLiteral("Alt+C"));
    ASSERT_GE(altC, 0) << qPrintable(help);
    // Cuts out the text from "Alt+C" up to "Alt+S", so that a word found elsewhere in the help
    // does not count. This relies on the help naming the two keys in that order.
    const QString sentence = help.mid(altC, help.indexOf(QStringLiteral("Alt+S")) - altC);
    EXPECT_TRUE(sentence.contains(QStringLiteral("corrigé"))) << qPrintable(sentence);
    EXPECT_TRUE(sentence.contains(QStringLiteral("consultation"))) << qPrintable(sentence);
}

// What a pupil hears of a consultation: the département and its data.
TEST_F(WindowTest, TickingTheBoxWithAccessSpeaksTheDepartementAndItsData)
{
    Start({QStringLiteral("/O")});
    Click("cbxAfficher");
    const QString nom = W<QLabel>("stNomActuel")->text();
    const Fiche fiche = FicheNommee(nom);
    const QString heard = HeardAtFocus();
    EXPECT_TRUE(heard.contains(QStringLiteral("|Consultation : %1. Numéro : %2. ").arg(nom, fiche.numero)))
        << qPrintable(heard);
    EXPECT_TRUE(heard.contains(QStringLiteral("Préfecture : ") + fiche.prefecture)) << qPrintable(heard);
    // The sub-prefectures come last, separated by commas and closed by a full stop: Ariège ends
    // with "Pamiers, Saint-Girons."
    EXPECT_TRUE(heard.endsWith(fiche.sousPrefectures.join(QStringLiteral(", ")) + u'.')) << qPrintable(heard);
}

// Alt+C twice opens the names list with the focus in it, read with the data;
// each département walked to is read with its own.
TEST_F(WindowTest, TheNamesListTakesTheFocusAndEachNameIsReadWithItsData)
{
    Start({QStringLiteral("/O")});
    Accelerator(Qt::Key_C, "btnQuestion");
    const QString nom = W<QLabel>("stNomActuel")->text();
    EXPECT_TRUE(
        HeardAtFocus().contains(QStringLiteral("|Consultation : %1. Numéro : %2.").arg(nom, FicheNommee(nom).numero)))
        << qPrintable(HeardAtFocus());
    // With access already given, the first press shows the data and the second opens the list of
    // names.
    Accelerator(Qt::Key_C, "btnQuestion");
    QComboBox* noms = Box("cbbNoms");
    ASSERT_TRUE(noms->isVisible());
    EXPECT_TRUE(IsOrInside(QApplication::focusWidget(), noms));
    EXPECT_TRUE(HeardAtFocus().startsWith(QStringLiteral("Département à consulter|"))) << qPrintable(HeardAtFocus());
    Key(Qt::Key_Down);
    const QString suivant = W<QLabel>("stNomActuel")->text();
    ASSERT_NE(suivant, nom);
    // The new data may be heard through the focused box or through a notification, so the two are
    // joined and either will do.
    const QString heard = HeardAtFocus() + Notified(window);
    EXPECT_TRUE(
        heard.contains(QStringLiteral("Consultation : %1. Numéro : %2.").arg(suivant, FicheNommee(suivant).numero)))
        << qPrintable(heard);
}

// A box the program emptied opens its list at the top, however far down the
// list was left, and Down goes from there.
TEST_F(WindowTest, AnEmptiedBoxOpensItsListAtTheTop)
{
    Start();
    QComboBox* box = Box("cbbSp1");
    // The last item leaves the list scrolled to its end, so a remembered position would show when
    // it opens again.
    Choose(box, box->itemText(box->count() - 1));
    Click("btnEval");
    Click("btnTirer");
    ASSERT_TRUE(box->currentText().isEmpty());
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    Key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(box->view()->isVisible());
    // The point is just inside the list's corner, so the row found there is the first one visible.
    EXPECT_EQ(box->view()->indexAt(QPoint(4, 4)).row(), 0);
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    // With no item chosen, the first Down goes to the first row and not past it to the second.
    EXPECT_EQ(box->currentText(), box->itemText(0));
}

// Overtyping the item chosen leaves none chosen: Down starts from the top.
TEST_F(WindowTest, OvertypingAChosenItemThenDownStartsFromTheTop)
{
    Start();
    QComboBox* box = Box("cbbRegion");
    // From the third item, a kept index would make Down give the fourth. The "x" typed over it
    // matches no region, so nothing is chosen any more.
    Choose(box, box->itemText(2));
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("x"));
    Key(Qt::Key_Down);
    EXPECT_EQ(box->currentText(), box->itemText(0));
}

TEST_F(WindowTest, AfterAFailedLoadTheQuestionMarkButtonShowsTheHelp)
{
    Start({}, QStringLiteral("6248"), 9);
    ASSERT_EQ(dialogs.errors.size(), 1);
    // A failed load disables the quiz, but the help does not depend on the data and must still
    // open over the map.
    Click("btnAide");
    EXPECT_TRUE(IsOrInside(TopAt({150, 400}), W("cdrInfo")));
}

// Every name a screen reader reads in the question panel, the marks' and
// the evaluation group's included, is written as words are: no leading,
// trailing or doubled space, no word broken by a hyphen and a space.
TEST_F(WindowTest, EveryAccessibleNameOfTheQuestionPanelReadsAsWords)
{
    Start();
    const Fiche fiche = FicheNommee(W<QLabel>("stNomActuel")->text());
    // Answering the region alone gives right and wrong marks at once, so the names of both kinds
    // are read below.
    Choose(Box("cbbRegion"), fiche.region);
    Click("btnEval");
    for (QWidget* widget : W("cdrCoup")->findChildren<QWidget*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
        // simplified() trims both ends and reduces inner runs of spaces to one, so the name equals
        // it only if it has none of these. The next check finds words hyphenated for the screen,
        // as a narrow caption might be.
        EXPECT_EQ(name, name.simplified()) << qPrintable(widget->objectName());
        EXPECT_FALSE(name.contains(QStringLiteral("- "))) << qPrintable(widget->objectName()) << qPrintable(name);
    }
}

}  // namespace
}  // namespace carvolin

int main(int argc, char* argv[])
{
    return RunWidgetTests(argc, argv, SubstituteFreeFaces);
}

namespace carvolin {
namespace {

// Registered with gtest before main runs, as the tests above are, although it stands below main.
// For each picture and ratio it checks the scale, the pixels where they can be compared, and where
// the memory comes from.
TEST(BakedPictures, EachIsThePictureAsDrawnAtBothRatios)
{
    for (const char* name :
         {"banniere", "quitter", "recommencer", "recommencer/disabled", "question", "question/disabled", "livre",
          "livre/disabled", "fleche", "juste", "erreur", "carte", "icone", "petite_carte"}) {
        for (const int ratio : kBakedRatios) {
            const QImage baked = BakedPictureAt(QString::fromLatin1(name), ratio).toImage();
            ASSERT_FALSE(baked.isNull()) << name << " " << ratio;
            EXPECT_EQ(baked.devicePixelRatio(), ratio) << name;
#ifndef Q_OS_WIN
            // A Windows build embeds what the host build drew, in faces
            // Windows may lack: its pictures are checked against Linux's screen.
            EXPECT_EQ(
                baked.convertToFormat(QImage::Format_ARGB32),
                CarvolinPicture(QString::fromLatin1(name), ratio).toImage().convertToFormat(QImage::Format_ARGB32))
                << name << " " << ratio;
#endif
            // Drawn from the pixels embedded in the program: nothing decoded, nothing copied.
            const QResource embedded(
                QStringLiteral(":/pictures/%1%2.pixels")
                    .arg(QString::fromLatin1(name), ratio == 1 ? QString() : QStringLiteral("@2x")));
            ASSERT_TRUE(embedded.isValid()) << name;
            // The image's first byte must lie within the embedded data, from its start to just
            // before its end. constBits is needed because bits() could detach the image, and the
            // address would then be that of a copy.
            EXPECT_GE(baked.constBits(), embedded.data()) << name;
            EXPECT_LT(baked.constBits(), embedded.data() + embedded.size()) << name;
        }
    }
}

}  // namespace
}  // namespace carvolin
