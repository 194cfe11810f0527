#include "aide_commande.h"
#include "command_line.h"
#include "console.h"
#include "font_configuration.h"
#include "program.h"
#include "quiet_start.h"
#include "startup_probe.h"

int main(int argc, char* argv[])
{
    PrepareConsoleOutput();
    if (const auto answered = AnswerHelpOrVersion(argc, argv, {"carvolin", carvolin::AideCommande}))
        return *answered;
    UseSmallFontConfiguration();
    QuietToolkitStart();
    carvolin::Programme programme(argc, argv);
    ArmStartupProbe(&programme.Fenetre());
    return programme.Executer();
}
