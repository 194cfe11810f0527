// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_icon.h"
#include "desktop_icons.h"
#include "icon_checks.h"
#include "picture_checks.h"

#include <gtest/gtest.h>

namespace {

bool Black(const QColor& c)
{
    return c.alpha() > 200 && c.lightness() < 70;
}
bool Red(const QColor& c)
{
    return c.alpha() > 200 && c.red() > 150 && c.green() < 80 && c.blue() < 80;
}

}  // namespace

TEST(DatesDesktopIcon, CapitalsAboveTheRedHFromThirtyTwoPixels)
{
    for (const int size : kIconSizes) {
        const QImage icon = DatesDesktopIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        const QImage top = icon.copy(0, 0, size, size * 3 / 10);
        const QImage below = icon.copy(0, size * 4 / 10, size, size / 2);
        // The rim is dark too: the lettering is looked for inside it.
        const QImage topInside = top.copy(size / 8, size / 10, size * 3 / 4, top.height() - size / 10);
        if (size >= kIconLetteringFrom)
            EXPECT_GT(CountPixels(topInside, Black), size * size / 64) << size;
        else
            EXPECT_EQ(CountPixels(topInside, Black), 0) << size;
        EXPECT_GT(CountPixels(below, Red), size * size / 20) << size;
    }
}

TEST(DatesDesktopIcon, ShowsOnLightAndDarkPanels)
{
    for (const int size : kIconSizes)
        for (const QColor panel : {QColor(0xf2, 0xf2, 0xf2), QColor(0x24, 0x24, 0x24), QColor(0x30, 0x30, 0x40)})
            EXPECT_TRUE(EdgeShowsOn(DatesDesktopIcon(size), panel)) << size << " " << panel.name().toStdString();
}

// The window icon of old, black letters on a transparent ground, is the fault
// this plate mends: on a dark panel its lettering does not show.
TEST(DatesDesktopIcon, AGroundlessIconWouldNotShowOnADarkPanel)
{
    QImage bare(32, 32, QImage::Format_ARGB32_Premultiplied);
    bare.fill(Qt::transparent);
    QPainter(&bare).fillRect(QRect(4, 2, 24, 8), Qt::black);
    EXPECT_FALSE(EdgeShowsOn(bare, QColor(0x24, 0x24, 0x24)));
}
