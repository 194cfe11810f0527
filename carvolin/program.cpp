// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "baked_pictures.h"
#include "consultation.h"
#include "data.h"
#include "texts.h"

#include <cstdio>

namespace carvolin {

QStringList ArgumentsTapes(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

namespace {
ReglageCode CodeDuReglage()
{
    // The code itself is never printed.
    const ReglageCode code =
        LireCodeAcces(qEnvironmentVariable("CARVOLIN_CODE_ACCES"), qEnvironmentVariableIsSet("CARVOLIN_CODE_ACCES"));
    if (!code.avertissement.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(code.avertissement));
    return code;
}
}  // namespace

ApplicationCarvolin::ApplicationCarvolin(int& argc, char* argv[]) : QApplication(argc, argv)
{
    SubstituteFreeFaces();
}

Programme::Programme(int& argc, char* argv[])
    : arguments(ArgumentsTapes(argc, argv)), app(argc, argv), dialogs(&window, [this] { formView.Render(); }),
      formView(dialogs, application, BakedPicture),
      form({PlacesDonnees(QCoreApplication::applicationDirPath()), arguments, CodeDuReglage().code,
            SystemDecimalSeparator(), *random, dialogs, formView, application})
{
    QApplication::setWindowIcon(window.windowIcon());
    window.Bind(formView, form);
    formView.Call([this] { form.FormCreate(); });
}

int Programme::Executer()
{
    window.show();
    return app.exec();
}

}  // namespace carvolin
