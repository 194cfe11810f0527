// SPDX-License-Identifier: GPL-3.0-or-later
// The binders added to FormView for radio groups, up-down arrows and presses
// on a list, on bare widgets.
#include "form_view.h"
#include "radio_item.h"
#include "test_support.h"
#include "up_down_box.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Ties bare widgets to form controls through FormView and checks both directions: Render carries
// the control's state to the widget, and simulated clicks, keys and presses carry the person's
// input back to the control. A binder is called before the first Render, and the window is shown
// before the mouse is used. The number box is also tried alone, through its validator.
struct Binders : testing::Test {
    RecordingDialogs dialogs;
    TApplication application;
    FormView view{dialogs, application, [](const QString&) { return QPixmap(); }};
    QWidget window;
};

TEST_F(Binders, RadioGroupFollowsTheClickAndTheForm)
{
    TRadioGroup control;
    control.ItemIndex = 1;
    auto* frame = new QGroupBox(&window);
    frame->setGeometry(0, 0, 300, 40);
    auto* buttons = new QButtonGroup(frame);
    for (int i = 0; i < 3; ++i) {
        auto* button = new RadioItem(QStringLiteral("item"), frame);
        button->setGeometry(i * 100, 10, 90, 20);
        // The button's id in the group is the ItemIndex it stands for.
        buttons->addButton(button, i);
    }
    view.BindRadioGroup(frame, buttons, control);
    window.show();
    view.Render();
    EXPECT_TRUE(buttons->button(1)->isChecked());
    QTest::mouseClick(buttons->button(2), Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_EQ(control.ItemIndex, 2);
    // Beside the short caption, in the item's box, as on the desktop.
    QTest::mouseClick(buttons->button(1), Qt::LeftButton, {}, QPoint(85, 10));
    EXPECT_EQ(control.ItemIndex, 1);
    // A change made on the form's side reaches the buttons through the next Render.
    control.ItemIndex = 0;
    view.Render();
    EXPECT_TRUE(buttons->button(0)->isChecked());
}

TEST_F(Binders, UpDownKeepsItsBoundsAndFillsTheNumberBox)
{
    TUpDown control;
    control.Min = 5;
    control.Max = 20;
    control.Position = 19;
    TEdit box;
    auto* spin = new UpDownBox(&window);
    view.BindUpDown(spin, control, box);
    view.Render();
    EXPECT_EQ(spin->value(), 19);
    QTest::keyClick(spin, Qt::Key_Up);
    // From 19 the first step gives 20; the second stops there, at Max.
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(control.Position, 20);
    EXPECT_EQ(box.Text, QStringLiteral("20"));
    spin->selectAll();
    // The x is refused, so the 4 replaces the selected 20. As 4 is under Min it stays in the box
    // as unfinished typing, and Position keeps its 20.
    QTest::keyClicks(spin, "x4");
    EXPECT_EQ(spin->text(), QStringLiteral("4"));
    EXPECT_EQ(control.Position, 20);
    bool ran = false;
    view.Call([&] { ran = control.Position == 5; });  // a handler sees the typed number, at its nearest bound
    EXPECT_TRUE(ran);
}

// What the number box lets a person type: a sign first, then digits, two characters at most.
TEST_F(Binders, UpDownBoxTakesASignThenDigits)
{
    UpDownBox spin(&window);
    // With these bounds 4 and 21 are out of range yet only Intermediate: they may stand while
    // typing goes on. A wrong character or a third one is refused outright.
    spin.setRange(5, 20);
    // clang-format off
    const std::pair<const char*, QValidator::State> cases[] = {
        {"", QValidator::Intermediate},  {"+", QValidator::Intermediate}, {"-", QValidator::Intermediate},
        {"4", QValidator::Intermediate}, {"-5", QValidator::Intermediate}, {"7", QValidator::Acceptable},
        {"20", QValidator::Acceptable},  {"+9", QValidator::Acceptable},  {"21", QValidator::Intermediate},
        {"123", QValidator::Invalid},    {"a", QValidator::Invalid},      {"1a", QValidator::Invalid},
        {"5+", QValidator::Invalid},     {"+-", QValidator::Invalid},     {"1 ", QValidator::Invalid},
    };
    // clang-format on
    for (const auto& [typed, state] : cases) {
        QString text = QString::fromLatin1(typed);
        // validate takes the text and the cursor by non-const reference, so each case gets fresh
        // variables.
        int pos = 0;
        EXPECT_EQ(spin.validate(text, pos), state) << typed;
    }
}

TEST_F(Binders, ListPressGivesThePointAndTheFirstVisibleLine)
{
    TListBox control;
    for (int i = 0; i < 30; ++i)
        control.Items << QString::number(i);
    auto* list = new QListWidget(&window);
    list->setGeometry(0, 0, 100, 60);
    std::vector<std::pair<int, int>> presses;
    int releases = 0;
    // No line has index -1, so a press handler that did not run cannot pass for a right one.
    int topAtPress = -1;
    view.BindListBox(list, control, {}, {});
    view.BindListMouse(
        list, control,
        [&](int x, int y) {
            presses.emplace_back(x, y);
            // Read inside the handler, because TopIndex must already be up to date when the form
            // works out which line was pressed.
            topAtPress = control.TopIndex;
        },
        [&] { ++releases; });
    window.show();
    view.Render();
    list->scrollToItem(list->item(20), QAbstractItemView::PositionAtTop);
    // A list receives its mouse events on the viewport, and the point is expected in the
    // viewport's coordinates.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, {7, 9});
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, {7, 9});
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0], std::make_pair(7, 9));
    EXPECT_EQ(topAtPress, 20);
    EXPECT_EQ(releases, 1);
}
}
