// The real window on a 2× screen with the shipped data: every picture sharp.
#include "baked_pictures.h"
#include "dense_screen.h"
#include "main_window.h"
#include "test_support.h"

#include <QTest>

namespace dates_velmor::test {

namespace {

TEST(DenseScreen, EveryPictureHasTwiceItsPixels)
{
    ScriptedRandom random;
    RecordingDialogs dialogs;
    TApplication application;
    MainWindow window(QStringLiteral(DATES_SHIPPED_DIR), random, application, BakedPicture, &dialogs);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(dialogs.errors.isEmpty());
    ExpectEveryPictureDense(window);
}

}  // namespace

}  // namespace dates_velmor::test

int main(int argc, char* argv[])
{
    return RunDenseScreenTests(argc, argv, dates_velmor::SubstituteFonts);
}
