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

// The files of the free faces both windows draw with: Liberation 2 where
// the release has it (fonts-liberation2's folder on Debian 12, whose
// fonts-liberation is the older 1.07; fonts-liberation's on Debian 13), so
// that the windows are drawn alike on both.
std::span<const char* const> FreeFaceFiles();

// The small configuration for these face files (the caller owns it), or null
// when one of them is missing.
FcConfig* SmallFontConfiguration(std::span<const char* const> faceFiles);

// Before the application object: makes the small configuration for the free
// faces the current one, with a folder of each other family named that only
// the system's configuration has (a face only the pictures are drawn in); the
// system's stays when a free face is missing. True when the small one is in use.
bool UseSmallFontConfiguration(std::span<const char* const> otherFamilies = {});
#endif
