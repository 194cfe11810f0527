// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tests of a window on a 2× screen: the main asks Qt for a scale factor of 2
// (or the one given) before the application starts, as a user's
// QT_SCALE_FACTOR=2 would.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

inline int RunDenseScreenTests(int argc, char* argv[], void (*prepare)(), const char* factor = "2")
{
#ifndef Q_OS_WIN
    // Windows' own platform takes the factor as well; the Windows build has no other.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    qputenv("QT_SCALE_FACTOR", factor);
    QApplication app(argc, argv);
    prepare();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Every picture that the window shows, on a label or on a button, has two
// device pixels a side for each pixel of the window.
inline void ExpectEveryPictureDense(const QWidget& window)
{
    ASSERT_EQ(qApp->devicePixelRatio(), 2);
    int pictures = 0;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QPixmap shown = label->pixmap();
        if (shown.isNull())
            continue;
        ++pictures;
        EXPECT_EQ(shown.devicePixelRatio(), 2) << label->objectName().toStdString();
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->icon().isNull())
            continue;
        ++pictures;
        const QPixmap shown = button->icon().pixmap(button->iconSize(), 2.0);
        EXPECT_EQ(shown.deviceIndependentSize().toSize(), button->iconSize()) << button->objectName().toStdString();
        EXPECT_EQ(shown.devicePixelRatio(), 2) << button->objectName().toStdString();
    }
    EXPECT_GT(pictures, 0);
}
