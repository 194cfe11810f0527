// A second reference for the start-up benchmark: the bare window with one
// line of text, which alone loads the font database that any window with
// text pays for and the bare window never does.
#include "startup_marker.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(709, 461);
    new QLabel(QStringLiteral("Dates d'histoire"), &window);
    window.move(window.screen()->geometry().center() - window.rect().center());
    window.show();
    ArmStartupMarker(&window);
    return app.exec();
}
