#include "program.h"
#include "startup_probe.h"

int main(int argc, char* argv[])
{
    carvolin::Programme programme(argc, argv);
    ArmStartupProbe(&programme.Fenetre());
    return programme.Executer();
}
