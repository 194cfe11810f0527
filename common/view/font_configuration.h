// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
#include <span>

// Windows keeps one table of faces for the whole system, which its text
// drawing reads itself, and the browser's Qt knows only the faces the program
// carries: there is no configuration to make smaller.
inline bool UseSmallFontConfiguration(std::span<const char* const> = {})
{
    return false;
}
#else
// Fontconfig otherwise reads the system's whole configuration, dozens of XML
// files, and the cache of every installed face on each start: the largest cost
// of painting a first text. The small configuration holds only the folders of
// the free faces both windows draw with, keeps the system's rendering settings
// (antialiasing, hinting, subpixel order, LCD filter) and the user's own
// fontconfig file, and makes DejaVu Sans the generic sans-serif face, as
// Debian does.
#include <fontconfig/fontconfig.h>

#include <span>

inline constexpr const char* kFreeFaceFiles[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Italic.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-BoldItalic.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    // The script lettering of Dates_Velmor's summary.
    "/usr/share/fonts/opentype/dancingscript/DancingScript-Regular.otf",
    "/usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf",
};

// The small configuration for these face files (the caller owns it), or null
// when one of them is missing.
FcConfig* SmallFontConfiguration(std::span<const char* const> faceFiles);

// Before the application object: makes the small configuration for the free
// faces the current one, with a folder of each other family named that only
// the system's configuration has (a face only the pictures are drawn in); the
// system's stays when a free face is missing. True when the small one is in use.
bool UseSmallFontConfiguration(std::span<const char* const> otherFamilies = {});
#endif
