// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Carvolin's desktop icon: France in one piece, yellow with a dark outline,
// on a blue-green plate, drawn for the size it is shown at.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPolygonF>

inline const QColor kIconSea(0x1e, 0x8c, 0x96);
inline const QColor kIconLand(0xfa, 0xe6, 0x6e);
inline const QColor kIconCoast(0x10, 0x38, 0x3c);

// The rings of the paths of resources/icone.svg (each "M…L…Z"), one polygon
// a ring; those of one département touch those of its neighbours.
QList<QPolygonF> RingsOfSvg(const QByteArray& svg);

// The icon of size × size pixels. The shapes are placed to fit and filled as
// one, so that no seam shows between them, and only their common outline is
// drawn.
QImage CarvolinDesktopIcon(const QList<QPolygonF>& shapes, int size);
