// SPDX-License-Identifier: GPL-3.0-or-later
#include "../form_view.h"

#include <QLineEdit>
#include <QSignalBlocker>

void FormView::BindEdit(QLineEdit* widget, TEdit& control, std::function<void()> onChange)
{
    Bind(widget, control);
    connect(widget, &QLineEdit::textEdited, this, [this, &control, onChange](const QString& text) {
        control.Text = text;
        if (onChange)
            Call(onChange);
    });
    AddRenderer([widget, &control] {
        const QSignalBlocker blocker(widget);
        // setText moves the cursor to the end and clears the undo history, so it must not run when
        // the text typed is already shown.
        if (widget->text() != control.Text)
            widget->setText(control.Text);
    });
}
