// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "../dialogs.h"

#include <functional>

class QWidget;

// Real modal message boxes; the form's state is rendered before each one, so
// the window shows what the handler did up to that point.
class QtDialogs : public Dialogs {
public:
    QtDialogs(QWidget* parent, std::function<void()> render) : parent(parent), render(std::move(render)) {}
    void Information(const QString& text) override;
    void Error(const QString& caption, const QString& text) override;

private:
    QWidget* parent;
    std::function<void()> render;
};
