#pragma once
// Pictures that both programs show on their buttons, drawn alike in each.
#include <QColor>
#include <QImage>
#include <QSize>

// 16 × 16: a red circular arrow around an exclamation mark.
QImage CircularArrowGlyph();

enum class BraceDots { None, Black };
// 16 × 16: a red question mark beside a blue curly brace.
QImage QuestionBraceGlyph(BraceDots dots);

enum class Door { Doorway, Open };
// 29 × 24: a green arrow going through a door frame.
QImage DoorArrowPicture(Door door);

// A green tick filling most of an image of the given size.
QImage TickPicture(QSize size, const QColor& ground = Qt::transparent);
