// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_frame_style.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <cmath>

// Replaces Fusion's stroked list frame with four filled strips when the device pixel ratio is
// fractional. KeepListFrameWhole() builds one such style on its first call and sets it on each
// list it is given.
ListFrameStyle::ListFrameStyle(QStyle* fusion) : QProxyStyle(fusion)
{}

void ListFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    // Ratios 1 and 2 equal their floor and go to Fusion; 1.25 has the floor 1 and is drawn below.
    if (element != PE_Frame || ratio == std::floor(ratio)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Fusion's frame colour: its outline, a little lighter.
    const QColor line = option->palette.window().color().darker(140).lighter(108);
    const QRect r = option->rect;  // its right and bottom are its last pixels
    painter->fillRect(QRectF(r.left(), r.top(), r.width(), 1), line);
    // For top 0 and height 100, bottom() is 99, so this strip spans 99 to 100, the list's last
    // row.
    painter->fillRect(QRectF(r.left(), r.bottom(), r.width(), 1), line);
    painter->fillRect(QRectF(r.left(), r.top(), 1, r.height()), line);
    painter->fillRect(QRectF(r.right(), r.top(), 1, r.height()), line);
}

void KeepListFrameWhole(QListWidget* list)
{
    static QStyle* const style = []() -> QStyle* {
        if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
            return nullptr;
        // The proxy takes ownership of the Fusion instance; setStyle() takes none of the proxy,
        // which therefore needs a parent.
        auto* shared = new ListFrameStyle(QStyleFactory::create(QStringLiteral("fusion")));
        shared->setParent(qApp);
        return shared;
    }();
    if (style)
        list->setStyle(style);
}
