// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the picture tests look for in an image.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

struct PictureSize {
    const char* name;
    QSize size;
};

inline void PrintTo(const PictureSize& c, std::ostream* os)
{
    *os << c.name << " " << c.size.width() << "x" << c.size.height();
}

// Test names cannot hold the slash of "/disabled".
inline std::string PictureTestName(const testing::TestParamInfo<PictureSize>& info)
{
    return QString(info.param.name).replace('/', '_').toStdString();
}

// A picture drawn again at twice its pixels, not the 1× one enlarged: twice
// the size, ratio 2, and not the copy that doubling each pixel would give.
inline void ExpectDrawnAt2x(const QImage& at1, const QImage& at2, const std::string& name)
{
    EXPECT_EQ(at2.size(), at1.size() * 2) << name;
    EXPECT_EQ(at2.devicePixelRatio(), 2) << name;
    const QImage enlarged = at1.scaled(at1.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_NE(at2.convertToFormat(QImage::Format_ARGB32), enlarged.convertToFormat(QImage::Format_ARGB32)) << name;
}

inline int CountPixels(const QImage& image, const std::function<bool(const QColor&)>& test)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

// Every pixel that shows has its three channels within a few steps of each other.
inline bool IsGreyish(const QImage& image)
{
    return CountPixels(image,
                       [](const QColor& c) {
                           const int spread =
                               std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
                           return c.alpha() > 0 && spread > 12;
                       })
        == 0;
}
