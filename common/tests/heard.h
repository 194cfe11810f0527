// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is given without a key being pressed, as the window
// tests read it: the focused control's name and description, and the news
// last told over the window (announced, or shown as a notification where the
// toolkit has no announcement).
#include "accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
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

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// The last announcement of each window, as the platform's bridge is handed it.
inline QHash<const QObject*, QString>& Announced()
{
    static QHash<const QObject*, QString> last;
    return last;
}

inline void HearAnnouncements(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Announcement)
        Announced()[event->object()] = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
}

inline const bool kAnnouncementsHeard = (QAccessible::installUpdateHandler(HearAnnouncements), true);

inline QString Notified(const QWidget& window)
{
    return Announced().value(&window);
}

// What was told is forgotten: the next Notified is what is told from now on.
inline void ForgetNotified(const QWidget& window)
{
    Announced().remove(&window);
}
#else
inline QString Notified(const QWidget& window)
{
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (accessible && accessible->role() == QAccessible::Notification && widget->isVisible())
            return accessible->text(QAccessible::Name);
    }
    return {};
}

inline void ForgetNotified(const QWidget& window)
{
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (accessible && accessible->role() == QAccessible::Notification)
            widget->hide();
    }
}
#endif
