// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fusion draws a group box's frame from a picture that it reads as a PNG file
// on the first paint, and that first read makes Qt load every image plugin it
// has (a millisecond and a half, and their memory, at start-up). Given to the
// group boxes only, this style draws the frame from the same picture baked
// into the program, at a place of its own that is Fusion's in Qt 6.4 (Qt 6.8
// moved it); everything else is Fusion's.
#include <QPixmap>
#include <QProxyStyle>

class QGroupBox;

class GroupBoxStyle : public QProxyStyle {
public:
    GroupBoxStyle(QStyle* fusion, QPixmap frame);
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    QPixmap frame;
};

// The box's frame drawn from the baked picture, when the application's style
// is Fusion and the picture is baked; otherwise the box is left as it is.
void DrawFrameFromBakedPicture(QGroupBox* box);
