// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts the layouts name, by their Windows faces, and the free faces that
// stand for them where those are missing.
#include <QFont>
#include <QString>

// A font as a layout gives it. A font with a size sets every style; with
// none, it takes its parent's size and styles and sets only those it names.
struct Font {
    int pixels = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    const char* family = nullptr;  // nullptr: the window's face
};

// A size in points, as pixels at 96 dpi.
constexpr int Points(int points)
{
    return (points * 96 + 36) / 72;
}

inline constexpr char kWindowFace[] = "Microsoft Sans Serif";
inline constexpr char kSansSerif[] = "MS Sans Serif";
inline constexpr char kArial[] = "Arial";
inline constexpr char kArialBlack[] = "Arial Black";
inline constexpr char kScript[] = "French Script MT";

// The free face drawn for a Windows one; any other face as it is.
QString FreeFace(const QString& face);

// Resolved here rather than through the substitution table: a family that is
// missing costs a font-matching round at start-up.
QFont FontOf(const Font& font);

// For the fonts made elsewhere by their Windows names (the message boxes,
// the texts measured without a window).
void SubstituteFreeFaces();
