// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_frame_label.h"

#include <QPainter>

void FocusFrameLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QPen pen(palette().color(QPalette::WindowText), 0);
    pen.setDashPattern({1, 1});  // every other pixel, as a desktop focus rectangle
    painter.setPen(pen);
    painter.drawRect(contentsRect().adjusted(1, 1, -2, -2));
}
