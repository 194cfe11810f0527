// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The départements quiz as its main routine builds it once the application is
// made (common/desktop_program.h): the window, the form and what they share,
// in the order they need each other.
#include "controls.h"
#include "form.h"
#include "form_view.h"
#include "main_window.h"
#include "random.h"

#include <QStringList>

#include <memory>

namespace carvolin {

class Programme {
public:
    // typed: the command line as the user typed it (RunDesktopProgram).
    explicit Programme(const QStringList& typed);
    Programme(const Programme&) = delete;
    Programme& operator=(const Programme&) = delete;

    MainWindow& Fenetre() { return window; }
    TForm1& Formulaire() { return form; }

private:
    TApplication application{QStringLiteral("Carvolin")};
    MainWindow window;
    QtDialogs dialogs;
    FormView formView;
    std::unique_ptr<RandomSource> random = ProgramRandom();
    TForm1 form;
};

}  // namespace carvolin
