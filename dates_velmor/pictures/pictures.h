// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the history-dates quiz's window, by name. A button's second
// image is named after the first with "/disabled" appended. Each is drawn
// at ratio device pixels a side for each pixel of the window.
#include <QPainter>
#include <QPixmap>
#include <QString>

// A null pixmap for a name that no picture has.
QPixmap DatesPicture(const QString& name, int ratio = 1);

// The icon's drawing on a 32 × 32 square, for any paint device (the desktop
// icon draws it as a vector picture).
void PaintDatesIcon(QPainter& painter);
