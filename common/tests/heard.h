// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is given without a key being pressed, as the window
// tests read it: the focused control's name and description, and the text of
// the notification last shown.
#include "accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

// "name|description" of the control presented for the focus (an editable box
// for its text field).
inline QString HeardAtFocus()
{
    QWidget* focus = Presented(QApplication::focusWidget());
    QAccessibleInterface* accessible = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    return accessible ? accessible->text(QAccessible::Name) + u'|' + accessible->text(QAccessible::Description)
                      : QString();
}

inline QString Notified(const QWidget& window)
{
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (accessible && accessible->role() == QAccessible::Notification && widget->isVisible())
            return accessible->text(QAccessible::Name);
    }
    return {};
}
