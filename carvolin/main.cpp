// SPDX-License-Identifier: GPL-3.0-or-later
#include "aide_commande.h"
#include "desktop_program.h"
#include "program.h"

int main(int argc, char* argv[])
{
    const DesktopProgram carvolin{{"carvolin", carvolin::AideCommande},
                                  QStringLiteral(QUIZ_DESKTOP_ID),
                                  QStringLiteral(QUIZ_WINDOW_CLASS)};
    return RunDesktopProgram(argc, argv, carvolin, [](const QStringList& typed) {
        // The form and its window live in this local object, so it has to outlast RunMainWindow,
        // which is handed only the window.
        carvolin::Programme programme(typed);
        return RunMainWindow(programme.Fenetre());
    });
}
