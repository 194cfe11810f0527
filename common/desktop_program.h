// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start both quiz programs share, in the order each step needs: the
// console, --help and --version without a display, the small font
// configuration, the quiet toolkit start and the menu entry's names before
// the application object, then the application with the free faces; the
// program's own part builds its window, which RunMainWindow shows.
#include "command_line.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

struct DesktopProgram {
    ProgramUsage usage;
    QString desktopId = {};    // its menu entry, <desktopId>.desktop; none: the toolkit's own names
    QString windowClass = {};  // the entry's StartupWMClass
};

// The program's own part, run once the application is made, with the command
// line as the user typed it, Qt's own options (-style, -platform…) still in
// it: QApplication takes them out. Gives the exit code.
using OpenProgram = std::function<int(const QStringList& typed)>;

int RunDesktopProgram(int argc, char* argv[], const DesktopProgram& program, const OpenProgram& open);

// Gives the window the application's icon (the desktop's, over the one it
// was made with), places it on its screen (window_on_screen.h), shows it and
// runs the event loop; the exit code.
int RunMainWindow(QWidget& window);
