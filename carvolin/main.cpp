// SPDX-License-Identifier: GPL-3.0-or-later
#include "aide_commande.h"
#include "command_line.h"
#include "console.h"
#include "desktop_identity.h"
#include "font_configuration.h"
#include "program.h"
#include "quiet_start.h"
#include "startup_probe.h"

int main(int argc, char* argv[])
{
    PrepareConsoleOutput();
    if (const auto answered = AnswerHelpOrVersion(argc, argv, {"carvolin", carvolin::AideCommande}))
        return *answered;
    UseSmallFontConfiguration();
    QuietToolkitStart();
    NameAfterDesktopEntry(QStringLiteral(QUIZ_DESKTOP_ID), QStringLiteral(QUIZ_WINDOW_CLASS));
    carvolin::Programme programme(argc, argv);
    UseDesktopIcon(programme.Fenetre());
    ArmStartupProbe(&programme.Fenetre());
    return programme.Executer();
}
