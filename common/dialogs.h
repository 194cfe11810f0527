// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Modal message boxes, each with one "OK" button. The window shows real boxes;
// tests record the texts.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Caption "Information", information icon.
    virtual void Information(const QString& text) = 0;
    // Error icon, the given caption.
    virtual void Error(const QString& caption, const QString& text) = 0;
};
