#include "command_line.h"
#include "consultation.h"
#include "font_configuration.h"
#include "form.h"
#include "main_window.h"
#include "startup_probe.h"
#include "texts.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (const auto answered = AnswerHelpOrVersion(argc, argv, {"carvolin", carvolin::AideCommande}))
        return *answered;
    UseSmallFontConfiguration();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Carvolin"));
    carvolin::SubstituerPolices();

    // The code itself is never printed.
    const carvolin::ReglageCode code = carvolin::LireCodeAcces(qEnvironmentVariable("CARVOLIN_CODE_ACCES"),
                                                               qEnvironmentVariableIsSet("CARVOLIN_CODE_ACCES"));
    if (!code.avertissement.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(code.avertissement));

    TApplication application{QStringLiteral("Carvolin")};
    carvolin::MainWindow window;
    QApplication::setWindowIcon(window.windowIcon());
    FormView* view = nullptr;
    QtDialogs dialogs(&window, [&view] { view->Render(); });
    FormView formView(dialogs, application, carvolin::ImagesCarvolin());
    view = &formView;
    const std::unique_ptr<RandomSource> random = ProgramRandom();
    carvolin::TForm1 form({QCoreApplication::applicationDirPath(), QCoreApplication::arguments().mid(1), code.code,
                           SystemDecimalSeparator(), *random, dialogs, formView, application});
    window.Bind(formView, form);
    formView.Call([&] { form.FormCreate(); });
    ArmStartupProbe(&window);
    window.show();
    return app.exec();
}
