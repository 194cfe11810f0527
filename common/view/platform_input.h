// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How keys and the mouse reach the window, as the binders read them: the event
// hook, the platform window and its lists, and the key translation.
#include "../keys.h"

#include <QObject>

#include <functional>

class QEvent;
class QKeyEvent;
class QWidget;
class QWindow;

// Calls a function for every event of one object; returning true consumes it.
class EventHook : public QObject {
public:
    EventHook(QObject* target, std::function<bool(QEvent*)> hook)
        : EventHook(target, target, [hook = std::move(hook)](QObject*, QEvent* event) { return hook(event); })
    {}
    // Watching the application sees every event with its receiver; the hook
    // lives as long as its owner.
    EventHook(QObject* target, QObject* owner, std::function<bool(QObject*, QEvent*)> hook)
        : QObject(owner), hook(std::move(hook))
    {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject* receiver, QEvent* event) override { return hook(receiver, event); }

private:
    std::function<bool(QObject*, QEvent*)> hook;
};

// Keys reach the window's platform window once, before any widget; a widget
// filter would see them again as they propagate to the parents.
QWindow* PlatformWindow(QWidget* window);

// The window's own platform window, or that of a drop-down list it opened: an
// open list is a window of its own that takes the keys meanwhile.
bool IsWindowOrItsList(const QObject* receiver, const QWidget* window);
// A drop-down list of the window's is open.
bool HasOpenList(const QWidget* window);

// Enter alone; the keypad's Enter counts as the main one.
bool IsPlainEnter(const QKeyEvent* key);

// Enter or Space alone: what chooses a list's line or clicks a label.
bool IsChoiceKey(const QKeyEvent* key);

// A printable character typed without Ctrl, Alt or Meta.
bool IsTyped(const QKeyEvent* key);

// A key with a printable text that the desktop would not type: Alt with a
// letter (an accelerator's, taken or not), and Ctrl+Alt on a key where the
// keyboard's layout puts no character, for which Qt on Windows gives the
// key's own letter as text. AltGr characters, which Windows also gives with
// Ctrl+Alt, are other characters than the key's own and are typed.
bool TypesNothing(const QKeyEvent* key);

// The handlers' key codes (keys.h) for Qt's keys; 0 for a key they never see.
int VirtualKey(int qtKey);

ShiftState ShiftOf(Qt::KeyboardModifiers modifiers);
