// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program's icon for the desktop menus, the docks and its windows: drawn
// for each size of the hicolor theme, rather than one drawing scaled, so that
// the small ones stay sharp and readable.
#include <QImage>

#include <functional>

inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The build step: writes <folder>/hicolor/<n>x<n>/apps/<name>.png for each
// size, as draw(n) gives it. argv: <folder> <name>.
int WriteDesktopIcons(int argc, char* argv[], const std::function<QImage(int size)>& draw);
