// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Key codes as the handlers compare them: letters are their capital's code.
constexpr int VK_RETURN = 13;
constexpr int VK_ESCAPE = 27;
constexpr int VK_F1 = 112;

struct ShiftState {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};
