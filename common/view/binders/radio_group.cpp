// SPDX-License-Identifier: GPL-3.0-or-later
#include "../form_view.h"
#include "../platform_input.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace {

// The item an arrow key moves to, going round the group as the desktop does.
int NextRadioItem(int current, int count, int step)
{
    return ((current + step) % count + count) % count;
}
}

void FormView::BindRadioGroup(QWidget* frame, QButtonGroup* buttons, TRadioGroup& control)
{
    Bind(frame, control);
    connect(buttons, &QButtonGroup::idClicked, this, [this, &control](int id) {
        control.ItemIndex = id;
        Render();
    });
    // An arrow key checks the item it moves to, so the focus never rests on an
    // item that is not the chosen one.
    for (QAbstractButton* button : buttons->buttons())
        new EventHook(button, [buttons, button](QEvent* event) {
            if (event->type() != QEvent::KeyPress)
                return false;
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() & ~Qt::KeypadModifier)
                return false;
            int step = 0;
            if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down)
                step = 1;
            else if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Up)
                step = -1;
            else
                return false;
            QAbstractButton* next =
                buttons->button(NextRadioItem(buttons->id(button), int(buttons->buttons().size()), step));
            // Checked first, so that the focus lands on an item already chosen.
            next->click();
            next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        });
    // The group is one Tab stop: its chosen item.
    AddRenderer([buttons, &control] {
        QAbstractButton* chosen = buttons->button(control.ItemIndex);
        if (chosen && !chosen->isChecked()) {
            const QSignalBlocker blocker(buttons);
            chosen->setChecked(true);
        }
        for (QAbstractButton* button : buttons->buttons())
            button->setFocusPolicy(button == chosen || !chosen ? Qt::StrongFocus : Qt::ClickFocus);
    });
}
