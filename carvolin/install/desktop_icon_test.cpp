// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_icon.h"
#include "desktop_icons.h"
#include "icon_checks.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace {

QList<QPolygonF> Departements()
{
    QFile file(QStringLiteral(CARVOLIN_ICON_SVG));
    return file.open(QIODevice::ReadOnly) ? RingsOfSvg(file.readAll()) : QList<QPolygonF>();
}

// The sizes of the pieces of the icon painted exactly in the land's colour,
// joined by their sides, the largest first.
std::vector<int> LandPieces(const QImage& icon)
{
    const int n = icon.width();
    std::vector<int> piece(n * n, -1);
    const auto land = [&](int x, int y) { return icon.pixelColor(x, y) == kIconLand; };
    std::vector<int> sizes;
    int pieces = 0;
    for (int start = 0; start < n * n; ++start) {
        if (piece[start] >= 0 || !land(start % n, start / n))
            continue;
        std::vector<int> todo{start};
        piece[start] = pieces;
        sizes.push_back(0);
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            ++sizes.back();
            const int x = at % n, y = at / n;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= n || ny >= n || piece[ny * n + nx] >= 0 || !land(nx, ny))
                    continue;
                piece[ny * n + nx] = pieces;
                todo.push_back(ny * n + nx);
            }
        }
        ++pieces;
    }
    std::sort(sizes.rbegin(), sizes.rend());
    return sizes;
}

}  // namespace

TEST(CarvolinDesktopIcon, TheShapesOfTheVectorCopyAreRead)
{
    const QList<QPolygonF> rings =
        RingsOfSvg("<path d=\"M1 2L3 2L3 4Z\"/>\n<path d=\"M5.5 6L7 6L7 8.25ZM0 0L1 0L1 1Z\"/><path d=\"M1 1L2 2Z\"/>");
    ASSERT_EQ(rings.size(), 3);
    EXPECT_EQ(rings[1], QPolygonF({QPointF(5.5, 6), QPointF(7, 6), QPointF(7, 8.25)}));
    EXPECT_EQ(rings[2].size(), 3);
    EXPECT_GT(Departements().size(), 95);
}

// Two squares side by side whose common side falls inside a pixel at most
// sizes: a shape drawn alone with anti-aliasing would leave a seam there.
TEST(CarvolinDesktopIcon, NeighboursFillTheirCommonBorderWithLand)
{
    const QList<QPolygonF> halves = {QPolygonF(QRectF(0, 0, 7, 10)), QPolygonF(QRectF(7, 0, 3, 10))};
    for (const int size : kIconSizes) {
        const QImage icon = CarvolinDesktopIcon(halves, size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(LandPieces(icon).size(), 1u) << size;
        // Inside, along the common side, nothing but land.
        for (int y = size * 3 / 8; y < size * 5 / 8; ++y)
            for (int x = size / 2; x < size * 3 / 4; ++x)
                ASSERT_EQ(icon.pixelColor(x, y), kIconLand) << size << " at " << x << "," << y;
    }
}

TEST(CarvolinDesktopIcon, FranceIsOnePieceOfLandWithCorsicaAtEverySize)
{
    const QList<QPolygonF> departements = Departements();
    ASSERT_FALSE(departements.isEmpty());
    for (const int size : kIconSizes) {
        const QImage icon = CarvolinDesktopIcon(departements, size);
        // The mainland whole, then Corsica and, on the large icons, the
        // islands of the Atlantic: a seam would cut the mainland in pieces.
        const std::vector<int> pieces = LandPieces(icon);
        ASSERT_FALSE(pieces.empty()) << size;
        const int land = std::accumulate(pieces.begin(), pieces.end(), 0);
        EXPECT_GT(pieces.front(), land * 9 / 10) << size;
        if (size <= 32) {
            EXPECT_LE(pieces.size(), 2u) << size;
        }
        // Nor does a speck of the plate or the outline show through the land.
        int specks = 0;
        for (int y = 1; y + 1 < size; ++y)
            for (int x = 1; x + 1 < size; ++x)
                specks += icon.pixelColor(x, y) != kIconLand && icon.pixelColor(x - 1, y) == kIconLand
                    && icon.pixelColor(x + 1, y) == kIconLand && icon.pixelColor(x, y - 1) == kIconLand
                    && icon.pixelColor(x, y + 1) == kIconLand;
        EXPECT_EQ(specks, 0) << size;
        const auto count = [&](const std::function<bool(const QColor&)>& test) {
            int n = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    n += test(icon.pixelColor(x, y));
            return n;
        };
        // Land covers a good part of the plate, and the dark outline goes
        // round it.
        EXPECT_GT(count([](const QColor& c) { return c == kIconLand; }), size * size / 6) << size;
        EXPECT_GT(count([](const QColor& c) { return c.lightness() < 70; }), size * 3 / 2) << size;
        EXPECT_EQ(icon.pixelColor(0, size / 2), kIconSea) << size;
    }
}

TEST(CarvolinDesktopIcon, ShowsOnLightAndDarkPanels)
{
    const QList<QPolygonF> departements = Departements();
    for (const int size : kIconSizes)
        for (const QColor panel : {QColor(0xf2, 0xf2, 0xf2), QColor(0x24, 0x24, 0x24), QColor(0x30, 0x30, 0x40)})
            EXPECT_TRUE(EdgeShowsOn(CarvolinDesktopIcon(departements, size), panel))
                << size << " " << panel.name().toStdString();
}
