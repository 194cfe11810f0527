// The reference of the start-up benchmark: an empty window of Carvolin's size
// and flags.
#include "startup_probe.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(792, 609);
    window.move(window.screen()->geometry().center() - window.rect().center());
    ArmStartupProbe(&window);
    window.show();
    return app.exec();
}
