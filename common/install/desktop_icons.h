#pragma once
// A program's icon for the desktop menus: one vector picture, written as the
// hicolor theme's scalable icon and rendered from it at each of the theme's
// sizes, so that every size is drawn sharp rather than scaled from another.
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>

#include <functional>

inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// The drawing of a paint function on a canvas of the given size, as SVG.
QByteArray SvgOfPainting(QSize canvas, const std::function<void(QPainter&)>& paint);

// The SVG picture rendered on a transparent square of size × size pixels;
// a null image when the SVG cannot be read.
QImage RenderedIcon(const QByteArray& svg, int size);

// The build step: writes <folder>/hicolor/<n>x<n>/apps/<name>.png for each
// size and <folder>/hicolor/scalable/apps/<name>.svg. argv: <folder> <name>.
int WriteDesktopIcons(int argc, char* argv[], const std::function<QByteArray()>& svg);
