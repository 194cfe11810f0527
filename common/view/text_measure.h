// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the window lays its texts out, measured for the form and the layout
// alike.
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>

class QLabel;
class QTextLine;

// As a word-wrapped label lays its text out in a width: each line in turn,
// placed below the one before.
void ForEachWrappedLine(const QString& text, const QFont& font, int width,
                        const std::function<void(const QTextLine&)>& eachLine);

// The width of each line of a word-wrapped text, in whole pixels.
QList<int> WrappedLineWidths(const QString& text, const QFont& font, int width);

// Where a word of a wrapped label is drawn (the wrapping QPainter::drawText
// does), in the coordinates of the label's parent; null when the word is not
// on one line.
QRect WrappedWordRect(const QLabel* label, const QString& word);
