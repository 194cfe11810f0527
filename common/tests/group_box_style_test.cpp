// SPDX-License-Identifier: GPL-3.0-or-later
// The baked frame lies in each kind of group box where the box itself puts it,
// below its title, whatever rectangle the running Fusion hands over (Qt 6.8's
// is another than 6.4's); the title is Fusion's.
#include "baked_pictures.h"
#include "group_box_style.h"
#include "widget_test_main.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QStyleFactory>

namespace {
struct BoxKind {
    const char* name;
    const char* title;
    bool checkable;
    // Set as a pixel size, not in points, so the resolution of the screen does not change the
    // height of the title.
    int pixels;
};

const BoxKind kKinds[] = {
    {"titled", "Type des questions", false, 12},
    {"untitled", "", false, 12},
    {"checkable", "Bilan", true, 16},
    {"large title", "Bilan des réponses", false, 22},
};

QImage Drawn(QStyle& style, const BoxKind& kind, int height = 110)
{
    QGroupBox box(QString::fromUtf8(kind.title));
    box.setCheckable(kind.checkable);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(kind.pixels);
    box.setFont(font);
    box.setStyle(&style);
    box.resize(240, height);
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    box.render(&image);
    return image;
}

// Where Qt 6.4's Fusion draws the frame, which the pictures were taken with:
// 3 pixels below the title, or below the check box when taller (its picture's
// first row is clear).
constexpr int kGap = 3;

int FrameTop(const QStyle& fusion, const BoxKind& kind)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(kind.pixels);
    if (!kind.checkable && !*kind.title)
        return kGap;
    return qMax(fusion.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight), QFontMetrics(font).height()) + kGap;
}

// The rows [first, end) of one image against those of the other from its row from.
bool SameRows(const QImage& one, int first, int end, const QImage& other, int from)
{
    for (int y = first; y < end; ++y)
        for (int x = 0; x < one.width(); ++x)
            if (one.pixel(x, y) != other.pixel(x, from + y - first))
                return false;
    return true;
}

bool Blank(const QImage& image, int row)
{
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, row) != image.pixel(0, 0))
            return false;
    return true;
}

TEST(GroupBoxStyle, DrawsAnUntitledBoxsFrameFromItsTopRowsDown)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    GroupBoxStyle baked(QStyleFactory::create(QStringLiteral("fusion")),
                        BakedPictureAt(QStringLiteral("cadre_groupe"), 1));
    const QImage drawn = Drawn(baked, kKinds[1]);
    for (int row = 0; row <= kGap; ++row)
        EXPECT_TRUE(Blank(drawn, row)) << row;
    EXPECT_FALSE(Blank(drawn, kGap + 1));
    EXPECT_FALSE(Blank(drawn, drawn.height() - 1));
}

TEST(GroupBoxStyle, DrawsTheFrameBelowTheTitleAndTheTitleAsFusionDoes)
{
    const QPixmap frame = BakedPictureAt(QStringLiteral("cadre_groupe"), 1);
    ASSERT_FALSE(frame.isNull());
    GroupBoxStyle baked(QStyleFactory::create(QStringLiteral("fusion")), frame);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    for (const BoxKind& kind : kKinds) {
        const QImage drawn = Drawn(baked, kind);
        const int top = FrameTop(*fusion, kind);
        // The frame is an untitled box's of the height left below the title;
        // the title's descenders may reach into the gap.
        const QImage untitled = Drawn(baked, kKinds[1], drawn.height() - top + kGap);
        EXPECT_TRUE(SameRows(drawn, top, drawn.height(), untitled, kGap)) << kind.name;
        // Above an untitled box's frame, Qt 6.8's Fusion draws its own frame.
        if (*kind.title) {
            EXPECT_TRUE(SameRows(drawn, 0, top, Drawn(*fusion, kind), 0)) << kind.name;
        }
    }
}
}  // namespace

int main(int argc, char* argv[])
{
    return RunWidgetTests(argc, argv, [] {});
}
