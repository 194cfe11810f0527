// SPDX-License-Identifier: GPL-3.0-or-later
// Enter alone presses the focused push button at each step of a question:
// "Commencer", "Valider", "Continuer"; with Ctrl it presses nothing.
#include "baked_pictures.h"
#include "fixture.h"
#include "main_window.h"
#include "named_widget.h"
#include "real_input.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace dates_velmor::test {

namespace {
class EnterKey : public testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < BaseEvents; ++i)
            random.Queue({i});
        random.Queue({0, 1, 0, 2});  // two questions with an event given (lines 12 and 13)
        window = std::make_unique<MainWindow>(BaseFolder(), random, application, BakedPicture, &dialogs);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    QWidget* W(const char* name) { return NamedWidget(*window, name); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { RealInput::Key(window.get(), key, modifiers); }
    // Tab until the widget has the focus; false when the chain never reaches it.
    bool TabTo(const char* name)
    {
        for (int tab = 0; tab < 20 && QApplication::focusWidget() != W(name); ++tab)
            Key(Qt::Key_Tab);
        return QApplication::focusWidget() == W(name);
    }
    TForm1& form() { return window->Form(); }

    ScriptedRandom random;
    RecordingDialogs dialogs;
    TApplication application;
    std::unique_ptr<MainWindow> window;
};

TEST_F(EnterKey, PressesCommencerValiderAndContinuer)
{
    ASSERT_EQ(QApplication::focusWidget(), W("btnCommencer"));
    Key(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(form().cdrOptions.Visible);
    Key(Qt::Key_Return);
    ASSERT_FALSE(form().cdrOptions.Visible);
    ASSERT_TRUE(form().cdrDates.Visible);

    ASSERT_TRUE(TabTo("lbxDates"));
    Key(Qt::Key_Down);
    Key(Qt::Key_Space);  // the arrow walks the list, Space chooses the line
    ASSERT_GE(form().lbxDates.ItemIndex, 0);
    ASSERT_TRUE(TabTo("btnValiDate"));
    Key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(form().stEvalDate.Visible);
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(form().stEvalDate.Visible);
    EXPECT_EQ(form().nbPosees, 1);

    ASSERT_TRUE(TabTo("btnContinuer2"));
    Key(Qt::Key_Return);
    EXPECT_EQ(form().nbPosees, 2);
    EXPECT_FALSE(form().stEvalDate.Visible);
    EXPECT_TRUE(dialogs.informations.isEmpty());
}
}  // namespace

}  // namespace dates_velmor::test
