// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_measure.h"

#include "form_view.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTextLayout>
#include <QtMath>

// Lays text out in wrapped lines as a label would, to learn where its lines and words fall without
// painting. ForEachWrappedLine does the layout and hands over each line once it is placed; the
// width list and the word search are built on it. The form's methods supply the font of a
// control's widget.
void ForEachWrappedLine(const QString& text, const QFont& font, int width,
                        const std::function<void(const QTextLine&)>& eachLine)
{
    const QFontMetrics metrics(font);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the height is read or the next line created, since it
        // decides where this line breaks.
        line.setLineWidth(width);
        line.setPosition({0, y});
        y += line.height() + metrics.leading();
        eachLine(line);
    }
    layout.endLayout();
}

QList<int> WrappedLineWidths(const QString& text, const QFont& font, int width)
{
    QList<int> widths;
    ForEachWrappedLine(text, font, width, [&](const QTextLine& line) { widths << qCeil(line.naturalTextWidth()); });
    return widths;
}

QRect WrappedWordRect(const QLabel* label, const QString& word)
{
    const QString text = label->text();
    // Only the first occurrence is looked for.
    const int start = static_cast<int>(text.indexOf(word));
    if (start < 0)
        return {};
    const QRect area = label->contentsRect();
    QRect found;
    ForEachWrappedLine(text, label->font(), area.width(), [&](const QTextLine& line) {
        const int end = line.textStart() + line.textLength();
        // The word must lie within one line: at start 12 with 5 characters it fits a line covering
        // 10 to 20, but not one ending at 15.
        if (start >= line.textStart() && start + word.size() <= end) {
            // Rounded outwards, left down and right up, so the rectangle covers the whole word.
            const int left = qFloor(line.cursorToX(start));
            const int right = qCeil(line.cursorToX(start + static_cast<int>(word.size())));
            found = QRect(area.left() + left, area.top() + qRound(line.y()), right - left, qRound(line.height()));
        }
    });
    // Moves the result from the label's coordinates to its parent's; a word not found stays a null
    // rectangle.
    return found.isNull() ? found : found.translated(label->pos());
}

namespace {
QFont FontOf(const QWidget* widget)
{
    // A control without a widget is measured in the application's font.
    return widget ? widget->font() : QApplication::font();
}
}

QSize FormView::TextExtent(const TControl& control, const QString& text) const
{
    return QFontMetrics(FontOf(WidgetOf(control))).size(Qt::TextSingleLine, text);
}

QList<int> FormView::WrappedLines(const TControl& control, const QString& text, int width) const
{
    return WrappedLineWidths(text, FontOf(WidgetOf(control)), width);
}
