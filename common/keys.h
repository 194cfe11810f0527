// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Key codes as the handlers compare them: letters and digits are their
// capital's code, as is Space; F2 to F24 follow F1.
constexpr int VK_BACK = 8;
constexpr int VK_TAB = 9;
constexpr int VK_RETURN = 13;
constexpr int VK_SHIFT = 16;
constexpr int VK_CONTROL = 17;
constexpr int VK_MENU = 18;
constexpr int VK_ESCAPE = 27;
constexpr int VK_SPACE = 32;
constexpr int VK_LEFT = 37;
constexpr int VK_UP = 38;
constexpr int VK_RIGHT = 39;
constexpr int VK_DOWN = 40;
constexpr int VK_DELETE = 46;
constexpr int VK_F1 = 112;

struct ShiftState {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};
