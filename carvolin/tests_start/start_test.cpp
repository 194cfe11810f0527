// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program from this test program's own command line, as carvolin's
// main does, and checks the switches and the locked window's close.
#include "aide_commande.h"
#include "desktop_program.h"
#include "program.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

carvolin::Programme* programme = nullptr;
QStringList typed;  // the command line as given

bool Verrouille()
{
    return qEnvironmentVariableIntValue("CARVOLIN_START_LOCKED") == 1;
}

TEST(Start, OnlyTheFirstArgumentAsTypedCounts)
{
    carvolin::TForm1& form = programme->Formulaire();
    EXPECT_TRUE(form.bDonnees);
    EXPECT_EQ(!form.btnQuitter.Enabled, Verrouille());
    EXPECT_EQ(!form.btnQuestion.Visible, Verrouille());
    const auto* quitter = programme->Fenetre().Find<QPushButton>(QStringLiteral("btnQuitter"));
    EXPECT_EQ(!quitter->isEnabled(), Verrouille());
    // Qt still takes the options meant for it.
    if (typed.contains(QStringLiteral("-style"))) {
        EXPECT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
    }
}

// The window was made with a screen reader listening: it is the frame, as
// the factory was there before the window asked for its interface.
TEST(Start, TheWindowIsAFrameToAScreenReader)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&programme->Fenetre());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
}

// The toolkit's own words speak French: the right-click menu of a box.
TEST(Start, TheRightClickMenuIsInFrench)
{
    QWidget& fenetre = programme->Fenetre();
    fenetre.show();
    fenetre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    const QLineEdit* box = programme->Fenetre().Find<QComboBox>(QStringLiteral("cbbRegion"))->lineEdit();
    QStringList items;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&items] {
        QWidget* menu = QApplication::activePopupWidget();
        if (!menu || !items.isEmpty())
            return;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                items << action->text().section(u'\t', 0, 0);
        menu->close();
    });
    poll.start(10);
    QTest::mouseClick(fenetre.windowHandle(), Qt::RightButton, {}, box->mapTo(&fenetre, box->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([&items] { return !items.isEmpty(); }, 2000));
    EXPECT_EQ(items,
              (QStringList{QStringLiteral("&Annuler"), QStringLiteral("&Rétablir"), QStringLiteral("Co&uper"),
                           QStringLiteral("Cop&ier"), QStringLiteral("Co&ller"), QStringLiteral("Supprimer"),
                           QStringLiteral("Tout sélectionner")}));
}

TEST(Start, LockedWindowRefusesToCloseUntilTheOperatorChord)
{
    QWidget& fenetre = programme->Fenetre();
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    if (Verrouille()) {
        EXPECT_FALSE(fenetre.close());
        EXPECT_TRUE(fenetre.isVisible());
        QTest::keyClick(fenetre.windowHandle(), Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
        EXPECT_TRUE(programme->Formulaire().btnQuitter.Enabled);
    }
    EXPECT_TRUE(fenetre.close());
    EXPECT_FALSE(fenetre.isVisible());
}

}  // namespace

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    return RunDesktopProgram(argc, argv, {{"carvolin", carvolin::AideCommande}}, [](const QStringList& asTyped) {
        typed = asTyped;
        QAccessible::setActive(true);
        carvolin::Programme started(typed);
        programme = &started;
        return RUN_ALL_TESTS();
    });
}
