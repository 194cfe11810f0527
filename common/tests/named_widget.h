// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's widget reached by its name in the layout, as both windows' tests
// reach them.
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

// A name the layout lacks, or a widget of another kind, fails the test.
template <class Widget = QWidget, class Window>
Widget* NamedWidget(const Window& window, const char* name)
{
    auto* widget = window.template Find<Widget>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}
