// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_program.h"

#include "console.h"
#include "desktop_identity.h"
#include "font_configuration.h"
#include "quiet_start.h"
#include "startup_probe.h"
#include "window_fonts.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QStyle>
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
    if (IsDark(QApplication::palette()))
        QApplication::setPalette(LightPalette());
    SubstituteFreeFaces();
    UseDesktopIcon();
    return open(typed);
}

int RunMainWindow(QWidget& window)
{
    // The desktop's icon, over the one the window was made with.
    window.setWindowIcon(QApplication::windowIcon());
    window.move(window.screen()->geometry().center() - window.rect().center());
    ArmStartupProbe(&window);
    window.show();
    return QApplication::exec();
}
