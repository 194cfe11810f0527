// SPDX-License-Identifier: GPL-3.0-or-later
// The reference of the start-up benchmark: a bare frameless window of the
// given size, centred; with a text, the same window holding one label, which
// shows what loading the font database alone costs.
//   quiz_reference_window WIDTH HEIGHT [TEXT]
#include "startup_probe.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(arguments[1].toInt(), arguments[2].toInt());
    if (arguments.size() > 3)
        new QLabel(arguments[3], &window);
    window.move(window.screen()->geometry().center() - window.rect().center());
    ArmStartupProbe(&window);
    window.show();
    return app.exec();
}
