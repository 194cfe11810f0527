// The reference of the start-up benchmark: an empty window of the quiz's size.
#include "startup_marker.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(709, 461);
    window.move(window.screen()->geometry().center() - window.rect().center());
    window.show();
    ArmStartupMarker(&window);
    return app.exec();
}
