// SPDX-License-Identifier: GPL-3.0-or-later
// Each program's first screen, as the offscreen platform paints it, against
// the picture taken before start-up was made faster: the same, pixel for pixel,
// on a light desktop and on a dark one (the programs draw their own colours).
// To take a reference again: QUIZ_RANDOM_SEED=1 QT_QPA_PLATFORM=offscreen
// QUIZ_FIRST_SCREEN=<reference.png> <program>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// The name ends up in the test's name; the executable and the reference are UTF-8 paths that the
// build passes in as macros.
struct Program {
    const char* name;
    const char* executable;
    const char* reference;
};

// GoogleTest finds this by argument lookup and prints the name for the Program in a parameter,
// instead of the bytes of its three pointers.
void PrintTo(const Program& program, std::ostream* out)
{
    *out << program.name;
}

const Program kPrograms[] = {
    {"Carvolin", CARVOLIN_PROGRAM, CARVOLIN_FIRST_SCREEN},
    {"Dates_Velmor", DATES_VELMOR_PROGRAM, DATES_VELMOR_FIRST_SCREEN},
};

enum class Desktop { Light, Dark };

// Runs the program as a child process that paints its first screen into file, then reads that
// picture back. The result is a null image when the program does not start, takes over 30 seconds,
// exits with another code than 0 or leaves no readable picture, so the caller has one check to
// make.
QImage FirstScreen(const QString& executable, const QString& file, Desktop desktop)
{
    QProcess program;
    // A copy of the test's own environment: the child keeps everything else it needs, and nothing
    // set for one case leaks into the next.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (desktop == Desktop::Dark) {
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(DARK_DESKTOP_PLUGINS));
        environment.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("quiz_dark_desktop"));
    }
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QUIZ_RANDOM_SEED"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QUIZ_FIRST_SCREEN"), file);
    program.setProcessEnvironment(environment);
    program.start(executable, {});
    if (!program.waitForFinished(30000) || program.exitCode() != 0)
        return {};
    // The same format as the reference's, so that two files differing only in how they store their
    // pixels compare equal.
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

class FirstScreenTest : public ::testing::TestWithParam<std::tuple<Program, Desktop>> {};

TEST_P(FirstScreenTest, IsTheReferencePixelForPixel)
{
    const auto& [p, desktop] = GetParam();
    const QImage reference = QImage(QString::fromUtf8(p.reference)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(reference.isNull()) << p.reference;
    QTemporaryDir dir;
    // A failed comparison, or an assertion that leaves the test early, must keep the painted
    // picture for someone to look at; the folder is removed at the end only when no pixel differs.
    dir.setAutoRemove(false);
    const QString file = dir.filePath(QStringLiteral("first_screen.png"));
    const QImage shown = FirstScreen(QString::fromUtf8(p.executable), file, desktop);
    ASSERT_FALSE(shown.isNull()) << p.executable << " painted no first screen";
    // The loops below run over the painted picture's size and read the reference at the same
    // places, so the sizes must agree first.
    ASSERT_EQ(shown.size(), reference.size());
    int differing = 0;
    QPoint first;
    // Goes row by row, and the count is still 0 only at the first difference. With differences at
    // (7, 2) and (3, 5), first stays (7, 2) and differing ends at 2.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != reference.pixel(x, y) && differing++ == 0)
                first = {x, y};
    EXPECT_EQ(differing, 0) << "first at (" << first.x() << ", " << first.y() << "); shown: " << qPrintable(file);
    if (differing == 0)
        dir.remove();
}

// Each program on each desktop, with names such as Dates_Velmor_DarkDesktop; GoogleTest takes only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Programs, FirstScreenTest,
                         ::testing::Combine(::testing::ValuesIn(kPrograms),
                                            ::testing::Values(Desktop::Light, Desktop::Dark)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name)
                                 + (std::get<1>(info.param) == Desktop::Dark ? "_DarkDesktop" : "_LightDesktop");
                         });
}  // namespace
