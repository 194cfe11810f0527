// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_icons.h"
#include "desktop_identity.h"

#include <QColor>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each size drawn in a colour of its own, so that a pixmap tells which
// drawing it came from.
QColor ColourOf(int size)
{
    return QColor::fromHsv(size % 360, 200, 200).toRgb();
}

struct AskedSize {
    int asked;
    int drawn;  // the drawing it must come from
    int given;
};

void PrintTo(const AskedSize& size, std::ostream* out)
{
    *out << size.asked;
}

class DesktopIconSizes : public ::testing::TestWithParam<AskedSize> {};

// The drawings are written after the icon is made: it reads them only when
// a size is asked for.
TEST_P(DesktopIconSizes, GiveTheNearestDrawingAtLeastThatLarge)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QIcon icon = DesktopIcon(folder.path());
    for (const int size : kIconSizes) {
        QImage drawing(size, size, QImage::Format_ARGB32);
        drawing.fill(ColourOf(size));
        ASSERT_TRUE(drawing.save(QStringLiteral("%1/%2.png").arg(folder.path()).arg(size)));
    }
    const QSize asked(GetParam().asked, GetParam().asked);
    const QImage given = icon.pixmap(asked).toImage();
    EXPECT_EQ(given.size(), QSize(GetParam().given, GetParam().given));
    EXPECT_EQ(icon.actualSize(asked), given.size());
    EXPECT_EQ(given.pixelColor(given.width() / 2, given.height() / 2).rgba(), ColourOf(GetParam().drawn).rgba());
}

INSTANTIATE_TEST_SUITE_P(Icon, DesktopIconSizes,
                         ::testing::Values(AskedSize{16, 16, 16}, AskedSize{20, 24, 20}, AskedSize{48, 48, 48},
                                           AskedSize{100, 128, 100}, AskedSize{512, 256, 256}),
                         [](const auto& info) { return std::to_string(info.param.asked); });

#ifdef Q_OS_LINUX
// The image plugins this process has loaded, as its memory map shows them.
QStringList LoadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/maps unread")};
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/") && !plugins.contains(QString::fromLocal8Bit(line.mid(line.indexOf('/')))))
            plugins << QString::fromLocal8Bit(line.mid(line.indexOf('/')));
    return plugins;
}

// X11 asks for every size when a window is made: reading them loads no
// image plugin (each costs memory at start-up), PNG being Qt's own. The
// drawings are files of the tree: Qt's writing them would load the plugins.
TEST(DesktopIcon, ReadsEverySizeWithoutImagePlugins)
{
    ASSERT_EQ(LoadedImagePlugins(), QStringList());
    const QIcon icon = DesktopIcon(QStringLiteral(QUIZ_TEST_ICONS));
    for (const QSize& size : icon.availableSizes())
        ASSERT_EQ(icon.pixmap(size).size(), size);
    EXPECT_EQ(LoadedImagePlugins(), QStringList());
}
#endif

TEST(DesktopIcon, OffersEveryDrawnSize)
{
    QList<QSize> drawn;
    for (const int size : kIconSizes)
        drawn << QSize(size, size);
    EXPECT_EQ(DesktopIcon(QStringLiteral(":/none")).availableSizes(), drawn);
}

}  // namespace
