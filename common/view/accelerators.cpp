// SPDX-License-Identifier: GPL-3.0-or-later
#include "accelerators.h"

#include <QAbstractButton>
#include <QKeySequence>

namespace {
bool Reachable(const QWidget* window, const QAbstractButton* button)
{
    if (!button->isVisibleTo(window) || !button->isEnabledTo(window))
        return false;
    // childAt gives the innermost widget at the button's centre, so a child of the button counts
    // as the button itself. Only that one point is tested.
    const QWidget* top = window->childAt(button->mapTo(window, button->rect().center()));
    return top == button || button->isAncestorOf(top);
}
}

void AssignAccelerators(const QWidget* window, const QList<QAbstractButton*>& byRank)
{
    QList<QKeySequence> taken;
    for (QAbstractButton* button : byRank) {
        const QKeySequence letter = QKeySequence::mnemonic(button->text());
        const bool owner = !letter.isEmpty() && !taken.contains(letter) && Reachable(window, button);
        if (owner)
            taken << letter;
        // A button that loses its letter gets an empty shortcut, which frees the letter for the
        // owner. Setting a button's text installs its mnemonic again, so this must run after
        // captions change.
        const QKeySequence wanted = owner ? letter : QKeySequence();
        if (button->shortcut() != wanted)
            button->setShortcut(wanted);
    }
}
