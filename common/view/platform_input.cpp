// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

// Tells the binders whether a window or one of its popups is concerned by an event, what kind of
// key was pressed and which code the handlers know it by. The functions keep no state and read the
// event or Qt's list of top-level widgets anew at each call. A popup is tied to its window by
// walking up its parent widgets.
QWindow* PlatformWindow(QWidget* window)
{
    // Called for its effect: it creates the native window, without which windowHandle() can be
    // null.
    window->winId();
    return window->windowHandle();
}

bool HasOpenList(const QWidget* window)
{
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowType() != Qt::Popup || !top->isVisible())
            continue;
        // The walk starts at the parent, so a popup given as the window is not counted as its own
        // list.
        for (const QWidget* w = top->parentWidget(); w; w = w->parentWidget())
            if (w == window)
                return true;
    }
    return false;
}

bool IsWindowOrItsList(const QObject* receiver, const QWidget* window)
{
    // A filter on the application also sees events sent to widgets; this drops them before the
    // search through the top-level widgets.
    if (!receiver->isWindowType())
        return false;
    if (receiver == window->windowHandle())
        return true;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() != receiver)
            continue;
        // A dialog has a platform window too, but is refused even when its parent is this window.
        if (top->windowType() != Qt::Popup)
            return false;
        for (const QWidget* w = top->parentWidget(); w; w = w->parentWidget())
            if (w == window)
                return true;
        return false;
    }
    return false;
}

bool IsPlainEnter(const QKeyEvent* key)
{
    // The keypad's Enter carries KeypadModifier, hence the mask; Shift+Enter keeps its Shift and
    // fails.
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsChoiceKey(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space)
        && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsTyped(const QKeyEvent* key)
{
    // Enter and Backspace carry control characters as text, which isPrint() refuses. Shift is not
    // excluded, so capitals count as typed.
    return !key->text().isEmpty() && key->text().front().isPrint()
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool TypesNothing(const QKeyEvent* key)
{
    if (key->text().isEmpty() || !key->text().front().isPrint())
        return false;
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if (!modifiers.testFlag(Qt::AltModifier))
        return false;
    if (!modifiers.testFlag(Qt::ControlModifier))
        return true;
    // Within these ranges a key code is also its character's code, which the comparison below
    // relies on.
    const bool letterOrDigit =
        (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) || (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9);
    // Ctrl+Alt+E with the text "e" gives E on both sides: nothing is typed. With the text "€" they
    // differ, and the character is typed.
    return letterOrDigit && key->text().size() == 1 && key->text().front().toUpper() == QChar(key->key());
}

int VirtualKey(int qtKey)
{
    // Qt codes letters, digits and Space as their ASCII capitals, as the
    // handlers do.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        || qtKey == Qt::Key_Space)
        return qtKey;
    // Both sets of codes are consecutive: F5 gives VK_F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VK_F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
        return VK_TAB;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Delete:
        return VK_DELETE;
    default:
        return 0;
    }
}

ShiftState ShiftOf(Qt::KeyboardModifiers modifiers)
{
    return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier)};
}
