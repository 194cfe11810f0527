#include "widget_test_main.h"
#include "baked_pictures.h"
#include "fixture.h"
#include "main_window.h"
#include "text_rooms.h"
#include "pictures.h"
#include "summary.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The real window on the small data file, its message boxes recorded.
class Window : public testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < BaseEvents; ++i)
            random.Queue({i});
        window = std::make_unique<MainWindow>(BaseFolder(), random, application, BakedPicture, &dialogs);
        window->show();
        QApplication::setActiveWindow(window.get());
    }
    template <class Widget = QWidget>
    Widget* W(const TControl& control)
    {
        return window->WidgetOf<Widget>(control);
    }
    void Click(const TControl& button) { QTest::mouseClick(W<QPushButton>(button), Qt::LeftButton); }
    QPoint RowCentre(const TListBox& control, int row)
    {
        auto* list = W<QListWidget>(control);
        list->scrollToItem(list->item(row));
        return list->visualItemRect(list->item(row)).center();
    }
    void ClickRow(const TListBox& control, int row)
    {
        QTest::mouseClick(W<QListWidget>(control)->viewport(), Qt::LeftButton, {}, RowCentre(control, row));
    }
    // As the system delivers it: a press and release, then the double click.
    void DoubleClickRow(const TListBox& control, int row)
    {
        ClickRow(control, row);
        QTest::mouseDClick(W<QListWidget>(control)->viewport(), Qt::LeftButton, {}, RowCentre(control, row));
    }
    // A right answer chosen with the mouse and validated by the list's double click.
    void AnswerRight()
    {
        TForm1& f = form();
        if (f.cdrDates.Visible)
            DoubleClickRow(f.lbxDates, f.lbxDates.Items.indexOf(f.sDateCourante));
        else
            DoubleClickRow(f.lbxEvenements, f.lbxEvenements.Items.indexOf(f.sEvenementsDate.section(" ; ", 0, 0)));
    }
    // The widget lies above every visible sibling it overlaps.
    static bool InFront(QWidget* widget)
    {
        const QObjectList& siblings = widget->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
            auto* other = qobject_cast<QWidget*>(siblings[i]);
            if (other && other->isVisible() && other->geometry().intersects(widget->geometry())
                && qobject_cast<QFrame*>(other) && other->geometry().width() > 600)
                return false;
        }
        return widget->isVisible();
    }
    TForm1& form() { return window->Form(); }

    ScriptedRandom random;
    RecordingDialogs dialogs;
    TApplication application;
    std::unique_ptr<MainWindow> window;
};

TEST_F(Window, StartsOnTheOptionsWithTheThirdKindAndFive)
{
    EXPECT_TRUE(W(form().cdrOptions)->isVisible());
    for (const TControl* hidden : {&form().cdrDates, &form().cdrEvenements, &form().cdrEval, &form().cdrBilan})
        EXPECT_FALSE(W(*hidden)->isVisible());
    const auto radios = W(form().rgOption)->findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 3);
    EXPECT_TRUE(radios[2]->isChecked());
    EXPECT_EQ(radios[2]->text(), QStringLiteral("L'un ou l'autre, au hasard"));
    EXPECT_EQ(W<QSpinBox>(form().UpDown1)->value(), 5);
    EXPECT_FALSE(W(form().btnQuestion)->isEnabled());
    EXPECT_EQ(window->focusWidget(), W(form().btnCommencer));
    EXPECT_EQ(window->size(), QSize(709, 461));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(W(form().lbxDates)->parentWidget(), W(form().cdrDates));
    EXPECT_EQ(W<QListWidget>(form().lbxDates)->count(), 8);
}

// What assistive technologies read for a widget: its name, else its text.
QString Spoken(QWidget* widget)
{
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
    const auto check = [&] {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            const bool control = widget->focusPolicy() != Qt::NoFocus || qobject_cast<QLabel*>(widget);
            const bool picture = qobject_cast<QLabel*>(widget) && !qobject_cast<QLabel*>(widget)->pixmap().isNull();
            if (!widget->isVisible() || !control || qobject_cast<QScrollBar*>(widget)
                || widget->parentWidget()->inherits("QAbstractSpinBox"))
                continue;
            if (picture || !qobject_cast<QLabel*>(widget)) {
                EXPECT_FALSE(Spoken(widget).isEmpty()) << widget->metaObject()->className() << " at "
                                                       << widget->x() << "," << widget->y();
            }
        }
    };
    check();
    const auto radios = W(form().rgOption)->findChildren<QRadioButton*>();
    for (int kind : {0, 1}) {  // a date given, then an event given
        QTest::mouseClick(radios[kind], Qt::LeftButton);
        Click(form().btnCommencer);
        ASSERT_EQ(form().cdrEvenements.Visible, kind == 0);
        check();
        Click(form().btnReset);
    }
}

TEST_F(Window, TheArrowsStopAtFiveAndTwenty)
{
    auto* number = W<QSpinBox>(form().UpDown1);
    QTest::keyClick(number, Qt::Key_Down);
    EXPECT_EQ(form().UpDown1.Position, 5);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(number, Qt::Key_Up);
    EXPECT_EQ(form().UpDown1.Position, 20);
    EXPECT_EQ(form().mskNbQuestions.Text, QStringLiteral("20"));
    EXPECT_EQ(number->value(), 20);
}

TEST_F(Window, ATypedNumberIsTakenOnlyWithinFiveAndTwenty)
{
    auto* number = W<QSpinBox>(form().UpDown1);
    const auto type = [&](const char* text) {
        number->setFocus();
        number->selectAll();
        QTest::keyClicks(number, QString::fromLatin1(text));
        W(form().btnCommencer)->setFocus();  // leaving the box ends the typing
    };
    type("12");
    EXPECT_EQ(form().UpDown1.Position, 12);
    for (const char* refused : {"3", "25", "0", "abc", ""}) {
        type(refused);
        EXPECT_EQ(form().UpDown1.Position, 12) << refused;
        EXPECT_EQ(number->value(), 12) << refused;
    }
    Click(form().btnCommencer);
    EXPECT_EQ(form().nbQuestionsSerie, 11);  // twelve asked, eleven events in the file
    EXPECT_EQ(W<QLabel>(form().lblNbQuestions)->text(), QStringLiteral("Question 1 sur 11"));
}

TEST_F(Window, TheInformationMessageChangesNothingElse)
{
    Click(form().btnInfo);
    ASSERT_EQ(dialogs.informations.size(), 1);
    EXPECT_EQ(dialogs.informations[0],
              QStringLiteral("Dates_Velmor.EXE, interrogation sur les dates d'histoire\n\nLes données sont dans le "
                             "fichier DATES_VELMOR.TXT, \nqui doit être dans le dossier du programme.\n\nOn peut "
                             "choisir d'avoir à trouver :\n- l'événement correspondant à une date donnée,\n- la date "
                             "d'un événement donné,\n- l'un ou l'autre, selon tirage au sort par le programme."));
    EXPECT_TRUE(W(form().cdrOptions)->isVisible());
    EXPECT_TRUE(W(form().btnCommencer)->isVisible());
    EXPECT_FALSE(application.TerminateRequested);
}

TEST_F(Window, QuitterEndsInTheMiddleOfAQuestion)
{
    Click(form().btnCommencer);
    ASSERT_EQ(form().btnQuestion.Tag, 1);
    Click(form().btnFin);
    EXPECT_TRUE(application.TerminateRequested);
    EXPECT_TRUE(dialogs.informations.isEmpty());
}

TEST_F(Window, ADoubleClickInEitherListValidates)
{
    random.Queue({0, 1, 1, 4});  // an event given (line 12), then a date given (line 15)
    Click(form().btnCommencer);
    ASSERT_TRUE(W(form().cdrDates)->isVisible());
    EXPECT_TRUE(InFront(W(form().cdrDates)));
    EXPECT_EQ(W<QLabel>(form().stEvent)->text(), QStringLiteral("Prise de la Bastille"));
    ClickRow(form().lbxDates, 3);
    EXPECT_TRUE(W(form().btnValiDate)->isEnabled());
    DoubleClickRow(form().lbxDates, 3);
    EXPECT_EQ(W<QLabel>(form().stEvalDate)->text(), QStringLiteral("Erreur"));
    EXPECT_TRUE(W(form().stEvalDate)->isVisible());
    EXPECT_EQ(W(form().imgDate)->accessibleName(), QStringLiteral("Erreur"));
    EXPECT_EQ(W<QLabel>(form().stNotation)->text(), QStringLiteral("0 / 1"));

    Click(form().btnContinuer2);  // either button goes on
    ASSERT_TRUE(W(form().cdrEvenements)->isVisible());
    EXPECT_TRUE(InFront(W(form().cdrEvenements)));
    EXPECT_EQ(QApplication::focusWidget(), W(form().txCherche));
    DoubleClickRow(form().lbxEvenements, form().lbxEvenements.Items.indexOf("Congrès de Vienne"));
    EXPECT_EQ(W<QLabel>(form().stEvalEvent)->text(), QStringLiteral("Exact"));
    EXPECT_EQ(W(form().imgEvent)->accessibleName(), QStringLiteral("Exact"));
    EXPECT_EQ(W<QLabel>(form().lblBonneRep)->text(),
              QStringLiteral("1815 : Bataille de Waterloo ; Congrès de Vienne ; "));
    EXPECT_EQ(W<QLabel>(form().stNotation)->text(), QStringLiteral("1 / 2"));
}

TEST_F(Window, EnterReleasedInTheSearchBoxSearchesOnce)
{
    random.Queue({1, 1});  // a date given, line 12
    Click(form().btnCommencer);
    auto* text = W<QLineEdit>(form().txCherche);
    ASSERT_EQ(QApplication::focusWidget(), text);
    QTest::keyClicks(text, "bataille");
    QTest::keyPress(window->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(form().lbxEvenements.ItemIndex, -1);  // not on the press
    // Held down: repeated presses and releases, then the real release.
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(window->windowHandle(), &repeatUp);
    }
    QTest::keyRelease(window->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(form().lbxEvenements.ItemIndex, 0);  // Marignan, the first of the file order
    EXPECT_EQ(W<QListWidget>(form().lbxEvenements)->currentRow(), 0);
    QTest::keyClick(window->windowHandle(), Qt::Key_Enter, Qt::ShiftModifier);
    EXPECT_EQ(form().lbxEvenements.ItemIndex, 4);  // Waterloo
    EXPECT_TRUE(W(form().btnValEvent)->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), text);
}

TEST_F(Window, AWholeSeriesToTheSummary)
{
    Click(form().btnCommencer);
    for (int q = 1; q <= 5; ++q) {
        const TControl& panel = form().cdrDates.Visible ? form().cdrDates : form().cdrEvenements;
        EXPECT_TRUE(InFront(W(panel))) << q;
        EXPECT_TRUE(W(form().cdrEval)->isVisible());
        EXPECT_FALSE(W(form().btnQuestion)->isEnabled());
        if (q == 3)
            DoubleClickRow(form().cdrDates.Visible ? form().lbxDates : form().lbxEvenements, 7);  // may be wrong
        else
            AnswerRight();
        EXPECT_TRUE(W(form().btnContinuer2)->isEnabled()) << q;
        Click(q % 2 ? form().btnQuestion : form().btnContinuer2);
    }
    EXPECT_TRUE(InFront(W(form().cdrBilan)));
    const int right = form().nbJustes;
    EXPECT_GE(right, 4);
    EXPECT_EQ(W<QLabel>(form().lblApprec)->text(), QString::number(right) + " / 5");
    EXPECT_EQ(W<QPushButton>(form().btnQuestion)->text(), QStringLiteral("&Résultats"));
    EXPECT_EQ(W<QPushButton>(form().btnContinuer2)->text(), QStringLiteral("Co&ntinuer"));
    const QString appreciation = right == 5 ? QStringLiteral("Sans faute ! Parfait.") : QStringLiteral("Bien !");
    EXPECT_EQ(W<QLabel>(form().lblAppreciation)->text(), appreciation);
    EXPECT_TRUE(W(form().imgBilanBon)->isVisible());
    EXPECT_FALSE(W(form().imgBilanBof)->isVisible());
    EXPECT_EQ(W(form().imgBilanBon)->accessibleName(), appreciation);
    EXPECT_EQ(W<QListWidget>(form().lbxBonnes)->count(), right);

    Click(form().btnReset);
    EXPECT_TRUE(W(form().cdrOptions)->isVisible());
    EXPECT_FALSE(W(form().cdrBilan)->isVisible());
    EXPECT_EQ(W<QPushButton>(form().btnQuestion)->text(), QStringLiteral("Co&ntinuer"));
}

TEST_F(Window, PressingAWrongAnswerShowsItWholeUntilTheRelease)
{
    form().UpDown1.Position = 5;
    form().rgOption.ItemIndex = 1;
    window->View().Render();
    Click(form().btnCommencer);
    for (int q = 0; q < 5; ++q) {
        DoubleClickRow(form().lbxDates, 4);  // "1944"
        Click(form().btnQuestion);
    }
    ASSERT_TRUE(W(form().cdrBilan)->isVisible());
    auto* wrong = W<QListWidget>(form().lbxMauvaises);
    ASSERT_GE(wrong->count(), 1);
    const QPoint first(10, form().lbxMauvaises.ItemHeight / 2);
    QTest::mousePress(wrong->viewport(), Qt::LeftButton, {}, first);
    auto* item = W<QLabel>(form().lblItem);
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(item->text(), form().lbxMauvaises.Items[0]);
    EXPECT_GE(item->width(), item->fontMetrics().horizontalAdvance(item->text()));
    QTest::mouseRelease(wrong->viewport(), Qt::LeftButton, {}, first);
    EXPECT_FALSE(item->isVisible());
    EXPECT_TRUE(wrong->selectedItems().isEmpty());
    EXPECT_TRUE(W<QListWidget>(form().lbxMauvaises)->font().strikeOut());
}

void ExpectWhole(const QLabel* label)
{
    const QRect room = label->contentsRect();
    const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    const QRect text = label->fontMetrics().boundingRect(room, flags, label->text());
    EXPECT_LE(text.width(), room.width()) << label->text().toStdString();
    EXPECT_LE(label->wordWrap() ? text.height() : label->fontMetrics().ascent(), room.height())
        << label->text().toStdString();
}

TEST_F(Window, EveryFixedTextShowsWhole)
{
    Click(form().btnCommencer);
    for (QLabel* label : window->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            ExpectWhole(label);
    for (int i = 0; i <= 5; ++i) {
        form().lblAppreciation.Caption = TexteAppreciation(i);
        form().lblApprec.Caption = QStringLiteral("20 / 20");
        window->View().Render();
        ExpectWhole(W<QLabel>(form().lblAppreciation));
        ExpectWhole(W<QLabel>(form().lblApprec));
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        const int text = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&'));
        const int glyph = button->icon().isNull() ? 0 : button->iconSize().width();
        EXPECT_LE(text + glyph + 8, button->width()) << button->text().toStdString();
    }
}

TEST_F(Window, EveryPictureIsEmbeddedAsDrawn)
{
    QStringList names;
    for (const TImage* image : {&form().Image1, &form().Image2, &form().imgBilanBon, &form().imgBilanBof,
                                &form().imgBilanMal})
        names << image->Picture;
    for (const TButton* button : {&form().btnCommencer, &form().btnQuestion, &form().btnReset, &form().btnFin,
                                  &form().btnValiDate}) {
        names << button->Glyph;
        if (!DatesPicture(button->Glyph + "/disabled").isNull())
            names << button->Glyph + "/disabled";
    }
    names << "icone";
    for (const QString& name : names) {
        const QImage baked = BakedPicture(name).toImage();
        ASSERT_FALSE(baked.isNull()) << name.toStdString();
        EXPECT_EQ(baked.convertToFormat(QImage::Format_ARGB32),
                  DatesPicture(name).toImage().convertToFormat(QImage::Format_ARGB32))
            << name.toStdString();
    }
    EXPECT_FALSE(window->windowIcon().isNull());
}

TEST(ShippedWindow, TheRoomsTheDataAreCheckedAgainstAreTheWindows)
{
    ScriptedRandom random;
    RecordingDialogs dialogs;
    TApplication application;
    MainWindow window(QStringLiteral(DATES_SHIPPED_DIR), random, application, BakedPicture, &dialogs);
    const DataTextRooms rooms = WindowTextRooms();
    auto* dates = window.WidgetOf<QListWidget>(window.Form().lbxDates);
    EXPECT_EQ(dates->font(), rooms.date.font);
    EXPECT_EQ(dates->font().pixelSize(), 16);
    EXPECT_EQ(dates->gridSize().width() - 8, rooms.date.size.width());
    auto* answer = window.WidgetOf<QLabel>(window.Form().lblBonneRep);
    EXPECT_EQ(answer->font(), rooms.rightAnswer.font);
    EXPECT_EQ(answer->contentsRect().size(), QSize(531, 54));
    EXPECT_EQ(answer->contentsRect().size(), rooms.rightAnswer.size);
    EXPECT_TRUE(answer->wordWrap());
    auto* item = window.WidgetOf<QLabel>(window.Form().lblItem);
    auto* summary = window.WidgetOf<QFrame>(window.Form().cdrBilan);
    EXPECT_EQ(item->font(), rooms.resultLine.font);
    EXPECT_EQ(summary->contentsRect().right() + 1 - item->x(), rooms.resultLine.size.width());
}
}

int main(int argc, char* argv[])
{
    return RunWidgetTests(argc, argv, SubstituteFonts);
}
