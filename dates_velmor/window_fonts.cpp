#include "window_fonts.h"

#include <QFontDatabase>

namespace dates_velmor {

namespace {
// The free script face runs wider than the one the layout was drawn with.
constexpr int ScriptStretch = 82;
}

QFont FontOf(const char* family, int points, int style)
{
    QFont font{QString::fromLatin1(family)};
    if (qstrcmp(family, Script) == 0)
        font.setStretch(ScriptStretch);
    font.setPixelSize(qRound(points * 96 / 72.0));
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setStrikeOut(style & StrikeOut);
    return font;
}

void SubstituteFonts()
{
#ifdef Q_OS_WIN
    // Windows has the layout's sans-serif faces but not its script one: the
    // free script face comes inside the program.
    for (const char* face : {":/faces/DancingScript-Regular.otf", ":/faces/DancingScript-Bold.otf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(face));
#else
    QFont::insertSubstitution(QString::fromLatin1(SansSerif), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QString::fromLatin1(Arial), QStringLiteral("Liberation Sans"));
#endif
    QFont::insertSubstitution(QString::fromLatin1(Script), QStringLiteral("Dancing Script"));
}

}  // namespace dates_velmor
