// SPDX-License-Identifier: GPL-3.0-or-later
#include "group_box_style.h"

#include "baked_pictures.h"

#include <QApplication>
#include <qdrawutil.h>
#include <QGroupBox>
#include <QStyleFactory>
#include <QStyleOption>

namespace {
// Fusion's space above a group box's frame, below its title, in Qt 6.4.
constexpr int kFusionTopMargin = 3;
// Nine-patch margins: the 6 by 6 pixel corners are drawn unscaled and only the strips between them
// stretch to the box's size.
constexpr QMargins kFusionFrameCorners(6, 6, 6, 6);
}  // namespace

GroupBoxStyle::GroupBoxStyle(QStyle* fusion, QPixmap frame) : QProxyStyle(fusion), frame(std::move(frame))
{}

void GroupBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The frame lies in the box as the window laid it out, below its title:
    // the rectangle Fusion hands over moved between Qt versions (6.8 gives it
    // already below the title, 6.4 the whole box).
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const QRect whole = box ? box->rect() : option->rect;
    const int top = box && !box->isCheckable() && box->title().isEmpty()
        ? kFusionTopMargin
        : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + kFusionTopMargin;
    qDrawBorderPixmap(painter, whole.adjusted(0, top, 0, 0), kFusionFrameCorners, frame);
}

void DrawFrameFromBakedPicture(QGroupBox* box)
{
    // Decided once, at the first call, and a null result is kept too: the application's style must
    // be set before the first group box is made.
    static QStyle* const style = []() -> QStyle* {
        const QPixmap frame = BakedPictureAt(QStringLiteral("cadre_groupe"), 1);
        if (frame.isNull() || QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
            return nullptr;
        auto* shared = new GroupBoxStyle(QStyleFactory::create(QStringLiteral("fusion")), frame);
        // QWidget::setStyle takes no ownership, so the application object owns the style that the
        // boxes share.
        shared->setParent(qApp);
        return shared;
    }();
    if (style)
        box->setStyle(style);
}
