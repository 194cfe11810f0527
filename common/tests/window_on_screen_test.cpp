// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window opens, on screens large and small, and how a window
// larger than its screen is brought into view by a drag on its ground.
#include "window_on_screen.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

struct PlaceCase {
    const char* name;
    QRect available;
    QSize window;
    QPoint expected;
};

void PrintTo(const PlaceCase& c, std::ostream* out)
{
    *out << c.name;
}

// Carvolin's window is 792 x 609, Dates_Velmor's 709 x 461; a scale factor
// divides the screen's pixels.
const PlaceCase kPlaces[] = {
    {"wide_screen_centred", {0, 0, 1920, 1040}, {792, 609}, {564, 215}},
    {"left_panel_centred_on_what_is_left", {48, 0, 1872, 1080}, {792, 609}, {588, 235}},
    {"netbook_bottom_panel_too_high_top_kept", {0, 0, 1024, 570}, {792, 609}, {116, 0}},
    {"netbook_top_bar_too_high_under_the_bar", {0, 27, 1024, 573}, {792, 609}, {116, 27}},
    {"netbook_Dates_Velmor_fits", {0, 0, 1024, 570}, {709, 461}, {157, 54}},
    {"scale_2_on_1280x1024_too_wide_and_too_high", {0, 0, 640, 512}, {792, 609}, {0, 0}},
    {"scale_1_75_on_1280x1024", {0, 0, 731, 585}, {792, 609}, {0, 0}},
    {"exactly_the_room", {10, 20, 792, 609}, {792, 609}, {10, 20}},
};

class Place : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(Place, CentredWhereItFitsItsTopLeftOnTheAreaElsewhere)
{
    const PlaceCase& c = GetParam();
    EXPECT_EQ(WindowPlace(c.available, c.window), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, Place, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

// The window as large as a program's, with a label and a button on it.
class LargeWindow : public ::testing::Test {
protected:
    void Open(QSize size)
    {
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window.setFixedSize(size);
        label.setGeometry(10, 10, 200, 40);
        button.setGeometry(10, 60, 100, 30);
        PlaceOnScreen(window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Press on a point of the window, then the pointer moved across the
    // screen by a few steps and released: each point given where it falls on
    // the window as the window is now.
    void Drag(QPoint from, QPoint by)
    {
        QWindow* handle = window.windowHandle();
        const QPoint start = window.mapToGlobal(from);
        const auto onWindow = [this](QPoint global) { return global - window.geometry().topLeft(); };
        QTest::mousePress(handle, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(handle, onWindow(start + by * step / 4));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, onWindow(start + by));
    }

    QWidget window;
    QLabel label{QStringLiteral("Titre"), &window};
    QPushButton button{QStringLiteral("Evaluer"), &window};
};

TEST_F(LargeWindow, ThatDoesNotFitIsMovedByADragOnItsGround)
{
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    Open(available.size() + QSize(100, 120));
    EXPECT_EQ(window.pos(), available.topLeft());
    Drag({300, 300}, {-60, -90});
    EXPECT_EQ(window.pos(), available.topLeft() + QPoint(-60, -90));
    // A label lets the mouse through to the ground.
    Drag(label.geometry().center(), {-20, -10});
    EXPECT_EQ(window.pos(), available.topLeft() + QPoint(-80, -100));
}

TEST_F(LargeWindow, ADragOnAButtonDoesNotMoveIt)
{
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    Open(available.size() + QSize(100, 120));
    Drag(button.geometry().center(), {-60, -90});
    EXPECT_EQ(window.pos(), available.topLeft());
}

TEST_F(LargeWindow, ThatFitsIsCentredAndStaysPut)
{
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    Open(available.size() - QSize(100, 120));
    EXPECT_EQ(window.pos(), available.topLeft() + QPoint(50, 60));
    Drag({300, 300}, {-60, -90});
    EXPECT_EQ(window.pos(), available.topLeft() + QPoint(50, 60));
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
