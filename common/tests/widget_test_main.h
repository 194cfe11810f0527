// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main of a test program that builds real widgets: offscreen unless a
// platform is asked for (on Windows, its own platform, which has the
// system's faces), the program's fonts set up first.
#include <QApplication>
#include <gtest/gtest.h>

inline int RunWidgetTests(int argc, char* argv[], void (*prepare)())
{
#ifndef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QApplication app(argc, argv);
    prepare();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
