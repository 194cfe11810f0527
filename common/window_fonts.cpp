// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fonts.h"

#include <QFontDatabase>

#include <utility>

namespace {
// The faces the layouts name, and the free look-alikes drawn where they are
// missing: Linux lacks them all, Windows only the script face.
constexpr std::pair<const char*, const char*> kFreeFaces[] = {
#ifndef Q_OS_WIN
    {kWindowFace, "Liberation Sans"}, {kSansSerif, "Liberation Sans"},
    {kArial, "Liberation Sans"},      {kArialBlack, "DejaVu Sans"},
#endif
    {kScript, "Dancing Script"},
};

// The free script face runs wider than the one the layout was drawn with.
constexpr int kScriptStretch = 82;
}

QString FreeFace(const QString& face)
{
    for (const auto& [named, free] : kFreeFaces)
        if (face == QLatin1String(named))
            return QString::fromLatin1(free);
    return face;
}

QFont FontOf(const Font& wanted)
{
    const QString family = QString::fromLatin1(wanted.family ? wanted.family : kWindowFace);
    QFont font(FreeFace(family));
    if (qstrcmp(wanted.family, kScript) == 0)
        font.setStretch(kScriptStretch);
    if (wanted.pixels) {
        font.setPixelSize(wanted.pixels);
        font.setBold(wanted.bold);
        font.setItalic(wanted.italic);
        font.setUnderline(wanted.underline);
        font.setStrikeOut(wanted.strikeOut);
        return font;
    }
    if (wanted.bold)
        font.setBold(true);
    if (wanted.italic)
        font.setItalic(true);
    if (wanted.underline)
        font.setUnderline(true);
    if (wanted.strikeOut)
        font.setStrikeOut(true);
    return font;
}

void SubstituteFreeFaces()
{
#ifdef Q_OS_WIN
    // Windows has no free script face: Dates_Velmor carries its own.
    for (const char* face : {":/faces/DancingScript-Regular.otf", ":/faces/DancingScript-Bold.otf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(face));
#endif
    for (const auto& [named, free] : kFreeFaces)
        QFont::insertSubstitution(QString::fromLatin1(named), QString::fromLatin1(free));
}
