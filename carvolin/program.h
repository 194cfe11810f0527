// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The départements quiz as its main routine builds it: the application, the
// window, the form and what they share, in the order they need each other.
#include "controls.h"
#include "form.h"
#include "form_view.h"
#include "main_window.h"
#include "random.h"

#include <QApplication>
#include <QStringList>

#include <memory>

namespace carvolin {

// The arguments after the program's name, as the user typed them. Read before
// QApplication is made: it takes its own options (-style, -platform…) out.
QStringList ArgumentsTapes(int argc, char* argv[]);

// The application with Carvolin's fonts, ready before any widget; main names
// it first, after its menu entry (common/install/desktop_identity.h).
class ApplicationCarvolin : public QApplication {
public:
    ApplicationCarvolin(int& argc, char* argv[]);
};

class Programme {
public:
    Programme(int& argc, char* argv[]);
    Programme(const Programme&) = delete;
    Programme& operator=(const Programme&) = delete;

    // Shows the window and runs the event loop.
    int Executer();

    MainWindow& Fenetre() { return window; }
    TForm1& Formulaire() { return form; }

private:
    QStringList arguments;
    ApplicationCarvolin app;
    TApplication application{QStringLiteral("Carvolin")};
    MainWindow window;
    QtDialogs dialogs;
    FormView formView;
    std::unique_ptr<RandomSource> random = ProgramRandom();
    TForm1 form;
};

}  // namespace carvolin
