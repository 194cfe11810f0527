/*
 * Checks that a recorded painting renders with hard edges at each size of kIconSizes, and that
 * unreadable or empty input gives a null image.
 */
#include "desktop_icons.h"

#include <gtest/gtest.h>

TEST(DesktopIcons, TheRecordedDrawingRendersSharpAtEverySize)
{
    // The square spans the middle half of the drawing, so its edges fall at a quarter and three
    // quarters of each size.
    const QByteArray svg = SvgOfPainting({32, 32}, [](QPainter& painter) {
        painter.fillRect(QRectF(8, 8, 16, 16), Qt::red);
    });
    for (const int size : kIconSizes) {
        const QImage icon = RenderedIcon(svg, size);
        ASSERT_EQ(icon.size(), QSize(size, size)) << size;
        EXPECT_EQ(icon.pixelColor(size / 2, size / 2), QColor(Qt::red)) << size;
        EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0) << size;
        // The square's edge falls on a pixel edge at every size: no blur around it.
        EXPECT_EQ(icon.pixelColor(size / 4, size / 4), QColor(Qt::red)) << size;
        // At 24 pixels the square starts at 6: pixel 6 is red, pixel 5 fully clear.
        EXPECT_EQ(icon.pixelColor(size / 4 - 1, size / 4).alpha(), 0) << size;
    }
}

TEST(DesktopIcons, AnUnreadablePictureGivesNoIcon)
{
    EXPECT_TRUE(RenderedIcon("<svg", 16).isNull());
    EXPECT_TRUE(RenderedIcon({}, 16).isNull());
}
