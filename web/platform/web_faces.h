// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A browser lends a page none of the machine's faces: the program carries the
// free faces its windows draw with (web/CMakeLists.txt names them) and adds
// them before the first window, the system's sans-serif face (DejaVu Sans, as
// on Debian) for what names none, such as the message boxes.
void CarryFaces();
