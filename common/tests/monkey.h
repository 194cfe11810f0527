// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random user input on a real window, drawn from a fixed seed so that a run
// replays exactly: each event is carried out and described for the report.
// Both programs' monkey tests share it.
#include "controls.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QTest>

#include <cstdint>
#include <functional>
#include <random>

class QComboBox;
class QLineEdit;

class Monkey {
public:
    Monkey(QWidget& window, std::uint32_t seed) : window(window), generator(seed) {}

    // A uniform integer from 0 to n - 1 (n >= 1).
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator); }
    template <class T>
    const T& OneOf(const QList<T>& items)
    {
        return items[Below(static_cast<int>(items.size()))];
    }

    // The widgets of this kind a user can reach: shown and enabled.
    template <class Widget = QWidget>
    QList<Widget*> Reachable() const
    {
        QList<Widget*> found;
        for (Widget* widget : window.findChildren<Widget*>())
            if (widget->isVisible() && widget->isEnabled())
                found << widget;
        return found;
    }

    // A click, a double click, or a press and release of any button, at a point
    // of the window: the widget seen there receives it, as under a real pointer.
    QString Mouse(QPoint inWindow);
    // A point of the widget, in the window's coordinates.
    QPoint AnyPointOf(const QWidget* widget);
    // The focus put in the box, then the text typed into it key by key.
    QString Type(QLineEdit* box, const QString& text);
    // Short texts of letters, digits, blanks and accented letters; sometimes empty.
    QString Gibberish();
    // One of a person's ways to an item: a click in the open list, the keys in
    // it, an arrow key on the closed box (toward any item), or the wheel over
    // the box, which may not have the focus.
    QString Choose(QComboBox* box, int index);
    // Press and release through the window, the modifiers held throughout.
    QString Chord(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // Any of the above on any reachable widget, or one of these chords.
    QString AnyEvent(const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>>& chords);
    // A drop-down list left open by a click is closed, as a click elsewhere would.
    static void ClosePopups();

    // "cbbNumero", or "QLineEdit in cbbNumero" for a widget without a name.
    static QString Name(const QWidget* widget);
    // What differs between a widget's visibility and enabled state and its
    // control's, or an empty text.
    static QString MirrorFault(const QWidget* widget, const TControl& control);

private:
    QWidget* SeenAt(QPoint inWindow) const;
    void Send(QTest::MouseAction action, Qt::MouseButton button, QPoint inWindow);

    QWidget& window;
    QPointer<QWidget> pressed;
    std::mt19937 generator;
};

struct MonkeyReport {
    int events = 0;   // events carried out
    QString failure;  // empty when every check held
};

// Runs `count` events; after each, `broken` names a broken invariant or is empty.
// A failure gives the seed, the event's number and description, and the events
// just before it. An exception that escapes the handlers is a failure.
MonkeyReport RunMonkey(std::uint32_t seed, int count, const std::function<QString()>& event,
                       const std::function<QString()>& broken);
