// SPDX-License-Identifier: GPL-3.0-or-later
#include "aide_commande.h"
#include "baked_pictures.h"
#include "command_line.h"
#include "console.h"
#include "data.h"
#include "desktop_identity.h"
#include "font_configuration.h"
#include "startup_probe.h"
#include "main_window.h"
#include "quiet_start.h"
#include "random.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
    PrepareConsoleOutput();
    if (const auto answered = AnswerHelpOrVersion(argc, argv, {"dates_velmor", dates_velmor::AideCommande}))
        return *answered;
    UseSmallFontConfiguration();
    QuietToolkitStart();
    NameAfterDesktopEntry(QStringLiteral(QUIZ_DESKTOP_ID), QStringLiteral(QUIZ_WINDOW_CLASS));
    QApplication app(argc, argv);
    SubstituteFreeFaces();
    const std::unique_ptr<RandomSource> random = ProgramRandom();
    TApplication application;
    dates_velmor::MainWindow window(dates_velmor::PlacesDonnees(QCoreApplication::applicationDirPath()), *random,
                                    application, BakedPicture);
    UseDesktopIcon(window);
    if (application.TerminateRequested)
        return 0;
    window.move(window.screen()->geometry().center() - window.rect().center());
    window.show();
    ArmStartupProbe(&window);
    return app.exec();
}
