// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_tools.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>

// Prepares blank canvases, fades finished pictures to grey and sets lines of text in a box by the
// extent of their ink, not by nominal line height. FittedFont and DrawCentredLines both measure
// through InkOfLines, so a size accepted by the first is laid out the same way by the second.
// DrawCentredLines takes font and pen colour from the painter, so the fitted font must be set on
// it beforehand.
QImage BlankImage(QSize size, int ratio, const QColor& fill)
{
    QImage image(size * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
    return image;
}

QImage Greyed(const QImage& image)
{
    // The cast to QRgb below needs 32-bit pixels with unmultiplied alpha; converting also leaves
    // the caller's image untouched.
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            // Squeeze the brightness into the upper half so that dark strokes fade.
            const int level = 112 + qGray(line[x]) * 112 / 255;
            // Black gives 112 and white 224; pure red has a qGray of 87, hence 112 + 38 = 150.
            line[x] = qRgba(level, level, level, qAlpha(line[x]));
        }
    }
    return grey;
}

QString FirstInstalledFamily(const QStringList& families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families) {
        const auto found = std::find_if(installed.begin(), installed.end(), [&](const QString& known) {
            return known.compare(family, Qt::CaseInsensitive) == 0;
        });
        if (found != installed.end())
            return *found;
    }
    return {};
}

namespace {

// The ink of lines set one under another, each centred on x = 0, relative to
// the first baseline.
QRectF InkOfLines(const QFontMetricsF& metrics, const QStringList& lines)
{
    QRectF ink;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRectF line = metrics.tightBoundingRect(lines[i]);
        ink |= line.translated(-line.center().x(), i * metrics.lineSpacing());
    }
    return ink;
}

}  // namespace

QFont FittedFont(QFont font, const QStringList& lines, QSizeF box)
{
    // Ink is often lower than the pixel size, so the search starts above the box height: 40 high
    // starts at 80. Size 1 is returned unmeasured, even if it does not fit.
    int size = std::max(1, static_cast<int>(2 * box.height()));
    for (; size > 1; --size) {
        font.setPixelSize(size);
        const QSizeF ink = InkOfLines(QFontMetricsF(font), lines).size();
        if (ink.width() <= box.width() && ink.height() <= box.height())
            break;
    }
    font.setPixelSize(size);
    return font;
}

void DrawCentredLines(QPainter& painter, const QRectF& box, const QStringList& lines, qreal weight)
{
    const QFontMetricsF metrics(painter.font());
    const QRectF ink = InkOfLines(metrics, lines);
    // Ink from -30 to 10 has its centre at -10; in a box centred on 20 the baseline falls at 30
    // and the ink spans 0 to 40.
    const qreal firstBaseline = box.center().y() - ink.center().y();
    QPainterPath text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qreal x = box.center().x() - metrics.tightBoundingRect(lines[i]).center().x();
        text.addText(QPointF(x, firstBaseline + i * metrics.lineSpacing()), painter.font(), lines[i]);
    }
    const QColor colour = painter.pen().color();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(weight > 0 ? QPen(colour, weight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    painter.setBrush(colour);
    painter.drawPath(text);
    painter.restore();
}
