// SPDX-License-Identifier: GPL-3.0-or-later
#include "../form_view.h"
#include "binder_tools.h"

#include <QCheckBox>
#include <QSignalBlocker>

void FormView::BindCheckBox(QCheckBox* widget, TCheckBox& control)
{
    Bind(widget, control);
    TakeCaption(control, widget->text());
    // clicked, unlike toggled, is not emitted by setChecked, so only a click reaches the control.
    connect(widget, &QCheckBox::clicked, this,
            [this, &control](bool checked) { Call([&] { control.SetChecked(checked); }); });
    AddRenderer([widget, &control] {
        // Keeps the toggled signal of a state set from the control from reaching any listener.
        const QSignalBlocker blocker(widget);
        if (widget->isChecked() != control.Checked)
            widget->setChecked(control.Checked);
        if (widget->text() != control.Caption)
            widget->setText(control.Caption);
    });
}
