// SPDX-License-Identifier: GPL-3.0-or-later
// The start both quiz programs share, in a web page. The page (web/page/quiz.js)
// has already done what a desktop's shortcut and file system do: the address's
// switches are the command line, the settings file beside the pages is the
// environment, and the quiz file it fetched lies in the program's folder. Left
// here: the faces the browser lacks, the screen reader's tree from the start,
// and the window fitted into the page.
#include "desktop_program.h"

#include "startup_probe.h"
#include "web_accessibility.h"
#include "web_faces.h"
#include "web_fit.h"
#include "window_fonts.h"

#include <QApplication>
#include <QWidget>

#include <emscripten.h>

namespace {
// The program has ended (Quit, or a data file it cannot use): the page goes
// back to the site's first page (web/page/quiz.js).
void LeavePage()
{
    EM_ASM({
        if (window.quizEnded)
            window.quizEnded();
    });
}
}  // namespace

int RunDesktopProgram(int argc, char* argv[], const DesktopProgram&, const OpenProgram& open)
{
    const QStringList typed = TypedArguments(argc, argv);
    QApplication app(argc, argv);
    CarryFaces();
    SubstituteFreeFaces();
    SwitchOnScreenReaderTree();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &LeavePage);
    const int code = open(typed);
    LeavePage();
    return code;
}

int RunMainWindow(QWidget& window)
{
    FitIntoPage(window);
    ArmStartupProbe(&window);
    window.show();
    // A page's window has the keyboard once clicked; this one from the start, as on a desktop.
    window.activateWindow();
    return QApplication::exec();
}
