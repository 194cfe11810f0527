// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pointing at a département on the map, and finding the one under a click.
#include "form.h"

#include <QPoint>
#include <vector>

namespace carvolin {

// The arrow's top-left corner in the map panel: its tip pixel (15, 15), with
// the picture's 5-pixel offset in the panel, falls on the rectangle's centre.
// Each coordinate is halved on its own, truncated toward zero.
QPoint PositionFleche(const TRect& r);

// The legend starts at the arrow unless the rectangle's left lies too far
// right for it, when it ends flush with the panel's right edge.
int GaucheLegende(int rectangleGauche, int flecheGauche, int largeurPanneau, int largeurLegende);

// The lowest line index from 1 to nbDepartements whose rectangle strictly holds
// (x, y), or 0.
int TrouverDepartement(const std::vector<TRect>& rectangles, int nbDepartements, int x, int y);

}  // namespace carvolin
