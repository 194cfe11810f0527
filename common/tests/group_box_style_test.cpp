// SPDX-License-Identifier: GPL-3.0-or-later
// The baked frame draws each kind of group box exactly as Fusion does.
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

// Paints one box on white in memory. The size, font and title depend on the kind alone, so two
// images of the same kind can differ only through the style, and comparing them compares their
// pixels.
QImage Drawn(QStyle& style, const BoxKind& kind)
{
    QGroupBox box(QString::fromUtf8(kind.title));
    box.setCheckable(kind.checkable);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(kind.pixels);
    box.setFont(font);
    // The box does not take ownership of the style: the caller must keep it alive until the box is
    // gone.
    box.setStyle(&style);
    box.resize(240, 110);
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    box.render(&image);
    return image;
}

TEST(GroupBoxStyle, DrawsEachKindOfBoxAsFusionDoes)
{
    const QPixmap frame = BakedPictureAt(QStringLiteral("cadre_groupe"), 1);
    ASSERT_FALSE(frame.isNull());
    GroupBoxStyle baked(QStyleFactory::create(QStringLiteral("fusion")), frame);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    for (const BoxKind& kind : kKinds)
        EXPECT_EQ(Drawn(baked, kind), Drawn(*fusion, kind)) << kind.name;
}
}  // namespace

int main(int argc, char* argv[])
{
    return RunWidgetTests(argc, argv, [] {});
}
