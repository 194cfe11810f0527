// SPDX-License-Identifier: GPL-3.0-or-later
// The real window at a scale of 1.25, where widgets' edges fall between
// device pixels: the dates list keeps its frame on its four sides.
#include "baked_pictures.h"
#include "dense_screen.h"
#include "fixture.h"
#include "main_window.h"
#include "test_support.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <cmath>

namespace dates_velmor::test {

namespace {

TEST(FractionalScale, TheDatesListKeepsItsFrameOnFourSides)
{
    ASSERT_EQ(qApp->devicePixelRatio(), 1.25);
    ScriptedRandom random;
    for (int i = 0; i < BaseEvents; ++i)
        random.Queue({i});
    RecordingDialogs dialogs;
    TApplication application;
    MainWindow window(BaseFolder(), random, application, BakedPicture, &dialogs);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    random.Queue({0, 1, 1, 4});  // an event given: the dates list shows
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnCommencer")), Qt::LeftButton);
    auto* list = window.findChild<QListWidget*>(QStringLiteral("lbxDates"));
    ASSERT_TRUE(list->isVisible());
    const QImage shown = window.grab().toImage();
    // The list's outermost whole device pixels on each side.
    const QRectF place = QRectF(list->mapTo(&window, QPoint(0, 0)), list->size());
    const int top = int(std::ceil(place.top() * 1.25)), left = int(std::ceil(place.left() * 1.25));
    const int bottom = int(std::floor((place.top() + place.height()) * 1.25)) - 1;
    const int right = int(std::floor((place.left() + place.width()) * 1.25)) - 1;
    const int middleX = (left + right) / 2, middleY = (top + bottom) / 2;
    const QColor inside = list->palette().color(QPalette::Base);
    const QColor ground = list->parentWidget()->palette().color(QPalette::Window);
    const struct {
        const char* side;
        QPoint at;
    } sides[] = {{"top", {middleX, top}},
                 {"left", {left, middleY}},
                 {"bottom", {middleX, bottom}},
                 {"right", {right, middleY}}};
    for (const auto& s : sides) {
        const QColor seen = shown.pixelColor(s.at);
        EXPECT_NE(seen, inside) << s.side << " at " << s.at.x() << "," << s.at.y();
        EXPECT_NE(seen, ground) << s.side << " at " << s.at.x() << "," << s.at.y();
    }
}

}  // namespace

}  // namespace dates_velmor::test

int main(int argc, char* argv[])
{
    return RunDenseScreenTests(argc, argv, SubstituteFreeFaces, "1.25");
}
