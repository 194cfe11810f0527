// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// At a fractional scale (1.25, 1.5…) a list whose top or left edge falls
// between two device pixels loses that side of its frame: Fusion strokes the
// frame's one-pixel line there, the stroke lands on the pixel row just above
// the list's own, and the list's clip takes it away. Given to the lists only,
// this style fills the frame's four sides instead, so that each covers the
// list's own outermost pixels; at a whole scale everything is Fusion's.
#include <QProxyStyle>

class QListWidget;

class ListFrameStyle : public QProxyStyle {
public:
    explicit ListFrameStyle(QStyle* fusion);
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

// The list's frame kept whole at every scale, when the application's style
// is Fusion; otherwise the list is left as it is.
void KeepListFrameWhole(QListWidget* list);
