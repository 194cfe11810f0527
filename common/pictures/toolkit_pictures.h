// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures of the toolkit's own that the windows show, taken once at build
// time: reading them at start-up goes through the icon theme, or through every
// image plugin Qt has. "ok" is the standard OK button's picture;
// "cadre_groupe" the one Fusion draws a group box's frame from, which Fusion
// draws unscaled at every ratio.
#include <QPixmap>
#include <QString>

// A null pixmap for a name that no picture has.
QPixmap ToolkitPicture(const QString& name, int ratio);
