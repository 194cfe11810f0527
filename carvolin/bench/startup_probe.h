#pragma once
// Start-up benchmark hook: with QUIZ_BENCH_EXIT_AFTER_PAINT=1 the program
// prints "startup_ms <t> rss_kb <r>" after the window's first paint, then
// exits. t counts from QUIZ_BENCH_T0 (nanoseconds since the epoch, set by the
// script just before it starts the program).
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

inline void ArmStartupProbe(QWidget* window)
{
    if (qEnvironmentVariableIntValue("QUIZ_BENCH_EXIT_AFTER_PAINT") != 1)
        return;
    struct Probe : QObject {
        using QObject::QObject;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !painted) {
                painted = true;
                QTimer::singleShot(0, this, &Probe::Report);
            }
            return false;
        }
        void Report()
        {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            const double ms = (std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()
                               - qEnvironmentVariable("QUIZ_BENCH_T0").toLongLong()) / 1e6;
            QFile status(QStringLiteral("/proc/self/status"));
            long rssKb = 0;
            if (status.open(QIODevice::ReadOnly))
                for (const QByteArray& line : status.readAll().split('\n'))
                    if (line.startsWith("VmRSS:"))
                        rssKb = line.mid(6).trimmed().split(' ').front().toLong();
            std::printf("startup_ms %.2f rss_kb %ld\n", ms, rssKb);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
        bool painted = false;
    };
    window->installEventFilter(new Probe(window));
}
