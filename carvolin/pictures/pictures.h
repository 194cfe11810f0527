// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the départements quiz's window, by name. A button's second
// image is named after the first with "/disabled" appended. Each is drawn
// at ratio device pixels a side for each pixel of the window.
#include <QPixmap>
#include <QString>

// A null pixmap for a name that no picture has.
QPixmap CarvolinPicture(const QString& name, int ratio = 1);
