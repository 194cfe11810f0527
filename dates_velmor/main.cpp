// SPDX-License-Identifier: GPL-3.0-or-later
#include "aide_commande.h"
#include "baked_pictures.h"
#include "data.h"
#include "desktop_program.h"
#include "main_window.h"
#include "random.h"

#include <QCoreApplication>

// Describes the program to the shared desktop runner and gives it a function that builds the
// window and runs it. A data file that cannot be used ends the run with code 0 before the window
// is shown.
int main(int argc, char* argv[])
{
    const DesktopProgram dates{{"dates_velmor", dates_velmor::AideCommande},
                               QStringLiteral(QUIZ_DESKTOP_ID),
                               QStringLiteral(QUIZ_WINDOW_CLASS)};
    return RunDesktopProgram(argc, argv, dates, [](const QStringList&) {
        // The random source and the application are declared before the window, because its form
        // keeps references to both and they must outlive it.
        const std::unique_ptr<RandomSource> random = ProgramRandom();
        TApplication application;
        dates_velmor::MainWindow window(dates_velmor::PlacesDonnees(QCoreApplication::applicationDirPath()), *random,
                                        application, BakedPicture);
        // A data file it cannot use ends it, once told.
        if (application.TerminateRequested)
            return 0;
        return RunMainWindow(window);
    });
}
