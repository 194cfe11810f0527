// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_program.h"

#include "accessibility.h"
#include "console.h"
#include "desktop_identity.h"
#include "font_configuration.h"
#include "quiet_start.h"
#include "startup_probe.h"
#include "window_fonts.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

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
