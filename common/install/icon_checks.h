// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the desktop icon tests look for: an icon that shows on the light and
// the dark panels of desktops.
#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

inline double RelativeLuminance(const QColor& c)
{
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

inline double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline QImage OnPanel(const QImage& icon, const QColor& panel)
{
    QImage shown(icon.size(), QImage::Format_RGB32);
    shown.fill(panel);
    QPainter painter(&shown);
    painter.drawImage(0, 0, icon);
    return shown;
}

// Each side of the icon, in its outer rows or columns (two, or a sixteenth of
// the icon), has a pixel that stands out from the panel (a contrast of 3 to 1
// at least): its edge shows.
inline bool EdgeShowsOn(const QImage& icon, const QColor& panel)
{
    const QImage shown = OnPanel(icon, panel);
    const int n = shown.width();
    const auto standsOut = [&](int x, int y) { return ContrastRatio(shown.pixelColor(x, y), panel) >= 3; };
    bool sides[4] = {};
    for (int depth = 0; depth < std::max(2, n / 16); ++depth)
        for (int i = n / 4; i < n - n / 4; ++i) {
            sides[0] = sides[0] || standsOut(i, depth);
            sides[1] = sides[1] || standsOut(i, n - 1 - depth);
            sides[2] = sides[2] || standsOut(depth, i);
            sides[3] = sides[3] || standsOut(n - 1 - depth, i);
        }
    return std::all_of(std::begin(sides), std::end(sides), [](bool side) { return side; });
}
