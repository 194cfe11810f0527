#include "picture_tools.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <algorithm>

QImage BlankImage(QSize size, const QColor& fill)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

QImage Greyed(const QImage& image)
{
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            // Squeeze the brightness into the upper half so that dark strokes fade.
            const int level = 112 + qGray(line[x]) * 112 / 255;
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

QFont ScriptFont(const QStringList& families, bool bold)
{
    QFont font;
    const QString family = FirstInstalledFamily(families);
    if (family.isEmpty()) {
        font.setStyleHint(QFont::Serif);
        font.setFamilies({"DejaVu Serif", "Liberation Serif", "serif"});
        font.setItalic(true);
    } else {
        font.setFamily(family);
    }
    font.setBold(bold);
    return font;
}

QFont FittedFont(QFont font, const QStringList& lines, QSizeF box)
{
    int size = std::max(1, static_cast<int>(box.height() / std::max<qsizetype>(1, lines.size())));
    for (; size > 1; --size) {
        font.setPixelSize(size);
        const QFontMetricsF metrics(font);
        const bool fitsHeight = metrics.height() + (lines.size() - 1) * metrics.lineSpacing() <= box.height();
        const bool fitsWidth = std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
            return metrics.horizontalAdvance(line) <= box.width();
        });
        if (fitsHeight && fitsWidth)
            break;
    }
    font.setPixelSize(size);
    return font;
}
