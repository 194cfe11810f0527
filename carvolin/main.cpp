#include "font_configuration.h"
#include "program.h"
#include "startup_probe.h"

int main(int argc, char* argv[])
{
    UseSmallFontConfiguration();
    carvolin::Programme programme(argc, argv);
    ArmStartupProbe(&programme.Fenetre());
    return programme.Executer();
}
