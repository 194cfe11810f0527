// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the start-up benchmark and the first-screen test only: with
// QUIZ_BENCH_STARTUP set, the window's first paint prints
// "painted <clock ns> <resident kB>" and ends the program; with
// QUIZ_FIRST_SCREEN=<file>, it saves what the screen shows of the window there
// as PNG. Without either, nothing is installed.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

class StartupProbe : public QObject {
public:
    explicit StartupProbe(QWidget* window) : QObject(window), window(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            // After the paint event has been handled, not before.
            QTimer::singleShot(0, this, [this] {
                const QString screenshot = qEnvironmentVariable("QUIZ_FIRST_SCREEN");
                if (!screenshot.isEmpty() && !window->screen()->grabWindow(window->winId()).save(screenshot, "PNG"))
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(screenshot));
                if (!qEnvironmentVariableIsEmpty("QUIZ_SMAPS")) {
                    QFile in(QStringLiteral("/proc/self/smaps"));
                    in.open(QIODevice::ReadOnly);
                    QFile out(qEnvironmentVariable("QUIZ_SMAPS"));
                    out.open(QIODevice::WriteOnly);
                    out.write(in.readAll());
                }
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::printf("painted %lld %lld\n",
                            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                            ResidentKilobytes());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    static long long ResidentKilobytes()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').front().toLongLong();
        return -1;
    }
    QWidget* window;
    bool painted = false;
};

inline void ArmStartupProbe(QWidget* window)
{
    if (qEnvironmentVariableIsSet("QUIZ_BENCH_STARTUP") || qEnvironmentVariableIsSet("QUIZ_FIRST_SCREEN"))
        new StartupProbe(window);
}
