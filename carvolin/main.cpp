// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "consultation.h"
#include "desktop_identity.h"
#include "font_configuration.h"
#include "program.h"
#include "startup_probe.h"

int main(int argc, char* argv[])
{
    if (const auto answered = AnswerHelpOrVersion(argc, argv, {"carvolin", carvolin::AideCommande}))
        return *answered;
    UseSmallFontConfiguration();
    NameAfterDesktopEntry(QStringLiteral(QUIZ_DESKTOP_ID));
    carvolin::Programme programme(argc, argv);
    UseDesktopIcon(programme.Fenetre());
    ArmStartupProbe(&programme.Fenetre());
    return programme.Executer();
}
