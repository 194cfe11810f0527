// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures that both programs show on their buttons, drawn alike in each, at
// ratio device pixels a side for each pixel of the size given.
#include <QColor>
#include <QImage>
#include <QSize>

// 16 × 16: a red circular arrow around an exclamation mark.
QImage CircularArrowGlyph(int ratio);

enum class BraceDots { None, Black };
// 16 × 16: a red question mark beside a blue curly brace.
QImage QuestionBraceGlyph(BraceDots dots, int ratio);

enum class Door { Doorway, Open };
// 29 × 24: a green arrow going through a door frame.
QImage DoorArrowPicture(Door door, int ratio);

// A green tick filling most of an image of the given size.
QImage TickPicture(QSize size, int ratio, const QColor& ground = Qt::transparent);
