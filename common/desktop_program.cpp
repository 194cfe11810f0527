// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_program.h"

#include "accessibility.h"
#include "console.h"
#include "desktop_identity.h"
#include "font_configuration.h"
#include "quiet_start.h"
#include "startup_probe.h"
#include "window_fonts.h"
#include "window_on_screen.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPalette>
#include <QStyle>
#include <QTranslator>
#include <QtGui/qpa/qplatformtheme.h>
#include <QWidget>

namespace {
// The windows draw their own grounds and colours, for a light desktop: on a
// dark desktop's palette their texts would be pale on pale or dark on dark.
bool IsDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness()
        || palette.color(QPalette::Base).lightness() < palette.color(QPalette::Text).lightness();
}

// The palette Qt makes where no desktop theme gives one (its plain theme's,
// the roles it leaves taken from the style, then polished by the style),
// every colour of it set, so that neither the desktop's theme nor its style
// takes one back.
QPalette LightPalette()
{
    const QPlatformTheme plain;
    QStyle* style = QApplication::style();
    QPalette made = plain.palette()->resolve(style->standardPalette());
    made.setResolveMask(0);
    style->polish(made);
    QPalette light;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            light.setBrush(group, QPalette::ColorRole(role), made.brush(group, QPalette::ColorRole(role)));
    return light;
}

}  // namespace

// The toolkit's own words (the right-click menus, "Step up"…) in French: the
// system's Qt translations (Debian's qt6-translations-l10n), else the copy in
// the program's resources (Windows). Outside any namespace, as the resource
// macro requires.
static void SpeakTheToolkitInFrench(QApplication& app)
{
#ifdef QUIZ_TOOLKIT_WORDS
    Q_INIT_RESOURCE(toolkit_words);
#endif
    auto* translator = new QTranslator(&app);
    for (const QString& folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral(":/translations")})
        if (translator->load(QStringLiteral("qtbase_fr"), folder)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    delete translator;
}

int RunDesktopProgram(int argc, char* argv[], const DesktopProgram& program, const OpenProgram& open)
{
    PrepareConsoleOutput();
    if (const auto answered = AnswerHelpOrVersion(argc, argv, program.usage))
        return *answered;
    UseSmallFontConfiguration();
    QuietToolkitStart();
    NameAfterDesktopEntry(program.desktopId, program.windowClass);
    const QStringList typed = TypedArguments(argc, argv);
    QApplication app(argc, argv);
    // Before any widget: Qt 6.8 asks for a window's interface as soon as its
    // title is set, and keeps the first it is given.
    ExposeContainersAsPanels();
    if (IsDark(QApplication::palette()))
        QApplication::setPalette(LightPalette());
    SpeakTheToolkitInFrench(app);
    SubstituteFreeFaces();
    UseDesktopIcon();
    return open(typed);
}

int RunMainWindow(QWidget& window)
{
    // The desktop's icon, over the one the window was made with.
    window.setWindowIcon(QApplication::windowIcon());
    PlaceOnScreen(window);
    EndWithTheWindow(window);
    ArmStartupProbe(&window);
    window.show();
    return QApplication::exec();
}
