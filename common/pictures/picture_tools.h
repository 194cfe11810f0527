// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building blocks for the pictures that the programs paint at start-up.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

// A new image filled with one colour (transparent by default), of the given
// size in pixels of the window and ratio times as many device pixels a side:
// a painter on it draws in window pixels at the finer resolution.
QImage BlankImage(QSize size, int ratio, const QColor& fill = Qt::transparent);

// The look of a disabled button's glyph: grey, lighter, same transparency.
QImage Greyed(const QImage& image);

// The first of the families that the font database knows, or an empty string.
QString FirstInstalledFamily(const QStringList& families);

// The font grown to the largest pixel size at which the ink of the lines, set
// one under another, fits the box.
QFont FittedFont(QFont font, const QStringList& lines, QSizeF box);

// Writes the lines with the painter's font and pen colour, each centred, the
// ink of the whole block centred in the box. A weight above zero thickens the
// strokes by that many pixels, for faces too thin to read at their size.
void DrawCentredLines(QPainter& painter, const QRectF& box, const QStringList& lines, qreal weight = 0);
