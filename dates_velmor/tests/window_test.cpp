// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_test_main.h"
#include "baked_pictures.h"
#include "fixture.h"
#include "heard.h"
#include "main_window.h"
#include "named_widget.h"
#include "text_rooms.h"
#include "pictures.h"
#include "real_input.h"
#include "summary.h"
#include "texts.h"
#include "up_down_box.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QPointer>
#include <QSpinBox>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace dates_velmor::test {

namespace {
// The real window on the small data file, its message boxes recorded.
class Window : public testing::Test {
protected:
    // Reads `folder`, `events` and `realMessageBoxes`, which a derived fixture sets in its
    // constructor, before SetUp runs. The window must be active before a test starts, or the keys
    // and the focus checks would have no focus widget to work on.
    void SetUp() override
    {
        // One draw for each event of the file: the draws 0, 1, 2 and so on keep the events in file
        // order, so a later draw of 4 means the fifth event. The draws a test queues for its
        // questions come after these.
        for (int i = 0; i < events; ++i)
            random.Queue({i});
        window = std::make_unique<MainWindow>(folder, random, application, BakedPicture,
                                              realMessageBoxes ? nullptr : &dialogs);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    template <class Widget = QWidget>
    Widget* W(const char* name)
    {
        return NamedWidget<Widget>(*window, name);
    }
    void Click(const char* button) { QTest::mouseClick(W<QPushButton>(button), Qt::LeftButton); }
    // The row is scrolled into view first, because visualItemRect gives its place in the viewport
    // as it is scrolled at that moment.
    QPoint RowCentre(const char* name, int row)
    {
        auto* list = W<QListWidget>(name);
        list->scrollToItem(list->item(row));
        return list->visualItemRect(list->item(row)).center();
    }
    void ClickRow(const char* name, int row)
    {
        // The click goes to the viewport, the child that receives a list's mouse events and whose
        // coordinates RowCentre uses.
        QTest::mouseClick(W<QListWidget>(name)->viewport(), Qt::LeftButton, {}, RowCentre(name, row));
    }
    // As the system delivers it: a press and release, then the double click.
    void DoubleClickRow(const char* name, int row)
    {
        ClickRow(name, row);
        QTest::mouseDClick(W<QListWidget>(name)->viewport(), Qt::LeftButton, {}, RowCentre(name, row));
    }
    // A right answer chosen with the mouse and validated by the list's double click.
    void AnswerRight()
    {
        // Reads the right answer from the form, so it works for any question drawn. For a date
        // given, the date's events are joined by " ; " and the first of them is enough. A date
        // listed twice is answered by its first line.
        TForm1& f = form();
        if (f.cdrDates.Visible)
            DoubleClickRow("lbxDates", f.lbxDates.Items.indexOf(f.sDateCourante));
        else
            DoubleClickRow("lbxEvenements", f.lbxEvenements.Items.indexOf(f.sEvenementsDate.section(" ; ", 0, 0)));
    }
    // The widget lies above every visible sibling it overlaps.
    static bool InFront(QWidget* widget)
    {
        // Qt keeps siblings in stacking order, the topmost last, so only those after this widget
        // can cover it. Frames wider than 600 pixels are the ones that count here; smaller frames
        // and other widgets that overlap it are ignored.
        const QObjectList& siblings = widget->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
            auto* other = qobject_cast<QWidget*>(siblings[i]);
            if (other && other->isVisible() && other->geometry().intersects(widget->geometry())
                && qobject_cast<QFrame*>(other) && other->geometry().width() > 600)
                return false;
        }
        return widget->isVisible();
    }
    // A date-given question (line 12, file order), the text typed where the focus is.
    QLineEdit* TypeInTheSearchBox(const char* typed)
    {
        // The draw for the kind is 1 for a date given and 0 for an event given, the reverse of the
        // option's index, where item 0 is a date given. The second draw, 1, is the event at index
        // 1.
        random.Queue({1, 1});
        Click("btnCommencer");
        // Typing goes to whatever has the focus, so the check that follows also proves that a new
        // question puts it in the search box.
        QTest::keyClicks(QApplication::focusWidget(), typed);
        EXPECT_EQ(form().txCherche.Text, QString::fromUtf8(typed));
        return W<QLineEdit>("txCherche");
    }
    TForm1& form() { return window->Form(); }

    // The window is given these three, so they are declared before it and are destroyed after it.
    ScriptedRandom random;
    RecordingDialogs dialogs;
    TApplication application;
    bool realMessageBoxes = false;
    QString folder = BaseFolder();
    // Must equal the number of events in `folder`'s file: with too few or too many draws queued,
    // the shuffle and the questions would read each other's.
    int events = BaseEvents;
    std::unique_ptr<MainWindow> window;
};

// The window with Qt's own message boxes, which a person closes by a key.
class WindowWithMessageBoxes : public Window {
protected:
    // Set in the constructor, since Window::SetUp has already chosen the dialogs by the time a
    // test's body runs.
    WindowWithMessageBoxes() { realMessageBoxes = true; }
};

// Closes every message box that opens with Enter going down, as a person
// does; the key's release is the test's to send.
class MessageBoxCloser {
public:
    // A modal box runs its own event loop, in which a test's next statement cannot run but a timer
    // still fires. Every 10 ms the timer looks for a modal box and presses one key in each new
    // one, so a box slow to close does not get a second key.
    MessageBoxCloser()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || box == last)
                return;
            last = box;
            // Counted before the key is chosen: boxes 1 to 3 get Enter and the fourth and later
            // ones Escape, which starts no search.
            ++closed;
            // A test that fails must not open boxes for ever.
            const Qt::Key key = closed > 3 ? Qt::Key_Escape : Qt::Key_Return;
            // The native window passes the key on to the widget with the focus, as for a real key;
            // the widget itself is used while it has no native window.
            if (box->windowHandle())
                QTest::keyPress(box->windowHandle(), key);
            else
                QTest::keyPress(box, key);
        });
        timer.start(10);
    }
    // The number of boxes met so far; a test compares it to prove that no further box opened.
    int closed = 0;

private:
    QTimer timer;
    // Becomes null when the box is deleted, so a new box created at the same address still counts
    // as new.
    QPointer<QWidget> last;
};

TEST_F(Window, StartsOnTheOptionsWithTheThirdKindAndFive)
{
    EXPECT_TRUE(W("cdrOptions")->isVisible());
    for (const char* hidden : {"cdrDates", "cdrEvenements", "cdrEval", "cdrBilan"})
        EXPECT_FALSE(W(hidden)->isVisible());
    // The buttons come in the order of the options, so the index here is the option's ItemIndex.
    const auto radios = W("rgOption")->findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 3);
    EXPECT_TRUE(radios[2]->isChecked());
    EXPECT_EQ(radios[2]->text(), QStringLiteral("L'un ou l'autre, au hasard"));
    EXPECT_EQ(W<QSpinBox>("UpDown1")->value(), 5);
    EXPECT_FALSE(W("btnQuestion")->isEnabled());
    EXPECT_EQ(window->focusWidget(), W("btnCommencer"));
    EXPECT_EQ(window->size(), QSize(709, 461));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(W("lbxDates")->parentWidget(), W("cdrDates"));
    // Eight lines, since "1789" is listed twice in the file and both are kept.
    EXPECT_EQ(W<QListWidget>("lbxDates")->count(), 8);
}

// What assistive technologies read for a widget: its name, else its text.
QString Spoken(QWidget* widget)
{
    // An empty result means that a screen reader would have nothing to say, as for a list or an
    // edit box without an accessible name.
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    return {};
}

TEST_F(Window, EveryShownControlCanBeNamedByAScreenReader)
{
    // Run again for each screen, because hidden widgets are skipped. Scroll bars and the edit box
    // inside the spin box are left out, being parts of a control that is checked itself. A label
    // with text speaks for itself, so of the labels just those that hold a picture need a name.
    const auto check = [&] {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            const bool control = widget->focusPolicy() != Qt::NoFocus || qobject_cast<QLabel*>(widget);
            const bool picture = qobject_cast<QLabel*>(widget) && !qobject_cast<QLabel*>(widget)->pixmap().isNull();
            if (!widget->isVisible() || !control || qobject_cast<QScrollBar*>(widget)
                || widget->parentWidget()->inherits("QAbstractSpinBox"))
                continue;
            if (picture || !qobject_cast<QLabel*>(widget)) {
                EXPECT_FALSE(Spoken(widget).isEmpty())
                    << widget->metaObject()->className() << " at " << widget->x() << "," << widget->y();
            }
        }
    };
    check();
    const auto radios = W("rgOption")->findChildren<QRadioButton*>();
    for (int kind : {0, 1}) {  // a date given, then an event given
        QTest::mouseClick(radios[kind], Qt::LeftButton);
        Click("btnCommencer");
        // Option 0 gives a date, so the pupil looks for an event and the events panel shows;
        // option 1 shows the dates.
        ASSERT_EQ(form().cdrEvenements.Visible, kind == 0);
        check();
        // Back to the options, where the next kind can be clicked.
        Click("btnReset");
    }
}

TEST_F(Window, TheArrowsStopAtFiveAndTwenty)
{
    auto* number = W<QSpinBox>("UpDown1");
    QTest::keyClick(number, Qt::Key_Down);
    EXPECT_EQ(form().UpDown1.Position, 5);
    // Fifteen steps lead from 5 to 20; the five presses beyond must change nothing.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(number, Qt::Key_Up);
    EXPECT_EQ(form().UpDown1.Position, 20);
    EXPECT_EQ(form().mskNbQuestions.Text, QStringLiteral("20"));
    EXPECT_EQ(number->value(), 20);
}

// The cases share one box, and their order matters: "abc" and "" expect 20 because "25" was
// brought down to 20 just before them.
TEST_F(Window, ATypedNumberOutsideFiveToTwentyGoesToTheNearestBound)
{
    auto* number = static_cast<UpDownBox*>(W<QSpinBox>("UpDown1"));
    struct Case {
        const char* typed;
        int position;
    };
    // A text that is no number leaves the last value.
    for (const Case c : {Case{"12", 12}, Case{"3", 5}, Case{"25", 20}, Case{"abc", 20}, Case{"", 20}, Case{"0", 5},
                         Case{"-7", 5}, Case{"99", 20}}) {
        QTest::mouseClick(number->findChild<QLineEdit*>(), Qt::LeftButton);
        // Selects the old text so that the typing replaces it; otherwise "12" would be added to
        // the digits already there.
        QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(number, QString::fromLatin1(c.typed));
        QTest::keyClick(number, Qt::Key_Tab);  // leaving the box ends the typing
        EXPECT_EQ(form().UpDown1.Position, c.position) << c.typed;
        EXPECT_EQ(number->text(), QString::number(c.position)) << c.typed;
    }
    Click("btnCommencer");
    // The series is no longer than the file's events, so the 20 left by the last case becomes 11,
    // and the label shows the shortened number.
    EXPECT_EQ(form().nbQuestionsSerie, 11);  // twenty shown, eleven events in the file
    EXPECT_EQ(W<QLabel>("lblNbQuestions")->text(), QStringLiteral("Question 1 sur 11"));
}

// The number is still being typed when the series starts, so starting it must bring the text into
// range first. A click on the button and Alt+C are tried in turn, because with the accelerator the
// box never loses the focus and cannot rely on that to end the typing.
TEST_F(Window, TheSeriesHasTheNumberShownWhenCommencerIsPressed)
{
    auto* number = static_cast<UpDownBox*>(W<QSpinBox>("UpDown1"));
    for (const bool accelerator : {false, true}) {
        // Starting from 20 in both rounds makes the 5 below proof that the typed "3" was read and
        // raised to the lower bound.
        number->setValue(20);
        QTest::mouseClick(number->findChild<QLineEdit*>(), Qt::LeftButton);
        QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(number, "3");
        if (accelerator) {  // the focus stays in the box
            QTest::keyClick(window->windowHandle(), Qt::Key_C, Qt::AltModifier);
            // The button shows itself pressed before it clicks, so the series starts a moment
            // after the key.
            EXPECT_TRUE(QTest::qWaitFor([&] { return form().cdrEval.Visible; }, 1000));
        } else {
            Click("btnCommencer");
        }
        EXPECT_EQ(form().nbQuestionsSerie, 5) << accelerator;
        EXPECT_EQ(form().lblNbQuestions.Caption, QStringLiteral("Question 1 sur 5")) << accelerator;
        EXPECT_EQ(number->text(), QStringLiteral("5")) << accelerator;
        Click("btnReset");
    }
}

TEST_F(Window, TheInformationMessageChangesNothingElse)
{
    Click("btnInfo");
    ASSERT_EQ(dialogs.informations.size(), 1);
    EXPECT_EQ(dialogs.informations[0],
              QStringLiteral("Dates_Velmor.EXE, interrogation sur les dates d'histoire\n\nLes données sont dans le "
                             "fichier DATES_VELMOR.TXT, \nqui doit être dans le dossier du programme.\n\nOn peut "
                             "choisir d'avoir à trouver :\n- l'événement correspondant à une date donnée,\n- la date "
                             "d'un événement donné,\n- l'un ou l'autre, selon tirage au sort par le programme."));
    EXPECT_TRUE(W("cdrOptions")->isVisible());
    EXPECT_TRUE(W("btnCommencer")->isVisible());
    EXPECT_FALSE(application.TerminateRequested);
}

TEST_F(Window, QuitterEndsInTheMiddleOfAQuestion)
{
    Click("btnCommencer");
    ASSERT_TRUE(form().QuestionOuverte());
    Click("btnFin");
    // The end is just a request recorded by the application object, made without a question or a
    // message even though a series is under way.
    EXPECT_TRUE(application.TerminateRequested);
    EXPECT_TRUE(dialogs.informations.isEmpty());
}

TEST_F(Window, ADoubleClickInEitherListValidates)
{
    random.Queue({0, 1, 1, 4});  // an event given (line 12), then a date given (line 15)
    Click("btnCommencer");
    ASSERT_TRUE(W("cdrDates")->isVisible());
    EXPECT_TRUE(InFront(W("cdrDates")));
    EXPECT_EQ(W<QLabel>("stEvent")->text(), QStringLiteral("Prise de la Bastille"));
    // A single click selects and enables "Valider" without judging the answer; the double click on
    // the same row then does both.
    ClickRow("lbxDates", 3);
    EXPECT_TRUE(W("btnValiDate")->isEnabled());
    DoubleClickRow("lbxDates", 3);
    EXPECT_EQ(W<QLabel>("stEvalDate")->text(), QStringLiteral("Erreur"));
    EXPECT_TRUE(W("stEvalDate")->isVisible());
    EXPECT_EQ(W("imgDate")->accessibleName(), QStringLiteral("Erreur"));
    EXPECT_EQ(W<QLabel>("stNotation")->text(), QStringLiteral("0 / 1"));

    Click("btnContinuer2");  // either button goes on
    ASSERT_TRUE(W("cdrEvenements")->isVisible());
    EXPECT_TRUE(InFront(W("cdrEvenements")));
    EXPECT_EQ(QApplication::focusWidget(), W("txCherche"));
    // The event drawn is the Battle of Waterloo, but the question shows its date, 1815, and this
    // event has the same date: any event of the date is a right answer.
    DoubleClickRow("lbxEvenements", form().lbxEvenements.Items.indexOf("Congrès de Vienne"));
    EXPECT_EQ(W<QLabel>("stEvalEvent")->text(), QStringLiteral("Exact"));
    EXPECT_EQ(W("imgEvent")->accessibleName(), QStringLiteral("Exact"));
    EXPECT_EQ(W<QLabel>("lblBonneRep")->text(), QStringLiteral("1815 : Bataille de Waterloo ; Congrès de Vienne ; "));
    // Right answers over questions answered, so the first error still counts in the 2.
    EXPECT_EQ(W<QLabel>("stNotation")->text(), QStringLiteral("1 / 2"));
}

// The search runs on the release of Enter. The releases marked as automatic repeats are ignored,
// so holding the key finds one line: index 0. The next stroke goes on from index 1 and finds index
// 4, with Shift or without.
TEST_F(Window, EnterReleasedInTheSearchBoxSearchesOnce)
{
    QLineEdit* text = TypeInTheSearchBox("bataille");
    QTest::keyPress(window->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(form().lbxEvenements.ItemIndex, -1);  // not on the press
    // Held down: repeated presses and releases, then the real release.
    for (int i = 0; i < 3; ++i) {
        // The last argument marks the event as an automatic repeat, which QTest's own key
        // functions do not offer.
        QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(window->windowHandle(), &repeatUp);
    }
    QTest::keyRelease(window->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(form().lbxEvenements.ItemIndex, 0);  // Marignan, the first of the file order
    EXPECT_EQ(W<QListWidget>("lbxEvenements")->currentRow(), 0);
    QTest::keyClick(window->windowHandle(), Qt::Key_Enter, Qt::ShiftModifier);
    EXPECT_EQ(form().lbxEvenements.ItemIndex, 4);  // Waterloo
    EXPECT_TRUE(W("btnValEvent")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), text);
}

// The line a search found reads as selected while the focus stays in the
// search box, and while another window has it: the selection's own colours,
// white on blue, as with the focus.
void ExpectSelectedInItsColours(const QListWidget* list, int row)
{
    // Both the line's rectangle and the picture below are in the viewport's coordinates, so a
    // pixel of the line can be read directly.
    const QRect line = list->visualItemRect(list->item(row));
    const QImage shown = list->viewport()->grab().toImage();
    // Two pixels from the line's right edge, beyond the end of a short text, the background shows.
    const QColor ground = shown.pixelColor(line.right() - 2, line.center().y());
    // The colour for an active window is asked for even when the window is not active, where a
    // style may well turn the selection grey.
    const QColor selection = list->palette().color(QPalette::Active, QPalette::Highlight);
    EXPECT_EQ(ground, selection) << qPrintable(ground.name()) << " for " << qPrintable(selection.name());
    // Blue must exceed red by more than 80, so a grey highlight fails even if the line is drawn in
    // exactly the palette's colour.
    EXPECT_GT(selection.blue(), selection.red() + 80) << qPrintable(selection.name());
    int white = 0;
    // Counts pure white pixels over the whole line; more than ten means that the text itself is
    // drawn in white.
    for (int x = line.left(); x < line.right(); ++x)
        for (int y = line.top(); y <= line.bottom(); ++y)
            white += shown.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_GT(white, 10);
}

TEST_F(Window, TheLineASearchFoundReadsSelectedWhereverTheFocusIs)
{
    QLineEdit* text = TypeInTheSearchBox("bataille");
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    auto* list = W<QListWidget>("lbxEvenements");
    ASSERT_EQ(list->currentRow(), 0);
    ASSERT_EQ(QApplication::focusWidget(), text);
    ExpectSelectedInItsColours(list, 0);
    QWidget other;
    other.show();
    // With another window active, the list's own palette group becomes the inactive one, which is
    // the second situation checked.
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ExpectSelectedInItsColours(list, 0);
}

// Enter held while the event loop was blocked: the system's repeats, each a
// release and a press at one instant, queued up and not all marked as repeats.
TEST_F(Window, EnterHeldWhileTheProgramWasBusySearchesOnce)
{
    using RealInput::QueuedKey;
    // A release followed by a press with the same time is a repeat, even when it is not marked as
    // one. In the first case the pairs at 1500 and 1533 are such repeats and just the release at
    // 1600 searches. In the last case the press comes 10 after the release, 1080 then 1090, so
    // these are two strokes.
    const QEvent::Type down = QEvent::KeyPress, up = QEvent::KeyRelease;
    const Qt::Key enter = Qt::Key_Return;
    // clang-format off
    struct Case {
        const char* what;
        // Type, key and time of each event, then whether it is marked as a repeat.
        std::initializer_list<QueuedKey> keys;
        // The line selected at the end: 0 after one search, 4 after two.
        int found;
    } cases[] = {
        {"no repeat marked",
         {{down, enter, 1000}, {up, enter, 1500}, {down, enter, 1500}, {up, enter, 1533}, {down, enter, 1533},
          {up, enter, 1600}},
         0},
        {"some repeats marked",
         {{down, enter, 1000}, {up, enter, 1500, true}, {down, enter, 1500, true}, {up, enter, 1533},
          {down, enter, 1533}, {up, enter, 1566, true}, {down, enter, 1566, true}, {up, enter, 1600}},
         0},
        // Two strokes are two searches, however close: Marignan, then Waterloo.
        {"two strokes", {{down, enter, 1000}, {up, enter, 1080}, {down, enter, 1090}, {up, enter, 1170}}, 4},
    };
    // clang-format on
    TypeInTheSearchBox("bataille");
    for (const Case& c : cases) {
        // Each case starts from the top with nothing selected. Without this, the second case would
        // go on from the first one's find and stop at index 4.
        form().ReprisePourRecherche(0);
        form().lbxEvenements.ItemIndex = -1;
        // The form was changed directly, so the widgets have to be brought up to date before the
        // keys arrive.
        window->View().Render();
        RealInput::DeliverQueued(window.get(), c.keys);
        EXPECT_EQ(form().lbxEvenements.ItemIndex, c.found) << c.what;
        EXPECT_TRUE(dialogs.informations.isEmpty()) << c.what;
    }
}

// The box closes when Enter goes down, so the release of that same key arrives in the search box,
// where a release normally searches. A search needs a press seen there first, or the closing key
// would start the list again from the top.
TEST_F(WindowWithMessageBoxes, TheEnterThatClosesTheEndMessageDoesNotSearchAgain)
{
    QLineEdit* text = TypeInTheSearchBox("bataille");
    MessageBoxCloser closer;
    for (int press = 0; press < 3; ++press)  // Marignan, Waterloo, then the end of the list
        QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    ASSERT_EQ(closer.closed, 1);
    EXPECT_EQ(form().lbxEvenements.ItemIndex, -1);

    // The box closed on the key going down; the key comes up in the search box.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_EQ(QApplication::focusWidget(), text);
    QTest::keyRelease(window->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(closer.closed, 1);
    EXPECT_EQ(form().lbxEvenements.ItemIndex, -1);

    QTest::keyClick(window->windowHandle(), Qt::Key_Return);  // a new Enter starts from the top
    EXPECT_EQ(form().lbxEvenements.ItemIndex, 0);

    // A key that no event contains brings the end message at once, so the case is tried again with
    // a text that never matches: a release that searched would open a third box.
    form().txCherche.Text = QStringLiteral("zzzz");
    window->View().Render();
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    QTest::keyRelease(window->windowHandle(), Qt::Key_Return);  // the release of the closing Enter
    EXPECT_EQ(closer.closed, 2);
}

// Three questions by keyboard and mouse. The focus must move to the place of the next step each
// time: the list or the search box while the question is open, "Valider" after a date is clicked,
// "Continuer" after the validation.
TEST_F(Window, TheFocusGoesWhereTheNextStepIsTaken)
{
    random.Queue({0, 1, 1, 4, 0, 2});  // an event given, a date given, an event given
    Click("btnCommencer");
    ASSERT_TRUE(form().cdrDates.Visible);
    EXPECT_EQ(QApplication::focusWidget(), W("lbxDates"));
    ClickRow("lbxDates", 2);
    // Choosing a date by a click moves the focus on, so that Space validates it.
    EXPECT_EQ(QApplication::focusWidget(), W("btnValiDate"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_FALSE(form().QuestionOuverte());
    EXPECT_EQ(QApplication::focusWidget(), W("btnQuestion"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // Continuer
    ASSERT_TRUE(form().cdrEvenements.Visible);
    EXPECT_EQ(QApplication::focusWidget(), W("txCherche"));
    DoubleClickRow("lbxEvenements", 0);
    EXPECT_EQ(QApplication::focusWidget(), W("btnQuestion"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(form().cdrDates.Visible);
    EXPECT_EQ(QApplication::focusWidget(), W("lbxDates"));
    // Another Space goes to the list, not to "Nouvelle série ".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(form().nbPosees, 3);
    // The evaluation panel is still there, so the Space did not start a new series.
    EXPECT_TRUE(form().cdrEval.Visible);
}

TEST_F(Window, AClickBesideTheDatesLeavesNothingToValidate)
{
    random.Queue({0, 1});  // an event given
    Click("btnCommencer");
    auto* dates = W<QListWidget>("lbxDates");
    ClickRow("lbxDates", 2);
    ASSERT_TRUE(W("btnValiDate")->isEnabled());
    // Ten pixels above the bottom, in the middle: eight dates leave this place empty, which the
    // next check confirms before the click relies on it.
    const QPoint empty(dates->viewport()->width() / 2, dates->viewport()->height() - 10);
    ASSERT_EQ(dates->itemAt(empty), nullptr);
    QTest::mouseClick(dates->viewport(), Qt::LeftButton, {}, empty);
    EXPECT_TRUE(dates->selectedItems().isEmpty());
    EXPECT_FALSE(W("btnValiDate")->isEnabled());
    ClickRow("lbxDates", 2);
    EXPECT_TRUE(W("btnValiDate")->isEnabled());
}

// Several buttons share a letter, so what a key does depends on which of them are shown and
// enabled at that moment. The series goes through each of these states in turn, and the five right
// answers at the end show that no key was taken by the wrong button.
TEST_F(Window, EveryAcceleratorShownClicksItsButton)
{
    const auto alt = [&](Qt::Key letter) {
        QTest::keyClick(window->windowHandle(), letter, Qt::AltModifier);
        QTest::qWait(150);  // a button pressed by its accelerator shows itself down first
    };
    // Kind, then line: events given for lines 12, 14 and 15; dates given for lines 13 and 16.
    random.Queue({0, 1, 1, 2, 0, 3, 0, 4, 1, 5});
    // Set on the form and then rendered, so the spin box agrees with it when Alt+C starts the
    // series.
    form().UpDown1.Position = 5;
    window->View().Render();
    alt(Qt::Key_C);
    ASSERT_EQ(form().nbPosees, 1);
    // Row 1 is "1789", the date of the first event drawn, so this answer counts as right.
    ClickRow("lbxDates", 1);
    alt(Qt::Key_V);
    ASSERT_FALSE(form().QuestionOuverte());
    // Both "Co&ntinuer" are shown: Alt+N goes on.
    ASSERT_TRUE(W("btnContinuer2")->isVisible() && W("btnQuestion")->isVisible());
    alt(Qt::Key_N);
    EXPECT_EQ(form().nbPosees, 2);
    ASSERT_TRUE(form().cdrEvenements.Visible);

    // While the question is open, Alt+R searches.
    QTest::keyClicks(W("txCherche"), "bastille");
    // "Résultats" is not offered before the last answer, so the letter R belongs to the search
    // alone.
    alt(Qt::Key_R);
    EXPECT_EQ(form().lbxEvenements.Items.value(form().lbxEvenements.ItemIndex), QStringLiteral("Prise de la Bastille"));
    for (int q = 2; q < 5; ++q) {
        AnswerRight();
        alt(Qt::Key_N);
    }
    ASSERT_EQ(form().nbPosees, 5);
    ASSERT_TRUE(form().cdrEvenements.Visible);
    // Waterloo and this event share 1815, but the event drawn here is this one, at index 5.
    ClickRow("lbxEvenements", form().lbxEvenements.Items.indexOf("Congrès de Vienne"));
    alt(Qt::Key_V);
    ASSERT_EQ(W<QPushButton>("btnQuestion")->text(), QStringLiteral("&Résultats"));
    // After the last answer, Alt+R gives the results, even beside the search button.
    alt(Qt::Key_R);
    EXPECT_TRUE(InFront(W("cdrBilan")));
    alt(Qt::Key_N);  // the summary again, from the one "Co&ntinuer" left uncovered
    EXPECT_TRUE(InFront(W("cdrBilan")));
    alt(Qt::Key_C);  // "&Commencer" is hidden
    EXPECT_TRUE(form().cdrBilan.Visible);
    EXPECT_EQ(form().nbJustes, 5);
}

// Alt with the letter of a greyed or hidden button types nothing into the
// search box that has the focus.
TEST_F(Window, AnAcceleratorWithNoButtonToPressTypesNothing)
{
    QLineEdit* text = TypeInTheSearchBox("bataille");
    ASSERT_FALSE(W("btnValEvent")->isEnabled());
    // Compared after the keys: a hidden or disabled "Continuer" that still reacted would have
    // opened another question.
    const int posees = form().nbPosees;
    for (const Qt::Key letter : {Qt::Key_V, Qt::Key_N})
        QTest::keyClick(window->windowHandle(), letter, Qt::AltModifier);
    EXPECT_EQ(form().nbPosees, posees);
    EXPECT_EQ(text->text(), QStringLiteral("bataille"));
    EXPECT_EQ(form().txCherche.Text, QStringLiteral("bataille"));
}

TEST_F(Window, AWholeSeriesToTheSummary)
{
    // Kind, then line: events given for lines 12, 15 and 20, dates given for lines 13 and 16.
    random.Queue({0, 1, 1, 2, 0, 4, 1, 5, 0, 9});
    Click("btnCommencer");
    for (int q = 1; q <= 5; ++q) {
        const char* panel = form().cdrDates.Visible ? "cdrDates" : "cdrEvenements";
        EXPECT_TRUE(InFront(W(panel))) << q;
        EXPECT_TRUE(W("cdrEval")->isVisible());
        EXPECT_FALSE(W("btnQuestion")->isEnabled());
        // The third draw is Waterloo with the event given, so the wrong line can be named: the
        // last date of the file.
        if (q == 3)
            DoubleClickRow("lbxDates", 7);  // 1900 for Waterloo
        else
            AnswerRight();
        EXPECT_TRUE(W("btnContinuer2")->isEnabled()) << q;
        // Alternates between the two buttons, which must do the same. The fifth question is odd,
        // so the summary is opened by the button that then reads "Résultats".
        Click(q % 2 ? "btnQuestion" : "btnContinuer2");
    }
    EXPECT_TRUE(InFront(W("cdrBilan")));
    EXPECT_EQ(form().nbJustes, 4);
    EXPECT_EQ(W<QLabel>("lblApprec")->text(), QStringLiteral("4 / 5"));
    EXPECT_EQ(W<QPushButton>("btnQuestion")->text(), QStringLiteral("&Résultats"));
    EXPECT_EQ(W<QPushButton>("btnContinuer2")->text(), QStringLiteral("Co&ntinuer"));
    EXPECT_EQ(W<QLabel>("lblAppreciation")->text(), QStringLiteral("Bien !"));
    EXPECT_TRUE(W("imgBilanBon")->isVisible());
    EXPECT_FALSE(W("imgBilanBof")->isVisible());
    EXPECT_EQ(W("imgBilanBon")->accessibleName(), QStringLiteral("Bien !"));
    EXPECT_EQ(W<QListWidget>("lbxBonnes")->count(), 4);
    // With an event given, a wrong answer is listed with no spaces around the colon, here the date
    // chosen and then the event. The correction has the same form with the right date.
    EXPECT_EQ(form().lbxMauvaises.Items, QStringList{QStringLiteral("1900:Bataille de Waterloo")});
    EXPECT_EQ(form().lbxCorrige.Items, QStringList{QStringLiteral("1815:Bataille de Waterloo")});

    Click("btnReset");
    EXPECT_TRUE(W("cdrOptions")->isVisible());
    EXPECT_FALSE(W("cdrBilan")->isVisible());
    // The new series puts back the caption that the last answer had changed.
    EXPECT_EQ(W<QPushButton>("btnQuestion")->text(), QStringLiteral("Co&ntinuer"));
}

// A series of five event-given questions, every answer "1944", to its summary.
class WrongSeries : public Window {
protected:
    // The base SetUp comes first, since it creates the window. Option 1 fixes the kind to an event
    // given, so the answers are chosen in the dates list each time.
    void SetUp() override
    {
        Window::SetUp();
        form().UpDown1.Position = 5;
        form().rgOption.ItemIndex = 1;
        window->View().Render();
        Click("btnCommencer");
        for (int q = 0; q < 5; ++q) {
            DoubleClickRow("lbxDates", 4);  // "1944"
            // After the fifth answer the same button leads to the summary instead of a sixth
            // question.
            Click("btnQuestion");
        }
        ASSERT_TRUE(W("cdrBilan")->isVisible());
    }
    // Tab reaches the list on its first line, then Down walks the others:
    // each line is shown whole as it is reached.
    void WalkByKeyboard(const char* name, const TListBox& list)
    {
        // `list` is the form's side of the widget of that name: the selected index is read from
        // it, while the keys and the focus go through the widget.
        auto* widget = W<QListWidget>(name);
        ASSERT_GE(widget->count(), 2);
        auto* item = W<QLabel>("lblItem");
        // Bounded, so a list missing from the tab order fails the check below instead of looping
        // for ever.
        for (int tab = 0; tab < 10 && QApplication::focusWidget() != widget; ++tab)
            QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), widget);
        QCoreApplication::processEvents();  // the event loop runs on once the focus came
        for (int row = 0; row < widget->count(); ++row) {
            // No key for row 0: the arrival of the focus alone must select the first line and show
            // it.
            if (row > 0)
                QTest::keyClick(window->windowHandle(), Qt::Key_Down);
            ASSERT_EQ(list.ItemIndex, row);
            EXPECT_TRUE(item->isVisible()) << row;
            EXPECT_EQ(item->text(), list.Items[row]);
            // The label is at least as wide as its text, so nothing is cut off as it is in the
            // narrow list.
            EXPECT_GE(item->width(), item->fontMetrics().horizontalAdvance(item->text())) << row;
            // Showing the label must not take the focus, or the next Down would not reach the
            // list.
            EXPECT_EQ(QApplication::focusWidget(), widget);
        }
    }
};

TEST_F(WrongSeries, PressingAWrongAnswerShowsItWholeUntilTheRelease)
{
    auto* wrong = W<QListWidget>("lbxMauvaises");
    ASSERT_GE(wrong->count(), 1);
    // Half an item's height down is the middle of the first line.
    const QPoint first(10, form().lbxMauvaises.ItemHeight / 2);
    QTest::mousePress(wrong->viewport(), Qt::LeftButton, {}, first);
    auto* item = W<QLabel>("lblItem");
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(item->text(), form().lbxMauvaises.Items[0]);
    EXPECT_GE(item->width(), item->fontMetrics().horizontalAdvance(item->text()));
    QTest::mouseRelease(wrong->viewport(), Qt::LeftButton, {}, first);
    EXPECT_FALSE(item->isVisible());
    // The selection goes with the release, so the line does not stay marked once its full text is
    // hidden.
    EXPECT_TRUE(wrong->selectedItems().isEmpty());
    EXPECT_TRUE(W<QListWidget>("lbxMauvaises")->font().strikeOut());
}

TEST_F(WrongSeries, WalkingTheCorrectionsByKeyboardShowsEachLineWholeUntilTheFocusLeaves)
{
    WalkByKeyboard("lbxCorrige", form().lbxCorrige);
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    EXPECT_FALSE(W("lblItem")->isVisible());
}

TEST_F(WrongSeries, WalkingTheWrongAnswersByKeyboardShowsEachLineWholeTheFirstIncluded)
{
    WalkByKeyboard("lbxMauvaises", form().lbxMauvaises);
    // Back to the list, on the line left.
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    // The list remembers the last line walked to, so coming back shows that line and not the first
    // one again.
    EXPECT_EQ(form().lbxMauvaises.ItemIndex, form().lbxMauvaises.Count() - 1);
    EXPECT_TRUE(W("lblItem")->isVisible());
    EXPECT_EQ(W<QLabel>("lblItem")->text(), form().lbxMauvaises.Items.last());
}

void ExpectWhole(const QLabel* label)
{
    // A label that wraps must hold the full height of its wrapped lines. For a single line just
    // the letters' ascent is compared, so a label slightly lower than the font's line height still
    // passes.
    const QRect room = label->contentsRect();
    const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    const QRect text = label->fontMetrics().boundingRect(room, flags, label->text());
    EXPECT_LE(text.width(), room.width()) << label->text().toStdString();
    EXPECT_LE(label->wordWrap() ? text.height() : label->fontMetrics().ascent(), room.height())
        << label->text().toStdString();
}

// A teacher's file whose 1789 has more events than the right answer's label shows.
class TeachersFile : public Window {
protected:
    // The data folder is a member, so it is written before this body runs and before SetUp loads
    // it. Five events need five draws.
    TeachersFile()
    {
        folder = data.Path();
        events = 5;
    }
    // Two lines come before the dates. The first character of an event gives its date by position:
    // "!" is code 33, the first date, and the double quote, 34, the second. Four events thus
    // belong to 1789 and one to 1815. The bytes are Windows-1252, as the accented letters need.
    DataFolder data{EncodeWindows1252(QStringLiteral(
        "Fichier d'une enseignante\r\nà relire\r\n1789\r\n1815\r\n---- Evénements\r\n"
        "!Ouverture des états généraux à Versailles, le 5 mai, dans la salle des Menus-Plaisirs\r\n"
        "!Serment du Jeu de paume, les députés du tiers état jurant de donner une constitution au royaume\r\n"
        "!Prise de la Bastille par les émeutiers du faubourg Saint-Antoine et les gardes françaises\r\n"
        "!Abolition des privilèges dans la nuit du 4 août et Déclaration des droits de l'homme et du citoyen\r\n"
        "\"Bataille de Waterloo\r\n"))};
};

TEST_F(TeachersFile, ACorrectionTooLongForItsPlaceCanStillBeReadWhole)
{
    // A date given (1789, the first line), answered with the event of 1815.
    random.Queue({1, 0});
    form().UpDown1.Position = 5;
    window->View().Render();
    Click("btnCommencer");
    DoubleClickRow("lbxEvenements", form().lbxEvenements.Items.indexOf("Bataille de Waterloo"));
    auto* answer = W<QLabel>("lblBonneRep");
    ASSERT_EQ(answer->size(), QSize(531, 54));
    const QString correction = answer->text();
    ASSERT_TRUE(correction.startsWith(QStringLiteral("1789 : Ouverture")));
    // Wrapped to the label's width of 531, the text needs more than its 54 pixels of height, so it
    // is cut on the screen. The tool tip and the accessible description must then carry it whole.
    ASSERT_GT(answer->heightForWidth(531), 54);
    EXPECT_EQ(answer->toolTip(), correction);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(answer)->text(QAccessible::Description), correction);

    for (int q = 2; q <= 5; ++q) {
        Click("btnContinuer2");
        AnswerRight();
        // The tool tip appears just when the text is cut and is emptied for one that fits, so a
        // long correction does not leave its tip behind for the next question.
        EXPECT_EQ(answer->toolTip().isEmpty(), answer->heightForWidth(531) <= 54) << answer->text().toStdString();
    }
    Click("btnQuestion");
    ASSERT_TRUE(form().cdrBilan.Visible);
    auto* corrige = W<QListWidget>("lbxCorrige");
    // One wrong answer in the series, the first, so one correction.
    ASSERT_EQ(corrige->count(), 1);
    QTest::mousePress(corrige->viewport(), Qt::LeftButton, {}, {10, 5});
    auto* item = W<QLabel>("lblItem");
    ASSERT_TRUE(item->isVisible());
    EXPECT_EQ(item->text(), form().lbxCorrige.Items[0]);
    const QRect inside = W("cdrBilan")->contentsRect();
    // The full line may not run out of the panel: it has to wrap inside it and still show every
    // word.
    EXPECT_TRUE(inside.contains(item->geometry())) << item->geometry().width() << "x" << item->geometry().height();
    ExpectWhole(item);
    QTest::mouseRelease(corrige->viewport(), Qt::LeftButton, {}, {10, 5});
    EXPECT_FALSE(item->isVisible());
}

TEST_F(TeachersFile, AnEventTooWideForTheQuestionCanStillBeReadWhole)
{
    form().rgOption.ItemIndex = 1;
    form().UpDown1.Position = 5;
    window->View().Render();
    Click("btnCommencer");
    auto* question = W<QLabel>("stEvent");
    // Records that at least one event was cut and at least one shown whole. Without this, a change
    // of font or width could leave one of the two sides untested.
    bool coupe = false;
    bool entier = false;
    for (int q = 1; q <= 5; ++q) {
        ASSERT_TRUE(question->isVisible());
        const bool tient =
            question->fontMetrics().horizontalAdvance(question->text()) <= question->contentsRect().width();
        (tient ? entier : coupe) = true;
        // The tip equals the text when it is too wide and is empty otherwise; the accessible
        // description follows it in both cases.
        EXPECT_EQ(question->toolTip(), tient ? QString() : question->text()) << question->text().toStdString();
        EXPECT_EQ(QAccessible::queryAccessibleInterface(question)->text(QAccessible::Description), question->toolTip());
        AnswerRight();
        if (q < 5)
            Click("btnContinuer2");
    }
    EXPECT_TRUE(coupe && entier);
}

// A teacher's file of 40 dates, two of them wider than a column of the list,
// far enough down that the list scrolls to them.
class LongDates : public Window {
protected:
    // One event is written for each date, so the number of dates is also the number of draws the
    // shuffle needs.
    LongDates()
    {
        folder = data.Path();
        events = Dates.size();
    }
    static QByteArray File()
    {
        QString text = QStringLiteral("Dates d'une enseignante\r\n\r\n");
        for (const QString& date : Dates)
            text += date + QStringLiteral("\r\n");
        text += QStringLiteral("---- Evénements\r\n");
        // The event's first character is 33 plus the index of its date: "!" for date 0, and code
        // 63 for the long date at index 30. The rest, "Fait 30", lets a test recognise the event.
        for (int d = 0; d < Dates.size(); ++d)
            text += QChar(33 + d) + QStringLiteral("Fait %1\r\n").arg(d);
        return EncodeWindows1252(text);
    }
    static QStringList LongDatesList()
    {
        QStringList dates;
        // Thirty-eight years, 1500 to 1537. The two long dates go in at 30 and 31, which makes
        // forty and moves 1530 to index 32.
        for (int year = 1500; year < 1538; ++year)
            dates.append(QString::number(year));
        dates.insert(30, QStringLiteral("14 juillet 1789"));
        dates.insert(31, QStringLiteral("juin 1940"));
        return dates;
    }
    // The event of the long date given, so that its answer is chosen in the dates list.
    void AskTheLongDate()
    {
        // Kind 0 is an event given. The events are in file order, so the index of the date is also
        // the index of its event.
        random.Queue({0, Bastille});
        Click("btnCommencer");
        ASSERT_TRUE(W("lbxDates")->isVisible());
        ASSERT_EQ(W<QLabel>("stEvent")->text(), QStringLiteral("Fait %1").arg(Bastille));
    }
    inline static const QStringList Dates = LongDatesList();
    // Has to match the place where LongDatesList inserts the first long date.
    static constexpr int Bastille = 30;
    DataFolder data{File()};
};

TEST_F(LongDates, TheColumnsWidenSoThatEveryDateReadsWhole)
{
    AskTheLongDate();
    auto* dates = W<QListWidget>("lbxDates");
    ASSERT_EQ(dates->count(), Dates.size());
    // Two columns' width of 85: the widest date does not fit in one, so the whole grid doubles.
    EXPECT_EQ(dates->gridSize(), QSize(2 * 85, 20));
    for (int d = 0; d < dates->count(); ++d) {
        // The rectangle is relative to the scrolled viewport, so each date is brought into view
        // before its place is checked.
        dates->scrollToItem(dates->item(d));
        const QRect item = dates->visualItemRect(dates->item(d));
        // Eight pixels more than the text, the margin that the column's width allows for.
        EXPECT_GE(item.width(), dates->fontMetrics().horizontalAdvance(Dates[d]) + 8) << Dates[d].toStdString();
        EXPECT_TRUE(dates->viewport()->rect().contains(item)) << Dates[d].toStdString();
    }
    // With columns twice as wide, forty dates no longer fit side by side. The scroll bar appears
    // once the layout has run, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([dates] { return dates->horizontalScrollBar()->isVisible(); }));
}

TEST_F(LongDates, TheEndOfALongDateIsClickedAndDoubleClickedAsItsStart)
{
    AskTheLongDate();
    auto* dates = W<QListWidget>("lbxDates");
    dates->scrollToItem(dates->item(Bastille));
    const QRect item = dates->visualItemRect(dates->item(Bastille));
    // Just after the last letter. The column is 170 wide only for a text of at least 78 pixels, so
    // this point is far from the item's start and would miss an item whose click area had stayed
    // narrow.
    const QPoint end(item.left() + dates->fontMetrics().horizontalAdvance(Dates[Bastille]), item.center().y());
    QTest::mouseClick(dates->viewport(), Qt::LeftButton, {}, end);
    EXPECT_EQ(form().lbxDates.ItemIndex, Bastille);
    EXPECT_TRUE(form().btnValiDate.Enabled);
    QTest::mouseDClick(dates->viewport(), Qt::LeftButton, {}, end);
    EXPECT_EQ(W<QLabel>("stEvalDate")->text(), QStringLiteral("Exact"));
    EXPECT_EQ(W<QLabel>("stNotation")->text(), QStringLiteral("1 / 1"));
}

TEST_F(LongDates, TheKeyboardWalksTheWiderColumnsItemByItem)
{
    AskTheLongDate();
    auto* dates = W<QListWidget>("lbxDates");
    dates->setFocus();
    // No other date starts with "14", so the two keys lead to the long date itself.
    QTest::keyClicks(dates, QStringLiteral("14"));
    EXPECT_EQ(dates->currentRow(), Bastille);
    QTest::keyClick(dates, Qt::Key_Down);
    EXPECT_EQ(dates->currentItem()->text(), QStringLiteral("juin 1940"));
    QTest::keyClick(dates, Qt::Key_Return);
    EXPECT_EQ(form().lbxDates.ItemIndex, Bastille + 1);
    EXPECT_EQ(form().lbxDates.Item(form().lbxDates.ItemIndex), QStringLiteral("juin 1940"));
}

// The width is the text plus 8, rounded up to a multiple of 85: 77 gives 85 and stays at one
// column, 78 gives 86 and takes two. 587 gives 595, exactly seven columns. For 588 the eighth
// column would make 680, more than the list, so the list's inside width is used, as for anything
// wider.
TEST(DatesListColumns, WidenByWholeColumnsUpToTheList)
{
    // The list's width inside its sunken edge, which Windows draws two pixels deep.
#ifdef Q_OS_WIN
    constexpr int inside = 675;
#else
    constexpr int inside = 677;
#endif
    const struct {
        int widest, column;
    } cases[] = {{0, 85},    {77, 85},      {78, 170},     {162, 170},   {163, 255},
                 {587, 595}, {588, inside}, {669, inside}, {900, inside}};
    for (const auto& c : cases)
        EXPECT_EQ(DateColumnWidth(c.widest), c.column) << c.widest;
}

TEST_F(Window, EveryFixedTextShowsWhole)
{
    Click("btnCommencer");
    // Hidden labels are measured too, since the check reads their size and not their visibility.
    for (QLabel* label : window->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            ExpectWhole(label);
    // The appreciation and the score change with the result, so the texts for 0 to 5 are tried one
    // by one, with the longest score that a series of at most twenty can have.
    for (int i = 0; i <= 5; ++i) {
        form().lblAppreciation.Caption = TexteAppreciation(i);
        form().lblApprec.Caption = QStringLiteral("20 / 20");
        window->View().Render();
        ExpectWhole(W<QLabel>("lblAppreciation"));
        ExpectWhole(W<QLabel>("lblApprec"));
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        // The "&" only marks the accelerator and is not drawn, so it is removed before measuring.
        // The glyph, when there is one, takes its width beside the text, and 8 pixels are kept for
        // the edges.
        const int text = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&'));
        const int glyph = button->icon().isNull() ? 0 : button->iconSize().width();
        EXPECT_LE(text + glyph + 8, button->width()) << button->text().toStdString();
    }
}

// The summary's script captions are drawn in the condensed face the layout
// asks for: its heading fits its label only so.
TEST_F(Window, TheSummarysHeadingFitsInTheCondensedScriptFace)
{
    const auto* heading = W<QLabel>("Label6");
    ASSERT_EQ(heading->text(), QStringLiteral("Bilan de l'interrogation :"));
    QFont plain = heading->font();
    // The same font without its condensing. It has to be too wide for the label, or the check
    // below would pass even if the condensed face were lost.
    plain.setStretch(QFont::Unstretched);
    const int room = heading->contentsRect().width();
    ASSERT_GT(QFontMetrics(plain).horizontalAdvance(heading->text()), room) << "the face as it is fits anyway";
    EXPECT_LE(heading->fontMetrics().horizontalAdvance(heading->text()), room);
}

// Gathers the names from the form itself, so a picture changed there is followed here. Each is
// compared, at each ratio, with the picture drawn afresh by the program.
TEST_F(Window, EveryPictureIsEmbeddedAsDrawn)
{
    QStringList names;
    for (const TImage* image :
         {&form().Image1, &form().Image2, &form().imgBilanBon, &form().imgBilanBof, &form().imgBilanMal})
        names << image->Picture;
    for (const TButton* button :
         {&form().btnCommencer, &form().btnQuestion, &form().btnReset, &form().btnFin, &form().btnValiDate}) {
        names << button->Glyph;
        // Not every glyph has a greyed form, so its name is added only where one can be drawn.
        if (!DatesPicture(button->Glyph + "/disabled").isNull())
            names << button->Glyph + "/disabled";
    }
    names << "icone";
    for (const QString& name : names) {
        for (const int ratio : kBakedRatios) {
            const QImage baked = BakedPictureAt(name, ratio).toImage();
            ASSERT_FALSE(baked.isNull()) << name.toStdString() << " " << ratio;
            // The ratio must be stored in the picture, or a dense one would be shown at several
            // times its size.
            EXPECT_EQ(baked.devicePixelRatio(), ratio) << name.toStdString();
#ifndef Q_OS_WIN
            // A Windows build embeds what the host build drew, in faces
            // Windows may lack: its pictures are checked against Linux's screen.
            EXPECT_EQ(baked.convertToFormat(QImage::Format_ARGB32),
                      DatesPicture(name, ratio).toImage().convertToFormat(QImage::Format_ARGB32))
                << name.toStdString() << " " << ratio;
#endif
        }
    }
    EXPECT_FALSE(window->windowIcon().isNull());
}

// A pupil without a mouse: Tab, arrows, typing, Enter, Space and accelerators.
class KeyboardOnly : public Window {
protected:
    QWidget* Focus() { return QApplication::focusWidget(); }
    // Sent to the native window, so the key takes the normal way to the focus widget or to an
    // accelerator. A key sent straight to a widget would not show where the focus is.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }
    void Alt(Qt::Key letter)
    {
        Key(letter, Qt::AltModifier);
        QTest::qWait(150);  // a button pressed by its accelerator shows itself down first
    }
    QList<QRadioButton*> Kinds() { return W("rgOption")->findChildren<QRadioButton*>(); }
    // From the options: Tab to the kinds, which it reaches on the chosen one,
    // then the arrows, which check the item they move to.
    void ChooseKind(int kind)
    {
        const auto radios = Kinds();
        for (int tabs = 0; tabs < 10 && !radios.contains(Focus()); ++tabs)
            Key(Qt::Key_Tab);
        // Tab must arrive on the chosen kind, not on the first; the loops are bounded so that a
        // broken tab order fails here.
        ASSERT_EQ(Focus(), radios.value(form().rgOption.ItemIndex));
        // The arrows move the choice one item at a time towards the kind wanted: from 2 to 0, Left
        // is pressed twice.
        for (int steps = 0; steps < 3 && form().rgOption.ItemIndex != kind; ++steps)
            Key(form().rgOption.ItemIndex > kind ? Qt::Key_Left : Qt::Key_Right);
        ASSERT_EQ(form().rgOption.ItemIndex, kind);
        ASSERT_EQ(Focus(), radios[kind]);
        ASSERT_TRUE(radios[kind]->isChecked());
    }
};

// The arrows go round in a ring. From item 2, Right leads to 0, and later Up from 0 leads back to
// 2. The walk ends on item 1, an event given, which is why the dates panel must show at the end.
TEST_F(KeyboardOnly, TheKindsAreOneTabStopWalkedByTheArrows)
{
    const auto radios = Kinds();
    QWidget* number = W("UpDown1");
    for (int tabs = 0; tabs < 10 && !radios.contains(Focus()); ++tabs)
        Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), radios[2]);  // the chosen item, not the first
    const struct {
        Qt::Key key;
        int kind;
    } steps[] = {{Qt::Key_Right, 0}, {Qt::Key_Down, 1}, {Qt::Key_Right, 2}, {Qt::Key_Up, 1},
                 {Qt::Key_Left, 0},  {Qt::Key_Up, 2},   {Qt::Key_Left, 1}};
    for (const auto& step : steps) {
        Key(step.key);
        EXPECT_EQ(Focus(), radios[step.kind]) << step.key;
        EXPECT_TRUE(radios[step.kind]->isChecked()) << step.key;
        EXPECT_EQ(form().rgOption.ItemIndex, step.kind) << step.key;
    }
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focus(), number);
    // From the number back to the kinds, the focus returns to the chosen item; one more step back
    // leaves the group at once instead of visiting the other items.
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), radios[1]);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_FALSE(radios.contains(Focus()));
    // The series asked for is the kind the arrows chose.
    Alt(Qt::Key_C);
    EXPECT_TRUE(form().cdrDates.Visible);
    EXPECT_FALSE(form().cdrEvenements.Visible);
}

TEST_F(KeyboardOnly, ASeriesOfDatesGiven)
{
    // With the kind fixed by the option it is not drawn, so each question takes one draw, its
    // line.
    random.Queue({1, 4, 6, 7, 0});  // lines 12, 15, 17, 18, then 11 (Marignan, 1515)
    ASSERT_EQ(Focus(), W("btnCommencer"));
    ChooseKind(0);
    Alt(Qt::Key_C);
    // One text for each question. The last, "waterloo", is wrong for Marignan. It also lies above
    // the event found just before it, so it is found only because each new question starts the
    // search from the top.
    const char* searched[] = {"bastille", "waterloo", "grande guerre", "normandie", "waterloo"};
    for (int q = 0; q < 5; ++q) {
        ASSERT_EQ(Focus(), W("txCherche")) << q;
        QTest::keyClicks(Focus(), searched[q]);
        Key(Qt::Key_Return);
        ASSERT_GE(form().lbxEvenements.ItemIndex, 0) << q;
        // One step back from the search box is "Valider", so a found event can be validated
        // without crossing the list.
        Key(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(Focus(), W("btnValEvent")) << q;
        Key(Qt::Key_Space);
        ASSERT_EQ(Focus(), W("btnQuestion")) << q;
        if (q < 4)
            Alt(Qt::Key_N);
    }
    Key(Qt::Key_Return);  // on "&Résultats"
    ASSERT_TRUE(InFront(W("cdrBilan")));
    EXPECT_EQ(W<QLabel>("lblApprec")->text(), QStringLiteral("4 / 5"));
    EXPECT_EQ(W<QLabel>("lblAppreciation")->text(), QStringLiteral("Bien !"));
    // With a date given, a wrong answer is listed as the date asked and the event chosen, with
    // spaces around the colon.
    EXPECT_EQ(form().lbxMauvaises.Items, QStringList{QStringLiteral("1515 : Bataille de Waterloo")});
}

TEST_F(KeyboardOnly, ASeriesOfEventsGivenAfterANewSeries)
{
    random.Queue({0, 1});  // a first series, left after one question
    Alt(Qt::Key_C);
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), W("btnReset"));
    // "Nouvelle série" shuffles the events again, so it takes the same eleven draws as the loading
    // did. They are queued before the button is pressed.
    for (int i = 0; i < BaseEvents; ++i)  // the events shuffled again, in file order
        random.Queue({i});
    random.Queue({0, 10, 1, 2, 3});  // lines 11 (1515), 21 (1900), then 12, 13, 14 (1789)
    Key(Qt::Key_Space);
    ASSERT_TRUE(form().cdrOptions.Visible);
    ChooseKind(1);
    Alt(Qt::Key_C);
    // The list starts on no line: Down goes to the first date (1515); End
    // walks to the last one (1900), Home to the first, Up to the one above,
    // and Space chooses it.
    const Qt::Key walked[] = {Qt::Key_Down, Qt::Key_End, Qt::Key_Home, Qt::Key_End, Qt::Key_Up};
    for (int q = 0; q < 5; ++q) {
        ASSERT_EQ(Focus(), W("lbxDates")) << q;
        Key(walked[q]);
        ASSERT_EQ(Focus(), W("lbxDates")) << q;
        // Moving through the list only shows a line as current. "Valider" stays disabled until
        // Space chooses it.
        ASSERT_FALSE(form().btnValiDate.Enabled) << q;
        Key(Qt::Key_Space);
        ASSERT_GE(form().lbxDates.ItemIndex, 0) << q;
        Alt(Qt::Key_V);
        ASSERT_EQ(Focus(), W("btnQuestion")) << q;
        // Uses Enter and Space by turns, since both must press the button that has the focus.
        Key(q % 2 ? Qt::Key_Space : Qt::Key_Return);
    }
    ASSERT_TRUE(InFront(W("cdrBilan")));
    EXPECT_EQ(W<QLabel>("lblApprec")->text(), QStringLiteral("2 / 5"));
    EXPECT_EQ(W<QLabel>("lblAppreciation")->text(), QStringLiteral("Passable."));
    EXPECT_EQ(form().lbxBonnes.Items,
              QStringList({QStringLiteral("1515 : Bataille de Marignan"), QStringLiteral("1900 : Paris")}));
}

// A question with an event given starts the dates list on no line, whatever
// the line chosen before it, in the same series or the one before.
TEST_F(KeyboardOnly, EnterAtOnceInTheDatesListChoosesNothing)
{
    random.Queue({0, 1, 0, 2});  // events given: lines 12 and 13
    ChooseKind(1);
    Alt(Qt::Key_C);
    auto* dates = W<QListWidget>("lbxDates");
    for (int q = 0; q < 2; ++q) {
        ASSERT_EQ(Focus(), dates) << q;
        Key(Qt::Key_Return);
        // Enter chooses the current line, and there is none yet. In the second round this proves
        // that the last line, chosen in the first, was cleared along with the widget's current
        // row.
        EXPECT_EQ(form().lbxDates.ItemIndex, -1) << q;
        EXPECT_FALSE(form().btnValiDate.Enabled) << q;
        EXPECT_EQ(dates->currentRow(), -1) << q;
        // Leaves the choice on the last line, as far as possible from the empty start expected
        // next.
        Key(Qt::Key_End);
        Key(Qt::Key_Return);
        ASSERT_EQ(form().lbxDates.ItemIndex, dates->count() - 1) << q;
        Alt(Qt::Key_V);
        if (q == 0)
            Alt(Qt::Key_N);
    }
    for (int i = 0; i < BaseEvents; ++i)  // the new series' shuffle, then its first line
        random.Queue({i});
    random.Queue({3});
    for (int tabs = 0; tabs < 20 && Focus() != W("btnReset"); ++tabs)
        Key(Qt::Key_Tab);
    Key(Qt::Key_Space);
    ASSERT_TRUE(form().cdrOptions.Visible);
    Alt(Qt::Key_C);
    ASSERT_EQ(Focus(), dates);
    Key(Qt::Key_Return);
    EXPECT_EQ(form().lbxDates.ItemIndex, -1);
    EXPECT_FALSE(form().btnValiDate.Enabled);
    Key(Qt::Key_Down);  // from no line, the first
    EXPECT_EQ(dates->currentRow(), 0);
}

// The arrows and type-ahead walk the list without choosing; Enter chooses the
// line as a click does.
TEST_F(KeyboardOnly, TheDatesAreWalkedThenChosenByEnter)
{
    // A single draw, the line: the kind comes from the option chosen below.
    random.Queue({1});  // line 12 (1789)
    ChooseKind(1);
    Alt(Qt::Key_C);
    ASSERT_EQ(Focus(), W("lbxDates"));
    EXPECT_TRUE(HeardAtFocus().startsWith(QStringLiteral("Dates|Question 1 sur 5. A quel moment")))
        << qPrintable(HeardAtFocus());
    QTest::keyClicks(Focus(), QStringLiteral("1900"));  // "19" alone finds 1914
    auto* dates = W<QListWidget>("lbxDates");
    EXPECT_EQ(dates->currentItem()->text(), QStringLiteral("1900"));
    // The dates are in the file's order and not by year, so the line above 1900 is 1763.
    Key(Qt::Key_Up);
    EXPECT_EQ(dates->currentItem()->text(), QStringLiteral("1763"));
    Key(Qt::Key_Down);
    EXPECT_EQ(Focus(), dates);
    EXPECT_EQ(dates->currentItem()->text(), QStringLiteral("1900"));
    // After three moves through the list nothing has been chosen yet.
    EXPECT_FALSE(form().btnValiDate.Enabled);
    Key(Qt::Key_Return);
    EXPECT_EQ(form().lbxDates.Item(form().lbxDates.ItemIndex), QStringLiteral("1900"));
    EXPECT_TRUE(form().btnValiDate.Enabled);
    EXPECT_EQ(Focus(), W("btnValiDate"));
    Key(Qt::Key_Space);
    EXPECT_EQ(Focus(), W("btnQuestion"));
    // The result is told together with the right answer, at the button where the focus has gone,
    // so a pupil who cannot see the screen need not look for it.
    EXPECT_TRUE(HeardAtFocus().contains(QStringLiteral("Erreur. La bonne réponse est : 1789.")))
        << qPrintable(HeardAtFocus());
}

// The question panels stay in place behind the summary, so their controls have to be taken out of
// the tab order while it covers them.
TEST_F(Window, OnTheSummaryTabReachesOnlyWhatIsInFront)
{
    random.Queue({0, 1, 1, 2, 0, 4, 1, 5, 0, 9});
    Click("btnCommencer");
    for (int q = 1; q <= 5; ++q) {
        AnswerRight();
        Click("btnQuestion");
    }
    ASSERT_TRUE(InFront(W("cdrBilan")));
    EXPECT_TRUE(Notified(*window).startsWith(QStringLiteral("Bilan de l'interrogation : 5 / 5.")))
        << qPrintable(Notified(*window));
    QSet<QWidget*> reached;
    // Thirty steps are enough to go round the window's few controls, so the set holds the whole
    // cycle.
    for (int tab = 0; tab < 30; ++tab) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    for (const char* covered : {"lbxEvenements", "txCherche", "btnCherche", "lbxDates"})
        EXPECT_FALSE(reached.contains(W(covered)));
    for (const char* summary : {"lbxBonnes", "lbxMauvaises", "lbxCorrige"})
        EXPECT_TRUE(reached.contains(W(summary)));
}

// The options screen, at start-up and after "Nouvelle série ", is told with
// the quotation the picture shows.
TEST_F(KeyboardOnly, TheOptionsScreenIsToldWithItsQuotation)
{
    const QString options = QStringLiteral("Choisir le type des questions et leur nombre");
    const QString quotation = QStringLiteral(
        "Citation : « Marignan 1515 : la seule date d'histoire que tout le monde "
        "retient, parce qu'elle a le bon goût de bégayer. » (Hilaire Bredouille)");
    ASSERT_EQ(Focus(), W("btnCommencer"));
    EXPECT_TRUE(HeardAtFocus().contains(options)) << qPrintable(HeardAtFocus());
    EXPECT_TRUE(HeardAtFocus().endsWith(quotation)) << qPrintable(HeardAtFocus());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(W("Image2"))->text(QAccessible::Name), quotation);
    Alt(Qt::Key_C);
    // The options are told when their screen opens; the first question must not repeat them.
    ASSERT_FALSE(HeardAtFocus().contains(options));
    for (int tabs = 0; tabs < 20 && Focus() != W("btnReset"); ++tabs)
        Key(Qt::Key_Tab);
    // Its caption's final space is no pause for the ear.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Focus())->text(QAccessible::Name),
              QStringLiteral("Nouvelle série"));
    Key(Qt::Key_Space);
    ASSERT_TRUE(form().cdrOptions.Visible);
    // After the new series the text comes as a notice from the window, not from the button that
    // gets the focus, so it is read in another way than at the start.
    EXPECT_TRUE(Notified(*window).startsWith(options)) << qPrintable(Notified(*window));
    EXPECT_TRUE(Notified(*window).endsWith(quotation)) << qPrintable(Notified(*window));
}

TEST_F(Window, ContainersArePanelsAndOnlyTheWindowIsAFrame)
{
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // A child that is a window of its own may rightly have the window's role.
        if (widget->isWindow())
            continue;
        const QAccessible::Role role = QAccessible::queryAccessibleInterface(widget)->role();
        EXPECT_NE(role, QAccessible::Window) << qPrintable(widget->metaObject()->className());
        EXPECT_NE(role, QAccessible::Border) << qPrintable(widget->metaObject()->className());
    }
    for (const char* panel : {"cdrOptions", "cdrCommandes", "cdrEvenements", "cdrDates", "cdrEval", "cdrBilan"})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(W(panel))->role(), QAccessible::Pane);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.get())->role(), QAccessible::Window);
}

// The shipped data are checked elsewhere against the widths and fonts in WindowTextRooms, without
// a window. Here the same figures are read from the real widgets, so a change of layout that is
// not carried over to them fails.
TEST(ShippedWindow, TheRoomsTheDataAreCheckedAgainstAreTheWindows)
{
    ScriptedRandom random;
    RecordingDialogs dialogs;
    TApplication application;
    MainWindow window(QStringLiteral(DATES_SHIPPED_DIR), random, application, BakedPicture, &dialogs);
    const DataTextRooms rooms = WindowTextRooms();
    auto* dates = NamedWidget<QListWidget>(window, "lbxDates");
    EXPECT_EQ(dates->font(), rooms.date.font);
    EXPECT_EQ(dates->font().pixelSize(), 16);
    EXPECT_EQ(dates->gridSize(), QSize(85, 20));
    // The widest text a date may have is the list's visible width less the 8 pixels of margin that
    // each column keeps.
    EXPECT_EQ(dates->viewport()->width() - 8, rooms.date.size.width());
    auto* answer = NamedWidget<QLabel>(window, "lblBonneRep");
    EXPECT_EQ(answer->font(), rooms.rightAnswer.font);
    EXPECT_EQ(answer->contentsRect().size(), QSize(531, 54));
    EXPECT_EQ(answer->contentsRect().size(), rooms.rightAnswer.size);
    EXPECT_TRUE(answer->wordWrap());
    auto* item = NamedWidget<QLabel>(window, "lblItem");
    auto* summary = NamedWidget<QFrame>(window, "cdrBilan");
    EXPECT_EQ(item->font(), rooms.resultLine.font);
    // QRect's right edge is the last pixel inside, so 1 is added to get the limit. The room runs
    // from the label's left side to there.
    EXPECT_EQ(summary->contentsRect().right() + 1 - item->x(), rooms.resultLine.size.width());
    // The date given fits its text, then its "?" follows it: both before the search box.
    auto* date = NamedWidget<QWidget>(window, "stDate");
    EXPECT_EQ(date->font(), rooms.dateGiven.font);
    // What is left for the date between its own left side and the search box, once its border, the
    // gap and the question mark are taken off.
    EXPECT_EQ(NamedWidget<QWidget>(window, "gbxChercher")->x() - date->x() - BordStatique - QuestionMarkGap
                  - NamedWidget<QWidget>(window, "lblPtInterro")->width(),
              rooms.dateGiven.size.width());
}
}

}  // namespace dates_velmor::test

int main(int argc, char* argv[])
{
    return RunWidgetTests(argc, argv, SubstituteFreeFaces);
}
