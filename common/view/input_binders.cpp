// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_view.h"

#include "accelerators.h"
#include "platform_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QWindow>

#include <memory>
#include <utility>

namespace {
int TopIndexOf(const QListWidget* widget)
{
    const QListWidgetItem* top = widget->itemAt(2, 2);
    return top ? widget->row(top) : 0;
}
}

void FormView::BindListMouse(QListWidget* widget, TListBox& control, std::function<void(int x, int y)> onDown,
                             std::function<void()> onUp)
{
    new EventHook(widget->viewport(), [this, widget, &control, onDown, onUp](QEvent* event) {
        if (event->type() == QEvent::MouseButtonPress) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            control.TopIndex = TopIndexOf(widget);
            Call([&] { onDown(at.x(), at.y()); });
        } else if (event->type() == QEvent::MouseButtonRelease) {
            Call(onUp);
        }
        return false;
    });
}

void FormView::BindExit(QWidget* widget, std::function<void()> onExit)
{
    new EventHook(widget, [this, onExit](QEvent* event) {
        // The window losing its activation (a message box, or the window going
        // away) leaves the focus where it is within the window.
        if (event->type() == QEvent::FocusOut
            && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
            Call(onExit);
        return false;
    });
}

void FormView::BindClick(QWidget* widget, std::function<void()> onClick)
{
    new EventHook(widget, [this, widget, onClick, pressed = false](QEvent* event) mutable {
        if (event->type() == QEvent::KeyPress && IsChoiceKey(static_cast<QKeyEvent*>(event))) {
            Call(onClick);
            return true;
        }
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            pressed = true;
        } else if (pressed) {
            pressed = false;
            if (widget->rect().contains(mouse->position().toPoint()))
                Call(onClick);
        }
        return false;
    });
}

void FormView::BindMouseDown(QWidget* widget, std::function<void(int x, int y)> onMouseDown)
{
    new EventHook(widget, [this, onMouseDown](QEvent* event) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
            Call([&] { onMouseDown(point.x(), point.y()); });
        }
        return false;
    });
}

void FormView::BindKeyUp(QWidget* window, std::function<void(int key, ShiftState shift)> onKeyUp)
{
    PlatformWindow(window);
    // A key whose press closed an open list (Escape, Enter) is the list's:
    // its release, which the window then receives, is not seen.
    auto closedAList = std::make_shared<QSet<int>>();
    new EventHook(qApp, window, [this, window, onKeyUp, closedAList](QObject* receiver, QEvent* event) {
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            || !IsWindowOrItsList(receiver, window))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat())
            return false;
        const bool inList = receiver != window->windowHandle();
        if (event->type() == QEvent::KeyPress) {
            if (inList)
                closedAList->insert(key->key());
            return false;
        }
        const bool listStillOpen = inList && static_cast<QWindow*>(receiver)->isVisible();
        if (closedAList->remove(key->key()) && !listStillOpen)
            return false;
        Call([&] { onKeyUp(VirtualKey(key->key()), ShiftOf(key->modifiers())); });
        return false;
    });
}

void FormView::BindWidgetKeyUp(QWidget* widget, std::function<void(int key, ShiftState shift)> onKeyUp)
{
    // No system starts repeating a held key sooner than this.
    constexpr quint64 kShortestRepeatDelay = 100;
    struct Times {
        quint64 down = 0, release = 0;
        bool repeating = false;
    };
    new EventHook(widget, [this, onKeyUp, pressed = QSet<int>(), times = QHash<int, Times>()](QEvent* event) mutable {
        if (event->type() == QEvent::FocusOut) {
            pressed.clear();
            return false;
        }
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool press = event->type() == QEvent::KeyPress;
        Times& last = times[key->key()];
        // The system repeats a held key as a release and a press at one
        // instant; when the event loop was busy, Qt does not mark them all as
        // repeats.
        const bool repeat = key->isAutoRepeat()
            || (press && key->timestamp() != 0 && key->timestamp() == last.release
                && (last.repeating || last.release >= last.down + kShortestRepeatDelay));
        if (press) {
            last.repeating = repeat;
            if (!repeat)
                last.down = key->timestamp();
        } else {
            last.release = key->timestamp();
        }
        if (repeat)
            return false;
        if (press)
            pressed.insert(key->key());
        else if (pressed.remove(key->key()))
            Call([&] { onKeyUp(VirtualKey(key->key()), ShiftOf(key->modifiers())); });
        return false;
    });
}

void FormView::BindDefaultButton(QWidget* window, QAbstractButton* button)
{
    // Enter in an open list chooses its item. The list takes it at the
    // shortcut override that comes before every press, and closes there: the
    // press that follows, wherever the platform delivers it, is the list's.
    auto listTookIt = std::make_shared<bool>(false);
    QWindow* platform = PlatformWindow(window);
    new EventHook(qApp, window, [window, platform, listTookIt](QObject* receiver, QEvent* event) {
        if (event->type() == QEvent::ShortcutOverride && IsPlainEnter(static_cast<QKeyEvent*>(event))
            && HasOpenList(window))
            *listTookIt = true;
        else if (event->type() == QEvent::KeyPress && receiver != platform)
            *listTookIt = false;
        return false;
    });
    new EventHook(platform, [button, listTookIt](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        if (!IsPlainEnter(static_cast<QKeyEvent*>(event)) || std::exchange(*listTookIt, false)
            || QApplication::activePopupWidget())
            return false;
        const QWidget* focus = QApplication::focusWidget();
        if (focus != button && qobject_cast<const QPushButton*>(focus))
            return false;
        if (!focus || !button->parentWidget()->isAncestorOf(focus))
            return false;
        if (!button->isVisible() || !button->isEnabled())
            return false;
        button->click();
        return true;
    });
}

void FormView::BindAccelerators(QWidget* window, QList<QAbstractButton*> byRank)
{
    assignAccelerators = [window, byRank = std::move(byRank)] { AssignAccelerators(window, byRank); };
    // What no accelerator took (a greyed, hidden or covered button's letter)
    // does nothing, as on the desktop, rather than type its letter; nor does
    // a Ctrl+Alt chord such as the operator's on Windows.
    new EventHook(PlatformWindow(window), [](QEvent* event) {
        return event->type() == QEvent::KeyPress && TypesNothing(static_cast<QKeyEvent*>(event));
    });
}
