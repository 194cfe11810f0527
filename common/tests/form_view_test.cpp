// SPDX-License-Identifier: GPL-3.0-or-later
// The view's bindings on bare widgets, driven by real keys, clicks and wheel
// turns: what a person does reaches the handlers as the toolkit rules say.
#include "accessibility.h"
#include "form_view.h"
#include "heard.h"
#include "real_input.h"
#include "test_support.h"
#include "widget_test_main.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A bare window with two editable boxes and a button, bound through the view to plain controls.
// The handlers only record: clicks and otherClicks keep the text at each choice, changes and
// presses count. A test may add widgets and bindings of its own, then calls Show before it sends
// any input.
class ViewTest : public ::testing::Test {
protected:
    ViewTest()
    {
        window.setGeometry(100, 100, 400, 300);
        for (const char* item : {"Belley", "Gex", "Nantua"})
            control.Items << QString::fromLatin1(item);
        box = new QComboBox(&window);
        box->setGeometry(10, 10, 200, 26);
        other = new QComboBox(&window);
        other->setGeometry(10, 50, 200, 26);
        button = new QPushButton(QStringLiteral("&Evaluer"), &window);
        button->setGeometry(10, 90, 100, 30);
        // The first handler hears a choice, the second each change of the text; keeping them apart
        // lets the tests tell typing from choosing. The other box has no change handler.
        view.BindComboBox(
            box, control, [this] { clicks << control.Text; }, [this] { ++changes; });
        view.BindComboBox(other, otherControl, [this] { otherClicks << otherControl.Text; }, {});
        view.BindButton(button, buttonControl, [this] { ++presses; });
        otherControl.Items = control.Items;
    }

    // Renders first, so that what the tests wrote into the controls is on the widgets, then waits
    // until the window is active, without which the focus and the keys would not go to its
    // widgets. A test that changes a control's items calls it again.
    void Show()
    {
        view.Render();
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { RealInput::Key(&window, key, modifiers); }

    RecordingDialogs dialogs;
    TApplication application;
    // Holds references to the two members above, which must therefore be declared before it. The
    // picture function gives a null pixmap for every name, so no test needs an image file.
    FormView view{dialogs, application, [](const QString&) { return QPixmap(); }};
    // Owns the boxes, the button and the widgets the tests add, as their parent; the raw pointers
    // below are never deleted by hand. Being declared after the view, it is destroyed before it.
    QWidget window;
    TComboBox control;
    TComboBox otherControl;
    TButton buttonControl;
    QComboBox* box;
    QComboBox* other;
    QPushButton* button;
    QStringList clicks;
    QStringList otherClicks;
    int changes = 0;
    int presses = 0;
};

struct Leaving {
    const char* name;
    Qt::Key key;  // Qt::Key_unknown: a click on another box
};

void PrintTo(const Leaving& leaving, std::ostream* out)
{
    *out << leaving.name;
}

// ViewTest is already a ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class LeavingTheBox : public ViewTest, public ::testing::WithParamInterface<Leaving> {};

// Typing an item's exact text raises the change event only, however the box is left.
TEST_P(LeavingTheBox, AfterTypingAnItemIsNoChoice)
{
    Show();
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box->lineEdit(), QStringLiteral("Belley"));
    // One change for each of the six letters of "Belley"; the same count after leaving shows that
    // leaving raised none.
    EXPECT_EQ(changes, 6);
    if (GetParam().key == Qt::Key_unknown)
        QTest::mouseClick(other->lineEdit(), Qt::LeftButton);
    else
        Key(GetParam().key);
    EXPECT_NE(QApplication::focusWidget(), box->lineEdit());
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_EQ(changes, 6);
    // The text equals item 0, yet the index stays -1: matching an item by typing does not select
    // it.
    EXPECT_EQ(control.ItemIndex, -1);
    EXPECT_EQ(control.Text, QStringLiteral("Belley"));
    // Coming back and leaving again changes nothing either.
    box->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Tab);
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_EQ(changes, 6);
}

INSTANTIATE_TEST_SUITE_P(View, LeavingTheBox,
                         ::testing::Values(Leaving{"Tab", Qt::Key_Tab}, Leaving{"Backtab", Qt::Key_Backtab},
                                           Leaving{"Return", Qt::Key_Return}, Leaving{"Enter", Qt::Key_Enter},
                                           Leaving{"click_elsewhere", Qt::Key_unknown}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewTest, AnItemClickedInTheOpenListIsAChoice)
{
    Show();
    // Items count from 0, so 2 is "Nantua". The whole gesture must give one choice and one change,
    // not one for each line the mouse passes.
    ASSERT_TRUE(RealInput::ChooseWithMouse(box, 2));
    EXPECT_EQ(clicks, QStringList{QStringLiteral("Nantua")});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(control.ItemIndex, 2);
}

TEST_F(ViewTest, AnItemTakenWithTheKeysInTheOpenListIsAChoice)
{
    Show();
    ASSERT_TRUE(RealInput::ChooseWithKeys(box, 1));
    EXPECT_EQ(clicks, QStringList{QStringLiteral("Gex")});
    EXPECT_EQ(control.ItemIndex, 1);
}

// A pupil's letters without accents or capitals, typed key by key.
struct TypeAheadCase {
    QStringList items;
    // Small letters a to z only, since TypeKeys works out each key from its distance to 'a'.
    const char* typed;
    const char* reached;
};

// In each list the first line begins with the same letter as the one wanted, or the accent sits
// inside the word, so a search that compared letters as they are written would stop elsewhere or
// find nothing. "evr" leaves "Eu" at its second letter and must read É as e; "oeu" must read the
// single letter Œ as two.
const TypeAheadCase kTypeAhead[] = {
    {{"Eu", "Évreux", "Exmes"}, "evr", "Évreux"},
    {{"Exécution de Louis XVI", "Édit de Nantes", "Entrevue du Camp du Drap d'or"}, "edit", "Édit de Nantes"},
    {{"Exécution de Louis XVI", "Édit de Nantes"}, "exe", "Exécution de Louis XVI"},
    {{"Ode", "Œuvres de Molière", "Orléans"}, "oeu", "Œuvres de Molière"},
};

void TypeKeys(QWidget* window, const char* typed)
{
    // Qt's letter keys follow one another as the letters do: 'e' is 4 after 'a', which gives Key_A
    // + 4, Key_E.
    for (const char* c = typed; *c; ++c)
        RealInput::Key(window, Qt::Key(Qt::Key_A + (*c - 'a')));
}

// Type-ahead in the open list: Enter then chooses the item reached.
TEST_F(ViewTest, TypeAheadInTheOpenListFoldsAccentsAndCase)
{
    for (const TypeAheadCase& c : kTypeAhead) {
        control.Items = c.items;
        Show();
        box->setFocus(Qt::TabFocusReason);
        // Alt+Down opens the list without choosing anything; the letters must wait until it is
        // visible, or they would be typed into the box's text.
        Key(Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([this] { return box->view()->isVisible(); }, 1000)) << c.typed;
        TypeKeys(&window, c.typed);
        Key(Qt::Key_Return);
        EXPECT_EQ(control.Text, QString::fromUtf8(c.reached)) << c.typed;
        QTest::qWait(QApplication::keyboardInputInterval() + 50);  // the next letters are a new search
    }
}

// In a list box type-ahead walks to the line; Enter chooses it.
TEST_F(ViewTest, TypeAheadInAListFoldsAccentsAndCase)
{
    TListBox listControl;
    QStringList chosen;
    auto* list = new QListWidget(&window);
    list->setGeometry(220, 10, 170, 120);
    view.BindListBox(list, listControl, [&] { chosen << listControl.Item(listControl.ItemIndex); }, {});
    for (const TypeAheadCase& c : kTypeAhead) {
        listControl.Items = c.items;
        // Enter in the case before left a line chosen; each case starts with none, so that the
        // line reached comes from the letters alone.
        listControl.ItemIndex = -1;
        chosen.clear();
        Show();
        list->setFocus(Qt::OtherFocusReason);
        TypeKeys(&window, c.typed);
        ASSERT_NE(list->currentItem(), nullptr) << c.typed;
        EXPECT_EQ(list->currentItem()->text(), QString::fromUtf8(c.reached)) << c.typed;
        // The current line has moved but the handler has heard nothing: walking through a list is
        // not choosing.
        EXPECT_TRUE(chosen.isEmpty()) << c.typed;
        Key(Qt::Key_Return);
        EXPECT_EQ(chosen, QStringList{QString::fromUtf8(c.reached)}) << c.typed;
        QTest::qWait(QApplication::keyboardInputInterval() + 50);  // the next letters are a new search
    }
}

// One letter typed again and again steps to the next line it begins, round
// to the first; nothing is chosen until Enter.
TEST_F(ViewTest, TheSameLetterAgainStepsToTheNextLineItBegins)
{
    TListBox listControl;
    QStringList chosen;
    auto* list = new QListWidget(&window);
    list->setGeometry(220, 10, 170, 120);
    view.BindListBox(list, listControl, [&] { chosen << listControl.Item(listControl.ItemIndex); }, {});
    // "Bérézina" stands after a line in C, so the search has to pass over that line and fold the
    // accent to find it.
    listControl.Items = {"Azincourt", "Bastille", "Bataille de Bouvines", "Camp du Drap d'or", "Bérézina"};
    Show();
    list->setFocus(Qt::OtherFocusReason);
    QStringList reached;
    for (int k = 0; k < 4; ++k) {
        TypeKeys(&window, "b");
        ASSERT_NE(list->currentItem(), nullptr) << k;
        reached << list->currentItem()->text();
    }
    EXPECT_EQ(reached, (QStringList{"Bastille", "Bataille de Bouvines", "Bérézina", "Bastille"}));
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(ViewTest, EachArrowKeyOnTheClosedBoxIsAChoice)
{
    Show();
    box->setFocus(Qt::TabFocusReason);
    // No item is chosen yet, so the first Down lands on item 0, the second on item 1, and Up
    // returns to item 0. Each step is told at once, without Enter.
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Up);
    EXPECT_EQ(clicks, (QStringList{QStringLiteral("Belley"), QStringLiteral("Gex"), QStringLiteral("Belley")}));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(box->currentText(), QStringLiteral("Belley"));
}

TEST_F(ViewTest, TheWheelTurnsOnlyTheBoxThatHasTheFocus)
{
    Show();
    box->setFocus(Qt::TabFocusReason);
    // A turn over a box without the focus must neither change its item nor bring it the focus, so
    // that someone scrolling past does not alter an answer.
    RealInput::Wheel(other, -1);
    EXPECT_TRUE(otherClicks.isEmpty());
    EXPECT_EQ(other->currentIndex(), -1);
    EXPECT_TRUE(box->hasFocus());
    // The same turn over the focused box moves it from no item to the first, told as one choice
    // and one change.
    RealInput::Wheel(box, -1);
    EXPECT_EQ(clicks, QStringList{QStringLiteral("Belley")});
    EXPECT_EQ(changes, 1);
}

TEST_F(ViewTest, KeyReleasesReachTheWindowWhileAListIsOpen)
{
    // Each release as its key and whether Ctrl and Alt were both down at that moment.
    std::vector<std::pair<int, bool>> released;
    view.BindKeyUp(&window, [&](int key, ShiftState shift) { released.emplace_back(key, shift.Ctrl && shift.Alt); });
    Show();
    box->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(box->view()->isVisible());
    // Opening the list with Alt+Down released keys of its own; dropping them makes entry 0 the
    // release of F1.
    released.clear();
    Key(Qt::Key_F1);
    Key(Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
    // The chord's modifiers are released after its letter.
    ASSERT_GE(released.size(), 2u);
    EXPECT_EQ(released[0], std::make_pair(VK_F1, false));
    // The letter is released while both modifiers are still down, so the handler can recognise the
    // chord from this one event.
    EXPECT_EQ(released[1], std::make_pair(int('O'), true));
}

TEST_F(ViewTest, KeyReleasesOfAMessageBoxAreNotTheWindows)
{
    int released = 0;
    view.BindKeyUp(&window, [&](int, ShiftState) { ++released; });
    Show();
    // This local box hides the fixture's combo box of the same name. It is a child of the window,
    // the case where its keys could be mistaken for the window's.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), QStringLiteral("x"), QMessageBox::Ok,
                    &window);
    // Shown without exec, which would hold the test in the box's own event loop before it could
    // send the key.
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QTest::keyClick(box.windowHandle(), Qt::Key_F1);
    EXPECT_EQ(released, 0);
}

// A key as the platform gives it, text included: Qt on Windows gives Ctrl+Alt
// on a key with no character there the key's own capital as text.
struct TypedKey {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
    // The text the key event carries, which need not be the key's own character; typed, below, is
    // what must end up in the field.
    const char* text;  // UTF-8
    const char* typed;
};

void PrintTo(const TypedKey& typed, std::ostream* out)
{
    *out << typed.name;
}

class TypingInABox : public ViewTest, public ::testing::WithParamInterface<TypedKey> {};

TEST_P(TypingInABox, TypesOnlyWhatTheDesktopWould)
{
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(10, 130, 200, 26);
    // The button's mnemonic is E, so the AltGr+E cases also check that Ctrl+Alt with E is not
    // taken for Alt+E: presses must stay 0 in every case.
    view.BindAccelerators(&window, {button});
    Show();
    edit->setFocus(Qt::TabFocusReason);
    const QString text = QString::fromUtf8(GetParam().text);
    // Sent with an explicit text, since the cases are about keys whose text differs from what the
    // key alone would suggest.
    for (const QTest::KeyAction action : {QTest::Press, QTest::Release})
        QTest::sendKeyEvent(action, window.windowHandle(), GetParam().key, text, GetParam().modifiers);
    EXPECT_EQ(edit->text(), QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(presses, 0);
}

const Qt::KeyboardModifiers kCtrlAlt = Qt::ControlModifier | Qt::AltModifier;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    View, TypingInABox,
    ::testing::Values(TypedKey{"plain_letter", {}, Qt::Key_O, "o", "o"},
                      TypedKey{"Alt_letter_of_no_button", Qt::AltModifier, Qt::Key_X, "x", ""},
                      TypedKey{"Ctrl_Alt_O_as_Windows_gives_it", kCtrlAlt, Qt::Key_O, "O", ""},
                      TypedKey{"Ctrl_Alt_Shift_O", kCtrlAlt | Qt::ShiftModifier, Qt::Key_O, "O", ""},
                      TypedKey{"Ctrl_Alt_o", kCtrlAlt, Qt::Key_O, "o", ""},
                      TypedKey{"Ctrl_Alt_digit", kCtrlAlt, Qt::Key_5, "5", ""},
                      TypedKey{"AltGr_E_euro_sign", kCtrlAlt, Qt::Key(0x20ac), "\u20ac", "\u20ac"},
                      TypedKey{"AltGr_2_tilde", kCtrlAlt, Qt::Key_AsciiTilde, "~", "~"},
                      TypedKey{"AltGr_0_at_sign", kCtrlAlt, Qt::Key_At, "@", "@"},
                      // As Windows gives AltGr on a French keyboard: Ctrl+Alt,
                      // the key's own letter or digit, the character it types.
                      TypedKey{"AltGr_E_euro_sign_on_its_letter", kCtrlAlt, Qt::Key_E, "\u20ac", "\u20ac"},
                      TypedKey{"AltGr_2_tilde_on_its_digit", kCtrlAlt, Qt::Key_2, "~", "~"},
                      TypedKey{"AltGr_0_at_sign_on_its_digit", kCtrlAlt, Qt::Key_0, "@", "@"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct Chord {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
    // Whether this key with these modifiers must press the button that it is meant for.
    bool presses;
};

void PrintTo(const Chord& chord, std::ostream* out)
{
    *out << chord.name;
}

class EnterOnAButton : public ViewTest, public ::testing::WithParamInterface<Chord> {};

TEST_P(EnterOnAButton, PressesTheFocusedButtonWithoutModifiersOnly)
{
    Show();
    button->setFocus(Qt::TabFocusReason);
    // The keypad's Enter carries KeypadModifier, which says where the key is and not that another
    // key is held, so it must press like a plain Enter.
    Key(GetParam().key, GetParam().modifiers);
    EXPECT_EQ(presses, GetParam().presses ? 1 : 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    View, EnterOnAButton,
    ::testing::Values(Chord{"Return", {}, Qt::Key_Return, true}, Chord{"Enter", {}, Qt::Key_Enter, true},
                      Chord{"keypad_Enter", Qt::KeypadModifier, Qt::Key_Enter, true},
                      Chord{"Space", {}, Qt::Key_Space, true},
                      Chord{"Ctrl_Return", Qt::ControlModifier, Qt::Key_Return, false},
                      Chord{"Shift_Return", Qt::ShiftModifier, Qt::Key_Return, false},
                      Chord{"Alt_Return", Qt::AltModifier, Qt::Key_Return, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

class DefaultButton : public ViewTest, public ::testing::WithParamInterface<Chord> {
protected:
    // Runs after ViewTest's constructor, so the window and the view are there to take the second
    // button. Enter should go to this one, while the fixture's own button, counted by presses,
    // must stay out of it.
    void SetUp() override
    {
        valider = new QPushButton(QStringLiteral("&Valider le code"), &window);
        valider->setGeometry(150, 90, 100, 30);
        view.BindButton(valider, validerControl, [this] { ++validations; });
        view.BindDefaultButton(&window, valider);
    }
    QPushButton* valider = nullptr;
    TButton validerControl;
    int validations = 0;
};

TEST_P(DefaultButton, EnterAloneValidatesFromABox)
{
    Show();
    box->setFocus(Qt::TabFocusReason);
    Key(GetParam().key, GetParam().modifiers);
    // Return and Enter give 1 and the chords with a modifier give 0; the zero presses below show
    // that Enter did not reach the other button instead.
    EXPECT_EQ(validations, GetParam().presses && GetParam().key != Qt::Key_Space ? 1 : 0);
    EXPECT_EQ(presses, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    View, DefaultButton,
    ::testing::Values(Chord{"Return", {}, Qt::Key_Return, true}, Chord{"Enter", {}, Qt::Key_Enter, true},
                      Chord{"Ctrl_Return", Qt::ControlModifier, Qt::Key_Return, false},
                      Chord{"Shift_Return", Qt::ShiftModifier, Qt::Key_Return, false},
                      Chord{"Alt_Return", Qt::AltModifier, Qt::Key_Return, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(DefaultButton, HiddenOrDisabledItIsNotPressed)
{
    // Two rounds with one count at the end: first hidden but enabled, then visible but disabled,
    // so that each state is tried alone and a press in either round fails the test.
    validerControl.Visible = false;
    Show();
    box->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Return);
    validerControl.Visible = true;
    validerControl.Enabled = false;
    view.Render();
    // The focus is given again, so that the second Enter starts from the box as the first did.
    box->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Return);
    EXPECT_EQ(validations, 0);
}

TEST_F(DefaultButton, EnterOnAnotherFocusedButtonPressesThatOne)
{
    Show();
    button->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Return);
    // The focused button wins over the default one, and one Enter must not press both.
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(validations, 0);
}

TEST_F(DefaultButton, EnterInAnOpenListChoosesTheItemOnly)
{
    Show();
    // Enter closes the list here; the same key must not go on to the default button once the list
    // is gone.
    ASSERT_TRUE(RealInput::ChooseWithKeys(box, 2));
    EXPECT_EQ(clicks, QStringList{QStringLiteral("Nantua")});
    EXPECT_EQ(validations, 0);
}

// Enter given to the window itself while a list is open, as a platform may
// deliver it: the open list takes it and chooses its item, nothing else.
TEST_F(DefaultButton, EnterToTheWindowWhileAListIsOpenChoosesTheItemOnly)
{
    Show();
    box->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return box->view()->isVisible(); }, 1000));
    Key(Qt::Key_Down);
    // Read from the list itself, so the test does not depend on which line Down reaches from a box
    // with nothing chosen.
    const QString reached = box->view()->currentIndex().data().toString();
    ASSERT_FALSE(reached.isEmpty());
    // Given straight to the main window's handle, although the open list is a popup with a window
    // of its own.
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !box->view()->isVisible(); }, 1000));
    EXPECT_EQ(clicks, QStringList{reached});
    EXPECT_EQ(validations, 0);
}

// Counts the times a widget is shown.
class ShowCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison counts as 1 for a Show event and 0 for others. Returning false lets the
        // widget still receive the event, so counting does not change what it does.
        shows += event->type() == QEvent::Show;
        return false;
    }
    int shows = 0;
};

// A handler that leaves the news as it was tells nothing again; a new news
// is told.
TEST_F(ViewTest, NewsLeftUnchangedByAHandlerIsNotToldAgain)
{
    QString news;
    QString next = QStringLiteral("Question 1 sur 10");
    // The handler copies next into news at each press, so the test decides through next whether a
    // press brings something new.
    view.BindButton(button, buttonControl, [&] { news = next; });
    view.BindSpeech([&] { return news; });
    Show();
    button->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Space);
    ASSERT_EQ(Notified(window), next);
    // The view speaks through a widget of its own in the window, which the test can know only by
    // its accessible role, Notification.
    QWidget* herald = nullptr;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (QAccessible::queryAccessibleInterface(widget)->role() == QAccessible::Notification)
            herald = widget;
    ASSERT_NE(herald, nullptr);
    // Installed after the first news has been told, so the count starts from 0. Each telling shows
    // the herald once, which is what is counted.
    ShowCounter told;
    herald->installEventFilter(&told);
    // The button is pressed again but the text stays "Question 1 sur 10", so the herald must not
    // be shown; "Question 2 sur 10" then brings the count to 1.
    Key(Qt::Key_Space);
    EXPECT_EQ(told.shows, 0);
    next = QStringLiteral("Question 2 sur 10");
    Key(Qt::Key_Space);
    EXPECT_EQ(told.shows, 1);
    EXPECT_EQ(Notified(window), next);
}

// A label that holds controls is a panel to a screen reader, named by its
// own accessible name when it has one, else by its words.
TEST(Accessibility, APanelLabelKeepsItsOwnName)
{
    const struct {
        const char* own;
        // With an empty own name the label's words serve, with each run of spaces reduced to one,
        // so the wide gap in the text set below is not part of the name.
        const char* name;
    } cases[] = {{"Score", "Score"}, {"", "Score : sur"}};
    for (const auto& c : cases) {
        QWidget window;
        auto* label = new QLabel(&window);
        ExposeContainersAsPanels();
        ExposeAsPanel(label);
        label->setText(QStringLiteral("Score :           sur"));
        label->setAccessibleName(QString::fromUtf8(c.own));
        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->role(), QAccessible::Pane) << c.own;
        EXPECT_EQ(panel->text(QAccessible::Name), QString::fromUtf8(c.name)) << c.own;
    }
}

// A sibling in front covers a control only where it paints its ground: a
// transparent one, or a hidden one, lets it be reached.
TEST(Accessibility, OnlyAFilledSiblingInFrontCovers)
{
    const struct {
        const char* name;
        bool fills;
        bool shown;
        bool covers;
    } cases[] = {{"filled", true, true, true}, {"transparent", false, true, false}, {"hidden", true, false, false}};
    for (const auto& c : cases) {
        QWidget window;
        window.resize(200, 100);
        auto* control = new QPushButton(QStringLiteral("Evaluer"), &window);
        control->setGeometry(10, 10, 80, 30);
        // Made after the control, so it lies in front of it. Its 150 by 80 area holds the whole
        // button, which ends at 90 by 40, so only the filling and the visibility decide the
        // result.
        auto* front = new QWidget(&window);
        front->setGeometry(0, 0, 150, 80);
        front->setAutoFillBackground(c.fills);
        // An explicit false keeps the widget hidden when the window is shown; children never
        // hidden so appear with their parent.
        front->setVisible(c.shown);
        window.show();
        EXPECT_EQ(IsCovered(control), c.covers) << c.name;
    }
}

TEST_F(ViewTest, APressReleasedOutsideIsNoClick)
{
    auto* label = new QLabel(QStringLiteral(" X"), &window);
    label->setGeometry(250, 10, 25, 26);
    int labelClicks = 0;
    view.BindClick(label, [&] { ++labelClicks; });
    Show();
    QTest::mousePress(label, Qt::LeftButton, {}, {5, 5});
    // The label is 25 by 26 pixels, so (60, 40) lies outside it. The full click afterwards shows
    // that the binding does work and that the zero was not for lack of one.
    QTest::mouseRelease(label, Qt::LeftButton, {}, {60, 40});
    EXPECT_EQ(labelClicks, 0);
    QTest::mouseClick(label, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(labelClicks, 1);
}

TEST_F(ViewTest, EachPressOfADoubleClickIsAMouseDown)
{
    auto* picture = new QLabel(&window);
    picture->setGeometry(250, 50, 100, 100);
    std::vector<QPoint> downs;
    view.BindMouseDown(picture, [&](int x, int y) { downs.emplace_back(x, y); });
    Show();
    // The click is sent to the window, at (280, 90), while the handler must receive the place
    // within the picture, (30, 40).
    const QPoint at = picture->mapTo(&window, QPoint(30, 40));
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, at);
    // Qt gives a widget the second press as a double-click event instead of a press, so a binding
    // that listened for presses alone would record one point here.
    EXPECT_EQ(downs, (std::vector<QPoint>{{30, 40}, {30, 40}}));
}

// What a message box shows is never read as markup; its caption is its kind's.
TEST(QtDialogsTest, MessagesShowPlainTextUnderTheirCaption)
{
    QWidget window;
    window.show();
    QtDialogs dialogs(&window, [] {});
    struct Seen {
        QString caption, text;
        Qt::TextFormat format = Qt::AutoText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    };
    std::vector<Seen> seen;
    // Must be called before each dialog: the dialog holds the caller until it is closed, so the
    // timer has to be waiting already. It fires inside the box's event loop, notes what the box
    // shows and closes it with Return.
    const auto closeWithEnter = [&] {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen.push_back({box->windowTitle(), box->text(), box->textFormat(), box->icon()});
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        });
    };
    // Read as markup, "<i>" would vanish from the message and turn the rest italic; the user has
    // to see exactly what was typed.
    const QString rejected = QStringLiteral("'<i>40' n'est pas une valeur entière correcte.");
    closeWithEnter();
    dialogs.Information(rejected);
    closeWithEnter();
    dialogs.Error(QStringLiteral("Error"), QStringLiteral("<b>dates_velmor.txt</b> &amp;"));
    // Stops here if a box was missed, since the lines below read both entries.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].caption, QStringLiteral("Information"));
    EXPECT_EQ(seen[0].text, rejected);
    EXPECT_EQ(seen[0].format, Qt::PlainText);
    EXPECT_EQ(seen[0].icon, QMessageBox::Information);
    EXPECT_EQ(seen[1].caption, QStringLiteral("Error"));
    EXPECT_EQ(seen[1].format, Qt::PlainText);
    EXPECT_EQ(seen[1].icon, QMessageBox::Critical);
}

}  // namespace

int main(int argc, char* argv[])
{
    // Widgets need a QApplication before the first of them is made, so these tests have a main of
    // their own; they have nothing to prepare, hence the empty function.
    return RunWidgetTests(argc, argv, [] {});
}
