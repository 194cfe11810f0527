// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window on the desktop: where it opens, how a window larger than
// the screen is brought into view, and the program's end when the window is
// destroyed from outside.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Centred on the screen's available area (its panels left out); on an axis
// where the window does not fit, its top or left edge at the area's, so that
// its title and its top row of buttons show.
QPoint WindowPlace(const QRect& available, const QSize& window);

// Opens the window at its place on its screen. Where it does not fit, a drag
// on its ground (wherever no control takes the mouse) moves it, so that the
// pupil brings what lies beyond the edge into view; the keyboard reaches
// every button by its letter anyway.
void PlaceOnScreen(QWidget& window);

// A window destroyed from outside (xdotool windowclose, a task killer) ends
// the program: the X11 platform leaves it running with nothing to show.
void EndWithTheWindow(QWidget& window);
