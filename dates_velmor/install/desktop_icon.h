// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dates_Velmor's desktop icon: the window icon's lettering, black capitals
// above a red script H, on a cream plate with a dark rim, so that it shows on
// light and dark panels alike. Below 32 pixels the capitals would be a smudge:
// the H stands alone, larger.
#include <QColor>
#include <QImage>

inline const QColor kIconPlate(0xfd, 0xf3, 0xd2);
inline const QColor kIconRim(0x5a, 0x3c, 0x14);
inline const QColor kIconRed(0xc8, 0x00, 0x00);

// The smallest size that carries the capitals.
inline constexpr int kIconLetteringFrom = 32;

QImage DatesDesktopIcon(int size);
